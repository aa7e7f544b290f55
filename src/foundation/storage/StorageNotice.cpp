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

bool StorageNotice::isWantOfRoom(const QString& reason) {
    if (reason.isEmpty())
        return false;
    // A full disk shows itself in many ways, as a short write whose reason the system leaves
    // unknown among them; these tell of another cause.
    for (const char* words :
         {"Permission denied", "Access denied", "Read-only", "Cannot make the folder",
          "Not a directory", "Is a directory", "not a database", "malformed", "locked"}) {
        if (reason.contains(QLatin1String(words), Qt::CaseInsensitive))
            return false;
    }
    return true;
}

void StorageNotice::writeFailed(const QString& reason) {
    if (!isWantOfRoom(reason))
        return;
    Notices& notices = service<Notices>();
    const bool isNews = !notices.isFull;
    notices.isFull = true;
    if (isNews)
        Log::warning("The device's storage is full: " + reason);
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
