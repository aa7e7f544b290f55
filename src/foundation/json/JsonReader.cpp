/*
 * Coerces one parsed JSON value into a C++ field, picking the conversion by the field's type and,
 * for a variant, also by what it holds at that moment. Numeric and id fields share the coercions
 * of `number()`, while texts and dates go through `text()` and `dateOf()`, so a date text is
 * recognised in one place. Records, maps and lists recurse through child readers, which carry a
 * key for use in log lines. A value without a usable form mostly leaves the field alone, but
 * numeric and id fields are assigned regardless.
 */
#include "foundation/json/JsonReader.h"

#include "foundation/dates/ServerDate.h"
#include "foundation/json/Record.h"
#include "runtime/core/Log.h"
#include "runtime/core/Numbers.h"

#include <QDateTime>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>

namespace tavelin {

namespace {

QLatin1String latin1(std::string_view text) {
    return QLatin1String(text.data(), qsizetype(text.size()));
}

QDateTime toDateTime(Date date) {
    return QDateTime::fromMSecsSinceEpoch(date.time(), Qt::UTC);
}

/// `QJsonValue` may answer an empty text with a null one, which to us is no text at all.
QString textOf(const QJsonValue& value) {
    QString text = value.toString();
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

void JsonReader::read(int& field) {
    field = toInt32(number());
}

void JsonReader::read(quint32& field) {
    field = toUint32(number());
}

namespace {

// NaN fails the first comparison because it equals nothing, and infinities fail the range. Both
// limits of a 32-bit type are exact as doubles, so the bounds are not rounded: 2147483648 fits
// `quint32` but not `int`.
template <class Id>
bool fitsExactly(double value) {
    return value == std::trunc(value) && value >= double(std::numeric_limits<Id>::min()) &&
           value <= double(std::numeric_limits<Id>::max());
}

template <class Id>
Id exactly(double value, std::string_view key) {
    // The test must come before the cast, since converting an out-of-range double to an integer is
    // undefined behaviour.
    if (fitsExactly<Id>(value))
        return Id(value);
    Log::warning(QStringLiteral("The id %1 does not fit 32 bits and counts as none: %2")
                     .arg(latin1(key), numberToText(value)));
    return 0;
}

} // namespace

void JsonReader::readId(int& field) {
    field = exactly<int>(number(), key_);
}

void JsonReader::readId(quint32& field) {
    field = exactly<quint32>(number(), key_);
}

void JsonReader::readId(std::vector<int>& field) {
    const QJsonArray entries = array("Array");
    // The list only grows: three entries read into a list of five replace the first three and
    // leave the last two. Null arrives as an empty array and changes nothing.
    field.resize(std::max(field.size(), size_t(entries.size())));
    for (qsizetype i = 0; i < entries.size(); ++i)
        JsonReader(entries[i], key_).readId(field[i]);
}

template <class Id>
bool JsonReader::holdsId(const QJsonValue& value) {
    // An empty key will do here, because `number()` never logs.
    const double id = JsonReader(value, {}).number();
    return id != 0 && fitsExactly<Id>(id);
}

// The template's body is visible only in this source file, so an id type used elsewhere has to be
// instantiated here or the program does not link.
template bool JsonReader::holdsId<int>(const QJsonValue& value);
template bool JsonReader::holdsId<quint32>(const QJsonValue& value);

void JsonReader::read(double& field) {
    field = number();
}

void JsonReader::read(bool& field) {
    // A text is judged by its length and not as a number, so "0" and "false" both read as true.
    if (value_.isString()) {
        field = !value_.toString().isEmpty();
    } else if (value_.isArray() || value_.isObject()) {
        field = true;
    } else {
        const double value = number();
        // NaN counts as false; `number()` returns it for an undefined value.
        field = value != 0 && !std::isnan(value);
    }
}

void JsonReader::read(QString& field) {
    if (!value_.isNull() || !field.isNull())
        field = text();
}

void JsonReader::read(Date& field) {
    if (const std::optional<Date> value = date())
        field = *value;
    else
        Log::debug("Date value is wrong : " + text());
}

void JsonReader::read(std::optional<Date>& field) {
    // A field that already holds a date takes the `Date` overload, so null does not clear it and
    // only costs a log line. An empty field stays empty when no date is found.
    if (field)
        read(*field);
    else if (field = date(); !field)
        refuseUnlessNull();
}

void JsonReader::read(QVariant& field) {
    switch (field.typeId()) {
    case QMetaType::QString: field = text(); break;
    case QMetaType::QDateTime: {
        // Starts from the date already held, so that a failed read writes the same instant back.
        Date held(field.toDateTime().toMSecsSinceEpoch());
        read(held);
        field = toDateTime(held);
        break;
    }
    case QMetaType::QVariantList: {
        const QVariantList kept = field.toList();
        // Goes through the plain list overload, which resets an entry to an unset variant before
        // reading it. Entries thus change type freely, and those beyond the array's length
        // survive.
        std::vector<QVariant> held(kept.begin(), kept.end());
        read(held);
        field = QVariantList(held.begin(), held.end());
        break;
    }
    case QMetaType::QVariantMap: {
        QVariantMap held = field.toMap();
        read(held);
        // Null replaces the whole map with a null variant, after which the field takes any value.
        // Anything else keeps the map, with its known keys updated.
        field = dropsHeldValue() ? toVariant() : held;
        break;
    }
    default: field = toVariant();
    }
}

void JsonReader::read(QVariantMap& field) {
    // `toObject()` is empty for a value that is not an object, so the loop then finds no key and
    // the map stays as it was.
    const QJsonObject object = value_.toObject();
    for (auto entry = field.begin(); entry != field.end(); ++entry) {
        // The reader only views its key, and the temporary `std::string` lives just until the end
        // of this statement. A reader kept in a variable would be left with a dangling key.
        if (object.contains(entry.key()))
            JsonReader(object[entry.key()], entry.key().toStdString()).read(entry.value());
    }
}

void JsonReader::read(Record& record) {
    const QJsonObject object = value_.toObject();
    // The table sets the order, not the JSON text, so setters run in table order. An explicit null
    // is not undefined and still reaches the field.
    for (const JsonField& field : record.fields()) {
        if (QJsonValue value = object.value(latin1(field.key)); !value.isUndefined()) {
            JsonReader reader(std::move(value), field.key);
            field.read(reader, record);
        }
    }
}

QVariant JsonReader::toVariant() const {
    if (value_.isArray()) {
        QVariantList list;
        for (const QJsonValue entry : value_.toArray())
            list.append(JsonReader(entry, key_).toVariant());
        return list;
    }
    if (value_.isObject()) {
        const QJsonObject object = value_.toObject();
        QVariantMap map;
        for (auto entry = object.begin(); entry != object.end(); ++entry)
            map.insert(entry.key(), JsonReader(entry.value(), key_).toVariant());
        return map;
    }
    // Must come before the plain text case, because a date arrives as a text too.
    if (const std::optional<Date> value = date())
        return toDateTime(*value);
    if (value_.isString())
        return textOf(value_);
    // Qt's own conversion may turn a whole number into an integer variant; asking for the double
    // keeps numbers to one type.
    return value_.isDouble() ? value_.toDouble() : value_.toVariant();
}

std::optional<Date> JsonReader::dateOf(QStringView text) {
    if (text.startsWith(u"/Date(")) {
        // `\A` and `\z` demand the whole text. A zone offset is accepted but does not shift the
        // result: "/Date(1500+0330)/" gives 1500 ms. Fifteen digits cannot overflow 64 bits.
        static const QRegularExpression pattern(R"(\A/Date\((-?\d{1,15})(?:[+-]\d\d:?\d\d)?\)/\z)");
        if (const QRegularExpressionMatch match = pattern.match(text); match.hasMatch())
            return Date(match.capturedView(1).toLongLong());
    } else if (text.size() >= 19 && text.size() <= 34) {
        return ServerDate::recognise(text);
    }
    return {};
}

void JsonReader::refuse(const QString& heldType) {
    Log::debug("The parameter is readonly : " + heldType);
}

double JsonReader::number() const {
    switch (value_.type()) {
    case QJsonValue::Double: return value_.toDouble();
    case QJsonValue::Bool: return value_.toBool() ? 1 : 0;
    case QJsonValue::Null: return 0;
    case QJsonValue::String: return toNumber(value_.toString());
    // Arrays, objects and undefined values end here. A `double` field stores the NaN, while an id
    // field becomes 0 with a warning.
    default: return NaN;
    }
}

std::optional<Date> JsonReader::date() const {
    return dateOf(value_.toString());
}

QString JsonReader::text() const {
    // Anything but a text is written back as JSON, so the array [true, null] becomes the text
    // "[true,null]". Going through `toVariant()` also puts dates inside it into server form.
    if (!value_.isString()) {
        JsonWriter writer;
        writer.write(toVariant());
        return QString::fromUtf8(writer.take());
    }
    QString text = textOf(value_);
    const std::optional<Date> value = dateOf(text);
    return value ? value->toString() : text;
}

QJsonArray JsonReader::array(const char* listKind) const {
    // Null passes without a log line, and other mismatches are logged. Both yield an empty array,
    // so callers need no check of their own.
    if (!value_.isArray() && !value_.isNull())
        Log::debug(QStringLiteral("The parameter %1 cannot pars on %2")
                       .arg(latin1(key_), QLatin1String(listKind)));
    return value_.toArray();
}

bool JsonReader::dropsHeldValue() const {
    if (value_.isNull())
        Log::debug("But the value is null");
    return value_.isNull();
}

void JsonReader::refuseUnlessNull() const {
    if (!value_.isNull())
        refuse("null");
}

} // namespace tavelin
