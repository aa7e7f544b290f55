#pragma once

#include "runtime/display/MovieClip.h"

namespace tavelin {

/// A clip that plays to its last frame while there is somewhere to go back to, and to its first
/// while there is not.
class BackMenuManager : public MovieClip {
public:
    BackMenuManager();

    /// It opens when the history is longer than this.
    quint32 minHistoryRequired = 1;

private:
    int targetFrame() const;
};

} // namespace tavelin
