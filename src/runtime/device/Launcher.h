#pragma once

#include <QString>
#include <QUrl>

#include <memory>

namespace tavelin {

/// Hands things to the device's other applications: `service<Launcher>()`.
class Launcher {
public:
    virtual ~Launcher() = default;

    /// Opens a web, mail, telephone or store address. Addresses can come from the network, so any
    /// other kind is logged and refused. False when nothing was opened.
    bool openAddress(const QString& address);
    /// Shows a folder in the file browser; never opens or runs a file.
    bool openFolder(const QString& path);

    static bool isWebOrStoreAddress(const QString& address);

    static std::unique_ptr<Launcher> createDefault();

private:
    virtual bool launch(const QUrl& url) = 0;
};

} // namespace tavelin
