#pragma once

#include "runtime/core/Timer.h"
#include "widgets/elements/TitleText.h"

namespace tavelin {

class SignInCurrentDate;

/// Today's date in the top bar. It also sets the application's clock from the server's, and so must
/// not be built before the REST client has been set up.
class CurrentDate final : public TitleText {
public:
    CurrentDate();

private:
    void dateArrived();
    void showDate();

    Ref<SignInCurrentDate> caller_;
    Timer redraw_;
};

} // namespace tavelin
