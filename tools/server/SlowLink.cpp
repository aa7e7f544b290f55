#include "server/SlowLink.h"

#include <QScopedValueRollback>

#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>

namespace tavelin {

namespace {

// Small, so that what the link has not carried backs up into the client's socket.
constexpr int systemBuffer = 16 * 1024;
constexpr qint64 readSize = 4096;
constexpr int tickInterval = 5;
// What a link of any rate holds for a client that reads slowly, as the system would.
constexpr qint64 heldForClient = 1 << 20;

} // namespace

SlowLink::SlowLink(quint16 serverPort, std::function<qint64()> clock)
    : serverPort_(serverPort), clock_(std::move(clock)) {
    lastTick_ = clock_();
    QObject::connect(&ticker_, &QTimer::timeout, this, [this] { tick(); });
    ticker_.start(tickInterval);
}

void SlowLink::closeAll() {
    // A client that hangs up calls `tick`, which drops its pipe.
    std::vector<QPointer<QTcpSocket>> clients;
    for (const std::unique_ptr<Pipe>& pipe : pipes_)
        clients.push_back(pipe->client);
    for (const QPointer<QTcpSocket>& client : clients) {
        if (client)
            client->disconnectFromHost();
    }
}

void SlowLink::incomingConnection(qintptr descriptor) {
    auto pipe = std::make_unique<Pipe>();
    pipe->client = new QTcpSocket(this);
    pipe->client->setSocketDescriptor(descriptor);
    // Set on the accepted socket, it still narrows what the system takes before it is read.
    setsockopt(int(descriptor), SOL_SOCKET, SO_RCVBUF, &systemBuffer, sizeof systemBuffer);
    pipe->server = new QTcpSocket(this);
    pipe->server->connectToHost(QHostAddress::LocalHost, serverPort_);
    for (QTcpSocket* socket : {pipe->client.data(), pipe->server.data()}) {
        socket->setReadBufferSize(readSize);
        QObject::connect(socket, &QTcpSocket::readyRead, this, [this] { tick(); });
        QObject::connect(socket, &QTcpSocket::disconnected, this, [this] { tick(); });
    }
    pipes_.push_back(std::move(pipe));
}

void SlowLink::tick() {
    // A socket that hangs up while it is pumped calls again.
    if (ticking_)
        return;
    const QScopedValueRollback ticking(ticking_, true);
    const qint64 now = clock_();
    const qint64 elapsed = std::max<qint64>(now - lastTick_, 0);
    lastTick_ = now;
    bool carriedAll = true;
    bool idle = true;
    for (const std::unique_ptr<Pipe>& pipe : pipes_) {
        pump(*pipe, elapsed);
        if (!pipe->client || !pipe->server)
            continue;
        carriedAll = carriedAll && !holdsMore(*pipe->client, rates_.uplink, pipe->upBudget) &&
                     !holdsMore(*pipe->server, rates_.downlink, pipe->downBudget);
        idle = idle && !holdsAny(*pipe->client) && !holdsAny(*pipe->server);
    }
    if (carriedAll) {
        idle_ = idle;
        caughtUp_ = now;
    }
    std::erase_if(pipes_, [](const std::unique_ptr<Pipe>& pipe) {
        const bool gone =
            !pipe->client || (pipe->client->state() == QAbstractSocket::UnconnectedState &&
                              (pipe->client->bytesAvailable() == 0 || !pipe->server ||
                               pipe->server->state() != QAbstractSocket::ConnectedState));
        if (gone) {
            if (pipe->client)
                pipe->client->deleteLater();
            // What the link has carried still reaches the server, as it would from a client that
            // has given up while its bytes were on their way.
            if (QTcpSocket* const server = pipe->server) {
                if (server->state() == QAbstractSocket::UnconnectedState) {
                    server->deleteLater();
                } else {
                    QObject::connect(server, &QTcpSocket::disconnected, server,
                                     &QObject::deleteLater);
                    server->disconnectFromHost();
                }
            }
        }
        return gone;
    });
}

void SlowLink::pump(Pipe& pipe, qint64 elapsed) {
    if (!pipe.client || !pipe.server)
        return;
    QTcpSocket& client = *pipe.client;
    QTcpSocket& server = *pipe.server;
    if (server.state() == QAbstractSocket::ConnectedState)
        carry(client, server, rates_.uplink, pipe.upBudget, elapsed);
    carry(server, client, rates_.downlink, pipe.downBudget, elapsed);
    // Each end hangs up once the other has, and all that it sent has been carried.
    if (server.state() == QAbstractSocket::UnconnectedState && server.bytesAvailable() == 0 &&
        client.state() == QAbstractSocket::ConnectedState)
        client.disconnectFromHost();
}

qint64 SlowLink::carry(QTcpSocket& from, QTcpSocket& to, qint64 rate, qint64& budget,
                       qint64 elapsed) {
    if (from.bytesAvailable() == 0)
        return 0;
    if (rate <= 0) {
        budget = 0;
        if (to.bytesToWrite() >= heldForClient)
            return 0;
        const QByteArray bytes = from.readAll();
        to.write(bytes);
        return bytes.size();
    }
    // In thousandths of a byte, so that short ticks add up. What a second of the line carries at
    // most, however long it has stood idle.
    budget = std::min(budget + rate * elapsed, std::max<qint64>(rate, readSize) * 1000);
    const QByteArray bytes = from.read(std::min(budget / 1000, from.bytesAvailable()));
    budget -= bytes.size() * 1000;
    to.write(bytes);
    return bytes.size();
}

bool SlowLink::holdsMore(QTcpSocket& from, qint64 rate, qint64 budget) {
    return (rate <= 0 || budget >= 1000) && holdsAny(from);
}

bool SlowLink::holdsAny(QTcpSocket& from) {
    // What the system holds for the socket has yet to become `readyRead`.
    int waiting = 0;
    if (from.socketDescriptor() >= 0)
        ioctl(int(from.socketDescriptor()), FIONREAD, &waiting);
    return from.bytesAvailable() > 0 || waiting > 0;
}

} // namespace tavelin
