#pragma once

#include "screens/questions/QuestionBase.h"

#include <optional>

namespace tavelin {

class DentalItem;
class ScrollKV;

/// A dental chart: a row with a tooth for each sub-question, whose option is chosen in a dialog.
/// More teeth than fit side by side scroll. Its art may hold `center_mc`.
class QuestionDentalList final : public QuestionBase {
public:
    QuestionDentalList();

    /// A chart holds the teeth with findings, so one charted tooth ticks it.
    bool showsAnswered() const override;

protected:
    double createInputs(double currentY, const Ref<FormItemViewModel>& buttonsSubQuestoin,
                        int questionIndex) override;

private:
    /// Empty when the question has none with that id.
    Ref<Option> optionWithId(int selectOptionId) const;
    void spreadTeeth();
    void offerOptions(const Ref<DentalItem>& tooth);
    void choose(DentalItem& tooth, const Ref<Option>& option);

    Ref<Sprite> row_;
    Ref<DisplayObject> centre_;
    Ref<ScrollKV> scroller_;
    std::optional<RecordList<Answer>> earlierAnswers_;
    std::vector<Ref<DentalItem>> teeth_;
};

} // namespace tavelin
