#pragma once

#include <QtGlobal>

namespace tavelin {

/// The sound player's ids that the application reserves.
struct SoundSlots {
    /// Page music alternates between two slots, so that one piece fades out as the next fades in.
    static constexpr quint32 MusicID = 1001;
    static constexpr quint32 MusicID2 = 1004;
    static constexpr quint32 EffectsID = 1002;
    static constexpr quint32 NarationID = 1003;
};

} // namespace tavelin
