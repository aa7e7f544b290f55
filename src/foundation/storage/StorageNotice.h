#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/io/FailedWrite.h"

namespace tavelin {

/// The word that a full or refusing device owes the member. Every write that fails reports itself
/// here; the first one in a run that failed for want of room sends STORAGE_FULL, and the first that
/// failed for any other cause STORAGE_REFUSED, and the screens tell the member. A screen that tells
/// it in its own words first calls `told`, so that it is not told twice.
class StorageNotice {
public:
    static constexpr EventType STORAGE_FULL = "STORAGE_FULL";
    static constexpr EventType STORAGE_REFUSED = "STORAGE_REFUSED";

    /// For a failed write. Its reason, which is the system's and in English, stays in the log; its
    /// cause decides whether the storage is full or refused it.
    static void writeFailed(const FailedWrite& failure);
    /// True when some write of this run has failed for want of room.
    static bool isFull();
    /// True when some write of this run has failed for another cause.
    static bool isRefused();
    /// The member has heard it in this run; neither event comes any more.
    static void told();
    static bool wasTold();

    /// Sends STORAGE_FULL and STORAGE_REFUSED, as plain Events.
    static EventDispatcher& dispatcher();
};

} // namespace tavelin
