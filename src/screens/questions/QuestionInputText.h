#pragma once

#include "runtime/core/Timer.h"
#include "runtime/text/EditorSettings.h"
#include "screens/questions/QuestionInputBase.h"

namespace tavelin {

class PopField;

/// A number or free-text question. Its editor opens by itself, and the answer follows every key. A
/// number question records a number in its plain form (TypedNumber), and shows it so once the
/// editor closes; a text that is no number shows as wrong and records no answer. A decimal question
/// (kind 7) also reads a slash between digits as the point. Its art holds `anser_field_mc`.
class QuestionInputText final : public QuestionInputBase {
public:
    QuestionInputText();

    QString refusal() const override;

protected:
    double createInputs(double currentY, const Ref<FormItemViewModel>& buttonsSubQuestoin,
                        int questionIndex) override;
    void unLoad() override;

private:
    bool asksForNumber() const;
    KeyboardKind keyboard() const;
    void openEditor();
    /// What is recorded for `text`; none when it cannot be.
    std::optional<QString> answerFor(const QString& text) const;
    void textChanged();
    void editorClosed();

    Ref<PopField> field_;
    QString text_;
    bool isRefused_ = false;
    Timer keyboard_;
};

} // namespace tavelin
