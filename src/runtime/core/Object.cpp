/*
 * Implements the counting behind `Ref` and the shared flag through which `Weak` learns that an
 * object has gone.
 */
#include "runtime/core/Object.h"

#include "runtime/core/ClassRegistry.h"

#include <limits>
#include <utility>

namespace tavelin {

namespace {

thread_local const std::type_info* announcedType = nullptr;

// A count this high cannot return to zero, whatever a destructor does with `this`.
constexpr int dying = std::numeric_limits<int>::max() / 2;

} // namespace

// Takes the announced type and clears it, so that objects made by members or derived constructors
// do not pick it up.
Object::Object() : madeType_(std::exchange(announcedType, nullptr)) {}

Object::~Object() {
    if (alive_)
        *alive_ = false;
}

const Class* Object::objectClass() const {
    return ClassRegistry::find(typeid(*this));
}

void Object::release() const {
    if (--references_ > 0)
        return;
    references_ = dying;
    // Weak references turn empty before any destructor runs.
    if (alive_)
        *alive_ = false;
    delete this;
}

const std::shared_ptr<bool>& Object::aliveFlag() const {
    // A flag first requested during destruction starts out false.
    if (!alive_)
        alive_ = std::make_shared<bool>(references_ < dying);
    return alive_;
}

void Object::announceType(const std::type_info& type) {
    announcedType = &type;
}

} // namespace tavelin
