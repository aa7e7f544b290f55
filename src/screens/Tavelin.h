#pragma once

#include "screens/FeedBackMain.h"

namespace tavelin {

/// The document class: the root that the host builds.
class Tavelin final : public FeedBackMain {
public:
    Tavelin() : FeedBackMain("fa", false) {}
};

} // namespace tavelin
