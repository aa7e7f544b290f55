#include "screens/pages/LoginPage.h"

#include "content/language/Language.h"
#include "content/navigation/AppEventContent.h"
#include "content/pages/Contents.h"
#include "foundation/display/Obj.h"
#include "runtime/display/MouseEvent.h"
#include "screens/elements/PreLoaderClass.h"
#include "survey/managers/ConnectionEvent.h"
#include "survey/managers/Manager.h"
#include "survey/managers/UserEvent.h"
#include "survey/rest/ErrorEnum.h"
#include "widgets/fields/PopField.h"
#include "widgets/popup/Hints.h"
#include "widgets/popup/PopButton.h"

namespace tavelin {

namespace {

/// Whether the field holds a text; it is marked when it does not.
bool checkFilled(PopField& field) {
    const bool isFilled = !field.text().isEmpty();
    field.colorChange(isFilled ? 1 : 2);
    return isFilled;
}

} // namespace

LoginPage::LoginPage()
    : user_(getChildByName<PopField>("user_mc")),
      password_(getChildByName<PopField>("pass_mc")),
      button_(getChildByName<PopButton>("login_mc")),
      busy_(Obj::findThisClass<PreLoaderClass>(this)),
      dashboard_(Contents::homePage().link2(0)) {
    Language& language = Contents::lang();
    const Ref<UserManager> users = Manager::userManager();

    button_->setUp(language.t["login"]);
    button_->addEventListener(MouseEvent::CLICK, this, &LoginPage::signIn);

    const int frame = language.rtl() ? 1 : 2;
    user_->setUp(language.t["field_user_name"], users->userName(),
                 {.isAraic = language.isArabic(), .frame = frame});
    password_->setUp(language.t["field_pass"], users->passWord(),
                     {.isPass = true, .isAraic = false, .frame = frame});

    // A sign-out can come before the main clip has left home, and then no new panel is built.
    users->addEventListener(UserEvent::LOGGED_OUT, this, &LoginPage::showForm);
    showForm();
    if (users->isLoggedIn()) {
        setVisible(false);
        signedIn();
    }
}

void LoginPage::signIn() {
    const bool hasUser = checkFilled(*user_);
    const bool hasPassword = checkFilled(*password_);
    if (!hasUser || !hasPassword)
        return;

    showState(true);
    const Ref<UserManager> users = Manager::userManager();
    users->addEventListener(UserEvent::LOGGED_IN, this, &LoginPage::signedIn);
    users->addEventListener(UserEvent::LOGIN_FAILD, this, &LoginPage::refused);
    users->addEventListener(ConnectionEvent::CONNECTION_FAILD, this, &LoginPage::unreachable);
    users->logIn(user_->text(), password_->text());
}

void LoginPage::signedIn() {
    dispatchEvent(AppEventContent(dashboard_));
}

void LoginPage::refused(const UserEvent& failure) {
    showForm();
    // Retyping the password would not help a disabled account, so it is told what is the matter.
    if (failure.errorCode == ErrorEnum::MemberIsDisabled)
        return Hints::show(Contents::lang().toldOr(failure.errorText, "member_is_disabled"));
    Hints::show(Contents::lang().t["user_name_or_pass_is_wrong"]);
}

void LoginPage::unreachable(const ConnectionEvent& failure) {
    showForm();
    // A connection that works would not be helped by looking for another.
    if (failure.serverAnswered)
        return Hints::show(Contents::lang().t["sign_in_reply_unusable"]);
    Hints::noInternet();
}

void LoginPage::showForm() {
    setVisible(true);
    showState(false);
}

void LoginPage::showState(bool loggingIn) {
    user_->setVisible(!loggingIn);
    password_->setVisible(!loggingIn);
    button_->setVisible(!loggingIn);
    busy_->setVisible(loggingIn);
}

} // namespace tavelin
