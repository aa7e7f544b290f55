#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/io/FailedWrite.h"

namespace tavelin {

/// The word that a full device owes the member. Every write that fails reports itself here; the
/// first one in a run that failed for want of room sends STORAGE_FULL, and the screens tell the
/// member. A screen that tells it in its own words first calls `told`, so that it is not told
/// twice.
class StorageNotice {
public:
    static constexpr EventType STORAGE_FULL = "STORAGE_FULL";

    /// For a failed write. Its reason, which is the system's and in English, stays in the log; its
    /// cause decides whether the storage is full.
    static void writeFailed(const FailedWrite& failure);
    /// True when some write of this run has failed for want of room.
    static bool isFull();
    /// The member has heard it in this run; STORAGE_FULL comes no more.
    static void told();
    static bool wasTold();

    /// Sends STORAGE_FULL, as a plain Event.
    static EventDispatcher& dispatcher();
};

} // namespace tavelin
