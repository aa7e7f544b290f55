#pragma once

#include <QByteArray>
#include <QString>

namespace tavelin {

/// A way for the stand-in server to misbehave.
struct Fault {
    enum Kind {
        // The request has no effect.

        /// The connection closes unanswered, as if there were no network.
        Offline,
        /// The connection stays open and silent.
        Stall,
        /// A captive portal answers with its HTML page, and the status 200.
        Portal,
        /// An HTML error page with the status 500.
        ErrorPage,
        /// A failure envelope with `code` and `status`.
        Failure,
        /// `body` with `status`.
        Reply,
        /// As a proxy that takes no body of more than `code` bytes: its HTML page with the status
        /// 413. A smaller request meets no fault.
        TooLarge,
        /// The head of a long reply, and then `trickleRate` spaces a second of the server's clock,
        /// one at a time, for as long as the connection stays open.
        Trickle,
        /// A gzip reply of a few hundred KiB that unpacks to `code` MiB of zero bytes.
        Bomb,
        /// Zero bytes without a length, as fast as the client takes them, for as long as the
        /// connection stays open.
        Endless,

        // The request takes effect.

        /// The connection closes unanswered.
        DropReply,
        /// The connection closes half-way through the reply.
        CutShort,
        /// Only the first `code` forms of a submission are kept and named.
        AcceptSome,
        /// The true reply, `code` bytes of it (1 for 0) each second of the server's clock.
        Drip,
        /// The answer comes `code` milliseconds after the whole request has come, as from a server
        /// that is busy, or slow to store what it was sent.
        Late,
        /// The true reply, packed with gzip.
        Packed,
    };

    /// Bytes a second of a trickle.
    static constexpr int trickleRate = 50;

    Kind kind;
    /// Such as "Feedback/SubmitFile"; empty for every request.
    QString endpoint;
    int code = 0;
    int status = 200;
    QByteArray body;
    /// When not empty, only a request whose body holds these bytes meets the fault.
    QByteArray bodyHolds;
};

} // namespace tavelin
