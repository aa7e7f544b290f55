/*
 * Answers secrets from one map, filled from the platform's store, and hands the whole map back to
 * that store after a change.
 */
#include "runtime/io/Credentials.h"

#include "runtime/core/Services.h"
#include "runtime/io/CredentialStore.h"

namespace tavelin {

namespace {

struct KnownCredentials {
    CredentialStore::Entries entries = service<CredentialStore>().read();
};

} // namespace

void Credentials::load() {
    service<KnownCredentials>();
}

QString Credentials::read(const QString& name) {
    return service<KnownCredentials>().entries.value(name);
}

void Credentials::write(const QString& name, const QString& value) {
    CredentialStore::Entries& entries = service<KnownCredentials>().entries;
    const CredentialStore::Entries before = entries;
    if (value.isNull())
        entries.remove(name);
    else
        entries.insert(name, value);
    // Keeping the same value again, or removing a name that is not there, costs no call to the
    // store.
    if (entries != before)
        service<CredentialStore>().write(entries);
}

} // namespace tavelin
