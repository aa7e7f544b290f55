#pragma once

#include "runtime/core/Clock.h"
#include "runtime/core/Services.h"
#include "runtime/io/Http.h"

namespace tavelin {

/// The real HTTP client, with a record of what was asked of it and of what is still open.
class WatchedHttp final : public Http {
public:
    static WatchedHttp& install() { return provideService<Http>(std::make_unique<WatchedHttp>()); }

    int openTransfers() const { return int(open_.use_count() - 1); }
    /// The `Clock::elapsed` at which the oldest request that is still open was sent; none when
    /// none is open.
    std::optional<qint64> oldestOpen() const {
        std::optional<qint64> oldest;
        for (const std::weak_ptr<qint64>& each : started_) {
            if (const std::shared_ptr<qint64> time = each.lock();
                time && (!oldest || *time < *oldest))
                oldest = *time;
        }
        return oldest;
    }
    /// The `Clock::elapsed` of each request whose address ends in `endpoint`.
    std::vector<qint64> times(const QString& endpoint) const {
        std::vector<qint64> found;
        for (const auto& [url, time] : sent_) {
            if (url.endsWith(endpoint))
                found.push_back(time);
        }
        return found;
    }
    int count(const QString& endpoint) const { return int(times(endpoint).size()); }
    /// The bytes of reply bodies that have reached the callers, of every request so far.
    qint64 bodyBytesRead() const { return *read_; }
    /// The times that the body of a request has been wholly handed to a connection, which Qt may
    /// do more than once for a request.
    int bodiesHanded() const { return *handed_; }
    void forget() { sent_.clear(); }

    std::unique_ptr<HttpTransfer> send(const HttpRequest& request, Callbacks callbacks) override {
        sent_.emplace_back(request.url, service<Clock>().elapsed());
        auto transfer = std::make_unique<Transfer>();
        transfer->open = open_;
        transfer->started = std::make_shared<qint64>(service<Clock>().elapsed());
        std::erase_if(started_, [](const std::weak_ptr<qint64>& each) { return each.expired(); });
        started_.push_back(transfer->started);
        const auto last = std::make_shared<qint64>();
        const auto finished = [watched = transfer.get(), read = read_, last,
                               next = callbacks.finished](const HttpReply& reply) {
            // The end of a body may come with the reply rather than as progress.
            *read += std::max<qint64>(reply.body.size() - *last, 0);
            watched->open.reset();
            watched->started.reset();
            next(reply);
        };
        const auto progress = [read = read_, last,
                               next = callbacks.progress](const HttpProgress& now) {
            // A redirect starts the body again.
            *read += std::max<qint64>(now.bytesLoaded - std::exchange(*last, now.bytesLoaded), 0);
            next(now);
        };
        const auto sent = [handed = handed_, next = callbacks.sent](const HttpProgress& now) {
            if (now.bytesTotal > 0 && now.bytesLoaded == now.bytesTotal)
                ++*handed;
            next(now);
        };
        transfer->real = real_->send(request, {.finished = unowned(finished),
                                               .progress = unowned(progress),
                                               .opened = callbacks.opened,
                                               .sent = unowned(sent)});
        return transfer;
    }

private:
    struct Transfer final : HttpTransfer {
        std::shared_ptr<bool> open;
        std::shared_ptr<qint64> started;
        std::unique_ptr<HttpTransfer> real;
    };

    std::unique_ptr<Http> real_ = createDefault();
    std::shared_ptr<bool> open_ = std::make_shared<bool>();
    std::shared_ptr<qint64> read_ = std::make_shared<qint64>();
    std::shared_ptr<int> handed_ = std::make_shared<int>();
    std::vector<std::pair<QString, qint64>> sent_;
    std::vector<std::weak_ptr<qint64>> started_;
};

} // namespace tavelin
