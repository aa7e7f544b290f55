/*
 * Asks for the location permission and reports the outcome through one of two callbacks. The
 * answer can come by a notice or by the repeated status check, and the first report ends that
 * check.
 */
#include "media/location/LocationPermissionFlow.h"

#include "foundation/device/DevicePrefrence.h"
#include "runtime/core/Services.h"

namespace tavelin {

namespace {

constexpr qint64 pollInterval = 500;

} // namespace

void LocationPermissionFlow::run() {
    auto& permissions = service<Permissions>();
    const PermissionStatus before = permissions.status(Permission::Location);
    // iOS never asks a second time.
    if (before == PermissionStatus::Granted ||
        (before == PermissionStatus::Denied && DevicePrefrence::isIOS())) {
        report(before);
        return;
    }

    // Set before the request, since the owner drops flows that are not waiting.
    waiting_ = true;
    permissions.addEventListener(PermissionEvent::PERMISSION_STATUS, this,
                                 &LocationPermissionFlow::noticed);
    poll_.startRepeating(pollInterval, {this, [this, before] {
                                            const PermissionStatus now =
                                                service<Permissions>().status(Permission::Location);
                                            // Only a change counts as an answer. When a denied
                                            // permission is denied again, the poll sees nothing
                                            // and the notice alone reports it.
                                            if (now != before)
                                                report(now);
                                        }});
    // The listener and the poll stay active after this denial, so a later grant is still reported.
    if (!permissions.tryRequest(Permission::Location))
        onDenied_();
}

void LocationPermissionFlow::noticed(PermissionEvent& event) {
    if (event.permission != Permission::Location)
        return;
    // Later notices answer the requests of other flows.
    service<Permissions>().removeEventListeners(this);
    waiting_ = false;
    report(event.status);
}

void LocationPermissionFlow::report(PermissionStatus status) {
    // Stopped before the callback, so that no further tick reports the same change.
    poll_.stop();
    (status == PermissionStatus::Granted ? onGranted_ : onDenied_)();
}

} // namespace tavelin
