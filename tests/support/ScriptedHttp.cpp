/*
 * Records requests and calls their callbacks once the test or the script answers, without touching
 * a network. The sender owns the returned transfer while the exchange merely watches a token
 * inside it, so dropping the transfer closes the exchange and later answers do nothing.
 */
#include "support/ScriptedHttp.h"

#include "runtime/core/Errors.h"
#include "runtime/core/EventLoop.h"
#include "runtime/core/Services.h"

#include <algorithm>

namespace tavelin {

namespace {

struct ScriptedTransfer : HttpTransfer {
    // A unique_ptr cannot be watched by a weak_ptr, so this shared member stands for the transfer
    // and expires with it.
    std::shared_ptr<HttpTransfer> lifetime = std::make_shared<HttpTransfer>();
};

} // namespace

ScriptedHttp::Exchange::Exchange(HttpRequest request, Callbacks callbacks,
                                 std::weak_ptr<HttpTransfer> transfer)
    : request(std::move(request)),
      callbacks_(std::move(callbacks)),
      transfer_(std::move(transfer)) {}

QString ScriptedHttp::Exchange::header(const QString& name) const {
    for (const HttpHeader& each : request.headers) {
        if (each.name == name)
            return each.value.isNull() ? QString("") : each.value;
    }
    return {};
}

void ScriptedHttp::Exchange::finish(const HttpReply& reply) {
    if (!isOpen())
        return;
    // Set before the callback, so a second answer made from inside it finds the exchange closed.
    finished_ = true;
    EventLoop::turn([&] { callbacks_.finished(reply); });
}

void ScriptedHttp::Exchange::open() {
    if (isOpen())
        callbacks_.opened();
}

void ScriptedHttp::Exchange::progress(qint64 bytesLoaded, qint64 bytesTotal) {
    if (isOpen())
        EventLoop::turn([&] { callbacks_.progress({bytesLoaded, bytesTotal}); });
}

ScriptedHttp& ScriptedHttp::install() {
    return provideService<Http>(std::make_unique<ScriptedHttp>());
}

int ScriptedHttp::count(const QString& urlPart) const {
    return int(std::count_if(exchanges_.begin(), exchanges_.end(), [&](const Exchange& each) {
        return each.request.url.contains(urlPart);
    }));
}

ScriptedHttp::Exchange& ScriptedHttp::last(const QString& urlPart) {
    for (auto each = exchanges_.rbegin(); each != exchanges_.rend(); ++each) {
        if (each->request.url.contains(urlPart))
            return *each;
    }
    throw RuntimeError("No request went to " + urlPart);
}

std::unique_ptr<HttpTransfer> ScriptedHttp::send(const HttpRequest& request, Callbacks callbacks) {
    auto transfer = std::make_unique<ScriptedTransfer>();
    // Growing a deque at its end keeps references to its elements valid, which the calls queued
    // below rely on.
    Exchange& exchange = exchanges_.emplace_back(request, std::move(callbacks), transfer->lifetime);
    if (const std::optional<HttpReply> reply = script_ ? script_(request) : std::nullopt)
        EventLoop::post({this, [&exchange, reply] { exchange.finish(*reply); }});
    else
        EventLoop::setTimeout(stallTimeout, {this, [&exchange] { exchange.fail(); }});
    return transfer;
}

} // namespace tavelin
