#include "foundation/storage/StorageNotice.h"

#include "runtime/core/Log.h"
#include "runtime/core/Services.h"

namespace tavelin {

namespace {

struct Notices : EventDispatcher {
    bool isFull = false;
    bool wasTold = false;
};

} // namespace

void StorageNotice::writeFailed(const FailedWrite& failure) {
    if (!failure.isWantOfRoom())
        return;
    Notices& notices = service<Notices>();
    const bool isNews = !notices.isFull;
    notices.isFull = true;
    if (isNews)
        Log::warning("The device's storage is full: " + failure.reason);
    if (isNews && !notices.wasTold)
        notices.dispatchEvent(Event(STORAGE_FULL));
}

bool StorageNotice::isFull() {
    return service<Notices>().isFull;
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
