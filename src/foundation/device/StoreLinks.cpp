/*
 * Finds out in which stores the application is published and opens its page there for a rating.
 * `probeAll` asks the four stores side by side; their replies set or clear marks in the key-value
 * store behind `confirmed`, and the link methods give an address just when they find a mark there,
 * apart from `marketLink`, which needs none. On iOS `rank` uses the stored App Store id, or looks
 * it up itself when it is missing; `redirect` then opens the page and notes that it did.
 */
#include "foundation/device/StoreLinks.h"

#include "foundation/device/DevicePrefrence.h"
#include "foundation/storage/GlobalStorage.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/device/Launcher.h"
#include "runtime/io/KeyValueStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace tavelin {

namespace {

constexpr qint64 retryDelay = 10'000;
constexpr auto appStoreKey = "id";
constexpr auto cafeBazaarKey = "cafeid3";
constexpr auto myketKey = "myketid3";
/// True when the page was found under the corrected package name, false under the plain one.
constexpr auto playStoreKey = "playStoreid";
constexpr auto rankedId = "ranked_id_2";

KeyValueStore& confirmed() {
    return KeyValueStore::named("myIdCode");
}

void confirm(const char* key, bool found) {
    // The links test for the presence of a key, so a no is stored by removing it.
    found ? confirmed().setValue(key, true) : confirmed().remove(key);
}

const DevicePrefrence::Settings& settings() {
    return DevicePrefrence::settings();
}

QString packageName(bool corrected = false) {
    return settings().androidPackagePrefix +
           (corrected ? StoreLinks::correctedId() : DevicePrefrence::appID());
}

QString appPage(const QString& host) {
    return "https://" + host + "/app/" + packageName();
}

QString playStorePage(bool corrected) {
    return "https://" + settings().playStoreHost +
           "/store/apps/details?id=" + packageName(corrected);
}

QString lookupAddress() {
    return "https://" + settings().appStoreLookupHost +
           "/lookup?bundleId=" + DevicePrefrence::appID();
}

enum class Lookup { Found, NotPublished, Failed };

Lookup storeAppStoreId(const HttpReply& reply) {
    const QJsonDocument answer = QJsonDocument::fromJson(reply.body);
    // Without a numeric count the reply is no real answer; `Failed` makes `probeAll` try again
    // later, while `NotPublished` does not.
    if (!reply.ok() || !answer["resultCount"].isDouble())
        return Lookup::Failed;
    // Only a number goes into the address that we open.
    const qint64 id = answer["results"][0]["trackId"].toInteger();
    if (answer["resultCount"].toInt() == 0 || id <= 0) {
        Log::debug("The App Store does not know this application");
        return Lookup::NotPublished;
    }
    confirmed().setValue(appStoreKey, id);
    confirmed().flush();
    return Lookup::Found;
}

bool arrived(const HttpReply& reply, const char* store) {
    if (!reply.ok())
        Log::debug(QStringLiteral("No page from %1: %2").arg(store, reply.error));
    return reply.ok();
}

} // namespace

QString StoreLinks::correctedId() {
    const QString id = DevicePrefrence::appID();
    // A hyphen becomes an underscore and a part that starts with a digit gets an "A":
    // "com.my-app.3d" becomes "com.my_app.A3d".
    const QString corrected =
        QString(id).replace('-', '_').replace(QRegularExpression(R"((^|\.)([0-9]))"), R"(\1A\2)");
    return corrected == id ? "" : corrected;
}

QString StoreLinks::appStoreLink() {
    const QVariant id = confirmed().value(appStoreKey);
    return id.isValid() ? "http://" + settings().appStoreHost + "/app/id" + id.toString() : "";
}

QString StoreLinks::marketLink() {
    return "market://details?id=" + packageName();
}

QString StoreLinks::cafeBazaarLink() {
    return confirmed().contains(cafeBazaarKey) ? appPage(settings().cafeBazaarHost) : "";
}

QString StoreLinks::playStoreLink() {
    // The stored value may be `false`, so validity, not the value, tells whether the page was
    // confirmed.
    const QVariant corrected = confirmed().value(playStoreKey);
    return corrected.isValid() ? playStorePage(corrected.toBool()) : "";
}

QString StoreLinks::myketLink() {
    return confirmed().contains(myketKey) ? appPage(settings().myketHost) : "";
}

template <class Handler>
void StoreLinks::get(Slot& slot, const QString& url, Handler onReply) {
    // The slot holds one transfer; a new request in the same slot takes the place of the earlier
    // one.
    slot = service<Http>().send({.url = url}, {.finished = {this, std::move(onReply)}});
}

void StoreLinks::probeAll() {
    // A direct call takes the place of a waiting retry, so that two rounds are not lined up.
    retry_.stop();
    get(appStore_, lookupAddress(), [this](const HttpReply& reply) {
        if (storeAppStoreId(reply) == Lookup::Failed)
            retry_.startOnce(retryDelay, {this, &StoreLinks::probeAll});
    });
    Log::debug("The Android link is " + marketLink());
    probeCafeBazaar();
    probeMyket();
    probePlayStore(false);
}

void StoreLinks::probeCafeBazaar() {
    get(cafeBazaar_, appPage(settings().cafeBazaarHost), [](const HttpReply& reply) {
        if (!arrived(reply, "Cafe Bazaar"))
            return;
        const auto showsIconOf = [&](const QString& id) {
            // An empty id has to be ruled out, because it would leave the bare "0.jpg" to match.
            return !id.isEmpty() && reply.text().contains(id + "0.jpg");
        };
        confirm(cafeBazaarKey, showsIconOf(correctedId()) || showsIconOf(DevicePrefrence::appID()));
        confirmed().flush();
    });
}

void StoreLinks::probeMyket() {
    get(myket_, appPage(settings().myketHost), [](const HttpReply& reply) {
        // The page for an unknown application names the id as well, but only once.
        if (arrived(reply, "Myket"))
            confirm(myketKey, reply.text().count(DevicePrefrence::appID()) >= 2);
    });
}

void StoreLinks::probePlayStore(bool corrected) {
    get(playStore_, playStorePage(corrected), [this, corrected](const HttpReply& reply) {
        // The plain name is tried first. When its page fails and the corrected name differs, the
        // flag allows one attempt with that; a failure of the second attempt finds the flag set
        // and ends the chain.
        if (arrived(reply, "Google Play"))
            confirmed().setValue(playStoreKey, corrected);
        else if (!correctedId().isEmpty() && !std::exchange(triedCorrectedName_, true))
            probePlayStore(true);
    });
}

void StoreLinks::rank(Callback<> onCanceled, Callback<> onRedirected) {
    onCanceled_ = std::move(onCanceled);
    onRedirected_ = std::move(onRedirected);
    if (!DevicePrefrence::isIOS()) {
        redirect(marketLink());
    } else if (confirmed().contains(appStoreKey)) {
        // Drops a lookup left from an earlier call, whose reply would open the page a second time.
        rating_.reset();
        redirect(appStoreLink());
    } else {
        get(rating_, lookupAddress(), [this](const HttpReply& reply) {
            if (storeAppStoreId(reply) == Lookup::Found)
                redirect(appStoreLink());
            else
                std::exchange(onCanceled_, {})();
        });
    }
}

bool StoreLinks::isRanked() {
    // Says that the page was opened, not that a rating was given.
    return GlobalStorage::load(rankedId).isValid();
}

void StoreLinks::redirect(const QString& link) {
    // The call-back is emptied before it runs, so it fires once, and a call to `rank` from inside
    // it can store a new one.
    std::exchange(onRedirected_, {})();
    service<Launcher>().openAddress(link);
    GlobalStorage::save(rankedId, true);
    Log::debug("The rank url is : " + link);
}

} // namespace tavelin
