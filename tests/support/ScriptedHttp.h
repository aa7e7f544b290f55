#pragma once

#include "runtime/io/Http.h"

#include <deque>
#include <functional>
#include <optional>

namespace tavelin {

/// A network that records every request and answers as the test says: by hand through an
/// `Exchange`, or by itself through `answerWith`. A request left open ends as no reply after the
/// stall time-out, like a real one.
class ScriptedHttp final : public Http, public Object {
public:
    class Exchange {
    public:
        Exchange(HttpRequest request, Callbacks callbacks, std::weak_ptr<HttpTransfer> transfer);

        HttpRequest request;

        /// Null when the request has no such header.
        QString header(const QString& name) const;
        bool isOpen() const { return !finished_ && !transfer_.expired(); }
        bool wasCancelled() const { return !finished_ && transfer_.expired(); }

        /// These call back before they return, and do nothing unless the exchange is open.
        void reply(const QByteArray& body, int status = 200) { finish({status, body}); }
        void fail() { finish({.error = "No connection"}); }
        void finish(const HttpReply& reply);
        void open();
        void progress(qint64 bytesLoaded, qint64 bytesTotal);

    private:
        Callbacks callbacks_;
        std::weak_ptr<HttpTransfer> transfer_;
        bool finished_ = false;
    };

    /// None leaves the request open; `HttpReply{}` is no connection.
    using Script = std::function<std::optional<HttpReply>(const HttpRequest&)>;

    static ScriptedHttp& install();

    /// Answers each later request in the turn after it was sent.
    void answerWith(Script script) { script_ = std::move(script); }

    /// Every request so far, oldest first; references stay valid.
    std::deque<Exchange>& exchanges() { return exchanges_; }
    int count(const QString& urlPart = {}) const;
    /// The newest request whose address contains `urlPart`; a RuntimeError when there is none.
    Exchange& last(const QString& urlPart = {});

    std::unique_ptr<HttpTransfer> send(const HttpRequest& request, Callbacks callbacks) override;

private:
    std::deque<Exchange> exchanges_;
    Script script_;
};

} // namespace tavelin
