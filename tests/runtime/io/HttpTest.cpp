/*
 * Runs the Http service against servers on the loopback interface and compares the HttpReply, the
 * progress counts and the raw bytes that the server received. A test queues replies in a
 * RawServer, or leaves the queue empty and writes to `client` by hand; HttpTest::start sends the
 * request, and its callbacks fill `reply`, `loaded` and `sent`. Two kinds of time are kept apart:
 * waitUntil() lets real socket traffic happen, while advance() moves the clock that the time
 * limits are measured by. So a test waits until the bytes are counted and only then advances, or
 * the transfer would seem silent.
 */
#include "runtime/io/Http.h"

#include "runtime/io/File.h"
#include "support/RuntimeTest.h"

#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>

#include <sys/socket.h>

#include <optional>

namespace tavelin {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Answers each whole request with the next of `replies`, byte for byte, and hangs up. Without a
/// reply the connection stays open as `client`.
template <class Listener = QTcpServer>
struct RawServer {
    // Listens without naming a port, so the system picks a free one, which url() reads back. The
    // connections capture `this`, so a RawServer must stay where it was built.
    RawServer() {
        listener.listen(QHostAddress::LocalHost);
        // This signal comes once the connection is in the queue, so nextPendingConnection() has
        // one to give. With QSslServer that is after the handshake, and a failed handshake never
        // gets here.
        QObject::connect(&listener, &QTcpServer::pendingConnectionAvailable, [this] {
            QTcpSocket* socket = listener.nextPendingConnection();
            // One buffer for each connection, shared with the lambda below: a request may arrive
            // in several pieces, and each piece is examined together with all that came before it.
            const auto received = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead,
                             [=, this] { examine(*socket, received->append(socket->readAll())); });
        });
    }

    // Called with everything received so far, and does nothing until the request is whole. A head
    // of 120 bytes that announces a Content-Length of 2 is whole at 120 + 4 + 2 = 126 bytes.
    // Without that header the captured text is empty, toInt() gives 0, and the blank line ends the
    // request.
    void examine(QTcpSocket& socket, const QByteArray& request) {
        const qsizetype headEnd = request.indexOf("\r\n\r\n");
        const auto length =
            QRegularExpression("Content-Length: (\\d+)").match(request.left(headEnd)).captured(1);
        if (headEnd < 0 || request.size() < headEnd + 4 + length.toInt())
            return;
        requests.push_back(request.toStdString());
        // Set only after the request is recorded whole, so a test that has waited for `client` may
        // also read `requests`. The listener is the socket's parent and keeps it alive.
        client = &socket;
        clients.push_back(&socket);
        if (!replies.isEmpty()) {
            socket.write(replies.takeFirst());
            // Closes only after the pending bytes are written, so even a long reply goes out in
            // full.
            socket.disconnectFromHost();
        }
    }

    // The path is added after arg() has run, so that a percent sign in it, as in a%2Fb, is not
    // read as a place marker.
    QString url(const QString& path = "/") const {
        return QStringLiteral("http://127.0.0.1:%1").arg(listener.serverPort()) + path;
    }

    Listener listener;
    // Taken from the front, one for each whole request. What a test leaves over stays queued until
    // the next assignment replaces it.
    QByteArrayList replies;
    std::vector<std::string> requests;
    // The connection of the latest whole request. A test that sends several in turn sets it back
    // to null first, or its wait would end at once on the previous connection.
    QTcpSocket* client = nullptr;
    /// Of each request, in their order.
    std::vector<QTcpSocket*> clients;
};

// The length is counted from `body`, so chopping the result gives a reply that promises more than
// it delivers. `header` must not be empty: its line would then be the blank one that ends the
// head, and Content-Length would fall into the body.
QByteArray answer(int status, const QByteArray& body, const QByteArray& header = "X: y") {
    return "HTTP/1.1 " + QByteArray::number(status) + " Text\r\nConnection: close\r\n" + header +
           "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

class HttpTest : public RuntimeTest {
protected:
    // Sends without waiting. An earlier transfer that is still held is dropped by the assignment
    // below. `sent` starts again from 0, but `loaded` does not: a test that waits for an amount of
    // it resets it itself.
    void start(const HttpRequest& request) {
        reply.reset();
        // Destroys the transfer from inside its own callback, which the client has to bear. The
        // result is copied first, as nothing of the transfer can be relied on afterwards.
        const auto finished = [this](const HttpReply& result) {
            reply = result;
            transfer.reset();
        };
        const auto progress = [this](const HttpProgress& now) { loaded = now.bytesLoaded; };
        const auto wrote = [this](const HttpProgress& now) { sent = now.bytesLoaded; };
        sent = 0;
        transfer = service<Http>().send(
            request,
            {.finished = {this, finished}, .progress = {this, progress}, .sent = {this, wrote}});
        // Even a request that is refused must be answered only after send() has returned. A call
        // from within send() would reset `transfer` before the assignment has stored the new one,
        // and the finished transfer would stay held.
        EXPECT_FALSE(reply);
    }

    // For requests that end without moving the clock. If no reply comes, the caller gets
    // HttpReply{-1} rather than an empty optional, so the test fails in its checks and goes on.
    HttpReply fetch(const HttpRequest& request) {
        start(request);
        EXPECT_TRUE(waitUntil([&] { return reply.has_value(); }));
        return reply.value_or(HttpReply{-1});
    }

    // Carries "secret" both in a header and in the body, so one search of a received request shows
    // whether either was passed on.
    HttpRequest signIn() const {
        return {
            server.url(), HttpMethod::Post, {{"Content-Type", "a/b"}, {"id", "secret"}}, "secret"};
    }

    RawServer<> server;
    // Owns the running request: dropping it cancels. Declared after `server`, it is destroyed
    // before it.
    std::unique_ptr<HttpTransfer> transfer;
    std::optional<HttpReply> reply;
    /// Of the reply's body.
    qint64 loaded = 0;
    /// Of the request's body, as the client has counted it.
    qint64 sent = 0;
};

TEST_F(HttpTest, SendsPathHeadersAndBodyAsGiven) {
    server.replies = {answer(200, "سلام")};
    // The doubled slashes and the %2F must not be normalised, the header names keep their case and
    // order, and a null QString goes out as an empty value rather than being left out.
    const HttpReply result =
        fetch({server.url("//Feedback//a%2Fb?c=d"),
               HttpMethod::Post,
               {{"api-key", "k"}, {"Content-Type", "application/json"}, {"dh-U", QString()}},
               "{}"});
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.text(), "سلام");
    ASSERT_EQ(server.requests.size(), 1u);
    EXPECT_THAT(server.requests[0], testing::StartsWith("POST //Feedback//a%2Fb?c=d HTTP/1.1"));
    EXPECT_THAT(server.requests[0],
                HasSubstr("api-key: k\r\nContent-Type: application/json\r\ndh-U: \r\n"));
    EXPECT_THAT(server.requests[0], testing::EndsWith("\r\n\r\n{}"));
}

TEST_F(HttpTest, AnErrorStatusStillCarriesItsBody) {
    // The 302 has no Location here, so there is nowhere to follow it to and it is handed over like
    // the other statuses.
    for (const int status : {302, 400, 401, 403, 404, 418, 500, 503}) {
        server.replies = {answer(status, "why")};
        const HttpReply result = fetch(signIn());
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.status, status);
        EXPECT_EQ(result.body, "why") << status;
    }
}

TEST_F(HttpTest, AChallengeToAuthenticateIsAnOrdinaryErrorStatus) {
    for (const QByteArray scheme : {"Bearer", "Basic realm=\"x\"", "NTLM", "Negotiate"}) {
        // Three copies, so that a client that met the challenge by asking again would get the same
        // answer instead of a connection left open. Qt has its own handling for Basic, NTLM and
        // Negotiate, and status and body must come through it unharmed.
        server.replies = QByteArrayList(3, answer(401, "why", "WWW-Authenticate: " + scheme));
        const HttpReply result = fetch(signIn());
        EXPECT_EQ(result.status, 401) << scheme.toStdString();
        EXPECT_EQ(result.body, "why") << scheme.toStdString();
    }
}

TEST_F(HttpTest, WhatIsCutShortOrIsNotHttpIsNoReply) {
    // In turn: a good and an error reply three bytes short of their length, a chunked body without
    // its closing zero chunk, a length far beyond the two bytes sent, a head cut in the middle of
    // a name, text without a status line, and a connection closed without a byte. None may pass as
    // a reply, not even as the 200 or 500 it began with.
    for (const QByteArray& bytes :
         QByteArrayList{answer(200, "whole body").chopped(3), answer(500, "whole body").chopped(3),
                        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n",
                        "HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\nab",
                        "HTTP/1.1 200 OK\r\nConte", "nonsense\r\n\r\n", ""}) {
        // Ten copies, so that a client that tries again on a new connection meets the same bytes
        // each time.
        server.replies = QByteArrayList(10, bytes);
        const HttpReply result = fetch({server.url()});
        EXPECT_EQ(result.status, 0) << bytes.toStdString();
        EXPECT_TRUE(result.body.isEmpty());
    }
}

TEST_F(HttpTest, AReplyIsTakenOnlyWithinItsLimitAndABombIsNotUnpacked) {
    // qCompress() puts a four-byte length before the zlib stream; without it the rest is what
    // "Content-Encoding: deflate" stands for.
    const auto deflated = [](const QByteArray& bytes) { return qCompress(bytes).sliced(4); };
    // Seven bytes 20,000 times are 140,000 bytes, within the limit of 1 MiB both packed and
    // unpacked.
    const QByteArray text = QByteArray("{\"a\":1}").repeated(20'000);
    // Two chunks of 0x100000 bytes, 1 MiB each, make twice the limit. No length is announced, so
    // the client can find out only by counting while it reads.
    const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n100000\r\n" +
                               QByteArray(0x100000, 'x') + "\r\n100000\r\n" +
                               QByteArray(0x100000, 'x') + "\r\n0\r\n\r\n";
    struct Case {
        const char* what;
        QByteArray reply;
        bool taken;
    };
    // The bomb is 64 MiB of zeros, which deflate to less than a tenth of a MiB: the packed size
    // passes the limit, and only counting the unpacked bytes can stop it.
    for (const auto& [what, bytes, taken] :
         {Case{"a bomb",
               answer(200, deflated(QByteArray(64 << 20, '\0')), "Content-Encoding: deflate"),
               false},
          Case{"too long", answer(200, QByteArray(3 << 20, 'x')), false},
          Case{"too long without a length", chunked, false},
          Case{"packed within the limit", answer(200, deflated(text), "Content-Encoding: deflate"),
               true}}) {
        SCOPED_TRACE(what);
        server.replies = {bytes};
        HttpRequest request{server.url()};
        request.largestReply = 1 << 20;
        const HttpReply result = fetch(request);
        EXPECT_EQ(result.ok(), taken);
        // Being over the limit has a mark of its own, which tells it apart from a broken
        // connection, and none of the partial body is handed out.
        EXPECT_EQ(result.tooLarge, !taken);
        EXPECT_EQ(result.body, taken ? text : QByteArray());
        EXPECT_LE(loaded, 1 << 20);
    }
}

TEST_F(HttpTest, RefusesOtherSchemesAndSmuggledHeaders) {
    // The file exists and can be read, so the status 0 below comes from its scheme and not from a
    // missing file.
    File(scratchPath("local")).write("private");
    EXPECT_EQ(fetch({File(scratchPath("local")).url()}).status, 0);
    // Sent as it stands, the line break in the value would make "X: b" a header of its own.
    EXPECT_EQ(fetch({server.url(), HttpMethod::Get, {{"dh-U", "a\r\nX: b"}}}).status, 0);
    EXPECT_TRUE(server.requests.empty());
}

TEST_F(HttpTest, OnlyAWhileWithoutProgressEndsATransfer) {
    // Without a deadline, which would end it first.
    start({.url = server.url(), .deadline = 0});
    ASSERT_TRUE(waitUntil([&] { return server.client; }));
    // One millisecond short of the limit. The reply then loses its last two bytes, so just the "a"
    // of "abc" arrives: loaded is 1 and the transfer stays unfinished.
    advance(Http::stallTimeout - 1);
    server.client->write(answer(200, "abc").chopped(2));
    ASSERT_TRUE(waitUntil([&] { return loaded == 1; }));
    // Nearly two whole timeouts have passed since the start, but only stallTimeout - 1 since the
    // byte came. The one millisecond after it completes the silence, and the reply is there
    // without a wait, as advance() runs what has fallen due.
    advance(Http::stallTimeout - 1);
    EXPECT_FALSE(reply);
    advance(1);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 0);
}

TEST_F(HttpTest, ATrickleEndsAtTheDeadlineAndABodyThatMovesEarnsItsTime) {
    struct Case {
        const char* what;
        /// None: the request names no deadline, as most callers don't.
        std::optional<qint64> deadline;
        /// Written each second.
        qsizetype bytes;
        bool ends;
    };
    // The first two must behave alike, which ties the default deadline to the same rule. The last
    // has the same 60 s but moves at twice the slowest rate, and so outlives them.
    const Case cases[] = {
        {"a byte a second", 60'000, 1, true},
        {"a byte a second, by default", std::nullopt, 1, true},
        {"a byte a second without a deadline", 0, 1, false},
        {"a slow line", 60'000, 2 * Http::slowestRate, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        server.client = nullptr;
        loaded = 0;
        HttpRequest request{.url = server.url()};
        if (each.deadline)
            request.deadline = *each.deadline;
        start(request);
        ASSERT_TRUE(waitUntil([&] { return server.client; }));
        // Far longer than any case delivers: 120 s at 2 * slowestRate are 245,760 bytes. So no
        // transfer ends because its body is complete.
        server.client->write("HTTP/1.1 200 OK\r\nContent-Length: 10000000\r\n\r\n");
        int seconds = 0;
        for (; seconds < 120 && !reply; ++seconds) {
            // Read before the write, so the wait below is for just the bytes of this second.
            const qint64 before = loaded;
            server.client->write(QByteArray(each.bytes, ' '));
            ASSERT_TRUE(waitUntil([&] { return loaded >= before + each.bytes; }));
            advance(1000);
        }
        if (each.ends) {
            ASSERT_TRUE(reply);
            EXPECT_EQ(reply->status, 0);
            // After the 60th step the transfer is still there, and the 61st ends it: 60,000 / 1000
            // + 1. The deadline is read from the request, so the check holds for the default too.
            EXPECT_EQ(seconds, request.deadline / 1000 + 1);
        } else {
            EXPECT_FALSE(reply);
        }
        transfer.reset();
    }
}

TEST_F(HttpTest, AWaitForAConnectionIsNoStallNorPartOfTheDeadline) {
    // Qt opens six connections to a server, and queues further requests behind them. The six are
    // slow downloads that keep moving, and the seventh waits 50 s for its turn. It is a POST
    // without a body, of which Qt does not say when it goes out.
    constexpr int connections = 6;
    std::vector<std::unique_ptr<HttpTransfer>> transfers;
    std::vector<int> statuses;
    // Sized once and never grown, since the callbacks write into it by index. The last element
    // belongs to the queued request and stays out of the wait below.
    std::vector<qint64> loadedBy(connections + 1);
    for (int i = 0; i <= connections; ++i) {
        const auto finished = [&statuses](const HttpReply& result) {
            statuses.push_back(result.status);
        };
        const auto progress = [&loadedBy, i](const HttpProgress& now) {
            loadedBy[i] = now.bytesLoaded;
        };
        const HttpMethod method = i < connections ? HttpMethod::Get : HttpMethod::Post;
        transfers.push_back(
            service<Http>().send({server.url(), method}, {{this, finished}, {this, progress}}));
    }
    // Six whole requests though seven were sent: the seventh has no connection yet.
    ASSERT_TRUE(waitUntil([&] { return server.clients.size() == connections; }));
    for (QTcpSocket* each : server.clients)
        each->write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 11\r\n\r\n");
    // Ten rounds of 5 s, each with one byte. With the "z" at the end they make the 11 bytes
    // announced above.
    for (int second = 0; second < 50; second += 5) {
        for (QTcpSocket* each : server.clients)
            each->write(" ");
        // The clock moves only once every download has read its byte: until then the byte is not
        // progress that the client could have seen.
        const qint64 bytes = second / 5 + 1;
        ASSERT_TRUE(waitUntil([&] {
            return std::all_of(loadedBy.begin(), loadedBy.end() - 1,
                               [&](qint64 each) { return each >= bytes; });
        }));
        advance(5000);
        // Covers the seventh as well: 50 s in the queue must not have ended it.
        ASSERT_TRUE(statuses.empty()) << second;
    }
    for (QTcpSocket* each : server.clients) {
        each->write("z");
        each->disconnectFromHost();
    }
    // The seventh connects only once one of the six is free, so the count of clients reaches 7
    // here and not before.
    ASSERT_TRUE(waitUntil([&] {
        return statuses.size() == connections && server.clients.size() == connections + 1;
    }));
    EXPECT_EQ(statuses, std::vector<int>(connections, 200));
    // Counted from its own sending, the silence is still a second short of the limit. Had the 50 s
    // in the queue counted, the request would be over by now.
    advance(Http::stallTimeout - 1000);
    server.clients.back()->write(answer(200, "queued"));
    ASSERT_TRUE(waitUntil([&] { return statuses.size() == connections + 1; }));
    EXPECT_EQ(statuses.back(), 200);
}

TEST_F(HttpTest, ARequestQueuedBehindLongDownloadsIsSentHoweverLongItWaits) {
    // Six downloads of 2.2 MiB at the slowest rate hold every connection for 35 minutes, longer
    // than the least upper bound of a transfer; the seventh request waits for its turn meanwhile.
    constexpr int connections = 6;
    constexpr qint64 length = 2200 * Http::slowestRate;
    std::vector<std::unique_ptr<HttpTransfer>> transfers;
    std::vector<qint64> loadedOf(connections + 1, 0);
    std::vector<int> statuses;
    for (int i = 0; i <= connections; ++i) {
        const auto finished = [&statuses](const HttpReply& result) {
            statuses.push_back(result.status);
        };
        const auto progress = [&loadedOf, i](const HttpProgress& now) {
            loadedOf[i] = now.bytesLoaded;
        };
        // Here the queued POST has a body, unlike in the test before.
        HttpRequest request{server.url(), i < connections ? HttpMethod::Get : HttpMethod::Post};
        request.body = i < connections ? QByteArray() : QByteArray("{}");
        transfers.push_back(service<Http>().send(request, {{this, finished}, {this, progress}}));
    }
    ASSERT_TRUE(waitUntil([&] { return server.clients.size() == connections; }));
    for (QTcpSocket* each : server.clients)
        each->write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " +
                    QByteArray::number(length) + "\r\n\r\n");
    // Ten seconds' worth at the slowest rate, written for each 10 s of the clock. The loop stops
    // one step short of the length: 219 rounds, or 2190 s, which is more than the 2100 s asserted
    // after it.
    constexpr qint64 step = 10 * Http::slowestRate;
    for (qint64 sent = 0; sent + step < length; sent += step) {
        for (QTcpSocket* each : server.clients)
            each->write(QByteArray(step, ' '));
        ASSERT_TRUE(waitUntil([&] {
            return std::all_of(loadedOf.begin(), loadedOf.begin() + connections,
                               [&](qint64 loaded) { return loaded >= sent + step; });
        }));
        advance(10'000);
        ASSERT_TRUE(statuses.empty()) << sent / step * 10 << " s";
    }
    ASSERT_GT(clock().elapsed(), 35 * 60'000);
    for (QTcpSocket* each : server.clients) {
        // The same number of bytes was written to all six and has been counted, so the first one's
        // remainder, one step, is also that of the others.
        each->write(QByteArray(length - loadedOf[0], ' '));
        each->disconnectFromHost();
    }
    ASSERT_TRUE(waitUntil([&] {
        return statuses.size() == connections && server.clients.size() == connections + 1;
    }));
    EXPECT_EQ(statuses, std::vector<int>(connections, 200));
    server.clients.back()->write(answer(200, "queued"));
    ASSERT_TRUE(waitUntil([&] { return statuses.size() == connections + 1; }));
    EXPECT_EQ(statuses.back(), 200);
}

TEST_F(HttpTest, ABodyGivenUpNeverReachesTheServerFromWhatTheSystemHeld) {
    // A server that reads nothing until the client has given up: what its socket holds by then is
    // all that it may get, and the rest of the body, still in the client's system, must not follow.
    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    QTcpSocket* socket = nullptr;
    QObject::connect(&listener, &QTcpServer::pendingConnectionAvailable, [&] {
        socket = listener.nextPendingConnection();
        // Qt takes one byte and leaves the rest to the system, and the small receive buffer set
        // below soon fills. What the client has handed over then piles up on its own side of the
        // connection.
        socket->setReadBufferSize(1);
        constexpr int systemBuffer = 16 * 1024;
        setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &systemBuffer,
                   sizeof systemBuffer);
    });
    const QByteArray body(8 << 20, 'b');
    start({.url = QStringLiteral("http://127.0.0.1:%1/").arg(listener.serverPort()),
           .method = HttpMethod::Post,
           .body = body,
           .isUpload = true});
    // By now 262,144 bytes count as sent although the server has read next to nothing, so most of
    // them wait in between.
    ASSERT_TRUE(waitUntil([&] { return socket && sent >= 256 << 10; }));
    const qint64 handed = sent;
    transfer.reset();

    QByteArray received;
    // Zero lifts the limit, so all that can still arrive is read until the connection is gone.
    // Only the part after the request's head counts as body.
    socket->setReadBufferSize(0);
    ASSERT_TRUE(waitUntil([&] {
        received += socket->readAll();
        return socket->state() == QAbstractSocket::UnconnectedState;
    }));
    received += socket->readAll();
    const qsizetype head = received.indexOf("\r\n\r\n");
    ASSERT_GE(head, 0);
    // Closed rather than reset, the connection would still deliver nearly all that was handed.
    EXPECT_LT(received.size() - head - 4, handed / 2) << handed;
    EXPECT_FALSE(reply) << "a cancel calls nothing";
}

TEST_F(HttpTest, BytesThatMayStillCrossASlowLinkAreNoSilence) {
    // The server reads a few KiB a second, and the system's buffers hold what it has not read, as
    // on a slow uplink: the client's socket takes hundreds of KiB at once and then nothing.
    for (const qint64 rate :
         {2 * Http::slowestRate, 4 * Http::slowestRate, 16 * Http::slowestRate}) {
        SCOPED_TRACE(rate);
        QTcpServer listener;
        ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
        QTcpSocket* socket = nullptr;
        int connections = 0;
        QObject::connect(&listener, &QTcpServer::pendingConnectionAvailable, [&] {
            socket = listener.nextPendingConnection();
            // Keeps Qt from reading ahead more than one second's worth, so that the system's
            // buffers stay full and the client feels the slow reader.
            socket->setReadBufferSize(rate);
            ++connections;
        });
        const QByteArray body(400 * 1024, 'b');
        start({.url = QStringLiteral("http://127.0.0.1:%1/").arg(listener.serverPort()),
               .method = HttpMethod::Post,
               .body = body,
               .isUpload = true});
        QByteArray received;
        // Where the body begins, or nothing while the blank line has not come.
        const auto head = [&] {
            const qsizetype end = received.indexOf("\r\n\r\n");
            return end < 0 ? std::optional<qsizetype>() : end + 4;
        };
        // Until the head is whole its size is unknown; `rate` then stands in, which keeps the loop
        // reading.
        const auto missing = [&] {
            return head() ? *head() + body.size() - received.size() : rate;
        };
        // A reply at this point would mean a failure before any connection. The loop then does not
        // run, so the null socket is not touched.
        ASSERT_TRUE(waitUntil([&] { return socket || reply; }));
        int seconds = 0;
        for (; seconds < 1000 && !reply && missing() > 0; ++seconds) {
            (void)waitUntil(
                [&] { return socket->bytesAvailable() >= std::min(rate, missing()) || reply; });
            received += socket->read(rate);
            // Whatever has arrived, the client has handed to its socket; the clock moves on only
            // once the client has counted it.
            const qint64 arrived = received.size() - head().value_or(received.size());
            // A silence is measured from what the client has counted. Advancing earlier would age
            // bytes that it has not yet noticed.
            ASSERT_TRUE(waitUntil([&] { return sent >= arrived || reply; }));
            advance(1000);
        }
        ASSERT_FALSE(reply) << reply->error.toStdString() << " after " << seconds << " s";
        // Shows that the upload really was slow: 409,600 bytes at 2048 a second take at least 200
        // s.
        EXPECT_GE(seconds, body.size() / rate);
        socket->write(answer(200, "stored"));
        ASSERT_TRUE(waitUntil([&] { return reply.has_value(); }));
        EXPECT_EQ(reply->status, 200);
        // A second connection would mean that the body was sent again from the start.
        EXPECT_EQ(connections, 1);
        transfer.reset();
    }
}

TEST_F(HttpTest, TheAnswerToAWholeUploadIsAwaitedForTheDeadlineAndToAReadForTheSilence) {
    struct Case {
        const char* what;
        bool isUpload;
        /// After the whole request has come.
        qint64 answerAfter;
        bool arrives;
    };
    // Each pair lies one second to either side of its limit: the silence for a read, the deadline
    // of 60 s for an upload.
    const Case cases[] = {
        {"a read answered in time", false, Http::stallTimeout - 1000, true},
        {"a read answered late", false, Http::stallTimeout + 1000, false},
        {"an upload answered late", true, 59'000, true},
        {"an upload answered after its deadline", true, 61'000, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        server.client = nullptr;
        start({.url = server.url(),
               .method = HttpMethod::Post,
               .body = QByteArray(100, 'f'),
               .deadline = 60'000,
               .isUpload = each.isUpload});
        ASSERT_TRUE(waitUntil([&] { return server.client; }));
        // The server has the whole body; the clock moves once the client has counted it too.
        ASSERT_TRUE(waitUntil([&] { return sent == 100; }));
        advance(each.answerAfter);
        // If the advance has already ended the transfer, its status is checked as it is; otherwise
        // the server answers now, and the answer must be accepted.
        if (!reply) {
            server.client->write(answer(200, "stored"));
            ASSERT_TRUE(waitUntil([&] { return reply.has_value(); }));
        }
        EXPECT_EQ(reply->status, each.arrives ? 200 : 0);
        transfer.reset();
    }
}

TEST_F(HttpTest, EveryTransferEndsAtItsUpperBoundHoweverItMoves) {
    struct Case {
        const char* what;
        QByteArray head;
        bool discard;
        qint64 longest;
        /// Written every ten seconds.
        qsizetype bytes;
        /// Seconds; zero when the whole body arrives.
        qint64 endsAfter;
    };
    // The rate is 1024 bytes a second, so it serves as a KiB too: 10 * kib every ten seconds is
    // just the slowest rate allowed.
    constexpr qsizetype kib = Http::slowestRate;
    const QByteArray unknownLength = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
    const QByteArray fourMib = "HTTP/1.1 200 OK\r\nContent-Length: 4194304\r\n\r\n";
    const qint64 longest = Http::longestTransfer / 1000;
    // A `longest` of 0 sets no bound of its own. The first and last cases announce the same 4 MiB,
    // but only the body that is kept earns more time: 4096 s at the slowest rate and 60 s on top,
    // the 4156 below.
    const Case cases[] = {
        {"a counted body at the slowest rate", fourMib, true, 0, 10 * kib, longest},
        {"a body of unknown length at the slowest rate", unknownLength, false, 0, 10 * kib,
         longest},
        {"a bound of its own", fourMib, true, 90'000, 20 * kib, 90},
        // 2048 seconds, more than the least bound, and less than its 4156.
        {"an announced length at twice the slowest rate", fourMib, false, 0, 20 * kib, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        server.client = nullptr;
        loaded = 0;
        start({.url = server.url(), .discardReplyBody = each.discard, .longest = each.longest});
        ASSERT_TRUE(waitUntil([&] { return server.client; }));
        server.client->write(each.head);
        qint64 seconds = 0;
        qint64 sent = 0;
        for (; seconds < 3 * longest && !reply; seconds += 10) {
            // Trims the last write to the announced length: at 20 KiB a round the 205th has only
            // 16,384 bytes left.
            const qsizetype bytes = std::min<qint64>(each.bytes, (4 << 20) - sent);
            server.client->write(QByteArray(bytes, ' '));
            sent += bytes;
            ASSERT_TRUE(waitUntil([&] { return loaded >= sent || reply; }));
            advance(10'000);
        }
        ASSERT_TRUE(reply);
        if (each.endsAfter > 0) {
            EXPECT_EQ(reply->status, 0);
            // The count grows after the step that ended the transfer, so a bound of 90 s gives
            // nine rounds and exactly 90.
            EXPECT_EQ(seconds, each.endsAfter);
        } else {
            EXPECT_EQ(reply->status, 200);
            EXPECT_EQ(reply->body.size(), 4 << 20);
        }
        transfer.reset();
    }
}

TEST_F(HttpTest, CancellingHangsUpAndCallsNothing) {
    start({server.url()});
    ASSERT_TRUE(waitUntil([&] { return server.client; }));
    transfer.reset();
    EXPECT_TRUE(waitUntil([&] { return server.client->state() == QTcpSocket::UnconnectedState; }));
    // Long enough for a timer left over from the cancelled transfer to fire and be noticed.
    advance(Http::stallTimeout);
    EXPECT_FALSE(reply);
}

TEST_F(HttpTest, CredentialsFollowARedirectOnlyOnTheSameServer) {
    // A 307 keeps the method, so the POST must arrive at /next with its header and its body.
    server.replies = {answer(307, "moved", "Location: /next"), answer(200, "here")};
    EXPECT_EQ(fetch(signIn()).body, "here");
    EXPECT_THAT(server.requests.back(), testing::ContainsRegex("POST /next.*id: secret.*secret$"));

    RawServer other;
    const QByteArray location = "Location: " + other.url().toUtf8();
    // The other server differs only in its port. The 302 may be followed without the credentials;
    // the 307 would have to carry the body along, so it is returned as it is and the other server
    // sees one request.
    server.replies = {answer(302, "", location), answer(307, "", location)};
    other.replies = {answer(200, "there")};
    EXPECT_EQ(fetch(signIn()).body, "there");
    EXPECT_EQ(fetch(signIn()).status, 307);
    ASSERT_EQ(other.requests.size(), 1u);
    EXPECT_THAT(other.requests[0], Not(HasSubstr("secret")));

    // A redirect to itself, twenty times. The client must give up while replies are left and
    // return the last 302; otherwise it would wait on an open connection.
    server.replies = QByteArrayList(20, answer(302, "", "Location: /"));
    EXPECT_EQ(fetch({server.url()}).status, 302);
}

// The certificate names the address that url() uses, so being self-signed is all that can be held
// against it. The test needs the openssl program.
TEST_F(HttpTest, SendsNothingToAServerWithAnUntrustedCertificate) {
    const File key(scratchPath("key.pem"));
    const File certificate(scratchPath("certificate.pem"));
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=test",
                              "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key.path(),
                              "-out", certificate.path()});
    ASSERT_TRUE(openssl.waitForFinished());

    RawServer<QSslServer> secure;
    QSslConfiguration configuration;
    configuration.setLocalCertificate(QSslCertificate(certificate.read()));
    configuration.setPrivateKey(QSslKey(key.read(), QSsl::Rsa));
    // The server asks the client for no certificate, so a refusal can come only from the client.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    secure.listener.setSslConfiguration(configuration);
    secure.replies = {answer(200, "")};

    const HttpReply result = fetch({secure.url().replace("http", "https")});
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.error.toStdString(), HasSubstr("self-signed"));
    EXPECT_TRUE(secure.requests.empty());
}

} // namespace
} // namespace tavelin
