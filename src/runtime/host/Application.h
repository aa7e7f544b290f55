#pragma once

#include "runtime/core/EventDispatcher.h"

namespace tavelin {

/// The running application, `service<Application>()`: sends the life-cycle notices, and every key
/// as a KeyboardEvent whatever holds the focus.
class Application : public EventDispatcher {
public:
    static constexpr EventType ACTIVATE = "activate";
    static constexpr EventType DEACTIVATE = "deactivate";
    /// The last chance to write things out; no timer or frame runs after it.
    static constexpr EventType EXITING = "exiting";

    bool isActive() const { return active_; }
    /// Sends ACTIVATE or DEACTIVATE when the state changes. A run starts inactive, and is activated
    /// once its root has been built.
    void setActive(bool active);
    void announceExit();

    /// Asks a platform that suspends inactive applications to let this one run on. A desktop does
    /// so anyway.
    bool executeInBackground = false;

private:
    bool active_ = false;
};

} // namespace tavelin
