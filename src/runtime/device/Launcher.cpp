/*
 * Checks addresses and folders before they reach the desktop's own openers. Both public calls log
 * and refuse what fails their check, and otherwise end in the private launch, which the Qt
 * subclass passes to QDesktopServices.
 */
#include "runtime/device/Launcher.h"

#include "runtime/core/Log.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace tavelin {

namespace {

class QtLauncher final : public Launcher {
    bool launch(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

} // namespace

bool Launcher::openAddress(const QString& address) {
    const QUrl url(address.trimmed());
    // These two kinds are tested apart because they carry no host, which isWebOrStoreAddress
    // insists on.
    const bool contact = url.isValid() && (url.scheme() == "mailto" || url.scheme() == "tel");
    if (!contact && !isWebOrStoreAddress(address)) {
        Log::warning("Not a web, mail, telephone or store address: " + address);
        return false;
    }
    return launch(url);
}

bool Launcher::openFolder(const QString& path) {
    const QFileInfo folder(path);
    // Opening a bundle would run it.
    if (!folder.isDir() || folder.isBundle()) {
        Log::warning("Not a folder: " + path);
        return false;
    }
    return launch(QUrl::fromLocalFile(folder.absoluteFilePath()));
}

bool Launcher::isWebOrStoreAddress(const QString& address) {
    static const QStringList schemes{"http",      "https",  "market", "itms",
                                     "itms-apps", "bazaar", "myket"};
    const QUrl url(address.trimmed());
    return url.isValid() && !url.host().isEmpty() && schemes.contains(url.scheme());
}

std::unique_ptr<Launcher> Launcher::createDefault() {
    return std::make_unique<QtLauncher>();
}

} // namespace tavelin
