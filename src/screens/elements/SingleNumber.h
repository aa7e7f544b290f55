#pragma once

#include "runtime/display/MovieClip.h"

namespace tavelin {

class TitleText;

/// The number badge. Its frames bring it in; a `back_mc` inside it shows its second frame for 0.
class SingleNumber final : public MovieClip {
public:
    SingleNumber();

    void setUp(quint32 badgeNumber);

private:
    Ref<TitleText> title_;
};

} // namespace tavelin
