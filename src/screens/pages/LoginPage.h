#pragma once

#include "content/pages/LinkData.h"
#include "runtime/display/MovieClip.h"

namespace tavelin {

class PopButton;
class PopField;
class PreLoaderClass;
class ConnectionEvent;
class UserEvent;

/// The sign-in panel of the home frame. It opens the dashboard once the member is signed in: from
/// its constructor, when that is so already.
class LoginPage final : public MovieClip {
public:
    LoginPage();

private:
    void signIn();
    void signedIn();
    void refused(const UserEvent& failure);
    void unreachable(const ConnectionEvent& failure);
    void showForm();
    void showState(bool loggingIn);

    Ref<PopField> user_;
    Ref<PopField> password_;
    Ref<PopButton> button_;
    Ref<PreLoaderClass> busy_;
    LinkData dashboard_;
};

} // namespace tavelin
