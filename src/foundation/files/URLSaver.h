#pragma once

#include "foundation/files/DownloadCache.h"
#include "foundation/files/URLSaverEvent.h"
#include "runtime/core/Date.h"
#include "runtime/core/Timer.h"

#include <QSet>

namespace tavelin {

struct URLSaverOptions {
    /// An older copy is served and then refreshed; without a date the global one counts.
    std::optional<Date> myAcceptableDate;
    /// With or without its dot.
    QString extention;
    QString fileName;
    std::optional<File> specialFolderToSave;
};

/// Fetches an address once and from then on serves its local copy, across runs; reports with
/// URLSaverEvents. A failed download is tried again until it succeeds, is cancelled or the
/// downloader is gone. A download under way finishes, and is kept, even without its downloader.
class URLSaver : public EventDispatcher {
public:
    static constexpr qint64 reloadTime = 10'000;

    /// With `justReturnOfflineURL` only the copy's address is reported, never its bytes.
    explicit URLSaver(bool justReturnOfflineURL = false) : justOfflineURL_(justReturnOfflineURL) {}

    /// `url` is a web address, a file address or a path in the application folder. True when a file
    /// or a copy was found; LOAD_COMPLETE may then be sent before this returns. Call `cansel`
    /// before loading another address.
    bool load(const QString& url, const URLSaverOptions& options = {});
    void cansel();

    const QString& onlineURL() const { return onlineURL_; }
    /// Null while there is no copy.
    const QString& offlineURL() const { return offlineURL_; }
    const QString& fileExtention() const { return options_.extention; }
    const std::optional<Date>& savedAcceptableDate() const { return options_.myAcceptableDate; }
    const QString& fileNameOnStorage() const { return options_.fileName; }

    /// Forgets an address and deletes its copy; false when it had none.
    static bool deletFileIfExists(const QString& fileURL);
    static void activateDateControll(const Date& noOlder);
    static void deleteDatasOlderThan(const Date& date);

private:
    std::optional<File> findOnDevice();
    void startDownload();
    void stopDownload();
    void reportProgress(const HttpProgress& progress);
    void downloadEnded(const std::optional<QByteArray>& bytes);
    void serve();
    void complete();

    bool justOfflineURL_;
    QString onlineURL_;
    QString offlineURL_;
    URLSaverOptions options_;
    QByteArray myLoadedBytes_;
    bool justDownlaodToUpdate_ = false;
    bool wasLoadedBefor_ = false;
    QSet<QString> copiedApplicationFilesTostorage_;
    DownloadCache::Ticket download_ = 0;
    /// Owns the call-back of the read under way, so dropping it cancels the read.
    Ref<Object> reading_;
    Timer retry_;
};

} // namespace tavelin
