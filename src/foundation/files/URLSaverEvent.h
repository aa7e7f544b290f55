#pragma once

#include "runtime/core/Event.h"

#include <QByteArray>

namespace tavelin {

class URLSaverEvent : public Event {
public:
    static constexpr EventType LOADING = "LOADING";
    static constexpr EventType LOAD_COMPLETE = "LOAD_COMPLETE";
    /// Never sent: a URLSaver retries by itself.
    static constexpr EventType NO_INTERNET = "NO_INTERNET";

    using Event::Event;

    /// From 0 to 1; NaN while the total is unknown.
    double precent = 0;
    /// Null while loading, and in address-only mode.
    QByteArray loadedBytes;
    /// The file URL of the local copy.
    QString offlineTarget = "";
    double totalBytes = 0;
    double loadedBytesLenght = 0;
    /// The load started no download.
    bool wasLoadedBefor = false;
};

} // namespace tavelin
