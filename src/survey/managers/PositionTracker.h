#pragma once

#include "survey/callers/SaveLocation.h"
#include "survey/managers/UserManager.h"

namespace tavelin {

/// Notes the member's position every minute and uploads the positions thirty at a time. Those that
/// have not been sent last from run to run.
class PositionTracker final : public Object {
public:
    /// Only reads the stored positions.
    PositionTracker();

    /// Sends the stored positions, and from now on tracks while `users` has a member signed in.
    void follow(const Ref<UserManager>& users);

private:
    void start();
    void stop();
    void record();
    void send();
    void batchAccepted();
    void store() const;

    Ref<UserManager> users_;
    RecordList<MemberSaveLocationModel> positions_;
    Ref<SaveLocation> service_location_;
    /// Whose ids that caller carries.
    QString sender_;
    size_t batchSize_ = 0;
    bool inFlight_ = false;
    Timer interval_;
};

} // namespace tavelin
