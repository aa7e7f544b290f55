#pragma once

#include "runtime/core/Object.h"

#include <concepts>
#include <cstddef>
#include <utility>

namespace tavelin {

/// Raises the RuntimeError for using an empty reference to `type`.
[[noreturn]] void raiseAbsent(const std::type_info& type);

/// A counted reference that may be empty. Using an empty one raises a RuntimeError.
///
/// Holding, copying and testing a `Ref<T>` needs only a declaration of `T`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Ref(object, object) {}
    Ref(const Ref& other) : Ref(other.object_, other.counted_) {}
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
    Ref(const Ref<U>& other) requires std::convertible_to<U*, T*>
        : Ref(other.object_, other.counted_) {}
    ~Ref() {
        if (counted_)
            counted_->release();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object_; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!object_)
            raiseAbsent(typeid(T*));
        return object_;
    }
    explicit operator bool() const { return object_ != nullptr; }

    /// This object as a `U`; empty when it is none.
    template <class U>
    Ref<U> as() const {
        return dynamic_cast<U*>(object_);
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return counted_ == other.counted_;
    }
    bool operator==(const Object* other) const { return counted_ == other; }

    /// Use `make`.
    template <class... Args>
    static Ref create(Args&&... args) {
        Object::announceType(typeid(T));
        Ref result(new T(std::forward<Args>(args)...));
        result.counted_->release();
        return result;
    }

private:
    template <class U>
    friend class Ref;
    template <class U>
    friend class Weak;

    Ref(T* object, const Object* counted) : object_(object), counted_(counted) {
        if (counted_)
            counted_->retain();
    }
    void swap(Ref& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* object_ = nullptr;
    const Object* counted_ = nullptr;
};

/// A reference that keeps nothing alive and turns empty when its object goes.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : Weak(object, object) {}
    template <class U>
    Weak(const Ref<U>& object) requires std::convertible_to<U*, T*>
        : Weak(object.object_, object.counted_) {}

    Ref<T> lock() const { return *this ? Ref<T>(object_, counted_) : Ref<T>(); }
    T* get() const { return *this ? object_ : nullptr; }
    /// Holds the object for the rest of the expression; raises a RuntimeError when it is gone.
    Ref<T> operator->() const { return lock(); }
    explicit operator bool() const { return alive_ && *alive_; }

    bool operator==(const Object* other) const { return (*this ? counted_ : nullptr) == other; }

private:
    Weak(T* object, const Object* counted)
        : object_(object), counted_(counted), alive_(counted ? counted->aliveFlag() : nullptr) {}

    T* object_ = nullptr;
    const Object* counted_ = nullptr;
    std::shared_ptr<bool> alive_;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>::create(std::forward<Args>(args)...);
}

} // namespace tavelin
