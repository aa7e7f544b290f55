#pragma once

#include "screens/questions/QuestionBase.h"

#include <optional>

namespace tavelin {

class GozineEvent;
class GozineItem;
class ScrollKV;

/// A choice question: a scrolling grid of option buttons, with a full set for each sub-question.
/// Its art may hold the mark `more_mc`, which shows while more options follow below.
class QuestionButtonLists final : public QuestionBase {
public:
    QuestionButtonLists();

protected:
    double createInputs(double currentY, const Ref<FormItemViewModel>& buttonsSubQuestoin,
                        int questionIndex) override;

private:
    double addHeading(double y, const FormItemViewModel& subQuestion, int index);
    double addButtons(double y, const Ref<FormItemViewModel>& subQuestion);
    /// Every other kind is handled as multiple choice.
    bool isSingleChoice() const;
    void showEarlierChoice(GozineItem& button) const;
    void placeMoreMark();
    /// Scrolls the options up by a row, as far as the last.
    void showNextRow();
    void optionTapped(GozineEvent& event);
    void askForText(const Ref<GozineItem>& button);
    /// A text of blanks alone takes the choice back.
    void takeText(GozineItem& button, const QString& text);
    void takeBack(GozineItem& button);
    /// The free-text option's title from the form, in place of a text taken before.
    void showOwnTitle(GozineItem& button);

    Ref<Sprite> container_;
    Ref<DisplayObject> more_;
    Ref<ScrollKV> scroller_;
    std::optional<RecordList<Answer>> earlierAnswers_;
    std::vector<Ref<GozineItem>> buttons_;
    /// From one row of options to the next.
    double rowStep_ = 0;
};

} // namespace tavelin
