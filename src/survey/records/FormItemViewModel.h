#pragma once

#include "foundation/json/Record.h"

namespace tavelin {

/// The text and the settings of a question or a sub-question.
struct FormItemViewModel final : Record {
    int Id = 0;
    int ParentId = 0;
    QString Title;
    QString TitleLeft;
    /// Help that is shown on request.
    QString Description;
    std::optional<Date> SubmissionDateTime;
    int TypeCode = 0;
    /// A free-text choice for other answers is offered.
    bool IsNewListItemAllowed = false;
    bool IsVoiceRecordingEnabled = false;
    bool IsImageAttachmentEnabled = false;
    /// The kind of question.
    int FormItemType = 0;
    int SortOrder = 0;

    Fields fields() const override {
        using R = FormItemViewModel;
        static constexpr JsonField table[] = {
            idField<&R::Id>("Id"),
            idField<&R::ParentId>("ParentId"),
            field<&R::Title>("Title"),
            field<&R::TitleLeft>("TitleLeft"),
            field<&R::Description>("Description"),
            field<&R::SubmissionDateTime>("SubmissionDateTime"),
            field<&R::TypeCode>("TypeCode"),
            field<&R::IsNewListItemAllowed>("IsNewListItemAllowed"),
            field<&R::IsVoiceRecordingEnabled>("IsVoiceRecordingEnabled"),
            field<&R::IsImageAttachmentEnabled>("IsImageAttachmentEnabled"),
            field<&R::FormItemType>("FormItemType"),
            field<&R::SortOrder>("SortOrder"),
        };
        return table;
    }
};

} // namespace tavelin
