#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/WithGraphics.h"

namespace tavelin {

/// A vector drawing without children.
class Shape : public WithGraphics<DisplayObject> {};

} // namespace tavelin
