#pragma once

#include "runtime/core/Timer.h"
#include "runtime/io/Permissions.h"

namespace tavelin {

/// One exchange about the location permission. Not every system sends its answer as a notice, so
/// the status is polled as well, and an answer that the poll saw first is reported again by its
/// notice.
class LocationPermissionFlow final : public Object {
public:
    LocationPermissionFlow(Callback<> onGranted, Callback<> onDenied)
        : onGranted_(std::move(onGranted)), onDenied_(std::move(onDenied)) {}

    void run();
    /// The flow must be kept alive while this holds.
    bool isWaiting() const { return waiting_; }

private:
    void noticed(PermissionEvent& event);
    void report(PermissionStatus status);

    Callback<> onGranted_;
    Callback<> onDenied_;
    Timer poll_;
    bool waiting_ = false;
};

} // namespace tavelin
