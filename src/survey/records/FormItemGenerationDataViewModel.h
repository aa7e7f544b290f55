#pragma once

#include "foundation/json/Record.h"
#include "survey/records/BinaryDataLiteViewModel.h"
#include "survey/records/FormItemSelectOptionGenerationDataViewModel.h"
#include "survey/records/FormItemViewModel.h"

namespace tavelin {

/// One question with its options and the files shown with it.
struct FormItemGenerationDataViewModel final : Record {
    bool IsRequired = false;
    int SortOrder = 0;
    Ref<FormItemViewModel> Item = make<FormItemViewModel>();
    RecordList<FormItemSelectOptionGenerationDataViewModel> SelectOptions;
    RecordList<BinaryDataLiteViewModel> Files;

    Fields fields() const override {
        using R = FormItemGenerationDataViewModel;
        static constexpr JsonField table[] = {
            field<&R::IsRequired>("IsRequired"),
            field<&R::SortOrder>("SortOrder"),
            field<&R::Item>("Item"),
            field<&R::SelectOptions>("SelectOptions"),
            field<&R::Files>("Files"),
        };
        return table;
    }
};

} // namespace tavelin
