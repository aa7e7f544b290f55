/*
 * Turns JSON text into variants and variants into JSON values. For reading, `parse` has `document`
 * check the text and `JsonReader` convert the outcome. The other `document` goes the opposite way
 * and writes dates in the server's text form. `reciver` and `dateController` convert a single
 * value and ignore its key.
 */
#include "foundation/json/JSONParser.h"

#include "foundation/dates/ServerDate.h"
#include "runtime/core/Errors.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

namespace tavelin {

QVariant JSONParser::parse(const QString& text) {
    return JsonReader(document(text), "data").toVariant();
}

// Only text goes through `JsonReader`, the same conversion that `parse` ends with; other values
// come back unchanged.
QVariant JSONParser::reciver(const QString& /*key*/, const QVariant& value) {
    if (value.typeId() != QMetaType::QString)
        return value;
    return JsonReader(value.toString(), "data").toVariant();
}

QVariant JSONParser::dateController(const QString& /*key*/, const QVariant& value) {
    // Text that cannot be read as a date falls through and is returned as it came, like values
    // that are not text.
    if (value.typeId() == QMetaType::QString) {
        if (const std::optional<Date> date = Date::fromString(value.toString()))
            return ServerDate::dateToServerDate2(date);
    }
    return value;
}

QJsonValue JSONParser::document(const QString& text) {
    // Qt reads only an array or an object; any other value is read as the one entry of an array.
    const QStringView trimmed = QStringView(text).trimmed();
    // A leading byte order mark rules out wrapping, since Qt skips the mark only at the very start
    // and not after an added bracket.
    const bool bare = !trimmed.startsWith(u'[') && !trimmed.startsWith(u'{') &&
                      !trimmed.startsWith(QChar::ByteOrderMark);
    QJsonParseError error;
    const QJsonDocument parsed =
        QJsonDocument::fromJson(bare ? '[' + text.toUtf8() + ']' : text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        throw RuntimeError(QStringLiteral("The text is not JSON: %1 near byte %2")
                               .arg(error.errorString())
                               .arg(error.offset));
    if (!bare)
        return parsed.isArray() ? QJsonValue(parsed.array()) : QJsonValue(parsed.object());
    // With the brackets added, "1, 2" parses as two entries and an empty text as none; both are
    // refused here.
    if (parsed.array().size() != 1)
        throw RuntimeError(QStringLiteral("The text is not JSON: it is not one value"));
    return parsed.array().first();
}

// Walks lists and maps itself instead of leaving them to `fromVariant`, which would write the
// dates inside them in ISO form. One second after the start of 1970 in UTC becomes "/Date(1000)/"
// at any depth.
QJsonValue JSONParser::document(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return QStringLiteral("/Date(%1)/").arg(value.toDateTime().toMSecsSinceEpoch());
    case QMetaType::QVariantList: {
        QJsonArray array;
        for (const QVariant& entry : value.toList())
            array.append(document(entry));
        return array;
    }
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        QJsonObject object;
        for (auto entry = map.begin(); entry != map.end(); ++entry)
            object.insert(entry.key(), document(entry.value()));
        return object;
    }
    default: return QJsonValue::fromVariant(value);
    }
}

} // namespace tavelin
