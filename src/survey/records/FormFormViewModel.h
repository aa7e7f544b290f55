#pragma once

#include "foundation/json/Record.h"
#include "survey/records/FormGenerationDataViewModel.h"
#include "survey/records/FormViewModel.h"
#include "survey/records/ProjectViewModel.h"

namespace tavelin {

/// One questionnaire as the server delivers it.
struct FormFormViewModel final : Record {
    Ref<FormViewModel> Form = make<FormViewModel>();
    Ref<ProjectViewModel> Project = make<ProjectViewModel>();
    Ref<FormGenerationDataViewModel> Items = make<FormGenerationDataViewModel>();
    RecordList<FormFormViewModel> FeedbackForms;

    quint32 totalQuestions() const { return quint32(Items->Items.size()); }

    Fields fields() const override {
        using R = FormFormViewModel;
        static constexpr JsonField table[] = {
            field<&R::Form>("Form"),
            field<&R::Project>("Project"),
            field<&R::Items>("Items"),
            field<&R::FeedbackForms>("FeedbackForms"),
        };
        return table;
    }
};

} // namespace tavelin
