#pragma once

#include "runtime/core/Errors.h"
#include "runtime/core/Services.h"
#include "runtime/io/Permissions.h"

#include <map>

namespace tavelin {

/// A user who has granted nothing yet, and answers only when the test says so.
class FakePermissions final : public Permissions {
public:
    static FakePermissions& install() {
        return provideService<Permissions>(std::make_unique<FakePermissions>());
    }

    /// Sets the status without a notice.
    void set(Permission permission, PermissionStatus status) { statuses_[permission] = status; }
    /// Sets the status and sends the notice.
    void answer(Permission permission, PermissionStatus status) {
        set(permission, status);
        dispatchEvent(PermissionEvent(permission, status));
    }
    int requestCount(Permission permission) { return requests_[permission]; }

    PermissionStatus status(Permission permission) const override {
        const auto found = statuses_.find(permission);
        return found == statuses_.end() ? PermissionStatus::Unknown : found->second;
    }
    void request(Permission permission) override {
        ++requests_[permission];
        if (busy)
            throw RuntimeError("Another request is open");
    }

    /// Makes every request raise.
    bool busy = false;

private:
    std::map<Permission, PermissionStatus> statuses_;
    std::map<Permission, int> requests_;
};

} // namespace tavelin
