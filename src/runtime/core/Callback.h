#pragma once

#include "runtime/core/Ref.h"

#include <functional>
#include <type_traits>

namespace tavelin {

/// Marks a capturing function whose captures outlive every call, so that it needs no owner.
template <class F>
struct Unowned {
    F function;
};

template <class F>
Unowned<F> unowned(F function) {
    return {std::move(function)};
}

/// A function with an owner. The owner is held weakly between calls and strongly during one; once
/// it is gone, calling does nothing. The function may take all of `Args` or no parameter at all.
///
///     Callback<PopMenuEvent&> a{this, &Page::picked};
///     Callback<PopMenuEvent&> b{this, [this] { close(); }};
///     Callback<PopMenuEvent&> c = &Service::staticFunction;
template <class... Args>
class Callback {
    template <class F>
    static constexpr bool fits = std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    Callback(const Object* owner, F function) requires fits<F>
        : Callback(unowned(std::move(function))) {
        owner_ = owner;
        owned_ = true;
    }

    template <class T, class Method>
    Callback(T* owner, Method method) requires std::is_member_function_pointer_v<Method>
        : Callback(owner, std::bind_front(method, owner)) {}

    /// A plain function, or a lambda that captures nothing.
    template <class F>
    Callback(F function) requires((std::is_empty_v<F> || std::is_pointer_v<F>)&&fits<F>)
        : Callback(unowned(function)) {}

    template <class F>
    Callback(Unowned<F> source) requires fits<F> {
        if constexpr (std::is_invocable_v<F&, Args...>) {
            takesArgument_ = sizeof...(Args) > 0;
            function_ = std::make_shared<Function>(std::move(source.function));
        } else {
            function_ = std::make_shared<Function>(
                [function = std::move(source.function)](Args...) mutable { function(); });
        }
    }

    /// True when a call would reach a function.
    explicit operator bool() const { return function_ && (!owned_ || owner_); }
    /// Copies of one call-back are equal.
    bool operator==(const Callback& other) const { return function_ == other.function_; }
    bool takesArgument() const { return takesArgument_; }

    /// Safe even when the function replaces or destroys this call-back.
    void operator()(Args... args) const {
        if (!*this)
            return;
        const Ref<const Object> owner = owner_.lock();
        const std::shared_ptr<Function> function = function_;
        (*function)(std::forward<Args>(args)...);
    }

private:
    using Function = std::function<void(Args...)>;

    std::shared_ptr<Function> function_;
    Weak<const Object> owner_;
    bool owned_ = false;
    bool takesArgument_ = false;
};

} // namespace tavelin
