#pragma once

#include "foundation/json/Record.h"
#include "survey/records/SelectOptionViewModel.h"

namespace tavelin {

/// One answer option of a question.
class FormItemSelectOptionGenerationDataViewModel final : public Record {
public:
    int SortOrder = 0;
    /// The id of the option's text in the form's `SelectOptions`, or -1 for the free-text choice.
    int SelectOptionId = 0;
    int GroupId = 0;
    /// Set on the device: the sub-question it was chosen for, or -1 for the question itself.
    int myQuestion = -1;
    /// The answer code that a tooth shows.
    QString ResultValue;
    /// The questions that choosing this option switches off.
    std::vector<int> DisabledFormItemIds;

    /// The title is not part of the JSON.
    const QString& getTitle() const { return title_; }
    void setTitle(const QString& title) { title_ = title; }
    /// Takes its title from the form's option texts, unless it has one.
    void updateFromOptionList(const RecordList<SelectOptionViewModel>& options);
    const QString& getTitleCode() const { return ResultValue; }
    /// With the title, but without `ResultValue`.
    Ref<FormItemSelectOptionGenerationDataViewModel> clone() const;

    Fields fields() const override {
        using R = FormItemSelectOptionGenerationDataViewModel;
        static constexpr JsonField table[] = {
            field<&R::SortOrder>("SortOrder"),
            idField<&R::SelectOptionId>("SelectOptionId"),
            field<&R::GroupId>("GroupId"),
            field<&R::myQuestion>("myQuestion"),
            field<&R::ResultValue>("ResultValue"),
            idField<&R::DisabledFormItemIds>("DisabledFormItemIds"),
        };
        return table;
    }

private:
    QString title_;
};

} // namespace tavelin
