#pragma once

#include "runtime/display/MovieClip.h"

namespace tavelin {

/// Moves the clip one frame towards `frame`, or the whole way while animations are skipped. True
/// when it stands there.
bool stepTowards(MovieClip& clip, int frame);

} // namespace tavelin
