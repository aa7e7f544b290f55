#pragma once

#include "foundation/json/JSONParser.h"
#include "survey/rest/ClientMessageViewModel.h"

namespace tavelin {

/// One reply, read: the envelope's fields here, and its `model` in the record that was given.
class RestFullJSONParser final : public Record {
public:
    /// A byte buffer takes the reply as it is, unless that is a failure envelope.
    RestFullJSONParser(const QByteArray& reply, QByteArray& record);
    /// A list is emptied whatever the reply says.
    template <class T>
    RestFullJSONParser(const QByteArray& reply, RecordList<T>& record) : model_(record) {
        record.clear();
        readEnvelope(reply);
    }
    template <class T>
    RestFullJSONParser(const QByteArray& reply, Ref<T>& record) : model_(*record) {
        readEnvelope(reply);
    }
    RestFullJSONParser(const QByteArray& reply, Date& record) : model_(record) {
        readEnvelope(reply);
    }
    /// A number, and an object without keys, receive nothing.
    RestFullJSONParser(const QByteArray& reply, int& /*record*/) { readEnvelope(reply); }
    RestFullJSONParser(const QByteArray& reply, QVariantMap& record) : model_(record) {
        readEnvelope(reply);
    }

    bool error = true;
    QString modelType = QStringLiteral("");
    int exceptionType = 0;
    RecordList<ClientMessageViewModel> msgs;

    /// Whether the survey server itself says that the request failed, rather than something
    /// between it and the device.
    static bool isFailureEnvelope(const QByteArray& reply);

    template <class T>
    static QString stringify(const T& object) {
        return JSONParser::stringify(object);
    }
    template <class T>
    static T& parse(const QString& text, T& target) {
        return JSONParser::parse(text, target);
    }

    Fields fields() const override {
        using R = RestFullJSONParser;
        static constexpr JsonField table[] = {
            field<&R::error>("error"),
            field<&R::modelType>("modelType"),
            field<&R::exceptionType>("exceptionType"),
            {"model", &R::readModel,
             [](JsonWriter& writer, const Record&) { writer.write(QVariant()); }},
            field<&R::msgs>("msgs"),
        };
        return table;
    }

private:
    void readEnvelope(const QByteArray& reply);
    static void readModel(JsonReader& reader, Record& envelope);

    std::optional<JsonTarget> model_;
};

} // namespace tavelin
