#include "foundation/storage/GlobalStorage.h"

#include "foundation/storage/DeviceIdentifier.h"
#include "foundation/storage/Encrypt.h"
#include "foundation/storage/StorageNotice.h"
#include "runtime/core/Services.h"
#include "runtime/host/Application.h"
#include "runtime/io/DeferredWrite.h"
#include "runtime/io/KeyValueStore.h"

#include <QCryptographicHash>
#include <QSet>

namespace tavelin {

namespace {

bool isText(const QVariant& value) {
    return value.typeId() == QMetaType::QString;
}

bool isNone(const QVariant& value) {
    return value.isNull() || (isText(value) && value.toString().isNull());
}

FailedWrite identifierUnstored() {
    FailedWrite failure = KeyValueStore::named("DevicePrefrence").writeError();
    failure.reason = "The device identifier cannot be stored: " + failure.reason;
    if (failure.isEmpty())
        failure.cause = FailedWrite::Cause::Refused;
    return failure;
}

struct Stores : Object {
    Stores() {
        // After the deferred writes, which may still save.
        constexpr int priority = DeferredWrite::priority - 1;
        auto& application = service<Application>();
        application.addEventListener(Application::DEACTIVATE, this, &Stores::writeOutIfAsked,
                                     priority);
        application.addEventListener(Application::EXITING, this, &Stores::writeOut, priority);
        // A run that ended between the two files left a short entry that a long text replaced;
        // it goes with the next write.
        const QVariantMap replaced = bigTexts.value(replacedKey).toMap();
        for (auto each = replaced.begin(); each != replaced.end(); ++each) {
            if (isReplaced(each.key(), first.value(each.key())))
                outgrown.insert(each.key());
        }
    }

    /// Under this name the second store keeps, by entry name, what the first store held when a
    /// long text took its place: a run that ends after the long text is on the disk, but before
    /// the short entry is gone, would otherwise read the older value. No id is empty, so no entry
    /// has this name.
    static inline const QString replacedKey = QStringLiteral("");

    bool isReplaced(const QString& name, const QVariant& shortEntry) const {
        return !isNone(shortEntry) && bigTexts.contains(name) &&
               bigTexts.value(replacedKey).toMap().value(name) == shortEntry;
    }

    /// Before a long text takes the place of the short entry under `name`.
    void noteReplaced(const QString& name) {
        const QVariant shortEntry = first.value(name);
        if (isNone(shortEntry))
            return;
        QVariantMap replaced = bigTexts.value(replacedKey).toMap();
        if (replaced.value(name) == shortEntry)
            return;
        replaced.insert(name, shortEntry);
        bigTexts.setValue(replacedKey, replaced);
    }

    /// A short entry saved again as it was before a long text must not count as replaced.
    void forgetReplaced(const QString& name, const QVariant& shortEntry) {
        QVariantMap replaced = bigTexts.value(replacedKey).toMap();
        if (replaced.value(name) != shortEntry)
            return;
        replaced.remove(name);
        if (replaced.isEmpty())
            bigTexts.remove(replacedKey);
        else
            bigTexts.setValue(replacedKey, replaced);
    }

    QString entryName(const QString& id) const { return Encrypt::encrypt(id, identifier); }

    /// The file's name tells nothing of the id.
    KeyValueStore& apart(const QString& name) {
        const QByteArray units(reinterpret_cast<const char*>(name.utf16()), name.size() * 2);
        const QByteArray digest = QCryptographicHash::hash(units, QCryptographicHash::Sha256);
        KeyValueStore& store = KeyValueStore::named("MyGlobalStorageApart-" +
                                                    QString::fromLatin1(digest.toHex().left(16)));
        apartStores.insert(&store);
        return store;
    }

    QVariant stored(const QVariant& value) const {
        return isText(value) &&
                       value.toString().size() <= GlobalStorage::maxLengthForEncryptableStrings
                   ? QVariant(Encrypt::encrypt(value.toString(), identifier))
                   : value;
    }

    QVariant readBack(const QVariant& value) const {
        return isText(value) &&
                       value.toString().size() <= GlobalStorage::maxLengthForEncryptableStrings
                   ? QVariant(Encrypt::decrypt(value.toString(), identifier))
                   : value;
    }

    /// The other stores may hold values of this run that wait for a write, the fill counter among
    /// them; the first is small, and the big texts are left to their own saves.
    bool flushApart(KeyValueStore& store) {
        const bool written = store.flush();
        if (!written)
            writeError = store.writeError();
        else if (!DeviceIdentifier::ensureStored())
            writeError = identifierUnstored();
        else if (!first.flush())
            writeError = first.writeError();
        if (!writeError.isEmpty())
            StorageNotice::writeFailed(writeError);
        return written;
    }

    void put(const QString& id, const QVariant& value) {
        const QString name = entryName(id);
        if (isText(value) &&
            value.toString().size() > GlobalStorage::maxLengthForEncryptableStrings) {
            bigTexts.setValue(name, value);
            noteReplaced(name);
            outgrew(id, name);
        } else {
            const QVariant entry =
                isText(value) ? Encrypt::encrypt(value.toString(), identifier) : value;
            first.setValue(name, entry);
            forgetReplaced(name, entry);
            outgrown.remove(name);
            memory.insert(id, value);
        }
    }

    /// After a long text has gone to the second store, which keeps it in half the memory.
    void outgrew(const QString& id, const QString& name) {
        outgrown.insert(name);
        writeOutAsked |= !isNone(first.value(name));
        memory.remove(id);
    }

    QVariant get(const QString& id) const {
        if (QVariant saved = memory.value(id); saved.isValid())
            return saved;
        const QString name = entryName(id);
        // Until the long text is on the disk, the first store keeps what it replaces.
        const QVariant value = outgrown.contains(name) ? QVariant() : first.value(name);
        if (isNone(value) || isReplaced(name, value))
            return bigTexts.value(name);
        return isText(value) ? Encrypt::decrypt(value.toString(), identifier) : value;
    }

    void writeOut() {
        writeError = {};
        if (!DeviceIdentifier::ensureStored())
            writeError = identifierUnstored();
        // A short entry goes only once the long text that replaces it is on the disk, or a crash
        // between the two files would leave neither.
        if (bigTexts.flush()) {
            for (const QString& name : std::exchange(outgrown, {}))
                first.remove(name);
        } else {
            writeError = bigTexts.writeError();
        }
        if (!first.flush())
            writeError = first.writeError();
        for (KeyValueStore* store : std::as_const(apartStores)) {
            if (!store->writeError().isEmpty() && !store->flush())
                writeError = store->writeError();
        }
        if (!writeError.isEmpty())
            StorageNotice::writeFailed(writeError);
    }

    void writeOutIfAsked() {
        if (writeOutAsked)
            writeOut();
    }

    QString identifier = DeviceIdentifier::DeviceUniqueId();
    KeyValueStore& first = KeyValueStore::named("MyGlobalStorage2");
    KeyValueStore& bigTexts = KeyValueStore::named("MyGlobalStoragebigData");
    bool lostData = first.wasLost() || bigTexts.wasLost() ||
                    (DeviceIdentifier::wasRenewed() && !(first.isEmpty() && bigTexts.isEmpty()));
    QHash<QString, QVariant> memory;
    QSet<QString> outgrown;
    QSet<KeyValueStore*> apartStores;
    FailedWrite writeError;
    bool writeOutAsked = false;
};

} // namespace

bool GlobalStorage::save(const QString& id, const QVariant& value, bool flush) {
    auto& stores = service<Stores>();
    stores.put(id, isNone(value) ? QVariant() : value);
    stores.writeOutAsked |= flush;
    if (flush || !stores.writeError.isEmpty())
        stores.writeOut();
    return stores.writeError.isEmpty();
}

bool GlobalStorage::saveText(const QString& id, const QByteArray& utf8) {
    // More bytes than three a unit are a long text.
    if (utf8.size() <= 3 * maxLengthForEncryptableStrings)
        return save(id, QString::fromUtf8(utf8));
    auto& stores = service<Stores>();
    const QString name = stores.entryName(id);
    stores.bigTexts.setText(name, utf8);
    stores.noteReplaced(name);
    stores.outgrew(id, name);
    stores.writeOutAsked = true;
    stores.writeOut();
    return stores.writeError.isEmpty();
}

bool GlobalStorage::saveApart(const QString& id, const QVariant& value, IfUnwritten ifUnwritten) {
    auto& stores = service<Stores>();
    const QString name = stores.entryName(id);
    KeyValueStore& store = stores.apart(name);
    store.setValue(name, stores.stored(value));
    if (stores.flushApart(store))
        return true;
    if (ifUnwritten == IfUnwritten::RemoveOlder)
        store.removeFiles();
    return false;
}

QVariant GlobalStorage::loadApart(const QString& id) {
    auto& stores = service<Stores>();
    const QString name = stores.entryName(id);
    const QVariant value = stores.apart(name).value(name);
    return isNone(value) ? QVariant() : stores.readBack(value);
}

bool GlobalStorage::removeApart(const QString& id) {
    auto& stores = service<Stores>();
    const QString name = stores.entryName(id);
    KeyValueStore& store = stores.apart(name);
    store.remove(name);
    if (stores.flushApart(store))
        return true;
    return store.removeFiles();
}

QVariant GlobalStorage::load(const QString& id) {
    return service<Stores>().get(id);
}

std::optional<std::vector<quint32>> GlobalStorage::loadObject2(const QString& id) {
    const QString text = load(id).toString();
    if (text.isEmpty())
        return std::nullopt;
    const QVariant parsed = JSONParser::parse(text);
    const bool keyed = parsed.typeId() == QMetaType::QVariantMap;
    std::vector<quint32> numbers;
    JSONParser::parsParams(keyed ? parsed.toMap().values() : parsed.toList(), numbers);
    return numbers;
}

void GlobalStorage::Delete(const QString& id) {
    auto& stores = service<Stores>();
    stores.first.remove(stores.entryName(id));
    stores.writeOutAsked = true;
}

void GlobalStorage::Clear(const QString& id) {
    auto& stores = service<Stores>();
    stores.first.setValue(stores.entryName(id), {});
    stores.writeOutAsked = true;
}

bool GlobalStorage::hasLostData() {
    const auto& stores = service<Stores>();
    return stores.lostData ||
           std::any_of(stores.apartStores.begin(), stores.apartStores.end(),
                       [](const KeyValueStore* store) { return store->wasLost(); });
}

FailedWrite GlobalStorage::writeError() {
    return service<Stores>().writeError;
}

QVariant GlobalStorage::loadForObject(const QString& id) {
    QVariant value = load(id);
    Log::debug(QStringLiteral("object type is : ") + (value.isValid() ? value.typeName() : "null"));
    return value;
}

} // namespace tavelin
