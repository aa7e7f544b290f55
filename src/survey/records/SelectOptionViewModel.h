/*
 * Carries an option's id and text to and from JSON through a static table that pairs each member
 * with its key.
 */
#pragma once

#include "foundation/json/Record.h"

namespace tavelin {

/// The text of an option.
struct SelectOptionViewModel final : Record {
    int Id = 0;
    QString Value;

    Fields fields() const override {
        using R = SelectOptionViewModel;
        static constexpr JsonField table[] = {
            idField<&R::Id>("Id"),
            field<&R::Value>("Value"),
        };
        return table;
    }
};

} // namespace tavelin
