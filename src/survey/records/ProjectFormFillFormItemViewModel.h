#pragma once

#include "foundation/json/Record.h"

namespace tavelin {

/// One answer.
class ProjectFormFillFormItemViewModel final : public Record {
public:
    bool isItNecessary = true;
    /// The question or sub-question.
    int FormItemId = 0;
    int FormItemSelectOptionGroupId = 0;
    /// The chosen option, 0 for none.
    int SelectOptionId = 0;
    QString Value = QStringLiteral("");
    QString Description = QStringLiteral("");

    bool isAnswered() const {
        return !Value.isEmpty() || !Description.isEmpty() || SelectOptionId != 0 || !isItNecessary;
    }
    void answerIsNecesary(bool isIt) { isItNecessary = isIt; }

    /// The questions that this answer switches off; not part of the JSON.
    void setDisabledFormItemIds(std::vector<int> ids) { disabledIds_ = std::move(ids); }
    bool isDisabledByMe(int formItemId) const {
        return std::find(disabledIds_.begin(), disabledIds_.end(), formItemId) !=
               disabledIds_.end();
    }

    Fields fields() const override {
        using R = ProjectFormFillFormItemViewModel;
        static constexpr JsonField table[] = {
            field<&R::isItNecessary>("isItNecessary"),
            field<&R::FormItemId>("FormItemId"),
            field<&R::FormItemSelectOptionGroupId>("FormItemSelectOptionGroupId"),
            field<&R::SelectOptionId>("SelectOptionId"),
            field<&R::Value>("Value"),
            field<&R::Description>("Description"),
        };
        return table;
    }

private:
    std::vector<int> disabledIds_;
};

} // namespace tavelin
