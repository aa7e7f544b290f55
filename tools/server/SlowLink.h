#pragma once

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace tavelin {

/// Stands between the clients and the server as a link of limited rates. It takes from a client
/// only what the uplink carries, in small reads, so that the system's buffers fill and the
/// client's socket takes nothing more, as on a slow line; and it passes the server's replies on at
/// the downlink's rate. A rate of 0 carries whatever comes.
class SlowLink final : public QTcpServer {
public:
    /// Bytes a second.
    struct Rates {
        qint64 uplink = 0;
        qint64 downlink = 0;
    };

    /// Relays to the server at `serverPort` on the loopback address; `clock` gives milliseconds.
    SlowLink(quint16 serverPort, std::function<qint64()> clock);

    void limit(const Rates& rates) { rates_ = rates; }
    /// The latest time of the clock by which the link has carried all that it may: each way of
    /// each connection has either spent what the time allowed or has nothing waiting. Any thread
    /// may call it.
    qint64 caughtUp() const { return caughtUp_; }
    /// Whether, when it last caught up, the link had nothing waiting in either way of any
    /// connection, rather than a rate that held some back.
    bool idle() const { return idle_; }
    /// Hangs up every client.
    void closeAll();

private:
    struct Pipe {
        QPointer<QTcpSocket> client;
        QPointer<QTcpSocket> server;
        /// In thousandths of a byte.
        qint64 upBudget = 0;
        qint64 downBudget = 0;
    };

    void incomingConnection(qintptr descriptor) override;
    void tick();
    void pump(Pipe& pipe, qint64 elapsed);
    static qint64 carry(QTcpSocket& from, QTcpSocket& to, qint64 rate, qint64& budget,
                        qint64 elapsed);
    /// Whether `from` has bytes that a budget left over could still carry.
    static bool holdsMore(QTcpSocket& from, qint64 rate, qint64 budget);
    /// Whether `from` has bytes waiting, carried or not.
    static bool holdsAny(QTcpSocket& from);

    quint16 serverPort_;
    std::function<qint64()> clock_;
    Rates rates_;
    qint64 lastTick_ = 0;
    std::atomic<qint64> caughtUp_ = 0;
    std::atomic<bool> idle_ = true;
    bool ticking_ = false;
    std::vector<std::unique_ptr<Pipe>> pipes_;
    QTimer ticker_;
};

} // namespace tavelin
