#pragma once

#include "server/Fault.h"
#include "server/SlowLink.h"
#include "server/SurveyService.h"

#include <QThread>

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

class QTcpSocket;

namespace tavelin {

/// The survey server and the version service, over real HTTP on the loopback address. It runs on a
/// thread of its own for as long as it lives; any thread may call it.
class StandInServer {
public:
    struct Options {
        /// What the header "api-key" must hold.
        QString apiKey;
        /// Made when the first form arrives.
        QString receivedFolder;
        QString dataFolder = SampleData::defaultFolder();
        /// Zero for any free port.
        quint16 port = 0;
        /// Milliseconds, by which the link's rates and late answers go; without one, the
        /// system's steady clock. Any thread may call it.
        std::function<qint64()> clock;
    };

    /// Listens by the time it returns; else it raises a RuntimeError.
    explicit StandInServer(const Options& options);
    ~StandInServer();

    /// For the setting `domain`, such as "http://127.0.0.1:40123/api/". It has a path because Qt
    /// HTTP Server loses the first name of a path that begins with two slashes.
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/api/").arg(port_); }
    /// For the setting `version_controll_url`.
    QString versionUrl() const { return url() + "version"; }

    /// Lasts until `behave`. Of the faults that fit a request, the newest counts.
    void misbehave(const Fault& fault);
    void behave();
    /// Makes the link to every client, those connected already too, as slow as that; until the
    /// next call.
    void limitLink(const SlowLink::Rates& rates);
    /// Lets `change` alter the sample data or the date between two requests.
    void edit(const std::function<void(SurveyService&)>& change);

    /// The latest requests to `endpoint`, or to any, oldest first. Those that met a fault are among
    /// them, and Qt's client sends a request several times when its connection closes unanswered.
    /// Only the first 64 KiB of a body are kept.
    std::vector<ServerRequest> requests(const QString& endpoint = {}) const;
    void forgetRequests();
    /// Closes every connection that is open, and what it holds with it; a client opens a new one
    /// for its next request.
    void closeConnections();
    /// By fill id.
    QMap<QString, QJsonObject> receivedForms() const;
    /// The bytes that replies have trickled or dripped so far.
    qint64 trickled() const { return trickled_; }
    /// Whether some reply trickles or drips, and each has written all that is due by that time of
    /// the clock.
    bool trickledThrough(qint64 time) const;
    /// Whether the link has carried all that it may by that time of the clock, and has nothing
    /// left waiting that its rates hold back.
    bool linkCaughtUp(qint64 time) const { return link_ && link_->caughtUp() >= time; }
    bool linkIdle() const { return link_ && link_->idle(); }
    /// The whole requests with a body that have come so far, those that met a fault too.
    int bodiesReceived() const { return bodiesReceived_; }

private:
    class Listener;

    void serve(ServerRequest request, QTcpSocket& socket);
    void trickle(QTcpSocket& socket);
    void drip(QTcpSocket& socket, const ServerReply& reply, int bytes);
    /// Writes what `next` gives for the number of `interval`s of the clock that have begun since
    /// its last call, the first at once, until the socket closes or `next` gives nothing.
    void pace(QTcpSocket& socket, qint64 interval,
              std::function<std::optional<QByteArray>(qint64 steps)> next);
    void answerLate(QTcpSocket& socket, const ServerReply& reply, qint64 delay);

    mutable std::mutex mutex_;
    SurveyService service_;
    std::vector<Fault> faults_;
    std::deque<ServerRequest> requests_;
    std::atomic<qint64> trickled_ = 0;
    std::atomic<int> bodiesReceived_ = 0;
    mutable std::mutex paceMutex_;
    /// Of each reply that trickles or drips, the time of the clock by which it has written all.
    std::map<const QObject*, qint64> paced_;
    std::unique_ptr<QThread> thread_;
    std::function<qint64()> clock_;
    /// Live on `thread_`.
    QObject* listener_ = nullptr;
    SlowLink* link_ = nullptr;
    quint16 port_ = 0;
};

} // namespace tavelin
