#pragma once

#include "runtime/core/Date.h"
#include "runtime/core/Ref.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QVariant>

#include <functional>
#include <vector>

namespace tavelin {

class Record;

/// A typed list. The mapper never leaves an empty reference in one.
template <class T>
using RecordList = std::vector<Ref<T>>;

class JsonReader;

/// A place of any type that JSON can be read into; borrowed, so it must outlive the target.
class JsonTarget {
public:
    template <class T>
    JsonTarget(T& place) requires(!std::is_same_v<std::remove_const_t<T>, JsonTarget>);

private:
    friend class JsonReader;

    void* place_;
    void (*read_)(JsonReader&, void*);
};

/// Puts one parsed value into a field, by the field's type and by what it holds. A value that does
/// not fit costs a debug line and leaves the field as it was. Used through `JSONParser`.
class JsonReader {
public:
    JsonReader(QJsonValue value, std::string_view key) : value_(std::move(value)), key_(key) {}

    /// Numbers are cut toward zero and wrapped to 32 bits, texts read as numbers; else 0.
    void read(int& field);
    void read(quint32& field);
    /// An id: only a whole number that the field holds as it is, else 0 with a warning, so that
    /// no id stands for another.
    void readId(int& field);
    void readId(quint32& field);
    /// Each entry as an `int` id; like any plain list, it is not emptied first.
    void readId(std::vector<int>& field);
    /// Whether `readId` would read a value other than 0 into an `Id` (`int` or `quint32`), without
    /// a word in the log.
    template <class Id>
    static bool holdsId(const QJsonValue& value);
    void read(double& field);
    /// False for null, 0 and the empty text only.
    void read(bool& field);
    /// A date becomes its standard text and any other value its JSON text. So does null, unless
    /// the field is null as well.
    void read(QString& field);
    void read(Date& field);
    void read(std::optional<Date>& field);
    /// Takes any value while it is unset, null, a number or a truth value; once it holds a text, a
    /// date, a list or a keyed object it is filled as such a field is. Dates are `QDateTime`.
    void read(QVariant& field);
    /// Only the keys that it holds already.
    void read(QVariantMap& field);
    void read(Record& record);
    void read(const JsonTarget& target) { target.read_(*this, target.place_); }

    template <class T>
    void read(Ref<T>& field) {
        if (!field)
            refuseUnlessNull();
        else if (dropsHeldValue())
            field = nullptr;
        else
            read(*field);
    }

    template <class T>
    void read(RecordList<T>& field) {
        field.clear();
        const QJsonArray entries = array("Vector");
        field.reserve(entries.size());
        for (const QJsonValue entry : entries)
            JsonReader(entry, key_).read(*field.emplace_back(make<T>()));
    }

    /// A plain list is not emptied first: entries beyond the array's length stay.
    template <class T>
    void read(std::vector<T>& field) {
        const QJsonArray entries = array("Array");
        field.resize(std::max(field.size(), size_t(entries.size())));
        for (qsizetype i = 0; i < entries.size(); ++i)
            JsonReader(entries[i], key_).read(field[i] = T());
    }

    /// The value as it stands, its date texts turned into dates.
    QVariant toVariant() const;
    const QJsonValue& value() const { return value_; }
    /// The date that a text wholly and properly denotes, as "/Date(ms)/" or as a server date text.
    static std::optional<Date> dateOf(QStringView text);
    static void refuse(const QString& heldType);

private:
    double number() const;
    std::optional<Date> date() const;
    QString text() const;
    QJsonArray array(const char* listKind) const;
    bool dropsHeldValue() const;
    void refuseUnlessNull() const;

    QJsonValue value_;
    std::string_view key_;
};

template <class T>
JsonTarget::JsonTarget(T& place) requires(!std::is_same_v<std::remove_const_t<T>, JsonTarget>)
    : place_(&place),
      read_([](JsonReader& reader, void* erased) { reader.read(*static_cast<T*>(erased)); }) {}

} // namespace tavelin
