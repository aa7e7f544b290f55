#pragma once

#include "foundation/json/Record.h"
#include "survey/records/LocationCodeViewModel.h"
#include "survey/records/TodoLocationCodeViewModel.h"

namespace tavelin {

/// One of the locations that a todo's forms choose from.
struct TodoLocationCodeFormViewModel final : Record {
    // Both parts start as default records, not null, so they can be reached before anything is
    // read.
    Ref<TodoLocationCodeViewModel> TodoLocationCode = make<TodoLocationCodeViewModel>();
    Ref<LocationCodeViewModel> LocationCode = make<LocationCodeViewModel>();

    Fields fields() const override {
        using R = TodoLocationCodeFormViewModel;
        static constexpr JsonField table[] = {
            field<&R::TodoLocationCode>("TodoLocationCode"),
            field<&R::LocationCode>("LocationCode"),
        };
        return table;
    }
};

} // namespace tavelin
