#pragma once

#include "foundation/json/Record.h"
#include "survey/records/FormGenerationDataViewModel.h"
#include "survey/records/FormViewModel.h"
#include "survey/records/ProjectViewModel.h"

#include <QJsonObject>

namespace tavelin {

/// One questionnaire as the server delivers it.
struct FormFormViewModel final : Record {
    Ref<FormViewModel> Form = make<FormViewModel>();
    Ref<ProjectViewModel> Project = make<ProjectViewModel>();
    Ref<FormGenerationDataViewModel> Items = make<FormGenerationDataViewModel>();
    RecordList<FormFormViewModel> FeedbackForms;

    /// Whether a questionnaire of the server's holds its `Form` with an id and a list of questions.
    static bool fitsModel(const QJsonObject& form) {
        return form.value(u"Form").isObject() &&
               JsonReader::holdsId<int>(form[u"Form"].toObject().value(u"Id")) &&
               form.value(u"Items").toObject().value(u"Items").isArray();
    }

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
