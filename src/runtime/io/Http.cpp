/*
 * Sends each request by making a transfer for it, which the caller then owns. The transfers of one
 * client share its network manager and its `HttpConnections`, so neither belongs to a single
 * request.
 */
#include "runtime/io/Http.h"

#include "runtime/io/QtHttpTransfer.h"

#include <QNetworkAccessManager>

namespace tavelin {

namespace {

class QtHttp final : public Http {
public:
    std::unique_ptr<HttpTransfer> send(const HttpRequest& request, Callbacks callbacks) override {
        return std::make_unique<QtHttpTransfer>(network_, *connections_, request,
                                                std::move(callbacks));
    }

private:
    QNetworkAccessManager network_;
    std::shared_ptr<HttpConnections> connections_ = std::make_shared<HttpConnections>();
};

} // namespace

std::unique_ptr<Http> Http::createDefault() {
    return std::make_unique<QtHttp>();
}

} // namespace tavelin
