#pragma once

#include "foundation/json/Record.h"
#include "survey/records/LocationCodeViewModel.h"
#include "survey/records/ProjectFormFillFormItemViewModel.h"
#include "survey/records/ProjectFormFillViewModel.h"

namespace tavelin {

/// One filled form, as it is archived and uploaded.
struct ProjectFormFillFormViewModel final : Record {
    Ref<ProjectFormFillViewModel> FormFill = make<ProjectFormFillViewModel>();
    /// Absent until a location is chosen.
    Ref<LocationCodeViewModel> Location = make<LocationCodeViewModel>();
    /// The answers.
    RecordList<ProjectFormFillFormItemViewModel> Items;

    Fields fields() const override {
        using R = ProjectFormFillFormViewModel;
        static constexpr JsonField table[] = {
            field<&R::FormFill>("FormFill"),
            field<&R::Location>("Location"),
            field<&R::Items>("Items"),
        };
        return table;
    }
};

} // namespace tavelin
