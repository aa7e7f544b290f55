#include "survey/records/FormItemSelectOptionGenerationDataViewModel.h"

namespace tavelin {

void FormItemSelectOptionGenerationDataViewModel::updateFromOptionList(
    const RecordList<SelectOptionViewModel>& options) {
    if (!title_.isNull())
        return;
    for (const Ref<SelectOptionViewModel>& option : options) {
        if (option->Id == SelectOptionId) {
            title_ = option->Value;
            return;
        }
    }
}

Ref<FormItemSelectOptionGenerationDataViewModel>
FormItemSelectOptionGenerationDataViewModel::clone() const {
    auto copy = make<FormItemSelectOptionGenerationDataViewModel>();
    copy->SortOrder = SortOrder;
    copy->SelectOptionId = SelectOptionId;
    copy->GroupId = GroupId;
    copy->myQuestion = myQuestion;
    copy->DisabledFormItemIds = DisabledFormItemIds;
    copy->title_ = title_;
    return copy;
}

} // namespace tavelin
