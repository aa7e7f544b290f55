#include "runtime/io/KeyValueStore.h"

#include "runtime/core/Clock.h"
#include "runtime/core/Errors.h"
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

/// A whole file that a misdirected write or a restore put in the wrong place.
bool namesAnotherStore(const QByteArray& bytes, const QString& name) {
    StoreFile read;
    return failureOf([&] { read = StoreFormat::decode(bytes); }).isEmpty() && read.storeName &&
           *read.storeName != name;
}

File fileOfStore(const QString& name) {
    const QString fileName = QString::fromLatin1(QUrl::toPercentEncoding(name)) + ".store";
    return File::applicationStorageDirectory().resolvePath("stores/" + fileName);
}

} // namespace

KeyValueStore& KeyValueStore::named(const QString& name) {
    return service<OpenStores>().byName.try_emplace(name, name).first->second;
}

KeyValueStore::KeyValueStore(const QString& name)
    : name_(name), file_(fileOfStore(name)), copy_(file_.path() + ".copy") {
    if (readFrom(file_))
        return;
    const bool isDamaged = file_.exists();
    damagedFileInPlace_ = isDamaged;
    if (isDamaged) {
        if (const QString failure = failureOf([&] { setDamagedFileAside(); }); !failure.isEmpty())
            Log::warning(failure);
    }
    if (readFrom(copy_)) {
        Log::warning(QStringLiteral("The store %1 is taken from its copy").arg(name));
        try {
            // A damaged file that could not be set aside is never written over.
            if (damagedFileInPlace_)
                throw RuntimeError("The damaged " + file_.nativePath() + " is still in place");
            file_.write(copy_.read());
        } catch (const RuntimeError& error) {
            Log::warning(error.text());
            changed_ = true;
        }
        return;
    }
    wasLost_ = isDamaged || copy_.exists();
    if (copy_.exists()) {
        if (const QString failure = failureOf([&] { setAside(copy_); }); !failure.isEmpty())
            Log::warning(failure);
    }
}

bool KeyValueStore::readFrom(const File& file) {
    if (!file.exists())
        return false;
    try {
        const QByteArray bytes = file.read();
        StoreFile read = StoreFormat::decode(bytes);
        // Whole, but another store's: its values are not this store's, and its bytes never go
        // into this store's copy.
        if (read.storeName && *read.storeName != name_)
            throw RuntimeError("it is the file of the store " + *read.storeName);
        content_ = std::move(read.content);
        isWritten_ = true;
        // A file of an earlier version names no store; the next flush writes one that does.
        changed_ |= !read.storeName;
        if (file == file_)
            keepCopyOf(bytes);
        return true;
    } catch (const RuntimeError& error) {
        Log::warning(QStringLiteral("The store file %1 is damaged: %2")
                         .arg(file.nativePath(), error.text()));
        content_ = {};
        return false;
    }
}

void KeyValueStore::keepCopyOf(const QByteArray& bytes) {
    // A file of an earlier version has no copy yet, and a damaged copy is of no use.
    QByteArray copied;
    failureOf([&] { copied = copy_.read(); });
    if (copy_.exists() && copied == bytes)
        return;
    // Another store's whole file may be all that is left of that store.
    if (namesAnotherStore(copied, name_)) {
        if (const QString failure = failureOf([&] { setAside(copy_); }); !failure.isEmpty())
            Log::warning(failure);
    }
    writeCopy({bytes});
}

void KeyValueStore::writeCopy(const QByteArrayList& pieces) {
    try {
        service<FileWrites>().replace(copy_, {pieces.begin(), pieces.end()});
        copyIsStale_ = false;
    } catch (const RuntimeError& error) {
        // The file itself is whole; the copy is tried again with the next flush. The old copy
        // goes now: taken for the file after a later damage, it would bring back older values
        // without a word, where a missing copy makes the loss known.
        copyIsStale_ = true;
        Log::warning(error.text());
        if (!copy_.deleteFile() && copy_.exists())
            Log::warning(copy_.nativePath() + " is out of date, and cannot be removed");
    }
}

void KeyValueStore::setValue(const QString& key, const QVariant& value) {
    if (!StoreFormat::canHold(value))
        throw TextMessage("A store takes only numbers, texts, bytes, dates, and lists and maps");
    if (isRepeat(content_.values.value(key), value))
        return;
    changed_ |= content_.insert(key, value);
}

void KeyValueStore::setText(const QString& key, QByteArray utf8) {
    changed_ |= content_.insertText(key, std::move(utf8));
}

void KeyValueStore::remove(const QString& key) {
    changed_ |= content_.remove(key);
}

void KeyValueStore::clear() {
    changed_ |= !content_.isEmpty();
    content_ = {};
}

bool KeyValueStore::flush() {
    // A cleaning application may take the folder away while the values are in memory; what the
    // store held is written again whole.
    if (!changed_ && (isWritten_ || !content_.isEmpty()) && !file_.exists())
        changed_ = true;
    if (!changed_) {
        if ((copyIsStale_ || !copy_.exists()) && file_.exists())
            failureOf([&] { keepCopyOf(file_.read()); });
        return true;
    }
    QByteArrayList pieces;
    writeError_ = failedWriteOf([&] {
        if (damagedFileInPlace_)
            setDamagedFileAside();
        pieces = StoreFormat::encode(content_, name_);
        service<FileWrites>().replace(file_, {pieces.begin(), pieces.end()});
    });
    if (!writeError_.isEmpty()) {
        Log::warning(writeError_.reason);
        return false;
    }
    changed_ = false;
    isWritten_ = true;
    // Only after the file: a crash between the two leaves the copy one write behind, not torn.
    writeCopy(pieces);
    return true;
}

bool KeyValueStore::removeFiles() {
    changed_ = true;
    bool removed = true;
    for (const File* each : {&copy_, &file_}) {
        if (!each->deleteFile() && each->exists()) {
            Log::warning(each->nativePath() + " cannot be removed");
            removed = false;
        }
    }
    return removed;
}

void KeyValueStore::setDamagedFileAside() {
    setAside(file_);
    damagedFileInPlace_ = false;
}

void KeyValueStore::setAside(const File& file) {
    qint64 stamp = service<Clock>().now();
    const auto aside = [&] { return File(file.path() + ".damaged-" + QString::number(stamp)); };
    while (aside().exists())
        ++stamp;
    file.moveTo(aside());
    Log::warning("The damaged store is kept as " + aside().nativePath());
}

} // namespace tavelin
