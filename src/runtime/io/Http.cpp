#include "runtime/io/Http.h"

#include "runtime/io/QtHttpTransfer.h"

#include <QNetworkAccessManager>

namespace tavelin {

namespace {

class QtHttp final : public Http {
public:
    std::unique_ptr<HttpTransfer> send(const HttpRequest& request, Callbacks callbacks) override {
        return std::make_unique<QtHttpTransfer>(network_, request, std::move(callbacks));
    }

private:
    QNetworkAccessManager network_;
};

} // namespace

std::unique_ptr<Http> Http::createDefault() {
    return std::make_unique<QtHttp>();
}

} // namespace tavelin
