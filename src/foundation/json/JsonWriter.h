#pragma once

#include "runtime/core/Date.h"
#include "runtime/core/Ref.h"

#include <QByteArray>
#include <QVariant>

#include <vector>

namespace tavelin {

class Record;

/// Text that is known to be ASCII with nothing in it to escape, such as Base64. It is written as
/// it lies, which keeps a large one from being held a second time at twice the size.
struct PlainAscii {
    QByteArray text;
};

/// Writes values as compact JSON in UTF-8. What is absent or not a finite number is null; dates,
/// and standard date texts, become server date texts. Used through `JSONParser`.
class JsonWriter {
public:
    void write(int value);
    void write(quint32 value) { write(double(value)); }
    void write(double value);
    void write(bool value) { append(value ? "true" : "false"); }
    void write(const char* text) = delete;
    void write(const QString& text);
    void write(const PlainAscii& value);
    void write(const std::optional<Date>& date);
    void write(Date date) { write(std::optional(date)); }
    void write(const QVariant& value);
    void write(const QVariantMap& object);
    void write(const Record& record);

    template <class T>
    void write(const Ref<T>& record) {
        record ? write(*record) : append("null");
    }
    template <class T>
    void write(const std::vector<T>& list) {
        writeList(list);
    }
    void write(const QVariantList& list) { writeList(list); }

    /// Everything written; call it once.
    QByteArray take();

private:
    template <class List>
    void writeList(const List& list) {
        append("[");
        for (const auto& entry : list) {
            write(entry);
            append(",");
        }
        close(']');
    }

    /// Where at least `count` more bytes can be written; `used_` must then be moved past them.
    char* room(qsizetype count);
    void append(std::string_view text);
    /// Ends a list or an object, in place of the comma after its last entry.
    void close(char bracket);
    void writeQuoted(QStringView text);
    void writeEscaped(QStringView text);

    QByteArray buffer_;
    qsizetype used_ = 0;
};

} // namespace tavelin
