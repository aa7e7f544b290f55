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
    void forget() { sent_.clear(); }

    std::unique_ptr<HttpTransfer> send(const HttpRequest& request, Callbacks callbacks) override {
        sent_.emplace_back(request.url, service<Clock>().elapsed());
        auto transfer = std::make_unique<Transfer>();
        transfer->open = open_;
        const auto finished = [watched = transfer.get(),
                               next = callbacks.finished](const HttpReply& reply) {
            watched->open.reset();
            next(reply);
        };
        transfer->real = real_->send(request, {unowned(finished), callbacks.progress});
        return transfer;
    }

private:
    struct Transfer final : HttpTransfer {
        std::shared_ptr<bool> open;
        std::unique_ptr<HttpTransfer> real;
    };

    std::unique_ptr<Http> real_ = createDefault();
    std::shared_ptr<bool> open_ = std::make_shared<bool>();
    std::vector<std::pair<QString, qint64>> sent_;
};

} // namespace tavelin
