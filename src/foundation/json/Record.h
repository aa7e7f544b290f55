#pragma once

#include "foundation/json/JsonReader.h"
#include "foundation/json/JsonWriter.h"
#include "runtime/core/TypeName.h"

#include <functional>
#include <span>
#include <string_view>

namespace tavelin {

/// One row of a record's table: a JSON key, and how to read and write what stands behind it.
struct JsonField {
    std::string_view key;
    void (*read)(JsonReader&, Record&);
    void (*write)(JsonWriter&, const Record&);
};

/// Something that `JSONParser` fills and writes. It lists its JSON fields once, beside its members:
///
///     struct City final : Record {
///         int Id = 0;
///         Ref<Province> Parent = make<Province>();
///
///         Fields fields() const override {
///             static constexpr JsonField table[] = {field<&City::Id>("Id"),
///                                                   field<&City::Parent>("Parent")};
///             return table;
///         }
///     };
///
/// A field is an `int`, `quint32`, `double`, `bool`, `QString` (null: no text),
/// `std::optional<Date>`, `Ref` to a record, `RecordList`, `std::vector` of plain values or
/// `QVariant` (any value). The mapper never creates a nested record: the field's initialiser must.
class Record : public Object {
public:
    using Fields = std::span<const JsonField>;

    virtual Fields fields() const = 0;

protected:
    template <auto member>
    static constexpr JsonField field(std::string_view key) {
        return {key,
                [](JsonReader& reader, Record& record) {
                    reader.read(static_cast<Owner<member>&>(record).*member);
                },
                &writeMember<member>};
    }

    /// An `int` or `quint32` id, or a list of `int` ids, read by `JsonReader::readId`.
    template <auto member>
    static constexpr JsonField idField(std::string_view key) {
        return {key,
                [](JsonReader& reader, Record& record) {
                    reader.readId(static_cast<Owner<member>&>(record).*member);
                },
                &writeMember<member>};
    }

    /// A field behind a getter and a setter.
    template <auto getter, auto setter>
    static constexpr JsonField accessor(std::string_view key) {
        return {key,
                [](JsonReader& reader, Record& record) {
                    auto& owner = static_cast<Owner<getter>&>(record);
                    auto value = (owner.*getter)();
                    reader.read(value);
                    (owner.*setter)(value);
                },
                &writeMember<getter>};
    }

    /// A member or getter that is written, and refuses every value that is read.
    template <auto member>
    static constexpr JsonField readOnly(std::string_view key) {
        using Value = std::invoke_result_t<decltype(member), const Owner<member>&>;
        return {key, [](JsonReader&, Record&) { JsonReader::refuse(typeName(typeid(Value))); },
                &writeMember<member>};
    }

private:
    template <class Member, class Class>
    static Class ownerOf(Member Class::*);
    template <auto member>
    using Owner = decltype(ownerOf(member));

    template <auto member>
    static void writeMember(JsonWriter& writer, const Record& record) {
        writer.write(std::invoke(member, static_cast<const Owner<member>&>(record)));
    }
};

} // namespace tavelin
