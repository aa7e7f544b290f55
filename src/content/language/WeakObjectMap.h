#pragma once

#include "runtime/core/Ref.h"

#include <algorithm>
#include <unordered_map>

namespace tavelin {

/// A value for each of some objects, which it does not keep alive. Its size stays in proportion to
/// the objects that still live.
template <class Value>
class WeakObjectMap {
public:
    /// Null when the object has none.
    Value* find(const Object& object) {
        const auto found = entries_.find(&object);
        // An entry may be that of an earlier object at the same address.
        return found != entries_.end() && found->second.object ? &found->second.value : nullptr;
    }

    void insert(const Object& object, Value value) {
        if (entries_.size() >= sweepAt_) {
            std::erase_if(entries_, [](const auto& entry) { return !entry.second.object; });
            sweepAt_ = std::max(smallestSweep, 2 * entries_.size());
        }
        entries_.insert_or_assign(&object, Entry{&object, std::move(value)});
    }

    void erase(const Object& object) { entries_.erase(&object); }
    void clear() { entries_.clear(); }
    /// Counts the entries of dead objects that have not been swept yet.
    std::size_t size() const { return entries_.size(); }

private:
    static constexpr std::size_t smallestSweep = 64;

    struct Entry {
        Weak<const Object> object;
        Value value;
    };

    std::unordered_map<const Object*, Entry> entries_;
    std::size_t sweepAt_ = smallestSweep;
};

} // namespace tavelin
