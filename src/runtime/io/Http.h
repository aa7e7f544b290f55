#pragma once

#include "runtime/core/Callback.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace tavelin {

enum class HttpMethod { Get, Post };

struct HttpHeader {
    QString name;
    QString value;

    bool operator==(const HttpHeader&) const = default;
};

/// What a request is given when it names no deadline of its own: no request waits for ever.
inline constexpr qint64 defaultHttpDeadline = 60'000;
/// The most bytes of a reply's body that a request takes when it names no limit of its own: well
/// under a tablet's memory, which must also hold the copies that a reply's reader makes.
inline constexpr qint64 defaultLargestReply = qint64(16) << 20;

struct HttpRequest {
    /// An http or https address; doubled slashes in its path are sent as they stand.
    QString url;
    HttpMethod method = HttpMethod::Get;
    /// Sent in this order, those with an empty value too.
    std::vector<HttpHeader> headers;
    /// Of a POST; shared with the transfer, not copied.
    QByteArray body;
    /// The reply's body is only counted, and so may have any size.
    bool discardReplyBody = false;
    /// The most bytes of the reply's body, as it is unpacked: a longer one ends as no reply, with
    /// `HttpReply::tooLarge`, as soon as it is known to be longer.
    qint64 largestReply = defaultLargestReply;
    /// Milliseconds after which the request ends as no reply, however it trickles, counted from
    /// when it reaches a connection. Each `Http::slowestRate` bytes that it sends or receives give
    /// it a second more, so that a large body on a slow but working line still arrives; and what
    /// it has sent may take until it could have drained at that rate. Zero for none.
    qint64 deadline = defaultHttpDeadline;
    /// The server works on the body before it answers, as it does when it stores an upload: once
    /// the whole body is on its way, the answer is awaited for the deadline rather than for
    /// `Http::stallTimeout`.
    bool isUpload = false;
    /// Milliseconds after which the request ends as no reply whatever it has moved, counted, as the
    /// deadline is, from when it reaches a connection. Zero for the
    /// longer of `Http::longestTransfer` and the deadline plus a second for each
    /// `Http::slowestRate` bytes that it is known to move: its body, and the length that the reply
    /// announces for a body that is kept.
    qint64 longest = 0;
};

struct HttpReply {
    /// Zero when no whole reply came; the body is then empty.
    int status = 0;
    QByteArray body;
    /// Why it is not `ok`, for the log.
    QString error;
    /// No reply came because the body would have been longer than the request takes, or, packed,
    /// unpacks so far beyond its own size that it can only be meant to exhaust the device.
    bool tooLarge = false;

    /// Anything else is an I/O error, which still carries the body when it has a status.
    bool ok() const { return status >= 200 && status < 300; }
    QString text() const { return QString::fromUtf8(body); }
};

struct HttpProgress {
    qint64 bytesLoaded = 0;
    /// Zero when the server does not say.
    qint64 bytesTotal = 0;
};

/// A request on its way. Destroying it cancels the request, and nothing is called after that; it
/// may be destroyed from inside its own call-backs.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;
};

/// The HTTP client: `service<Http>()`.
///
/// Certificates are verified. A compressed reply is unpacked as it arrives, and ends as too large
/// once it passes the request's limit, or once it has passed `packedSafetyThreshold` unpacked at
/// a ratio that only a decompression bomb reaches. A transfer that is cut short, makes no progress
/// for `stallTimeout` on the runtime's clock, or outlives its request's deadline or its upper bound
/// ends as no reply. Silence, the deadline and the upper bound count only once the request has
/// reached a connection (a request that waits behind others to the same server has not), and
/// silence only when nothing can still be on its way: bytes that the socket took may still be
/// crossing a slow link, and are granted the time that they need at `slowestRate`, or, where the
/// system tells what it still holds, for as long as the link goes on carrying them. An upload that
/// is wholly on its way meets no silence rule, only its deadline. A body that is given up, by a
/// limit or by destroying the transfer, has its connection reset where the system allows, so that
/// what it held is not delivered after all. A redirect to another host is followed without the
/// request's headers and never with its body; one from https to http is not followed. A POST can
/// reach the server more than once, because Qt repeats it when a connection closes unanswered.
class Http {
public:
    /// A server that has taken the connection and then sends nothing for this long, once what was
    /// sent to it can have arrived, is taken for one that will not answer: a congested cell or a
    /// dead gateway.
    static constexpr qint64 stallTimeout = 15'000;
    /// Bytes a second; a transfer slower than this has been a trickle, not a line.
    static constexpr qint64 slowestRate = 1024;
    /// The least upper bound of a transfer that names none: a reply of unknown length, or one that
    /// is only counted, can trickle at the slowest rate for ever and earn its time as it goes.
    static constexpr qint64 longestTransfer = 30 * 60'000;
    /// Unpacked bytes after which a reply that unpacks to more than 40 times its packed size (100
    /// for br and zstd) is refused. Below it, JSON that compresses very well is taken whole; a
    /// request's own limit bounds it in any case.
    static constexpr qint64 packedSafetyThreshold = qint64(10) << 20;

    struct Callbacks {
        /// Called once, never before `send` has returned.
        Callback<const HttpReply&> finished;
        /// Of the reply's body.
        Callback<const HttpProgress&> progress;
        /// The server has answered with success, and the body is about to arrive.
        Callback<> opened;
        /// Of the request's body: what the connection has taken, which is not yet what has
        /// arrived. Called once the transfer has counted it.
        Callback<const HttpProgress&> sent;
    };

    virtual ~Http() = default;

    [[nodiscard]] virtual std::unique_ptr<HttpTransfer> send(const HttpRequest& request,
                                                             Callbacks callbacks) = 0;

    static std::unique_ptr<Http> createDefault();
};

} // namespace tavelin
