#pragma once

#include "foundation/json/Record.h"
#include "runtime/core/Numbers.h"

namespace tavelin {

/// A cell of a sampling table.
class SamplingTableValue final : public Record {
public:
    /// The column.
    int x = 0;
    /// The row.
    int y = 0;
    quint32 FillCount = 0;

    /// How many forms the cell requires, as text.
    QString Value() const { return value_; }
    void setValue(const QString& value);

    /// Raises a TextMessage when `Value` is no number; the two counts are then 0.
    bool isItFreeToSelect() const;
    quint32 totalRequiredForms() const { return toUint32(required_); }
    int leftForms() const;

    Fields fields() const override {
        using R = SamplingTableValue;
        static constexpr JsonField table[] = {
            field<&R::x>("x"),
            field<&R::y>("y"),
            accessor<&R::Value, &R::setValue>("Value"),
            field<&R::FillCount>("FillCount"),
        };
        return table;
    }

private:
    QString value_;
    double required_ = NaN;
};

} // namespace tavelin
