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
    /// A count that the server gives as negative or absurd is kept as 0, and the cell counts as
    /// full.
    quint32 FillCount = 0;
    /// Beyond this a count is absurd; it keeps the sums of a table far from wrapping.
    static constexpr double mostForms = 1'000'000;

    /// How many forms the cell requires, as text.
    QString Value() const { return value_; }
    void setValue(const QString& value);

    /// Raises a TextMessage when `Value` is no number; the two counts are then 0. False for a cell
    /// with an absurd count.
    bool isItFreeToSelect() const;
    quint32 totalRequiredForms() const { return isAbsurd() ? 0 : toUint32(required_); }
    int leftForms() const;
    /// "filled/required", "0/0" for a cell with an absurd count.
    QString countText() const;

    Fields fields() const override {
        using R = SamplingTableValue;
        static constexpr JsonField table[] = {
            field<&R::x>("x"),
            field<&R::y>("y"),
            accessor<&R::Value, &R::setValue>("Value"),
            {"FillCount", &readFillCount,
             [](JsonWriter& writer, const Record& record) {
                 const auto& cell = static_cast<const R&>(record);
                 // So that a copy is as absurd.
                 cell.absurdFillCount_ ? writer.write(-1) : writer.write(cell.FillCount);
             }},
        };
        return table;
    }

private:
    static void readFillCount(JsonReader& reader, Record& record);
    static bool isCount(double value) { return value >= 0 && value <= mostForms; }
    bool isAbsurd() const {
        return absurdFillCount_ || (!qIsNaN(required_) && !isCount(required_));
    }

    QString value_;
    double required_ = NaN;
    bool absurdFillCount_ = false;
};

} // namespace tavelin
