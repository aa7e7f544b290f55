#pragma once

#include "foundation/json/JSONParser.h"
#include "survey/rest/ClientMessageViewModel.h"

#include <QJsonObject>

namespace tavelin {

/// One reply, read: the envelope's fields here, and its `model` in the record that was given.
///
/// A `model` that does not fit the record (a number where a list of records belongs, an object
/// without any of a record's keys or without what its type's `fitsModel` asks for, a list none of
/// whose entries is such an object, a text that is no date where a date belongs) fills nothing,
/// and the reply counts as one that is not JSON.
class RestFullJSONParser final : public Record {
public:
    /// A byte buffer takes the reply as it is, unless that is a failure envelope.
    RestFullJSONParser(const QByteArray& reply, QByteArray& record);
    /// A list is emptied whatever the reply says.
    /// No `model`, or null, is an empty list.
    template <class T>
    RestFullJSONParser(const QByteArray& reply, RecordList<T>& record)
        : model_(record), fits_(&fitsList<T>) {
        record.clear();
        readEnvelope(reply);
    }
    template <class T>
    RestFullJSONParser(const QByteArray& reply, Ref<T>& record)
        : model_(*record), fits_(&fitsRecord<T>) {
        readEnvelope(reply);
    }
    RestFullJSONParser(const QByteArray& reply, Date& record) : model_(record), fits_(&fitsDate) {
        readEnvelope(reply);
    }
    /// A number, and an object without keys, receive nothing, and any `model` fits them.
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
    using Fit = bool (*)(const QJsonValue& model);

    static bool holdsAFieldOf(const QJsonValue& value, const Record& record);
    /// A record type may say what an object must hold to be of use (`fitsModel`); otherwise it
    /// must hold one of the record's keys.
    template <class T>
    static auto fitsOf() {
        if constexpr (requires(const QJsonObject& object) { T::fitsModel(object); }) {
            return [](const QJsonValue& value) {
                return value.isObject() && T::fitsModel(value.toObject());
            };
        } else {
            return [sample = make<T>()](const QJsonValue& value) {
                return holdsAFieldOf(value, *sample);
            };
        }
    }
    template <class T>
    static bool fitsRecord(const QJsonValue& model) {
        return fitsOf<T>()(model);
    }
    template <class T>
    static bool fitsList(const QJsonValue& model) {
        if (model.isUndefined() || model.isNull())
            return true;
        const QJsonArray entries = model.toArray();
        // Incomplete entries are the mapper's users' to leave out, but some entry must fit.
        return model.isArray() &&
               (entries.isEmpty() || std::any_of(entries.begin(), entries.end(), fitsOf<T>()));
    }
    static bool fitsDate(const QJsonValue& model);

    void readEnvelope(const QByteArray& reply);
    static void readModel(JsonReader& reader, Record& envelope);

    std::optional<JsonTarget> model_;
    Fit fits_ = nullptr;
    bool modelRead_ = false;
    bool misfit_ = false;
};

} // namespace tavelin
