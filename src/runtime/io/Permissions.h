#pragma once

#include "runtime/core/EventDispatcher.h"

namespace tavelin {

enum class Permission { Storage, Location, Camera, Microphone };
/// Unknown until the user has been asked.
enum class PermissionStatus { Unknown, Granted, Denied };

class PermissionEvent : public Event {
public:
    static constexpr EventType PERMISSION_STATUS = "permissionStatus";

    PermissionEvent(Permission permission, PermissionStatus status)
        : Event(PERMISSION_STATUS), permission(permission), status(status) {}

    Permission permission;
    PermissionStatus status;
};

/// What the user allows the application: `service<Permissions>()`.
class Permissions : public EventDispatcher {
public:
    virtual PermissionStatus status(Permission permission) const = 0;
    bool isGranted(Permission permission) const {
        return status(permission) == PermissionStatus::Granted;
    }

    /// The answer comes in a later turn as a PermissionEvent, to every listener whoever asked.
    /// Raises an Error when the system will not ask, as some do while another question is open.
    virtual void request(Permission permission) = 0;
    /// The same, but gives false instead of raising.
    bool tryRequest(Permission permission);

    static std::unique_ptr<Permissions> createDefault();
};

} // namespace tavelin
