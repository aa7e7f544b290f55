#pragma once

#include "runtime/display/MovieClip.h"

namespace tavelin {

/// The lock: asks, and signs the member out. It does nothing during an interview.
class UserButton final : public MovieClip {
public:
    UserButton();

private:
    void askToLock();
};

} // namespace tavelin
