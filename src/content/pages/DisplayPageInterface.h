#pragma once

#include "content/pages/PageData.h"

namespace tavelin {

/// A page or menu that wants its record.
class DisplayPageInterface {
public:
    virtual ~DisplayPageInterface() = default;

    /// The containers call it once, when the clip has joined the stage and before it plays in.
    virtual void setUp(const PageData& pageData) = 0;
};

} // namespace tavelin
