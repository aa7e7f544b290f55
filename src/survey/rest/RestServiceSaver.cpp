#include "survey/rest/RestServiceSaver.h"

#include "foundation/storage/SavedDatas2.h"
#include "survey/rest/RestService.h"

namespace tavelin {

namespace {

QString keyOf(const QString& endpoint, QByteArray body) {
    body.removeIf([](char c) { return c == '"' || c == '{' || c == '}' || c == '[' || c == ']'; });
    return endpoint + u':' + QString::fromUtf8(body) + u':' + RestService::UId() +
           RestService::domain();
}

} // namespace

std::optional<QByteArray> RestServiceSaver::load(const QString& endpoint, const QByteArray& body) {
    const QVariant reply = SavedDatas2::load(keyOf(endpoint, body));
    return reply.isValid() ? std::optional(reply.toByteArray()) : std::nullopt;
}

bool RestServiceSaver::isExpired(const QString& endpoint, const QByteArray& body, Date limit) {
    return !SavedDatas2::loadIfNewer(keyOf(endpoint, body), limit).isValid();
}

std::optional<Date> RestServiceSaver::savedAt(const QString& endpoint, const QByteArray& body) {
    return SavedDatas2::savedAt(keyOf(endpoint, body));
}

void RestServiceSaver::save(const QString& endpoint, const QByteArray& body,
                            const QVariant& reply) {
    SavedDatas2::save(keyOf(endpoint, body), reply);
}

} // namespace tavelin
