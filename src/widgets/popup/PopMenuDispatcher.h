#pragma once

#include "runtime/core/EventDispatcher.h"

namespace tavelin {

/// Sends a dialog's POP_SHOWS and POP_CLOSED, and every pick after its call-back has run.
class PopMenuDispatcher : public EventDispatcher {};

} // namespace tavelin
