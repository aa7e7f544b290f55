#include "runtime/io/Permissions.h"

#include "runtime/core/Errors.h"
#include "runtime/core/EventLoop.h"
#include "runtime/core/Log.h"

namespace tavelin {

namespace {

/// Qt 6.4 has no call that asks: a desktop needs none, and on a mobile system Qt's own camera,
/// microphone and position classes put the question when they start.
class ImplicitPermissions final : public Permissions {
public:
    PermissionStatus status(Permission) const override { return PermissionStatus::Granted; }

    void request(Permission permission) override {
        EventLoop::post({this, [this, permission] {
                             dispatchEvent(PermissionEvent(permission, status(permission)));
                         }});
    }
};

} // namespace

bool Permissions::tryRequest(Permission permission) {
    try {
        request(permission);
        return true;
    } catch (const Error& error) {
        Log::debug("A permission could not be asked for: " + error.text());
        return false;
    }
}

std::unique_ptr<Permissions> Permissions::createDefault() {
    return std::make_unique<ImplicitPermissions>();
}

} // namespace tavelin
