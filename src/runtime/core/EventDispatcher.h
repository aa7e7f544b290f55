#pragma once

#include "runtime/core/Event.h"

#include <any>
#include <functional>
#include <type_traits>
#include <vector>

namespace tavelin {

namespace detail {

/// The event class that a handler's parameter names; void for a handler without parameter.
template <class F>
struct HandledEvent : HandledEvent<decltype(&F::operator())> {};
template <class R, class C>
struct HandledEvent<R (C::*)()> : std::type_identity<void> {};
template <class R, class C>
struct HandledEvent<R (C::*)() const> : std::type_identity<void> {};
template <class R>
struct HandledEvent<R (*)()> : std::type_identity<void> {};
template <class R, class C, class E>
struct HandledEvent<R (C::*)(E&)> : std::type_identity<E> {};
template <class R, class C, class E>
struct HandledEvent<R (C::*)(E&) const> : std::type_identity<E> {};
template <class R, class E>
struct HandledEvent<R (*)(E&)> : std::type_identity<E> {};

[[noreturn]] void raiseWrongEventClass(const Event& event, const std::type_info& expected);

} // namespace detail

/// Sends events to listeners, highest priority first and then in the order they were added.
///
/// A dispatch records its bubbling path first and holds every node, and each listener's owner while
/// it runs, so a handler may remove or drop anything. A listener removed meanwhile is skipped; one
/// added meanwhile waits for the next dispatch. An error leaving a handler ends the dispatch and
/// reaches the sender.
class EventDispatcher : public Object {
public:
    /// `handler` is a method of `owner`, a plain function or a lambda; it takes nothing or a
    /// reference to the event's class. The listener lasts until it is removed or `owner` is gone.
    /// Adding the same owner's same method or function twice adds it once.
    template <class Owner, class Handler>
    void addEventListener(EventType type, Owner* owner, Handler handler, int priority = 0) {
        Listener listener{type, owner, priority, adapt(owner, handler)};
        if constexpr (std::is_member_function_pointer_v<Handler> || std::is_pointer_v<Handler>) {
            if (find(type, owner, handler, &same<Handler>))
                return;
            listener.identity = handler;
        }
        add(std::move(listener));
    }

    template <class Handler>
    void removeEventListener(EventType type, const Object* owner, Handler handler) {
        remove(find(type, owner, handler, &same<Handler>));
    }
    /// Removes every listener that `owner` has here for `type`, lambdas included.
    void removeEventListeners(EventType type, const Object* owner);
    /// Removes every listener that `owner` has here.
    void removeEventListeners(const Object* owner);

    bool hasEventListener(EventType type) const;

    /// False when a listener prevented the default.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }

protected:
    /// Where a bubbling event goes next.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

private:
    friend class EventLoop;

    struct Listener {
        EventType type;
        Weak<const Object> owner;
        int priority;
        std::function<void(Event&)> call;
        std::any identity;
    };
    using Comparison = bool (*)(const std::any&, const std::any&);

    template <class Handler>
    static bool same(const std::any& stored, const std::any& wanted) {
        const auto* handler = std::any_cast<Handler>(&stored);
        return handler && *handler == std::any_cast<Handler>(wanted);
    }

    template <class Owner, class Handler>
    static std::function<void(Event&)> adapt(Owner* owner, Handler handler) {
        using Wanted = typename detail::HandledEvent<Handler>::type;
        return [owner, handler]([[maybe_unused]] Event& event) mutable {
            const auto invoke = [&](auto&... argument) {
                if constexpr (std::is_member_function_pointer_v<Handler>)
                    (owner->*handler)(argument...);
                else
                    static_cast<void>(owner), handler(argument...);
            };
            if constexpr (std::is_void_v<Wanted>)
                invoke();
            else if (auto* wanted = dynamic_cast<Wanted*>(&event))
                invoke(*wanted);
            else
                detail::raiseWrongEventClass(event, typeid(Wanted));
        };
    }

    const Listener* find(EventType type, const Object* owner, const std::any& handler,
                         Comparison equal) const;
    void add(Listener listener);
    void remove(const Listener* listener);
    void removeWhere(const std::function<bool(const Listener&)>& unwanted);
    std::vector<std::shared_ptr<Listener>> listenersFor(EventType type) const;
    void deliver(Event& event, const std::vector<std::shared_ptr<Listener>>& listeners);
    void deliverFrame();

    std::vector<std::shared_ptr<Listener>> listeners_;
    bool ticking_ = false;
};

} // namespace tavelin
