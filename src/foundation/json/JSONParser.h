#pragma once

#include "foundation/json/Record.h"
#include "runtime/core/Log.h"

namespace tavelin {

/// The one mapper between JSON text and records, typed lists, dates and plain values. `Record` says
/// how a record lists its fields, and `JsonReader` how each kind of field takes a value.
///
/// A text is taken for a date only when the whole of it is a well-formed date text; every other
/// text passes through unchanged, both ways.
class JSONParser {
public:
    /// Fills `catcher` in place and returns it. Keys that it lacks are ignored, and fields that the
    /// text lacks keep their values. Raises a RuntimeError, and fills nothing, when the text is not
    /// JSON or is nested more than 1024 levels deep.
    template <class T>
    static T& parse(const QString& text, T& catcher) {
        fill(document(text), catcher);
        return catcher;
    }
    /// The structured form of the text: `QVariantMap`, `QVariantList`, `QString`, `double`, `bool`,
    /// `QDateTime` and `std::nullptr_t`.
    static QVariant parse(const QString& text);

    template <class T>
    static QString stringify(const T& object) {
        return QString::fromUtf8(stringifyUtf8(object));
    }
    template <class T>
    static QByteArray stringifyUtf8(const T& object) {
        JsonWriter writer;
        writer.write(object);
        return writer.take();
    }

    /// A deep copy of a record or typed list, made through JSON: what is not in a record's table
    /// starts afresh, and dates lose their milliseconds.
    template <class T>
    static Ref<T> makeCopy(const Ref<T>& record) {
        return copyInto(record, record ? make<T>() : nullptr);
    }
    template <class T>
    static RecordList<T> makeCopy(const RecordList<T>& list) {
        return copyInto(list, RecordList<T>());
    }

    /// Fills `to` as `parse` does, from a value in structured form.
    template <class T>
    static void parsParams(const QVariant& from, T& to) {
        fill(document(from), to);
    }

    /// What a parsed value becomes: a `QDateTime` for a date text, else itself.
    static QVariant reciver(const QString& key, const QVariant& value);
    /// What is written for a value: the server date text for a standard date text, else itself.
    static QVariant dateController(const QString& key, const QVariant& value);

private:
    static QJsonValue document(const QString& text);
    static QJsonValue document(const QVariant& value);

    template <class T>
    static void fill(const QJsonValue& value, T& catcher) {
        JsonReader(value, "data").read(catcher);
    }
    /// The caller's own reference is never emptied or replaced.
    template <class T>
    static void fill(const QJsonValue& value, const Ref<T>& catcher) {
        Ref<T> held = catcher;
        JsonReader(value, "data").read(held);
    }
    template <class T>
    static void fill(const QJsonValue& value, Ref<T>& catcher) {
        fill(value, std::as_const(catcher));
    }

    template <class T>
    static T copyInto(const T& source, T copy) {
        parse(stringify(source), copy);
        Log::debug(QStringLiteral("Clone created by JSONParser"));
        return copy;
    }
};

} // namespace tavelin
