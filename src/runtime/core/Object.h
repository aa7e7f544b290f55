#pragma once

#include <memory>
#include <typeinfo>

namespace tavelin {

class Class;

/// Base of everything that is counted (`Ref`), watched (`Weak`) or owns a call-back.
///
/// The count starts at one, so a constructor can already hand `this` around. `make` takes that
/// first reference over. A member, local or service keeps it and is never deleted by counting; its
/// holder must not destroy it from inside one of its own handlers. A constructor that raises must
/// leave no `Ref` to its object behind. Event thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The registered class that makes more objects like this one; null when there is none.
    virtual const Class* objectClass() const;

protected:
    /// The most derived type when `make` created the object. Unlike `typeid(*this)`, it is already
    /// right while the base constructors run.
    const std::type_info* madeType() const { return madeType_; }

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;

    void retain() const { ++references_; }
    void release() const;
    const std::shared_ptr<bool>& aliveFlag() const;
    static void announceType(const std::type_info& type);

    mutable int references_ = 1;
    mutable std::shared_ptr<bool> alive_;
    const std::type_info* madeType_;
};

} // namespace tavelin
