#pragma once

#include "runtime/core/Timer.h"
#include "runtime/text/EditorSettings.h"
#include "screens/questions/QuestionInputBase.h"

namespace tavelin {

class PopField;

/// A number or free-text question. Its editor opens by itself, and the answer follows every key. A
/// number question shows a text that is no number as wrong, and records no answer for it; a decimal
/// question (kind 7) also takes the Persian ways of writing the point.
/// Its art holds `anser_field_mc`.
class QuestionInputText final : public QuestionInputBase {
public:
    QuestionInputText();

protected:
    double createInputs(double currentY, const Ref<FormItemViewModel>& buttonsSubQuestoin,
                        int questionIndex) override;
    void unLoad() override;

private:
    bool asksForNumber() const;
    KeyboardKind keyboard() const;
    void openEditor();
    void textChanged();

    Ref<PopField> field_;
    QString text_;
    Timer keyboard_;
};

} // namespace tavelin
