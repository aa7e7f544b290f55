#include "survey/managers/PositionTracker.h"

#include "foundation/dates/LocalDate.h"
#include "foundation/storage/DeviceIdentifier.h"
#include "foundation/storage/Encrypt.h"
#include "foundation/storage/GlobalStorage.h"
#include "media/location/MyLocation.h"
#include "runtime/core/Services.h"
#include "runtime/host/Application.h"
#include "survey/rest/RestDoaEvent.h"

namespace tavelin {

namespace {

constexpr const char* id_trackerId2 = "id_trackerId2";
constexpr qint64 period = 60'000;
constexpr size_t positionsPerBatch = 30;

/// A list is stored as it is, and the member's id in each position is a secret.
void cipherIds(const RecordList<MemberSaveLocationModel>& positions,
               decltype(&Encrypt::encrypt) cipher) {
    for (const Ref<MemberSaveLocationModel>& position : positions)
        position->MemberUIdAuth =
            cipher(position->MemberUIdAuth, DeviceIdentifier::DeviceUniqueId(), false);
}

} // namespace

PositionTracker::PositionTracker() {
    const QString failure =
        failureOf([this] { GlobalStorage::loadObject(id_trackerId2, positions_); });
    if (!failure.isEmpty())
        Log::warning("The stored positions cannot be read. " + failure);
    cipherIds(positions_, &Encrypt::decrypt);
}

void PositionTracker::follow(const Ref<UserManager>& users) {
    users_ = users;
    service<Application>().executeInBackground = true;
    users->addEventListener(UserEvent::LOGGED_IN, this, &PositionTracker::start);
    users->addEventListener(UserEvent::LOGGED_OUT, this, &PositionTracker::stop);
    send();
}

void PositionTracker::start() {
    inFlight_ = false;
    record();
    interval_.startRepeating(period, {this, &PositionTracker::record});
}

void PositionTracker::stop() {
    inFlight_ = false;
    interval_.stop();
}

void PositionTracker::record() {
    if (MyLocation::GPSLongitudeRound() != 0 && !inFlight_) {
        positions_.push_back(make<MemberSaveLocationModel>(users_->uniqueId(), LocalDate::date(),
                                                           MyLocation::GPSLongitudeRound(),
                                                           MyLocation::GPSLatitudeRound()));
        store();
    }
    if (positions_.size() % positionsPerBatch == 0)
        send();
}

void PositionTracker::send() {
    if (!users_->isLoggedIn() || positions_.empty() || inFlight_)
        return;
    // With the ids of nobody, or of an earlier member, the request would sign this member out.
    if (std::exchange(sender_, users_->uniqueId()) != users_->uniqueId()) {
        service_location_ = make<SaveLocation>();
        service_location_->addEventListener(RestDoaEvent::SERVER_RESULT, this,
                                            &PositionTracker::batchAccepted);
        service_location_->addEventListener(RestDoaEvent::CONNECTION_ERROR, this,
                                            [this] { inFlight_ = false; });
    }
    inFlight_ = true;
    batchSize_ = positions_.size();
    service_location_->load(positions_);
}

void PositionTracker::batchAccepted() {
    inFlight_ = false;
    // A sign-in while the batch was on its way has added a position that was not in it.
    positions_.erase(positions_.begin(), positions_.begin() + qsizetype(batchSize_));
    store();
}

void PositionTracker::store() const {
    const RecordList<MemberSaveLocationModel> ciphered = JSONParser::makeCopy(positions_);
    cipherIds(ciphered, &Encrypt::encrypt);
    GlobalStorage::saveObject(id_trackerId2, ciphered);
}

} // namespace tavelin
