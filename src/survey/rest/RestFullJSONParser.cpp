/*
 * Reads a reply's envelope and decides whether its model may fill the given record. readEnvelope
 * parses the reply into this object; the field table hands the model to readModel, which checks it
 * before reading, and a misfit becomes an error once parsing is done. A reply for a byte buffer
 * skips all this unless it is a failure envelope.
 */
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
    // An `error` that is there decides alone: `error` false beside an `exceptionType` gives false,
    // the `exceptionType` by itself gives true. Bytes that are no JSON object give false.
    return envelope.contains(u"error") ? envelope[u"error"] == true
                                       : envelope.contains(u"exceptionType");
}

void RestFullJSONParser::readEnvelope(const QByteArray& reply) {
    const QString failure = failureOf([&] { parse(QString::fromUtf8(reply), *this); });
    if (!failure.isEmpty()) {
        Log::debug(failure);
        error = true;
        exceptionType = ErrorEnum::JsonParsProblem;
        return;
    }
    // Without a `model`, readModel has not run, so the check is made up for here: a list accepts
    // the absence, a record or a date does not.
    if (!modelRead_ && fits_ && !fits_(QJsonValue(QJsonValue::Undefined)))
        misfit_ = true;
    // A failure that the server reported keeps its own code.
    if (misfit_ && !error) {
        Log::warning("The reply's model does not fit its records: " +
                     QString::fromUtf8(reply.left(200)));
        error = true;
        exceptionType = ErrorEnum::JsonParsProblem;
    }
}

void RestFullJSONParser::readModel(JsonReader& reader, Record& envelope) {
    auto& self = static_cast<RestFullJSONParser&>(envelope);
    self.modelRead_ = true;
    if (self.fits_ && !self.fits_(reader.value())) {
        self.misfit_ = true;
        return;
    }
    if (self.model_)
        reader.read(*self.model_);
}

bool RestFullJSONParser::holdsAFieldOf(const QJsonValue& value, const Record& record) {
    const QJsonObject object = value.toObject();
    return value.isObject() &&
           std::any_of(record.fields().begin(), record.fields().end(), [&](const JsonField& field) {
               return object.contains(QLatin1String(field.key.data(), qsizetype(field.key.size())));
           });
}

bool RestFullJSONParser::fitsDate(const QJsonValue& model) {
    return model.isString() && JsonReader::dateOf(model.toString()).has_value();
}

} // namespace tavelin
