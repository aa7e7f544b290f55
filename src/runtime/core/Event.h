#pragma once

#include "runtime/core/Ref.h"

#include <QString>

#include <string_view>

namespace tavelin {

class EventDispatcher;

/// The name of a kind of event; always a text literal.
class EventType {
public:
    consteval EventType(const char* name) : name_(name) {}

    QString toString() const { return QString::fromUtf8(name_.data(), qsizetype(name_.size())); }
    constexpr bool operator==(const EventType&) const = default;

private:
    std::string_view name_;
};

enum class Bubbles : bool { No, Yes };

/// A notice. Events are values: the sender keeps one on its stack and handlers borrow it. A copy,
/// or the same event, may be sent again; each dispatch starts afresh.
class Event {
public:
    /// Sent on every frame to every dispatcher that listens for it, on the stage or not.
    static constexpr EventType ENTER_FRAME = "enterFrame";
    /// Bubbles from an object that has just joined, or is about to leave, a container.
    static constexpr EventType ADDED = "added";
    static constexpr EventType REMOVED = "removed";
    /// Sent to each object of a subtree that has just joined, or is about to leave, the stage.
    static constexpr EventType ADDED_TO_STAGE = "addedToStage";
    static constexpr EventType REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr EventType RESIZE = "resize";
    static constexpr EventType CHANGE = "change";
    static constexpr EventType CLOSE = "close";
    static constexpr EventType CANCEL = "cancel";
    static constexpr EventType COMPLETE = "complete";

    explicit Event(EventType type, Bubbles bubbles = Bubbles::No)
        : type_(type), bubbles_(bubbles == Bubbles::Yes) {}
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event() = default;

    EventType type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    /// What the event was last sent on; empty before that and once it is gone.
    Ref<EventDispatcher> target() const { return target_.lock(); }
    /// Whose listeners are running.
    Ref<EventDispatcher> currentTarget() const { return currentTarget_.lock(); }

    /// The remaining listeners of the current target still run; those above it do not.
    void stopPropagation() { stopped_ = true; }
    void stopImmediatePropagation() { stopped_ = stoppedAtOnce_ = true; }
    void preventDefault() { defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }

private:
    friend class EventDispatcher;

    EventType type_;
    bool bubbles_;
    bool stopped_ = false;
    bool stoppedAtOnce_ = false;
    bool defaultPrevented_ = false;
    Weak<EventDispatcher> target_;
    Weak<EventDispatcher> currentTarget_;
};

} // namespace tavelin
