#include "foundation/storage/DeviceIdentifier.h"

#include "runtime/core/Log.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Services.h"
#include "runtime/device/Extensions.h"
#include "runtime/io/KeyValueStore.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace tavelin {

namespace {

KeyValueStore& store() {
    return KeyValueStore::named("DevicePrefrence");
}

QString md5(const QString& text) {
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

/// Sets `isNew` when there was none to read, whether the store was damaged, missing or empty.
QString generatedIdentifier(bool& isNew) {
    QString key = store().value("key").toString();
    isNew = key.isEmpty();
    if (isNew) {
        key = md5(numberToText(QRandomGenerator::system()->generateDouble()));
        store().setValue("key", key);
        store().flush();
    }
    return key;
}

struct Identity {
    Identity() {
        if (const auto extension = findExtension<DeviceUtilitiesExtension>())
            identifier = extension->identifierForVendor();
        generated = identifier.isEmpty();
        if (generated)
            identifier = generatedIdentifier(renewed);
    }

    QString identifier;
    bool generated;
    bool renewed = false;
};

} // namespace

DeviceIdentifier::Settings& DeviceIdentifier::settings() {
    return service<Settings>();
}

QString DeviceIdentifier::DeviceUniqueId() {
    const Identity& identity = service<Identity>();
    if (identity.generated)
        Log::debug("A native unique-id extension would keep the device id over a reinstallation");
    return identity.identifier;
}

QString DeviceIdentifier::DeviceEncryptedKey(const QString& passWord) {
    Log::debug("***some one needs the DeviceEncryptedKey");
    const QString salt = QStringLiteral("پژ");
    const bool matches = !passWord.isEmpty() && passWord == settings().accessCode;
    return md5((matches ? service<Identity>().identifier : QStringLiteral("notmatched")) + salt);
}

bool DeviceIdentifier::wasRenewed() {
    return service<Identity>().renewed;
}

bool DeviceIdentifier::ensureStored() {
    return !service<Identity>().generated || store().flush();
}

} // namespace tavelin
