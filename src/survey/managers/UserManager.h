#pragma once

#include "survey/callers/MemberMessageGetMine.h"
#include "survey/callers/MembersSignin.h"
#include "survey/managers/ConnectionEvent.h"
#include "survey/managers/MessageEvent.h"
#include "survey/managers/UserEvent.h"

namespace tavelin {

/// The member's sign-in state and messages. It signs the member out, keeping the user name and the
/// password, whenever any request fails with an authentication code.
class UserManager final : public EventDispatcher {
public:
    UserManager();

    /// With the argument, first announces the state as LOGGED_IN or LOGGED_OUT.
    bool isLoggedIn(bool dispatchEventIfLoggedOut = false);
    /// Ends in LOGGED_IN, in LOGIN_FAILD and then LOGGED_OUT when the server refuses, or in
    /// CONNECTION_FAILD when the server's word does not come. LOGIN_FAILD carries the server's
    /// failure code and the messages that came with it, one a line.
    void logIn(const QString& userName, const QString& passWord);
    void logoutUser(bool resetUserNameTo = true, bool resetPassword = true);
    /// Cancels a sign-in that is under way.
    void cansel() { service_signIn_->cansel(); }

    /// What was typed at the last sign-in; null when nothing ever was.
    const QString& userName() const { return userName_; }
    const QString& passWord() const { return passWord_; }
    /// What the member's forms are stored under; "" after a sign-out. A secret.
    QString uniqueId() const;
    /// A copy of this run's sign-in reply; a blank one without it, or when signed out.
    Ref<SignInViewModel> userProfile() const;

    /// Sends MESSAGES_UPDATED when the reply differs from the last.
    void updateMessages();
    void canselMessageUpdate();
    PageData getMessagesPageData() const;
    RecordList<MemberMessageViewModel> getMessages() const;
    void selectMessage(const Ref<MemberMessageViewModel>& message) { selectedMessage_ = message; }
    Ref<MemberMessageViewModel> getSelectedMessage() const { return selectedMessage_; }
    /// The server has no way to be told.
    void messageReaded() {}

private:
    void loadKeptValues();
    void storeKeptValues() const;
    void signedIn();
    void signInRefused(const RestEvent& failure);
    void signInFailed(const RestEvent& failure);
    void watchAuthentication(const RestEvent& failure);
    void messagesArrived();

    Ref<MembersSignin> service_signIn_ = make<MembersSignin>(false);
    Ref<MemberMessageGetMine> service_messages_;
    QString lastMessagesReply_;
    QString userName_;
    QString passWord_;
    QString uniqueId_;
    Ref<SignInViewModel> profile_;
    Ref<MemberMessageViewModel> selectedMessage_;
};

} // namespace tavelin
