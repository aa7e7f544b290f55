#pragma once

#include "foundation/json/Record.h"

namespace tavelin {

/// Ties a location code to a todo.
struct TodoLocationCodeViewModel final : Record {
    int TodoId = 0;
    /// The label of the location's row.
    QString LocationCodeId;
    int TodoLocationTypeCode = 0;
    int TodoLocationType = 0;

    Fields fields() const override {
        using R = TodoLocationCodeViewModel;
        static constexpr JsonField table[] = {
            field<&R::TodoId>("TodoId"),
            field<&R::LocationCodeId>("LocationCodeId"),
            field<&R::TodoLocationTypeCode>("TodoLocationTypeCode"),
            field<&R::TodoLocationType>("TodoLocationType"),
        };
        return table;
    }
};

} // namespace tavelin
