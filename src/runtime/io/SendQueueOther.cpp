#include "runtime/io/SendQueue.h"

#ifndef Q_OS_LINUX

namespace tavelin {

// Elsewhere the time that a body may take to drain is an estimate at the slowest rate.
std::optional<qint64> SendQueue::held(const QString&, quint16) {
    return std::nullopt;
}

void SendQueue::discardOnClose(const QString&, quint16) {}

} // namespace tavelin

#endif
