#include "runtime/io/KeyValueStore.h"

#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/host/Application.h"
#include "runtime/io/FileWrites.h"
#include "runtime/io/StoreFormat.h"

#include <QUrl>

#include <map>

namespace tavelin {

namespace {

struct OpenStores : Object {
    OpenStores() {
        // After every other listener, since those may still change a store.
        constexpr int last = std::numeric_limits<int>::min();
        auto& application = service<Application>();
        application.addEventListener(Application::DEACTIVATE, this, &OpenStores::retryFailed, last);
        application.addEventListener(Application::EXITING, this, &OpenStores::flushAll, last);
    }

    void retryFailed() {
        for (auto& [name, store] : byName) {
            if (!store.writeError().isEmpty())
                store.flush();
        }
    }

    void flushAll() {
        for (auto& [name, store] : byName)
            store.flush();
    }

    std::map<QString, KeyValueStore> byName;
};

/// Every start sets the language and the first-run flag again, which need not wait for the disk.
bool isRepeat(const QVariant& held, const QVariant& value) {
    // QVariant takes 1 for 1.0, and a null text for an empty one; so not for lists or empty texts.
    const bool isPlain = value.typeId() == QMetaType::Int || value.typeId() == QMetaType::Double ||
                         (value.typeId() == QMetaType::QString && !value.toString().isEmpty());
    return isPlain && held.typeId() == value.typeId() && held == value;
}

File fileOfStore(const QString& name) {
    const QString fileName = QString::fromLatin1(QUrl::toPercentEncoding(name)) + ".store";
    return File::applicationStorageDirectory().resolvePath("stores/" + fileName);
}

} // namespace

KeyValueStore& KeyValueStore::named(const QString& name) {
    return service<OpenStores>().byName.try_emplace(name, name).first->second;
}

KeyValueStore::KeyValueStore(const QString& name) : file_(fileOfStore(name)) {
    if (!file_.exists())
        return;
    try {
        entries_ = StoreFormat::decode(file_.read());
        return;
    } catch (const RuntimeError& error) {
        Log::warning(QStringLiteral("The store %1 is damaged: %2").arg(name, error.text()));
    }
    damagedFileInPlace_ = true;
    try {
        setDamagedFileAside();
    } catch (const RuntimeError& error) {
        Log::warning(error.text());
    }
}

void KeyValueStore::setValue(const QString& key, const QVariant& value) {
    if (!StoreFormat::canHold(value))
        throw TextMessage("A store takes only numbers, texts, bytes, dates, and lists and maps");
    if (isRepeat(entries_.value(key), value))
        return;
    entries_.insert(key, value);
    changed_ = true;
}

void KeyValueStore::remove(const QString& key) {
    changed_ |= entries_.remove(key) > 0;
}

void KeyValueStore::clear() {
    changed_ |= !entries_.isEmpty();
    entries_.clear();
}

bool KeyValueStore::flush() {
    if (!changed_)
        return true;
    try {
        if (damagedFileInPlace_)
            setDamagedFileAside();
        const QByteArrayList pieces = StoreFormat::encode(entries_);
        service<FileWrites>().replace(file_, {pieces.begin(), pieces.end()});
    } catch (const RuntimeError& error) {
        writeError_ = error.text();
        Log::warning(writeError_);
        return false;
    }
    changed_ = false;
    writeError_.clear();
    return true;
}

void KeyValueStore::setDamagedFileAside() {
    qint64 stamp = service<Clock>().now();
    const auto aside = [&] { return File(file_.path() + ".damaged-" + QString::number(stamp)); };
    while (aside().exists())
        ++stamp;
    file_.moveTo(aside());
    damagedFileInPlace_ = false;
    Log::warning("The damaged store is kept as " + aside().nativePath());
}

} // namespace tavelin
