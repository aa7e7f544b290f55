#pragma once

#include "runtime/io/File.h"

#include <QUrl>

namespace tavelin {

/// What a Qt player is given for `address`. Anything but a web address counts as a file, so that
/// no address can reach the back end's other protocols.
inline QUrl mediaUrl(const QString& address) {
    QUrl url(address);
    if (url.scheme() == "http" || url.scheme() == "https")
        return url;
    return QUrl::fromLocalFile(File::inApplication(address).path());
}

} // namespace tavelin
