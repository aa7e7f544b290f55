#include "survey/managers/UserManager.h"

#include "foundation/storage/GlobalStorage.h"
#include "runtime/io/Credentials.h"
#include "survey/rest/ErrorEnum.h"
#include "survey/rest/RestService.h"

#include <QRegularExpression>

namespace tavelin {

namespace {

constexpr const char* id_userName = "id_userName";
constexpr const char* id_password = "id_password";
constexpr const char* id_uniquecode = "id_uniquecode";
constexpr qint64 messagesRetryDelay = 600'000;

// The ids go into the headers of every request, which refuse a line break, and into the names of
// stored entries. A server that sends anything else cannot be worked with.
bool isPlainToken(const QString& id) {
    static const QRegularExpression token(R"(\A[A-Za-z0-9._~+/=-]{1,256}\z)");
    return token.match(id).hasMatch();
}

} // namespace

UserManager::UserManager() {
    service_signIn_->addEventListener(RestEvent::SERVER_RESULT, this, &UserManager::signedIn);
    service_signIn_->addEventListener(RestEvent::SERVER_ERROR, this, &UserManager::signInRefused);
    service_signIn_->addEventListener(RestEvent::CONNECTION_ERROR, this, [this] {
        dispatchEvent(ConnectionEvent(ConnectionEvent::CONNECTION_FAILD));
    });
    RestService::eventDispatcher().addEventListener(RestEvent::SERVER_ERROR, this,
                                                    &UserManager::watchAuthentication);
    loadKeptValues();
}

bool UserManager::isLoggedIn(bool dispatchEventIfLoggedOut) {
    if (dispatchEventIfLoggedOut)
        dispatchEvent(
            UserEvent(RestService::isLogedIn() ? UserEvent::LOGGED_IN : UserEvent::LOGGED_OUT));
    return RestService::isLogedIn();
}

void UserManager::logIn(const QString& userName, const QString& passWord) {
    userName_ = userName;
    passWord_ = passWord;
    storeKeptValues();
    // The member's latest word counts: a sign-in still on its way gives way to this one.
    service_signIn_->cansel();
    service_signIn_->load(userName, passWord);
}

void UserManager::logoutUser(bool resetUserNameTo, bool resetPassword) {
    if (resetUserNameTo)
        userName_ = "";
    if (resetPassword)
        passWord_ = "";
    uniqueId_ = QString();
    storeKeptValues();
    RestService::logOut();
    dispatchEvent(UserEvent(UserEvent::LOGGED_OUT));
}

QString UserManager::uniqueId() const {
    // The kept id is a copy of the second sign-in id, but in another store, and either can be lost
    // or lag behind. Forms must go into the archive of the member whose ids will send them.
    if (RestService::isLogedIn())
        return RestService::UIdAuth();
    return uniqueId_.isNull() ? QStringLiteral("") : uniqueId_;
}

Ref<SignInViewModel> UserManager::userProfile() const {
    return RestService::isLogedIn() && profile_ ? JSONParser::makeCopy(profile_)
                                                : make<SignInViewModel>();
}

void UserManager::updateMessages() {
    if (!service_messages_) {
        service_messages_ = make<MemberMessageGetMine>();
        service_messages_->addEventListener(RestEvent::SERVER_RESULT, this,
                                            &UserManager::messagesArrived);
        service_messages_->addEventListener(
            RestEvent::SERVER_ERROR, this, [](const RestEvent& failure) {
                Log::debug(QStringLiteral("The messages request failed with code %1")
                               .arg(failure.errorCode));
            });
        service_messages_->addEventListener(RestEvent::CONNECTION_ERROR, this, [this] {
            service_messages_->reLoad(messagesRetryDelay);
        });
    }
    // The request under way, or its retry, answers this wish as well.
    if (!service_messages_->awaitsReply())
        service_messages_->load();
}

void UserManager::canselMessageUpdate() {
    if (service_messages_)
        service_messages_->cansel();
}

PageData UserManager::getMessagesPageData() const {
    return service_messages_ ? service_messages_->pageData() : PageData();
}

RecordList<MemberMessageViewModel> UserManager::getMessages() const {
    return service_messages_ ? service_messages_->data : RecordList<MemberMessageViewModel>();
}

void UserManager::loadKeptValues() {
    userName_ = GlobalStorage::load(id_userName).toString();
    uniqueId_ = GlobalStorage::load(id_uniquecode).toString();
    // An earlier installation kept the password in the key-value store.
    if (const QVariant old = GlobalStorage::load(id_password); old.isValid()) {
        if (Credentials::read(id_password).isNull())
            Credentials::write(id_password, old.toString());
        GlobalStorage::save(id_password, {});
    }
    passWord_ = Credentials::read(id_password);
}

void UserManager::storeKeptValues() const {
    Credentials::write(id_password, passWord_);
    GlobalStorage::save(id_userName, userName_, false);
    GlobalStorage::save(id_uniquecode, uniqueId_);
}

void UserManager::signedIn() {
    const Ref<MemberViewModel> member = service_signIn_->data->Member;
    if (!member || member->UId.isEmpty() || member->UIdAuth.isEmpty()) {
        Log::warning("The sign-in reply names no member");
        dispatchEvent(ConnectionEvent(ConnectionEvent::CONNECTION_FAILD, true));
        return;
    }
    if (!isPlainToken(member->UId) || !isPlainToken(member->UIdAuth)) {
        Log::warning("The sign-in reply names ids that are not plain tokens");
        dispatchEvent(ConnectionEvent(ConnectionEvent::CONNECTION_FAILD, true));
        return;
    }
    RestService::setUid(member->UId, member->UIdAuth);
    uniqueId_ = member->UIdAuth;
    storeKeptValues();
    profile_ = JSONParser::makeCopy(service_signIn_->data);
    // Its headers are those of the member before.
    canselMessageUpdate();
    service_messages_ = nullptr;
    isLoggedIn(true);
    updateMessages();
}

void UserManager::signInRefused(const RestEvent& failure) {
    // Whatever else answers, a proxy or a server that is not ours, has not judged the password.
    if (RestFullJSONParser::isFailureEnvelope(service_signIn_->pureData().toUtf8()))
        return signInFailed(failure);
    Log::warning("The sign-in reply is not the server's word");
    dispatchEvent(ConnectionEvent(ConnectionEvent::CONNECTION_FAILD));
}

void UserManager::signInFailed(const RestEvent& failure) {
    canselMessageUpdate();
    QStringList said;
    for (const Ref<ClientMessageViewModel>& message : failure.messages) {
        if (message && !message->Message.trimmed().isEmpty())
            said.append(message->Message.trimmed());
    }
    dispatchEvent(UserEvent(UserEvent::LOGIN_FAILD, failure.errorCode, said.join(u'\n')));
    logoutUser(false);
}

void UserManager::watchAuthentication(const RestEvent& failure) {
    if (ErrorEnum::signsOut(failure.errorCode))
        logoutUser(false, false);
}

void UserManager::messagesArrived() {
    const QString reply = service_messages_->pureData();
    if (std::exchange(lastMessagesReply_, reply) != reply)
        dispatchEvent(MessageEvent(MessageEvent::MESSAGES_UPDATED));
}

} // namespace tavelin
