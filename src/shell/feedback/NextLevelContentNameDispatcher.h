#pragma once

#include "shell/feedback/ContentNameDispatcher.h"

namespace tavelin {

/// A link button whose page goes on top of the history.
class NextLevelContentNameDispatcher : public ContentNameDispatcher {
public:
    NextLevelContentNameDispatcher() : ContentNameDispatcher(-1) {}
};

} // namespace tavelin
