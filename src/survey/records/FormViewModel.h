#pragma once

#include "foundation/json/Record.h"

namespace tavelin {

/// The heading of a questionnaire.
struct FormViewModel final : Record {
    int Id = 0;
    QString Title;
    QString Description;
    std::optional<Date> SubmissionDateTime;
    /// Minutes allowed for answering, 0 or less for no limit.
    int AnswerTimeLimit = 0;
    int FormTypeCode = 0;

    Fields fields() const override {
        using R = FormViewModel;
        static constexpr JsonField table[] = {
            idField<&R::Id>("Id"),
            field<&R::Title>("Title"),
            field<&R::Description>("Description"),
            field<&R::SubmissionDateTime>("SubmissionDateTime"),
            field<&R::AnswerTimeLimit>("AnswerTimeLimit"),
            field<&R::FormTypeCode>("FormTypeCode"),
        };
        return table;
    }
};

} // namespace tavelin
