/*
 * Keeps listeners in priority order and sends events to them, up the chain of bubble parents when
 * an event bubbles. Each dispatch works on a snapshot of shared listener pointers, so handlers may
 * add or remove listeners while it runs. Owners are held weakly, and a listener whose owner is
 * gone is passed over, then dropped at the next add. Frame events take a separate path,
 * deliverFrame, which neither bubbles nor heeds the stop flags.
 */
#include "runtime/core/EventDispatcher.h"

#include "runtime/core/Errors.h"
#include "runtime/core/EventLoop.h"
#include "runtime/core/TypeName.h"

#include <algorithm>

namespace tavelin {

void detail::raiseWrongEventClass(const Event& event, const std::type_info& expected) {
    throw RuntimeError(
        QStringLiteral("The listener of \"%1\" expects a %2, not a %3")
            .arg(event.type().toString(), typeName(expected), typeName(typeid(event))));
}

void EventDispatcher::removeEventListeners(EventType type, const Object* owner) {
    removeWhere([&](const Listener& each) { return each.type == type && each.owner == owner; });
}

void EventDispatcher::removeEventListeners(const Object* owner) {
    removeWhere([&](const Listener& each) { return each.owner == owner; });
}

// Listeners whose owner has gone may still be in the list, so they must not count here.
bool EventDispatcher::hasEventListener(EventType type) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const auto& each) { return each->type == type && each->owner; });
}

bool EventDispatcher::dispatchEvent(Event& event) {
    struct Stop {
        Ref<EventDispatcher> node;
        std::vector<std::shared_ptr<Listener>> listeners;
    };
    // Keeps this dispatcher alive even if a handler drops the last other reference to it.
    const Ref<EventDispatcher> self = this;
    std::vector<Stop> path;
    // The whole path is fixed before the first handler runs, so moving an object during dispatch
    // does not change who hears the event. Dispatchers without matching listeners are left out.
    for (auto* node = this; node; node = event.bubbles() ? node->bubbleParent() : nullptr) {
        if (auto listeners = node->listenersFor(event.type()); !listeners.empty())
            path.push_back({node, std::move(listeners)});
    }

    event.target_ = this;
    // Clears what an earlier dispatch of the same event left behind.
    event.stopped_ = event.stoppedAtOnce_ = event.defaultPrevented_ = false;
    for (const Stop& stop : path) {
        stop.node->deliver(event, stop.listeners);
        // Tested only after a whole stop: if the first of two listeners on a child stops
        // propagation, the second still runs, but the parent's do not.
        if (event.stopped_)
            break;
    }
    return !event.isDefaultPrevented();
}

const EventDispatcher::Listener* EventDispatcher::find(EventType type, const Object* owner,
                                                       const std::any& handler,
                                                       Comparison equal) const {
    for (const auto& each : listeners_) {
        if (each->type == type && each->owner == owner && equal(each->identity, handler))
            return each.get();
    }
    return nullptr;
}

void EventDispatcher::add(Listener listener) {
    removeWhere([](const Listener& each) { return !each.owner; });
    // The exchange makes this dispatcher register for frames only with its first frame listener,
    // not with each one.
    if (listener.type == Event::ENTER_FRAME && !std::exchange(ticking_, true))
        EventLoop::addFrameReceiver(this);

    // Stops at the first strictly lower priority, so equals keep their order of adding: a new 5
    // among 5, 5, 0 goes third.
    const auto firstLower = std::find_if(listeners_.begin(), listeners_.end(), [&](auto& each) {
        return each->priority < listener.priority;
    });
    listeners_.insert(firstLower, std::make_shared<Listener>(std::move(listener)));
}

// Matches by address, so a null pointer, as find gives for no match, removes nothing.
void EventDispatcher::remove(const Listener* listener) {
    removeWhere([&](const Listener& each) { return &each == listener; });
}

void EventDispatcher::removeWhere(const std::function<bool(const Listener&)>& unwanted) {
    // What a listener captured is released only once the list is consistent again.
    std::vector<std::shared_ptr<Listener>> removed;
    std::erase_if(listeners_, [&](const std::shared_ptr<Listener>& each) {
        if (!unwanted(*each))
            return false;
        each->owner = nullptr; // A running dispatch skips a listener without owner.
        removed.push_back(each);
        return true;
    });
}

std::vector<std::shared_ptr<EventDispatcher::Listener>>
EventDispatcher::listenersFor(EventType type) const {
    std::vector<std::shared_ptr<Listener>> matching;
    std::copy_if(listeners_.begin(), listeners_.end(), std::back_inserter(matching),
                 [&](const auto& each) { return each->type == type; });
    return matching;
}

void EventDispatcher::deliver(Event& event,
                              const std::vector<std::shared_ptr<Listener>>& listeners) {
    for (const auto& listener : listeners) {
        if (event.stoppedAtOnce_)
            return;
        // The strong reference keeps the owner alive through the call. The check comes just before
        // each call because an earlier handler may have removed this listener or released its
        // owner.
        if (const Ref<const Object> owner = listener->owner.lock()) {
            event.currentTarget_ = this;
            listener->call(event);
        }
    }
}

void EventDispatcher::deliverFrame() {
    // One failing listener must not starve the others on every frame.
    Event event(Event::ENTER_FRAME);
    event.target_ = event.currentTarget_ = this;
    for (const auto& listener : listenersFor(Event::ENTER_FRAME)) {
        // Each listener gets its own turn of the event loop, but all share one event.
        if (const Ref<const Object> owner = listener->owner.lock())
            EventLoop::turn([&] { listener->call(event); });
    }
}

} // namespace tavelin
