#include "foundation/files/DownloadCache.h"

#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/io/KeyValueStore.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QUrl>

namespace tavelin {

namespace {

constexpr qsizetype maxNameLength = 100;

KeyValueStore& copies() {
    return KeyValueStore::named("URLSaverSharedObject");
}

KeyValueStore& dates() {
    return KeyValueStore::named("URLSaverSharedObjectForDate");
}

void flushRecords() {
    copies().flush();
    dates().flush();
}

QString nameFromAddress(QString address) {
    static const QRegularExpression dropped("[/=: \n\r]");
    address.replace(u'\\', u'/');
    QString name = address.sliced(address.indexOf(u'/') + 1);
    return name.replace(u'?', u'Q').remove(dropped).right(maxNameLength);
}

QString withExtension(const QString& name, const QString& extension) {
    if (name.endsWith(extension))
        return name;
    return extension.contains(u'.') ? name + extension : name + u'.' + extension;
}

/// Whether every file system takes it as one name inside a folder.
bool isPlainName(const QString& name) {
    static const QRegularExpression unfit(R"([\x00-\x1f/\\:*?"<>|]|^\.*$)");
    return name.isValidUtf16() && !name.contains(unfit) && name.toUtf8().size() <= 255;
}

} // namespace

QString DownloadCache::copyOf(const QString& address) const {
    return copies().value(address).toString();
}

bool DownloadCache::isFresh(const QString& address, const Date& oldest) const {
    return dates().contains(address) && dates().value(address).toLongLong() >= oldest.time();
}

bool DownloadCache::forget(const QString& address) {
    if (!copies().contains(address)) {
        Log::debug("i can not find your image");
        return false;
    }
    if (const std::optional<File> copy = File::fromAddress(copyOf(address));
        copy && copy->exists()) {
        Log::debug("this file is deleted : " + copy->url());
        if (!copy->deleteFile())
            Log::debug("this file is not deleted : " + copy->url());
    }
    copies().remove(address);
    dates().remove(address);
    flushRecords();
    return true;
}

void DownloadCache::forgetOlderThan(const Date& date) {
    for (const QString& address : dates().keys()) {
        if (!isFresh(address, date))
            forget(address);
    }
}

DownloadCache::Ticket DownloadCache::download(Order order) {
    const Ticket ticket = ++lastTicket_;
    const QByteArray url = QUrl::toPercentEncoding(order.address, ":/?=&#;,@+$!*'()[]%");
    auto transfer = service<Http>().send(
        {.url = QString::fromLatin1(url)},
        {.finished = {this, [this, ticket](const HttpReply& reply) { replied(ticket, reply); }},
         .progress = order.progress});
    downloads_.emplace(ticket, Download{std::move(order), std::move(transfer)});
    return ticket;
}

void DownloadCache::cancel(Ticket ticket) {
    const auto found = downloads_.find(ticket);
    if (found == downloads_.end())
        return;
    if (found->second.copy)
        found->second.order.ended = nullptr;
    else
        downloads_.erase(found);
}

void DownloadCache::replied(Ticket ticket, const HttpReply& reply) {
    if (reply.tooLarge)
        tooLarge_.insert(downloads_.at(ticket).order.address);
    if (!reply.ok() || reply.body.isEmpty())
        return end(ticket, std::nullopt);
    const auto written = [this, ticket, content = reply.body](const QString& failure) {
        if (!failure.isEmpty())
            Log::warning(failure);
        end(ticket, failure.isEmpty() ? std::optional(content) : std::nullopt);
    };
    Download& download = downloads_.at(ticket);
    download.copy = fileFor(download.order);
    download.copy->writeAsync(reply.body, {this, written});
}

void DownloadCache::end(Ticket ticket, const std::optional<QByteArray>& content) {
    const Download download = std::move(downloads_.extract(ticket).mapped());
    if (content) {
        copies().setValue(download.order.address, download.copy->url());
        dates().setValue(download.order.address, Date::now().time());
        flushRecords();
    }
    download.order.ended(content);
}

File DownloadCache::fileFor(const Order& order) const {
    const QString wish =
        withExtension(order.fileName.isEmpty() ? nameFromAddress(order.address) : order.fileName,
                      order.extension);
    // Files of the application folder are copied into the cache under their own names.
    if (isPlainName(wish) && !isTaken(order.folder.resolvePath(wish), order.address) &&
        !File::applicationDirectory().resolvePath(wish).exists())
        return order.folder.resolvePath(wish);

    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash(order.address.toUtf8(), QCryptographicHash::Sha256).toHex());
    const QString name = withExtension(digest, order.extension);
    return order.folder.resolvePath(isPlainName(name) ? name : digest);
}

bool DownloadCache::isTaken(const File& file, const QString& address) const {
    // Some file systems do not tell letter case apart.
    const auto isFile = [url = file.url()](const QString& other) {
        return other.compare(url, Qt::CaseInsensitive) == 0;
    };
    for (const auto& [ticket, download] : downloads_) {
        if (download.copy && download.order.address != address && isFile(download.copy->url()))
            return true;
    }
    for (const QString& recorded : copies().keys()) {
        if (recorded != address && isFile(copyOf(recorded)))
            return true;
    }
    return false;
}

} // namespace tavelin
