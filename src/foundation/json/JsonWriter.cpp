/*
 * Builds JSON bytes in one growing buffer, where `used_` marks how much is real content and the
 * rest is spare room. Writers ask `room` for the most they may need, write through the raw pointer
 * and then advance `used_`. Lists and objects put a comma after an entry and leave `close` to drop
 * the last one. A text is first tried as a date and otherwise escaped, with the marker texts
 * replaced by raw bytes on the way. `take` cuts off the spare room and hands the buffer over.
 */
#include "foundation/json/JsonWriter.h"

#include "foundation/dates/ServerDate.h"
#include "foundation/json/Record.h"
#include "runtime/core/Numbers.h"

#include <QDateTime>

#include <charconv>
#include <cmath>
#include <cstring>

namespace tavelin {

namespace {

/// Stand-ins for the halves of an escaped millisecond date text, whose backslashes no text can ask
/// for in any other way.
struct Marker {
    // `text` is what is searched for, and `written` goes out in its place without escaping.
    QStringView text;
    std::string_view written;
};
// Both markers must begin with this stem, since `writeQuoted` searches for the stem alone.
constexpr QStringView markerStem = u"myDateKTDDateMineMineKTDorvakMineDate";
// Begin marker, 1500 and end marker come out as `\/Date(1500)\/`, which a JSON parser reads as
// "/Date(1500)/", a form that `JsonReader::dateOf` accepts.
constexpr Marker markers[] = {{u"myDateKTDDateMineMineKTDorvakMineDateBegin(", R"(\/Date()"},
                              {u"myDateKTDDateMineMineKTDorvakMineDateEnd)", R"()\/)"}};

char* putEscape(char* out, char16_t unit) {
    *out++ = '\\';
    if (const size_t known = std::u16string_view(u"\"\\\b\f\n\r\t").find(unit);
        known != std::u16string_view::npos) {
        *out++ = R"("\bfnrt)"[known];
        return out;
    }
    *out++ = 'u';
    for (int shift = 12; shift >= 0; shift -= 4)
        *out++ = "0123456789abcdef"[(unit >> shift) & 15];
    return out;
}

} // namespace

void JsonWriter::write(int value) {
    // The length of "-2147483648"; `to_chars` adds no terminator.
    constexpr int longest = 11;
    char* const out = room(longest);
    used_ += std::to_chars(out, out + longest, value).ptr - out;
}

void JsonWriter::write(double value) {
    if (std::isfinite(value))
        append(numberToText(value).toStdString());
    else
        append("null");
}

void JsonWriter::write(const QString& text) {
    if (text.isNull())
        append("null");
    else if (const std::optional<Date> date = Date::fromString(text))
        write(date);
    else
        writeQuoted(text);
}

void JsonWriter::write(const PlainAscii& value) {
    if (value.text.isNull())
        return append("null");
    append("\"");
    append({value.text.constData(), size_t(value.text.size())});
    append("\"");
}

void JsonWriter::write(const std::optional<Date>& date) {
    date ? writeQuoted(ServerDate::dateToServerDate2(date)) : append("null");
}

void JsonWriter::write(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr: return append("null");
    case QMetaType::Bool: return write(value.toBool());
    case QMetaType::QString: return write(value.toString());
    case QMetaType::QDateTime: return write(Date(value.toDateTime().toMSecsSinceEpoch()));
    case QMetaType::QStringList:
    case QMetaType::QVariantList: return write(value.toList());
    case QMetaType::QVariantHash:
    case QMetaType::QVariantMap: return write(value.toMap());
    default: break;
    }
    bool isNumber = false;
    // Other types that convert to a double are written as numbers. The rest become NaN, which the
    // `double` overload writes as null.
    const double number = value.toDouble(&isNumber);
    write(isNumber ? number : NaN);
}

void JsonWriter::write(const QVariantMap& object) {
    append("{");
    for (auto entry = object.begin(); entry != object.end(); ++entry) {
        // Keys skip the date check that text values go through, so a key that looks like a date
        // stays as it is.
        writeQuoted(entry.key());
        append(":");
        write(entry.value());
        append(",");
    }
    close('}');
}

void JsonWriter::write(const Record& record) {
    append("{");
    for (const JsonField& field : record.fields()) {
        append("\"");
        // Copied without escaping, so a key in a record's table must not contain quotes,
        // backslashes or control characters.
        append(field.key);
        append("\":");
        field.write(*this, record);
        append(",");
    }
    close('}');
}

QByteArray JsonWriter::take() {
    // Leaves the writer empty, so a second call returns no bytes.
    buffer_.truncate(std::exchange(used_, 0));
    return std::exchange(buffer_, {});
}

char* JsonWriter::room(qsizetype count) {
    // The slack lets the few fields that follow a huge text in without copying it.
    constexpr qsizetype slack = 1024;
    // Growth may move the buffer, so a pointer from an earlier call is invalid afterwards. With
    // 1000 bytes used of 1035, a request for 100 gives max(2124, 2070) = 2124.
    if (used_ + count > buffer_.size())
        buffer_.resize(std::max(used_ + count + slack, buffer_.size() * 2));
    return buffer_.data() + used_;
}

void JsonWriter::append(std::string_view text) {
    // `text` must not point into `buffer_`, which `room` may move before the copy.
    std::memcpy(room(qsizetype(text.size())), text.data(), text.size());
    used_ += qsizetype(text.size());
}

void JsonWriter::close(char bracket) {
    // An empty list or object ends in its opening bracket, which stays, giving `[]` or `{}`.
    // Relies on that bracket having been written, so that `used_` is at least 1.
    if (buffer_.at(used_ - 1) == ',')
        --used_;
    append({&bracket, 1});
}

void JsonWriter::writeQuoted(QStringView text) {
    append("\"");
    // A marker is longer than the stem, so a remainder no longer than the stem cannot hold one.
    while (text.size() > markerStem.size()) {
        const qsizetype at = text.indexOf(markerStem);
        if (at < 0)
            break;
        const auto* marker = std::find_if(std::begin(markers), std::end(markers), [&](Marker m) {
            return text.sliced(at).startsWith(m.text);
        });
        const bool found = marker != std::end(markers);
        // When the stem belongs to neither marker, only its first character is passed on and the
        // search resumes one unit later, so a marker that starts inside the false match is still
        // found.
        writeEscaped(text.first(found ? at : at + 1));
        append(found ? marker->written : "");
        text = text.sliced(at + (found ? marker->text.size() : 1));
    }
    writeEscaped(text);
    append("\"");
}

void JsonWriter::writeEscaped(QStringView text) {
    char* const start = room(text.size() * 6);
    char* out = start;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < 0x20 || unit == u'"' || unit == u'\\' || QChar::isSurrogate(unit) ||
            unit == QChar::ByteOrderMark) {
            // UTF-8 cannot carry a lone surrogate, and its readers drop a leading byte-order mark.
            out = putEscape(out, unit);
        } else if (unit < 0x80) {
            *out++ = char(unit);
        } else if (unit < 0x800) {
            *out++ = char(0xC0 | unit >> 6);
            *out++ = char(0x80 | (unit & 0x3F));
        } else {
            *out++ = char(0xE0 | unit >> 12);
            *out++ = char(0x80 | (unit >> 6 & 0x3F));
            *out++ = char(0x80 | (unit & 0x3F));
        }
    }
    used_ += out - start;
}

} // namespace tavelin
