/*
 * Sends each life-cycle notice in a turn of the event loop; the new state is stored before it is
 * announced.
 */
#include "runtime/host/Application.h"

#include "runtime/core/EventLoop.h"

namespace tavelin {

void Application::setActive(bool active) {
    if (std::exchange(active_, active) != active)
        EventLoop::turn([&] { dispatchEvent(Event(active ? ACTIVATE : DEACTIVATE)); });
}

void Application::announceExit() {
    EventLoop::turn([&] { dispatchEvent(Event(EXITING)); });
}

} // namespace tavelin
