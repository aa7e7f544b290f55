/*
 * Turns failed writes into at most one log line and one event for each of two causes, want of room
 * and refusal. The flags live in one `Notices` service, which is also the dispatcher, and nothing
 * here resets them, so `isFull` stays true even after room has been made.
 */
#include "foundation/storage/StorageNotice.h"

#include "runtime/core/Log.h"
#include "runtime/core/Services.h"

namespace tavelin {

namespace {

struct Notices : EventDispatcher {
    bool isFull = false;
    bool isRefused = false;
    bool wasTold = false;
};

} // namespace

void StorageNotice::writeFailed(const FailedWrite& failure) {
    if (failure.isEmpty())
        return;
    Notices& notices = service<Notices>();
    const bool isFull = failure.isWantOfRoom();
    bool& known = isFull ? notices.isFull : notices.isRefused;
    // Three failures, full, full and refused, get past this line twice.
    if (std::exchange(known, true))
        return;
    Log::warning((isFull ? "The device's storage is full: " : "The device refused a write: ") +
                 failure.reason);
    // `told` silences the events only; the flag and the log line above come all the same.
    if (!notices.wasTold)
        notices.dispatchEvent(Event(isFull ? STORAGE_FULL : STORAGE_REFUSED));
}

bool StorageNotice::isFull() {
    return service<Notices>().isFull;
}

bool StorageNotice::isRefused() {
    return service<Notices>().isRefused;
}

void StorageNotice::told() {
    service<Notices>().wasTold = true;
}

bool StorageNotice::wasTold() {
    return service<Notices>().wasTold;
}

EventDispatcher& StorageNotice::dispatcher() {
    return service<Notices>();
}

} // namespace tavelin
