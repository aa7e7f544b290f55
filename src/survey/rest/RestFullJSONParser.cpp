#include "survey/rest/RestFullJSONParser.h"

#include "runtime/core/Errors.h"
#include "survey/rest/ErrorEnum.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tavelin {

RestFullJSONParser::RestFullJSONParser(const QByteArray& reply, QByteArray& record) {
    if (isFailureEnvelope(reply)) {
        readEnvelope(reply);
    } else {
        record = reply;
        error = false;
    }
}

bool RestFullJSONParser::isFailureEnvelope(const QByteArray& reply) {
    const QJsonObject envelope = QJsonDocument::fromJson(reply).object();
    return envelope.contains(u"error") ? envelope[u"error"] == true
                                       : envelope.contains(u"exceptionType");
}

void RestFullJSONParser::readEnvelope(const QByteArray& reply) {
    const QString failure = failureOf([&] { parse(QString::fromUtf8(reply), *this); });
    if (!failure.isEmpty()) {
        Log::debug(failure);
        exceptionType = ErrorEnum::JsonParsProblem;
    }
}

void RestFullJSONParser::readModel(JsonReader& reader, Record& envelope) {
    if (const std::optional<JsonTarget>& model = static_cast<RestFullJSONParser&>(envelope).model_)
        reader.read(*model);
}

} // namespace tavelin
