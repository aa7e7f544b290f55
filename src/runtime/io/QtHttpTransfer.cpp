#include "runtime/io/QtHttpTransfer.h"

#include "runtime/core/Clock.h"
#include "runtime/core/Services.h"
#include "runtime/io/SendQueue.h"

#include <QNetworkAccessManager>

#include <algorithm>

namespace tavelin {

namespace {

constexpr int mostRedirects = 10;

bool isWebAddress(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == "http" || url.scheme() == "https");
}

bool breaksLine(const HttpHeader& header) {
    const QString line = header.name + header.value;
    return line.contains(u'\r') || line.contains(u'\n');
}

// Another port may be another party; only the step up from plain HTTP to TLS is the same one.
bool isSameServer(const QUrl& from, const QUrl& to) {
    const auto port = [](const QUrl& url) { return url.port(url.scheme() == "https" ? 443 : 80); };
    const bool upgrade = port(from) == 80 && port(to) == 443 && to.scheme() == "https";
    return from.host() == to.host() && (port(from) == port(to) || upgrade);
}

// Qt also reports every status from 400 on as an error; these are the ones about the transfer.
bool brokeOff(QNetworkReply::NetworkError error, int status) {
    if (error == QNetworkReply::NoError)
        return false;
    return status < 400 || error <= QNetworkReply::UnknownNetworkError ||
           error == QNetworkReply::ProtocolFailure;
}

QNetworkRequest networkRequest(QUrl url, const std::vector<HttpHeader>& headers) {
    // Qt sends a path that begins with two slashes with one, but leaves this spelling alone.
    if (const QString path = url.path(QUrl::FullyEncoded); path.startsWith("//"))
        url.setPath("/." + path, QUrl::TolerantMode);

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Qt reports a body's progress at most ten times a real second and may leave the last step
    // unsaid, and bytes that the socket took without a word would count as silence.
    request.setAttribute(QNetworkRequest::EmitAllUploadProgressSignalsAttribute, true);
    // Qt unpacks what arrives at once, whatever it comes to; this is all that stops a small reply
    // that unpacks to gigabytes before it is in memory.
    request.setDecompressedSafetyCheckThreshold(Http::packedSafetyThreshold);
    for (const HttpHeader& header : headers) {
        // Qt leaves out a header whose value is null.
        request.setRawHeader(header.name.toUtf8(),
                             header.value.isEmpty() ? QByteArray("") : header.value.toUtf8());
    }
    return request;
}

} // namespace

QtHttpTransfer::QtHttpTransfer(QNetworkAccessManager& network, HttpConnections& connections,
                               HttpRequest request, Http::Callbacks callbacks)
    : connections_(connections),
      request_(std::move(request)),
      callbacks_(std::move(callbacks)),
      url_(request_.url) {
    if (!isWebAddress(url_))
        failLater("Not a web address");
    else if (std::any_of(request_.headers.begin(), request_.headers.end(), &breaksLine))
        failLater("A header holds a line break");
    else
        start(network);
}

QtHttpTransfer::~QtHttpTransfer() {
    dropReply();
}

void QtHttpTransfer::start(QNetworkAccessManager& network) {
    const QNetworkRequest request = networkRequest(url_, request_.headers);
    reply_ = request_.method == HttpMethod::Post ? network.post(request, request_.body)
                                                 : network.get(request);
    received_.clear();
    discarded_ = 0;
    sent_ = 0;
    announced_ = 0;
    answering_ = false;
    // A request that waits for a connection, behind others to the same server, has not yet met
    // the server's silence.
    failure_.stop();
    const QString server = url_.scheme() + "://" + url_.host() + ':' + QString::number(port());
    place_ = connections_.join(server, [this] { reachedConnection(); });

    // Queued, so that a call-back may cancel the transfer without pulling it from under Qt.
    const auto on = [this](auto signal, void (QtHttpTransfer::*method)()) {
        const auto call = [self = Weak<QtHttpTransfer>(this), reply = reply_, method] {
            if (QtHttpTransfer* transfer = self.get(); transfer && transfer->reply_ == reply)
                EventLoop::turn([&] { (transfer->*method)(); });
        };
        QObject::connect(reply_, signal, reply_, call, Qt::QueuedConnection);
    };
    on(&QNetworkReply::socketStartedConnecting, &QtHttpTransfer::reachedConnection);
    on(&QNetworkReply::requestSent, &QtHttpTransfer::reachedConnection);
    on(&QNetworkReply::metaDataChanged, &QtHttpTransfer::headersArrived);
    on(&QNetworkReply::readyRead, &QtHttpTransfer::receive);
    on(&QNetworkReply::finished, &QtHttpTransfer::replyEnded);
    QObject::connect(reply_, &QNetworkReply::uploadProgress, reply_,
                     [this](qint64 sent) { wrote(sent); });
}

void QtHttpTransfer::reachedConnection() {
    if (!reached_) {
        reached_ = service<Clock>().elapsed();
        // Not at once: the turn may come while another transfer ends.
        deadline_.startOnce(0, unowned([this] { watchDeadline(); }));
    }
    watchForStall();
}

void QtHttpTransfer::wrote(qint64 sent) {
    // Qt starts the body again from nothing when it sends the request again.
    const qint64 before = std::exchange(sent_, sent);
    const qint64 bytes = sent >= before ? sent - before : sent;
    if (bytes <= 0)
        return;
    moved(bytes);
    // The socket has taken them, which is not to say that they have arrived: on a slow link the
    // system holds hundreds of KiB, and they drain at the link's rate.
    drained_ = std::max(drained_, service<Clock>().elapsed()) + bytes * 1000 / Http::slowestRate;
    reachedConnection();
    if (!carriage_.isRunning())
        carriage_.startRepeating(carriagePeriod, unowned([this] { watchCarriage(); }));
    callbacks_.sent({sent_, request_.body.size()});
}

void QtHttpTransfer::watchCarriage() {
    const std::optional<qint64> held = SendQueue::held(url_.host(), port());
    // Where the system does not tell, the estimate at the slowest rate stands alone.
    if (!held || answering_)
        return carriage_.stop();
    // What the link carries on may be another request's to the same server, which only lengthens
    // the wait. A body that moves, however slowly, is not given up: the silence and the wait for
    // the answer count from when the link last carried it.
    const bool carried = lastHeld_ && *held < *lastHeld_;
    lastHeld_ = *held;
    if (*held == 0 && sent_ >= request_.body.size())
        carriage_.stop();
    if (carried) {
        // The deadline's timer finds the later time when it comes.
        drained_ = std::max(drained_, service<Clock>().elapsed());
        reachedConnection();
    }
}

quint16 QtHttpTransfer::port() const {
    return quint16(url_.port(url_.scheme() == "https" ? 443 : 80));
}

void QtHttpTransfer::watchForStall() {
    if (!reached_)
        return;
    // Storing what it was sent may take the server longer than the silence that gives up on it.
    if (request_.isUpload && !answering_ && sent_ >= request_.body.size())
        return failure_.stop();
    const qint64 onItsWay = std::max<qint64>(drained_ - service<Clock>().elapsed(), 0);
    failure_.startOnce(onItsWay + Http::stallTimeout,
                       unowned([this] { finish({.error = "The transfer made no progress"}); }));
}

void QtHttpTransfer::watchDeadline() {
    // A request that waits for a connection, behind others to the same server, has not yet been
    // sent: neither its deadline nor its upper bound counts yet.
    if (!reached_)
        return;
    const qint64 now = service<Clock>().elapsed();
    const qint64 taken = now - *reached_;
    const qint64 longest = upperBound();
    if (taken >= longest)
        return finish({.error = "The transfer took longer than any may"});
    qint64 next = longest - taken;
    if (request_.deadline > 0) {
        // The answer to a whole body is awaited for the deadline once the body can have arrived.
        const qint64 allowed =
            std::max(*reached_ + request_.deadline + moved_ * 1000 / Http::slowestRate,
                     drained_ + request_.deadline);
        if (now >= allowed)
            return finish({.error = "The transfer took too long"});
        next = std::min(next, allowed - now);
    }
    deadline_.startOnce(next, unowned([this] { watchDeadline(); }));
}

qint64 QtHttpTransfer::upperBound() const {
    if (request_.longest > 0)
        return request_.longest;
    // What a transfer is known to move may take its time at the slowest rate; a body that is only
    // counted is worth no wait.
    const qint64 known =
        request_.body.size() + (request_.discardReplyBody ? 0 : std::max<qint64>(announced_, 0));
    return std::max(Http::longestTransfer, request_.deadline + known * 1000 / Http::slowestRate);
}

void QtHttpTransfer::headersArrived() {
    answering_ = true;
    carriage_.stop();
    reachedConnection();
    announced_ = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (HttpReply{reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()}.ok())
        std::exchange(callbacks_.opened, {})();
}

void QtHttpTransfer::receive() {
    if (reply_->bytesAvailable() == 0)
        return;
    answering_ = true;
    reachedConnection();
    const qint64 total = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (request_.discardReplyBody) {
        const qint64 read = reply_->readAll().size();
        moved(read);
        discarded_ += read;
        return callbacks_.progress({discarded_, std::max<qint64>(total, 0)});
    }
    if (std::max(total, received_.size() + reply_->bytesAvailable()) > request_.largestReply)
        return finish({.error = "The reply is larger than the request takes", .tooLarge = true});
    if (received_.isEmpty())
        received_.reserve(total);
    const qsizetype before = received_.size();
    received_.append(reply_->readAll());
    moved(received_.size() - before);
    callbacks_.progress({received_.size(), std::max<qint64>(total, 0)});
}

void QtHttpTransfer::replyEnded() {
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Qt says no more of a body that it refused to unpack, or could not.
    const bool refusedToUnpack = reply_->error() == QNetworkReply::UnknownContentError &&
                                 reply_->hasRawHeader("Content-Encoding");
    if (status == 0 || brokeOff(reply_->error(), status))
        return finish({.error = reply_->errorString(), .tooLarge = refusedToUnpack});
    if (followRedirect(status))
        return;
    HttpReply reply{status, std::exchange(received_, {})};
    qint64 bodySize = discarded_;
    if (request_.discardReplyBody) {
        bodySize += reply_->readAll().size();
    } else {
        reply.body.append(reply_->readAll());
        bodySize = reply.body.size();
    }
    // When the connection closes early on an error status, Qt may end the reply as if it were
    // whole, with the error of its status. What it announced tells. A packed body announces its
    // packed length, which says nothing of what it unpacks to.
    const qint64 announced = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    const QByteArray encoding = reply_->rawHeader("Content-Encoding").trimmed().toLower();
    if (announced > 0 && bodySize < announced && (encoding.isEmpty() || encoding == "identity"))
        return finish({.error = QStringLiteral("The reply was cut short: %1 of %2 bytes")
                                    .arg(bodySize)
                                    .arg(announced)});
    if (!reply.ok())
        reply.error = QStringLiteral("HTTP status %1").arg(status);
    finish(reply);
}

bool QtHttpTransfer::followRedirect(int status) {
    const bool keepsMethod = status == 307 || status == 308;
    const bool isRedirect = keepsMethod || (status >= 301 && status <= 303);
    if (!isRedirect || !reply_->hasRawHeader("Location") || ++redirects_ > mostRedirects)
        return false;
    const QUrl target = url_.resolved(QUrl::fromEncoded(reply_->rawHeader("Location")));
    if (!isWebAddress(target) || (url_.scheme() == "https" && target.scheme() != "https"))
        return false;

    if (!keepsMethod) {
        request_.method = HttpMethod::Get;
        request_.body.clear();
    }
    if (!isSameServer(url_, target)) {
        // A body can hold a password as well as a header can.
        if (!request_.body.isEmpty())
            return false;
        request_.headers.clear();
    }
    QNetworkAccessManager& network = *reply_->manager();
    dropReply();
    url_ = target;
    start(network);
    return true;
}

void QtHttpTransfer::failLater(const QString& reason) {
    failure_.startOnce(0, unowned([this, reason] { finish({.error = reason}); }));
}

void QtHttpTransfer::finish(const HttpReply& reply) {
    failure_.stop();
    deadline_.stop();
    carriage_.stop();
    dropReply();
    request_ = {};
    received_.clear();
    callbacks_.finished(reply);
}

void QtHttpTransfer::dropReply() {
    place_.reset();
    QNetworkReply* const reply = std::exchange(reply_, nullptr);
    if (!reply)
        return;
    QObject::disconnect(reply, &QNetworkReply::uploadProgress, reply, nullptr);
    // A body given up must not reach the server after all, from what the system still holds,
    // and be stored there while it counts here as not sent.
    if (reply->isRunning() && sent_ > 0)
        SendQueue::discardOnClose(url_.host(), port());
    reply->abort();
    reply->deleteLater();
}

} // namespace tavelin
