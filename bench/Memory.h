#pragma once

#include <QFile>

namespace tavelin {

/// A figure of /proc/self/status, such as "VmRSS:", in mebibytes.
inline double memory(const QByteArray& name) {
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    const QByteArray text = status.readAll();
    return text.mid(text.indexOf(name) + name.size()).simplified().split(' ')[0].toDouble() / 1024;
}

} // namespace tavelin
