#pragma once

#include "foundation/json/Record.h"
#include "survey/records/FormItemGenerationDataViewModel.h"
#include "survey/records/FormItemSelectOptionGroupViewModel.h"
#include "survey/records/FormItemViewModel.h"
#include "survey/records/SelectOptionViewModel.h"

namespace tavelin {

/// The content of a questionnaire.
struct FormGenerationDataViewModel final : Record {
    /// The questions.
    RecordList<FormItemGenerationDataViewModel> Items;
    /// The option texts of the whole form.
    RecordList<SelectOptionViewModel> SelectOptions;
    RecordList<FormItemSelectOptionGroupViewModel> SelectOptionGroups;
    /// The sub-questions, each pointing to its question through `ParentId`.
    RecordList<FormItemViewModel> ItemChildren;

    Fields fields() const override {
        using R = FormGenerationDataViewModel;
        static constexpr JsonField table[] = {
            field<&R::Items>("Items"),
            field<&R::SelectOptions>("SelectOptions"),
            field<&R::SelectOptionGroups>("SelectOptionGroups"),
            field<&R::ItemChildren>("ItemChildren"),
        };
        return table;
    }
};

} // namespace tavelin
