#pragma once

#include <QByteArray>

#include <ctime>

namespace tavelin {

/// Makes a zone of the time-zone database, such as "Asia/Tehran", the device's while it lives.
class ScopedZone {
public:
    explicit ScopedZone(const char* zone) : previous_(qgetenv("TZ")) { use(zone); }
    ScopedZone(const ScopedZone&) = delete;
    ScopedZone& operator=(const ScopedZone&) = delete;
    ~ScopedZone() { use(previous_); }

private:
    static void use(const QByteArray& zone) {
        if (zone.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", zone);
        tzset();
    }

    QByteArray previous_;
};

} // namespace tavelin
