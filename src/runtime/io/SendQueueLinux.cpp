/*
 * Finds this process's connections to one server by walking its open descriptors, and asks the
 * kernel how many written bytes each still holds. Both public functions share that walk and differ
 * in what they do with a match: one adds up the bytes, the other changes how the socket closes.
 */
#include "runtime/io/SendQueue.h"

#ifdef Q_OS_LINUX

#include <QByteArray>
#include <QHostAddress>

#include <dirent.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>

namespace tavelin {

namespace {

/// Calls `each` with the bytes held and the descriptor of every stream socket of this process
/// that is connected to that server. False when the descriptors cannot be listed.
template <class Each>
bool forEachConnection(const QString& host, quint16 port, Each each) {
    // A host name does not parse as an address and leaves this null; then the port alone decides
    // below.
    const QHostAddress address(host);
    DIR* const folder = ::opendir("/proc/self/fd");
    if (!folder)
        return false;
    while (const dirent* entry = ::readdir(folder)) {
        bool isNumber = false;
        const int descriptor = QByteArray(entry->d_name).toInt(&isNumber);
        struct stat status {};
        // Passes over "." and "..", which are no numbers, and the descriptor that this listing
        // itself has open.
        if (!isNumber || descriptor == ::dirfd(folder) || ::fstat(descriptor, &status) != 0 ||
            !S_ISSOCK(status.st_mode))
            continue;
        int type = 0;
        socklen_t typeSize = sizeof type;
        sockaddr_storage peer{};
        socklen_t peerSize = sizeof peer;
        // getpeername fails on a socket without a peer, such as a listening one.
        if (::getsockopt(descriptor, SOL_SOCKET, SO_TYPE, &type, &typeSize) != 0 ||
            type != SOCK_STREAM ||
            ::getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0)
            continue;
        quint16 peerPort = 0;
        if (peer.ss_family == AF_INET)
            peerPort = ntohs(reinterpret_cast<const sockaddr_in&>(peer).sin_port);
        else if (peer.ss_family == AF_INET6)
            peerPort = ntohs(reinterpret_cast<const sockaddr_in6&>(peer).sin6_port);
        else
            continue;
        const QHostAddress peerAddress(reinterpret_cast<const sockaddr*>(&peer));
        // An IPv6 socket shows an IPv4 peer in mapped form, which a plain comparison would take
        // for another address.
        if (peerPort != port ||
            (!address.isNull() &&
             !address.isEqual(peerAddress, QHostAddress::ConvertV4MappedToIPv4)))
            continue;
        int queued = 0;
        if (::ioctl(descriptor, SIOCOUTQ, &queued) == 0)
            each(descriptor, qint64(queued));
    }
    ::closedir(folder);
    return true;
}

} // namespace

std::optional<qint64> SendQueue::held(const QString& host, quint16 port) {
    qint64 total = 0;
    // With no matching connection the total is 0, which is not the same as none.
    if (!forEachConnection(host, port, [&](int, qint64 queued) { total += queued; }))
        return std::nullopt;
    return total;
}

void SendQueue::discardOnClose(const QString& host, quint16 port) {
    forEachConnection(host, port, [](int descriptor, qint64 queued) {
        // Lingering for no time is how a socket resets its connection as it closes.
        const linger reset{.l_onoff = 1, .l_linger = 0};
        // A connection that holds nothing keeps its ordinary close.
        if (queued > 0)
            ::setsockopt(descriptor, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    });
}

} // namespace tavelin

#endif
