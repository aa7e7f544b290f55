#pragma once

#include "screens/questions/QuestionInputBase.h"

namespace tavelin {

class PopFieldDate;

/// A date question, answered while its three parts form a date. Three full parts that form none
/// show as wrong. Its art holds `date_container_mc` with `anser_field_mc` in it.
class QuestionInputDate final : public QuestionInputBase {
public:
    QuestionInputDate();

    QString refusal() const override;

protected:
    double createInputs(double currentY, const Ref<FormItemViewModel>& buttonsSubQuestoin,
                        int questionIndex) override;

private:
    void dateChanged();

    Ref<Sprite> container_;
    Ref<PopFieldDate> field_;
};

} // namespace tavelin
