#pragma once

#include "runtime/core/Timer.h"
#include "runtime/io/Http.h"

#include <QNetworkReply>
#include <QPointer>
#include <QUrl>

namespace tavelin {

/// One request over Qt Network, with the redirects that follow from it.
class QtHttpTransfer final : public HttpTransfer, public Object {
public:
    QtHttpTransfer(QNetworkAccessManager& network, HttpRequest request, Http::Callbacks callbacks);
    ~QtHttpTransfer() override;

private:
    void start(QNetworkAccessManager& network);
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
    /// Over all redirects: when the request went out, and what it has sent and received since.
    qint64 started_ = 0;
    qint64 moved_ = 0;
    Timer failure_;
    Timer deadline_;
};

} // namespace tavelin
