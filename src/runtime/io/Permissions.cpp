#include "runtime/io/Permissions.h"

#include "runtime/core/EventLoop.h"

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

std::unique_ptr<Permissions> Permissions::createDefault() {
    return std::make_unique<ImplicitPermissions>();
}

} // namespace tavelin
