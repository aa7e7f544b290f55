#pragma once

#include <QString>

#include <optional>

namespace tavelin {

/// What the system still holds of what was written to the connections to one server: bytes that
/// the socket took and the peer has not acknowledged. On a slow link they drain for minutes after
/// they were written. Connections to a server named by a host name, rather than an address, are
/// those to any server on that port.
namespace SendQueue {

/// The bytes held for all connections to that server; none where the system does not tell.
std::optional<qint64> held(const QString& host, quint16 port);

/// Has each connection to that server whose bytes are still held reset when it closes, so that
/// what it holds is thrown away rather than sent: for a body that is given up.
void discardOnClose(const QString& host, quint16 port);

} // namespace SendQueue

} // namespace tavelin
