#pragma once

#include "runtime/core/Timer.h"
#include "runtime/io/Http.h"
#include "runtime/io/HttpConnections.h"

#include <QNetworkReply>
#include <QPointer>
#include <QUrl>

#include <optional>

namespace tavelin {

/// One request over Qt Network, with the redirects that follow from it.
class QtHttpTransfer final : public HttpTransfer, public Object {
public:
    QtHttpTransfer(QNetworkAccessManager& network, HttpConnections& connections,
                   HttpRequest request, Http::Callbacks callbacks);
    ~QtHttpTransfer() override;

private:
    void start(QNetworkAccessManager& network);
    /// The request has met a connection: from now on the server's silence and the deadline count.
    void reachedConnection();
    void wrote(qint64 sent);
    /// Follows what the link carries of the body, while the system holds some of it.
    void watchCarriage();
    quint16 port() const;
    void watchForStall();
    void watchDeadline();
    qint64 upperBound() const;
    void moved(qint64 bytes) { moved_ += std::max<qint64>(bytes, 0); }
    void headersArrived();
    void receive();
    void replyEnded();
    bool followRedirect(int status);
    void failLater(const QString& reason);
    void finish(const HttpReply& reply);
    void dropReply();

    HttpConnections& connections_;
    HttpConnections::Place place_;
    HttpRequest request_;
    Http::Callbacks callbacks_;
    QUrl url_;
    QPointer<QNetworkReply> reply_;
    QByteArray received_;
    qint64 discarded_ = 0;
    qint64 sent_ = 0;
    /// The length of the reply's body, by its header; 0 when it names none.
    qint64 announced_ = 0;
    int redirects_ = 0;
    /// The server has begun to answer the request of this hop.
    bool answering_ = false;
    /// Over all redirects: when the request first met a connection, and what it has sent and
    /// received since.
    std::optional<qint64> reached_;
    qint64 moved_ = 0;
    /// When what has been written can have reached the server, even at the slowest rate.
    qint64 drained_ = 0;
    /// What the system held of the bytes written to this server at the last look.
    std::optional<qint64> lastHeld_;
    Timer failure_;
    Timer deadline_;
    Timer carriage_;
    static constexpr qint64 carriagePeriod = 1000;
};

} // namespace tavelin
