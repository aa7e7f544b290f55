#pragma once

#include "foundation/json/Record.h"

namespace tavelin {

/// A row or a column of a sampling table.
struct AxisViewModel final : Record {
    QString Title;
    int Min = 0;
    int Max = 0;
    QString Text;
    QVariant Value;

    /// `Text`, else `Title`, else the range "18-25" when it has both ends, else "".
    QString tableTitle() const;

    Fields fields() const override {
        using R = AxisViewModel;
        static constexpr JsonField table[] = {
            field<&R::Title>("Title"), field<&R::Min>("Min"),     field<&R::Max>("Max"),
            field<&R::Text>("Text"),   field<&R::Value>("Value"),
        };
        return table;
    }
};

} // namespace tavelin
