#include "server/StandInServer.h"

#include "runtime/core/Errors.h"
#include "server/Packing.h"

#include <QAbstractHttpServer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHttpServerRequest>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QTimer>

#include <future>
#include <map>
#include <optional>

namespace tavelin {

namespace {

constexpr size_t keptRequests = 2000;
constexpr qsizetype keptBodySize = 64 * 1024;
constexpr int lateInterval = 5;

ServerReply htmlPage(const QByteArray& heading, int status) {
    return {"<!DOCTYPE html><html><body><h1>" + heading + "</h1></body></html>",
            "text/html; charset=utf-8", status};
}

QByteArray onlyTheFirst(const QByteArray& list, int count) {
    QJsonArray entries = QJsonDocument::fromJson(list).array();
    while (entries.size() > std::max(count, 0))
        entries.removeLast();
    return QJsonDocument(entries).toJson();
}

constexpr qint64 endlessPiece = 256 * 1024;

void writeHead(QTcpSocket& socket, const ServerReply& reply, const QByteArray& more = {}) {
    socket.write("HTTP/1.1 " + QByteArray::number(reply.status) +
                 (reply.status == 200 ? " OK" : " Error") +
                 "\r\nContent-Type: " + reply.contentType + more +
                 "\r\nContent-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n");
}

void writePacked(QTcpSocket& socket, ServerReply reply) {
    writeHead(socket, reply, "\r\nContent-Encoding: gzip");
    socket.write(reply.body);
}

const QByteArray& bombOf(int mebibytes) {
    // Made once for each size: packing half a GiB takes a while.
    static std::mutex making;
    static std::map<int, QByteArray> made;
    const std::scoped_lock lock(making);
    QByteArray& bomb = made[mebibytes];
    if (bomb.isEmpty())
        bomb = Packing::gzipOfZeros(mebibytes);
    return bomb;
}

// Chunked, so that it has no length; a piece more whenever the client has taken the last.
void writeEndless(QTcpSocket& socket) {
    socket.write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
                 "Transfer-Encoding: chunked\r\n\r\n");
    const QByteArray chunk =
        QByteArray::number(endlessPiece, 16) + "\r\n" + QByteArray(endlessPiece, '\0') + "\r\n";
    const auto more = [&socket, chunk] {
        if (socket.state() == QAbstractSocket::ConnectedState &&
            socket.bytesToWrite() < chunk.size())
            socket.write(chunk);
    };
    QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket, more);
    more();
}

void write(QTcpSocket& socket, const ServerReply& reply) {
    writeHead(socket, reply);
    socket.write(reply.body);
}

/// Qt still uses the socket when the handler returns, so it is closed afterwards.
void hangUp(QTcpSocket& socket) {
    QMetaObject::invokeMethod(&socket, &QTcpSocket::disconnectFromHost, Qt::QueuedConnection);
}

} // namespace

class StandInServer::Listener final : public QAbstractHttpServer {
public:
    explicit Listener(StandInServer& server) : server_(server) {}

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
        ServerRequest plain{.isGet = request.method() == QHttpServerRequest::Method::Get,
                            .path = request.url().path(),
                            .body = request.body(),
                            .bodySize = request.body().size()};
        for (const auto& [name, value] : request.headers())
            plain.headers.insert(name.toLower(), value);
        server_.serve(std::move(plain), *socket);
        return true;
    }
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

    StandInServer& server_;
};

StandInServer::StandInServer(const Options& options)
    : service_(options.apiKey.toUtf8(), SampleData::load(options.dataFolder),
               options.receivedFolder),
      clock_(options.clock) {
    if (!clock_) {
        const auto started = std::make_shared<QElapsedTimer>();
        started->start();
        clock_ = [started] { return started->elapsed(); };
    }
    std::promise<quint16> listening;
    std::future<quint16> port = listening.get_future();
    thread_.reset(QThread::create([this, wanted = options.port,
                                   listening = std::move(listening)]() mutable {
        QEventLoop loop;
        Listener listener(*this);
        listener_ = &listener;
        // The clients reach the server through a link that can be made slow.
        SlowLink link(listener.listen(QHostAddress::LocalHost), clock_);
        link_ = &link;
        listening.set_value(link.listen(QHostAddress::LocalHost, wanted) ? link.serverPort() : 0);
        loop.exec();
    }));
    thread_->start();
    port_ = port.get();
    if (port_ == 0) {
        thread_->quit();
        thread_->wait();
        throw RuntimeError(QStringLiteral("Cannot listen on port %1").arg(options.port));
    }
}

StandInServer::~StandInServer() {
    thread_->quit();
    thread_->wait();
}

void StandInServer::misbehave(const Fault& fault) {
    const std::scoped_lock lock(mutex_);
    faults_.insert(faults_.begin(), fault);
}

void StandInServer::behave() {
    const std::scoped_lock lock(mutex_);
    faults_.clear();
}

void StandInServer::limitLink(const SlowLink::Rates& rates) {
    QMetaObject::invokeMethod(
        link_, [this, rates] { link_->limit(rates); }, Qt::BlockingQueuedConnection);
}

void StandInServer::edit(const std::function<void(SurveyService&)>& change) {
    const std::scoped_lock lock(mutex_);
    change(service_);
}

std::vector<ServerRequest> StandInServer::requests(const QString& endpoint) const {
    const std::scoped_lock lock(mutex_);
    std::vector<ServerRequest> found;
    for (const ServerRequest& request : requests_) {
        if (endpoint.isEmpty() || request.isFor(endpoint))
            found.push_back(request);
    }
    return found;
}

void StandInServer::forgetRequests() {
    const std::scoped_lock lock(mutex_);
    requests_.clear();
}

void StandInServer::closeConnections() {
    QMetaObject::invokeMethod(
        listener_,
        [this] {
            for (QTcpSocket* socket : listener_->findChildren<QTcpSocket*>())
                socket->disconnectFromHost();
            link_->closeAll();
        },
        Qt::BlockingQueuedConnection);
}

QMap<QString, QJsonObject> StandInServer::receivedForms() const {
    const std::scoped_lock lock(mutex_);
    return service_.received.forms();
}

void StandInServer::serve(ServerRequest request, QTcpSocket& socket) {
    const std::scoped_lock lock(mutex_);
    if (requests_.size() == keptRequests)
        requests_.pop_front();
    requests_.emplace_back(request).body = request.body.left(keptBodySize);
    if (!request.body.isEmpty())
        ++bodiesReceived_;

    const auto fault = std::find_if(faults_.begin(), faults_.end(), [&](const Fault& candidate) {
        return (candidate.endpoint.isEmpty() || request.isFor(candidate.endpoint)) &&
               request.body.contains(candidate.bodyHolds) &&
               (candidate.kind != Fault::TooLarge || request.body.size() > candidate.code);
    });
    if (fault == faults_.end())
        return write(socket, service_.answer(request));

    switch (fault->kind) {
    case Fault::Offline: return hangUp(socket);
    case Fault::Stall: return;
    case Fault::Portal: return write(socket, htmlPage("برای اتصال به اینترنت وارد شوید", 200));
    case Fault::ErrorPage: return write(socket, htmlPage("Internal Server Error", 500));
    case Fault::Failure: {
        ServerReply reply = SurveyService::failure(fault->code, "خطای آزمایشی");
        reply.status = fault->status;
        return write(socket, reply);
    }
    case Fault::Reply: return write(socket, {.body = fault->body, .status = fault->status});
    case Fault::TooLarge: return write(socket, htmlPage("413 Request Entity Too Large", 413));
    case Fault::Trickle: return trickle(socket);
    case Fault::Bomb: return writePacked(socket, {bombOf(fault->code), "application/octet-stream"});
    case Fault::Endless: return writeEndless(socket);
    case Fault::DropReply: service_.answer(request); return hangUp(socket);
    case Fault::CutShort: {
        const ServerReply reply = service_.answer(request);
        writeHead(socket, reply);
        socket.write(reply.body.left(reply.body.size() / 2));
        return hangUp(socket);
    }
    case Fault::AcceptSome:
        if (request.isFor("Feedback/SubmitFilledForms"))
            request.body = onlyTheFirst(request.body, fault->code);
        return write(socket, service_.answer(request));
    case Fault::Drip: return drip(socket, service_.answer(request), std::max(fault->code, 1));
    case Fault::Late: return answerLate(socket, service_.answer(request), fault->code);
    case Fault::Packed: {
        ServerReply reply = service_.answer(request);
        reply.body = Packing::gzip(reply.body);
        return writePacked(socket, reply);
    }
    }
}

bool StandInServer::trickledThrough(qint64 time) const {
    const std::scoped_lock lock(paceMutex_);
    return !paced_.empty() && std::all_of(paced_.begin(), paced_.end(),
                                          [&](const auto& each) { return each.second >= time; });
}

void StandInServer::answerLate(QTcpSocket& socket, const ServerReply& reply, qint64 delay) {
    const qint64 due = clock_() + delay;
    auto* const timer = new QTimer(&socket);
    QObject::connect(timer, &QTimer::timeout, &socket, [this, &socket, timer, reply, due] {
        if (clock_() < due)
            return;
        timer->stop();
        timer->deleteLater();
        if (socket.state() == QAbstractSocket::ConnectedState)
            write(socket, reply);
    });
    timer->start(lateInterval);
}

void StandInServer::trickle(QTcpSocket& socket) {
    writeHead(socket, {.body = QByteArray(1 << 20, ' ')});
    pace(socket, 1000 / Fault::trickleRate,
         [](qint64 steps) { return std::optional(QByteArray(steps, ' ')); });
}

void StandInServer::drip(QTcpSocket& socket, const ServerReply& reply, int bytes) {
    writeHead(socket, reply);
    pace(socket, 1000, [body = reply.body, bytes, sent = qsizetype(0)](qint64 steps) mutable {
        if (sent == body.size())
            return std::optional<QByteArray>();
        const QByteArray part = body.mid(sent, steps * bytes);
        sent += part.size();
        return std::optional(part);
    });
}

void StandInServer::pace(QTcpSocket& socket, qint64 interval,
                         std::function<std::optional<QByteArray>(qint64 steps)> next) {
    // By the server's clock, so that a test that moves it gets the same bytes a second on a busy
    // machine as on a quiet one.
    const qint64 start = clock_();
    auto* const timer = new QTimer(&socket);
    {
        const std::scoped_lock lock(paceMutex_);
        paced_[timer] = start - 1;
    }
    // The socket takes the timer with it when it goes.
    QObject::connect(timer, &QObject::destroyed, [this, timer] {
        const std::scoped_lock lock(paceMutex_);
        paced_.erase(timer);
    });
    const auto step = [this, &socket, timer, start, interval, next = std::move(next),
                       done = qint64(0)]() mutable {
        const qint64 now = clock_();
        const auto stop = [&] {
            timer->stop();
            timer->deleteLater();
        };
        if (socket.state() != QAbstractSocket::ConnectedState)
            return stop();
        const qint64 due = (now - start) / interval + 1;
        if (due > done) {
            const std::optional<QByteArray> bytes = next(due - std::exchange(done, due));
            if (!bytes)
                return stop();
            // Counted first: whoever reads them must find them counted.
            trickled_ += bytes->size();
            socket.write(*bytes);
        }
        const std::scoped_lock lock(paceMutex_);
        paced_[timer] = now;
    };
    QObject::connect(timer, &QTimer::timeout, &socket, step);
    timer->start(lateInterval);
}

} // namespace tavelin
