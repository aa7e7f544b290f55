/*
 * Fetches an XML reply, keeps the last usable one in a store and decides from it whether the given
 * version may run. A single shared Check holds the request, the call-backs and the last notice.
 * send leads to answered, which stores or rejects the reply, and judge then calls one of the two
 * call-backs. A failed request falls back on the stored reply, while an unusable one counts as
 * acceptable without a look at the store.
 */
#include "shell/services/VersionController.h"

#include "foundation/device/DevicePrefrence.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Log.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Services.h"
#include "runtime/host/Application.h"
#include "runtime/io/KeyValueStore.h"
#include "runtime/io/Xml.h"

#include <QRegularExpression>

namespace tavelin {

namespace {

constexpr auto replyKey = "reply";

QString comparable(const QString& version) {
    const QStringList parts = version.split('.');
    return parts.size() > 2 ? parts[0] + '.' + parts[1].rightJustified(5, '0') : version;
}

// A missing element gives the empty text, which isVersion then refuses.
QString newestOf(const QDomDocument& reply) {
    return reply.documentElement().firstChildElement("id").text().trimmed();
}

/// A reply that names no version, such as "v2" or "NaN", would cover the application for ever.
bool isVersion(const QString& text) {
    // The whole text has to match: 1.2 and 3 pass, while 1. and .5 do not.
    static const QRegularExpression version(R"(\A\d+(\.\d+)*\z)");
    return version.match(text).hasMatch();
}

/// Only an XML reply that names a version.
std::optional<QDomDocument> parsed(const QString& text) {
    std::optional<QDomDocument> document;
    // When parsing raises an error, the document stays empty and the function returns nothing.
    failureOf([&] { document = Xml::parse(text); });
    if (document && !isVersion(newestOf(*document))) {
        Log::warning("The version service names no version: " + newestOf(*document).left(40));
        document.reset();
    }
    return document;
}

struct Check : Object {
    /// A request that is still on its way gives way, so that one verdict follows.
    void send() {
        transfer = service<Http>().send(request, {.finished = {this, &Check::answered}});
    }

    void answered(const HttpReply& reply) {
        KeyValueStore& store = KeyValueStore::named("versionControll");
        if (!reply.ok()) {
            Log::debug("No connection stablished");
        } else if (parsed(reply.text())) {
            store.setValue(replyKey, reply.text());
            store.flush();
        } else {
            Log::debug("xml version controller is crash");
            return acceptable();
        }
        // Both the new reply and the fallback are read back from the store. If none was ever
        // stored, parsing fails and judge finds the version acceptable.
        judge(parsed(store.value(replyKey).toString()));
    }

    void judge(const std::optional<QDomDocument>& stored) {
        // Reads through the optional, so it may be called only once the test below has found a
        // document.
        const auto child = [&](const char* name) {
            return stored->documentElement().firstChildElement(name).text().trimmed();
        };
        if (!stored || VersionController::isAcceptable(version, newestOf(*stored)))
            return acceptable();
        // Set before the call-back, so hintText() and appStoreURL() already give the new values
        // inside it. An acceptable verdict leaves them as they were. Every platform but iOS gets
        // the Android address.
        hintText = child("text");
        appStoreURL = child(DevicePrefrence::isIOS() ? "url_ios" : "url_android");
        outdated(hintText, appStoreURL);
    }

    Callback<> acceptable;
    VersionController::Outdated outdated;
    HttpRequest request;
    QString version;
    std::unique_ptr<HttpTransfer> transfer;
    QString hintText;
    QString appStoreURL;
};

} // namespace

void VersionController::controllVersion(Callback<> currectVersion, Outdated thisIsOldVersion,
                                        HttpRequest versionURL, const QString& appVersion,
                                        bool controllEveryApplicationOpenning) {
    auto& check = service<Check>();
    // All fields must be in place before send. The request is kept because each activation may
    // send it again.
    check.acceptable = std::move(currectVersion);
    check.outdated = std::move(thisIsOldVersion);
    check.request = std::move(versionURL);
    check.version = appVersion.isNull() ? DevicePrefrence::appVersion() : appVersion;
    if (controllEveryApplicationOpenning)
        service<Application>().addEventListener(Application::ACTIVATE, &check, &Check::send);
    check.send();
}

QString VersionController::hintText() {
    return service<Check>().hintText;
}

QString VersionController::appStoreURL() {
    return service<Check>().appStoreURL;
}

bool VersionController::isAcceptable(const QString& version, const QString& newest) {
    const QString own = comparable(version);
    const QString wanted = comparable(newest);
    // Equal texts pass whatever toNumber makes of them; otherwise the numbers decide, as with
    // 1.00010 against 1.00009.
    return own == wanted || toNumber(own) >= toNumber(wanted);
}

} // namespace tavelin
