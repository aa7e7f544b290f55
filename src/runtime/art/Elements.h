#pragma once

#include "runtime/display/DisplayObject.h"

#include <functional>

namespace tavelin {

class Attributes;

using ElementFactory = std::function<Ref<DisplayObject>()>;

/// Reads what is particular to a <rect>, <ellipse>, <icon>, <text> or <field>; any other tag fails.
ElementFactory compileElement(Attributes& attributes);

} // namespace tavelin
