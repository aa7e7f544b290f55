#pragma once

#include "runtime/display/MovieClip.h"

namespace tavelin {

/// Marks the clip that a list shows while it has no links, whatever that clip is named.
class DynamicLinksNoList : public MovieClip {};

} // namespace tavelin
