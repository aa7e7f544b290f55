#pragma once

#include "foundation/json/Record.h"

namespace tavelin {

/// A group of options.
struct FormItemSelectOptionGroupViewModel final : Record {
    int Id = 0;
    QString Title;

    Fields fields() const override {
        using R = FormItemSelectOptionGroupViewModel;
        static constexpr JsonField table[] = {
            field<&R::Id>("Id"),
            field<&R::Title>("Title"),
        };
        return table;
    }
};

} // namespace tavelin
