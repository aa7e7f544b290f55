/*
 * Turns an address into a local file and reports it with events. load looks on the device first
 * and then in the shared DownloadCache, and starts a download when there is no copy or only an
 * outdated one. A copy goes through serve, which reads its bytes if they are wanted, to complete,
 * which sends LOAD_COMPLETE. An outdated copy is served at once, and a successful refresh sends
 * the event a second time.
 */
#include "foundation/files/URLSaver.h"

#include "foundation/device/DevicePrefrence.h"
#include "foundation/files/FileManager.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Log.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Services.h"

namespace tavelin {

namespace {

constexpr const char* offlineFolderName = "offlines";

struct DateControl {
    Date acceptableDate{0};
};

DownloadCache& cache() {
    return service<DownloadCache>();
}

File storageFolder() {
    return File::applicationStorageDirectory().resolvePath(offlineFolderName);
}

File folderFor(const URLSaverOptions& options) {
    if (options.specialFolderToSave)
        return *options.specialFolderToSave;
    // A document goes where another application can open it.
    if (options.extention.contains("pdf", Qt::CaseInsensitive) && !DevicePrefrence::isIOS() &&
        FileManager::havePermission())
        return File::userDirectory().resolvePath(offlineFolderName);
    return storageFolder();
}

// An empty file counts as missing, here and wherever a copy is checked.
bool hasContent(const std::optional<File>& file) {
    return file && !file->isDirectory() && file->size() > 0;
}

} // namespace

bool URLSaver::load(const QString& url, const URLSaverOptions& options) {
    onlineURL_ = url;
    options_ = options;
    offlineURL_.clear();
    myLoadedBytes_.clear();
    if (url.isEmpty()) {
        Log::debug("Requested Url is ''. are you serius??");
        return false;
    }

    justDownlaodToUpdate_ = false;
    if (const std::optional<File> file = findOnDevice()) {
        offlineURL_ = file->url();
    } else {
        offlineURL_ = cache().copyOf(url);
        const Date oldest =
            options.myAcceptableDate.value_or(service<DateControl>().acceptableDate);
        // Only a recorded copy can be outdated; a file found on the device is not checked for its
        // date.
        justDownlaodToUpdate_ = !offlineURL_.isNull() && !cache().isFresh(url, oldest);
    }

    const bool found = !offlineURL_.isNull();
    wasLoadedBefor_ = found && !justDownlaodToUpdate_;
    // Started before serve, which may reach complete at once. If the copy turns out to be gone,
    // complete cancels this download and loads again; started afterwards, it would be a second one
    // for the same address.
    if (!wasLoadedBefor_)
        startDownload();
    if (found)
        serve();
    return found;
}

void URLSaver::cansel() {
    reading_ = nullptr;
    stopDownload();
}

bool URLSaver::deletFileIfExists(const QString& fileURL) {
    return cache().forget(fileURL);
}

void URLSaver::activateDateControll(const Date& noOlder) {
    service<DateControl>().acceptableDate = noOlder;
}

void URLSaver::deleteDatasOlderThan(const Date& date) {
    cache().forgetOlderThan(date);
}

std::optional<File> URLSaver::findOnDevice() {
    if (onlineURL_.startsWith("http", Qt::CaseInsensitive))
        return std::nullopt;
    // A file address is used where it is, whereas a path in the application folder is copied to
    // storage first.
    if (const std::optional<File> file = File::fromAddress(onlineURL_))
        return hasContent(file) ? file : std::nullopt;

    const File application = File::applicationDirectory();
    const File shipped = application.resolvePath(onlineURL_);
    // A path such as "../x" could lead out of the application folder and is turned down.
    if (!application.contains(shipped) || !hasContent(shipped))
        return std::nullopt;
    // The path below the application folder is kept: "/app/img/a.png" with the application in
    // "/app" ends up as "/img/a.png" under the storage folder.
    File copy(storageFolder().path() + shipped.path().sliced(application.path().size()));
    // The set belongs to this downloader, so a new one copies the file again even if an earlier
    // copy is there. A copy that has vanished or is empty is also made anew.
    if (!copiedApplicationFilesTostorage_.contains(onlineURL_) || !hasContent(copy)) {
        if (!failureOf([&] { shipped.copyTo(copy); }).isEmpty())
            return std::nullopt;
        copiedApplicationFilesTostorage_.insert(onlineURL_);
    }
    return copy;
}

void URLSaver::startDownload() {
    retry_.stop();
    download_ = cache().download({.address = onlineURL_,
                                  .folder = folderFor(options_),
                                  .fileName = options_.fileName,
                                  .extension = options_.extention,
                                  .progress = {this, &URLSaver::reportProgress},
                                  .ended = {this, &URLSaver::downloadEnded}});
}

void URLSaver::stopDownload() {
    retry_.stop();
    // The ticket is set back to zero, which names no download, so stopping twice does no harm.
    cache().cancel(std::exchange(download_, 0));
}

void URLSaver::reportProgress(const HttpProgress& progress) {
    URLSaverEvent event(URLSaverEvent::LOADING);
    event.totalBytes = double(progress.bytesTotal);
    event.loadedBytesLenght = double(progress.bytesLoaded);
    // A fraction, not a percentage: 50 of 200 bytes give 0.25. Without a known total it is NaN.
    event.precent = progress.bytesTotal > 0 ? event.loadedBytesLenght / event.totalBytes : NaN;
    dispatchEvent(event);
}

void URLSaver::downloadEnded(const std::optional<QByteArray>& bytes) {
    // A failed refresh ends quietly and is not retried, since load has already turned to the older
    // copy.
    if (!bytes && justDownlaodToUpdate_)
        return;
    // Another downloader may have fetched the address meanwhile.
    offlineURL_ = cache().copyOf(onlineURL_);
    if (offlineURL_.isNull() && cache().wasTooLarge(onlineURL_))
        return Log::warning("A download is more than this device takes, and is not tried again");
    if (offlineURL_.isNull())
        return retry_.startOnce(reloadTime, {this, &URLSaver::startDownload});
    // Keeping the bytes spares serve from reading the file back. They are absent when another
    // downloader made the copy, and serve then reads it.
    if (bytes && !justOfflineURL_)
        myLoadedBytes_ = *bytes;
    serve();
}

void URLSaver::serve() {
    const std::optional<File> copy = File::fromAddress(offlineURL_);
    if (!copy)
        Log::debug("I cannot find this offline file");
    // A copy without content also goes straight to complete, which is where a new download is
    // arranged.
    if (justOfflineURL_ || !myLoadedBytes_.isEmpty() || !hasContent(copy))
        return complete();

    const auto read = [this](const std::optional<QByteArray>& bytes) {
        if (!bytes)
            Log::debug("Unable to load file");
        myLoadedBytes_ = bytes.value_or(myLoadedBytes_);
        complete();
    };
    reading_ = make<Object>();
    copy->readAsync({reading_.get(), read});
}

void URLSaver::complete() {
    reading_ = nullptr;
    // Reached when the recorded file was deleted or emptied behind the cache. The address has to
    // be forgotten before loading again, or load would find the same record.
    if (myLoadedBytes_.isEmpty() && !hasContent(File::fromAddress(offlineURL_))) {
        Log::debug("Offline url is not exists : " + offlineURL_);
        Log::debug("So I have to download it again from " + onlineURL_);
        stopDownload();
        deletFileIfExists(onlineURL_);
        load(onlineURL_, options_);
        return;
    }
    // While an outdated copy is being reported, its refresh must go on; otherwise nothing more is
    // needed, and a pending retry is stopped as well.
    if (!justDownlaodToUpdate_)
        stopDownload();

    URLSaverEvent event(URLSaverEvent::LOAD_COMPLETE);
    event.precent = 1;
    event.loadedBytes = myLoadedBytes_;
    event.offlineTarget = offlineURL_;
    event.wasLoadedBefor = wasLoadedBefor_;
    dispatchEvent(event);
}

} // namespace tavelin
