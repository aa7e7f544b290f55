/*
 * Gives every request the server's address, the member's two ids, the api key and the deadline.
 * setUp comes first: it stores the address and creates the shared Ids, so that ids of an earlier
 * installation are moved before a request needs them. The ids are read from the credential store,
 * and the key and deadline from the configuration, at each call.
 */
#include "survey/rest/RestService.h"

#include "content/pages/Contents.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Log.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Services.h"
#include "runtime/io/Credentials.h"
#include "runtime/io/Http.h"
#include "runtime/io/KeyValueStore.h"

namespace tavelin {

namespace {

struct Address {
    QString serverDomain;
};

/// Its one instance comes with the first use of an id, and takes over those of an earlier
/// installation, which kept them in a plain store.
struct Ids {
    Ids() {
        KeyValueStore& plain = KeyValueStore::named("restFullCash");
        for (const char* name : {"UId", "UIdAuth"}) {
            // An id that the credential store already has wins over the old one, which is removed
            // either way.
            if (read(name).isEmpty())
                write(name, plain.value(name).toString());
            plain.remove(name);
        }
        plain.flush();
    }

    QString read(const QString& name) const {
        const QString id = Credentials::read(name);
        return id.isNull() ? QStringLiteral("") : id;
    }

    void write(const QString& name, const QString& id) const {
        // Compares first, so that an unchanged id causes no write.
        if (read(name) != id)
            Credentials::write(name, id.isNull() ? QStringLiteral("") : id);
    }
};

} // namespace

void RestService::setUp(const QString& ServerDomain) {
    // Callers append their endpoint directly, so `host` becomes `host/`, and `host/` stays as it
    // is.
    service<Address>().serverDomain =
        ServerDomain.endsWith(u'/') ? ServerDomain : ServerDomain + u'/';
    service<Ids>();
    if (serviceKey().isEmpty())
        Log::warning("The setting api_key is not set in Data/config.xml; the server will refuse "
                     "every request");
}

RestEventDispatcher& RestService::eventDispatcher() {
    return service<RestEventDispatcher>();
}

QString RestService::serverDomain() {
    return service<Address>().serverDomain;
}

QString RestService::domain() {
    // After setUp the address holds at least the slash, so null means that it has not run.
    if (serverDomain().isNull())
        throw TextMessage("You Should setUp RestService first!\nUse RestService.setUp() function.");
    return serverDomain();
}

QString RestService::serviceKey() {
    return Contents::config().text("api_key").value_or(QStringLiteral(""));
}

qint64 RestService::requestDeadline() {
    const qint32 milliseconds = toInt32(Contents::config().number("requestDeadline").value_or(0));
    // So 30000 stays 30000, while an absent setting, 0 or -5 gives the default.
    return milliseconds > 0 ? milliseconds : defaultHttpDeadline;
}

QString RestService::UId() {
    return service<Ids>().read("UId");
}

QString RestService::UIdAuth() {
    return service<Ids>().read("UIdAuth");
}

void RestService::setUid(const QString& uId, const QString& uIdAuth) {
    service<Ids>().write("UId", uId);
    service<Ids>().write("UIdAuth", uIdAuth);
}

} // namespace tavelin
