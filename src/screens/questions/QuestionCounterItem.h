#pragma once

#include "runtime/display/MovieClip.h"

namespace tavelin {

/// A numbered chip; a tap sends QUESTION_WANT_TO_CHANGE. Its art holds a text field and `back_mc`,
/// whose frames are: not answered, current, answered. A frame that covers the number holds a field
/// of its own for it.
class QuestionCounterItem final : public MovieClip {
public:
    explicit QuestionCounterItem(quint32 index = 0, QString name = {});

    void select() { showLook(2); }
    void deselect() { showLook(isAnswered_ ? 3 : 1); }
    /// The look follows at the next `deselect`.
    void answered() { isAnswered_ = true; }
    void notAnswered() { isAnswered_ = false; }

    const quint32 ID;

private:
    void showLook(int frame);

    Ref<MovieClip> back_;
    QString number_;
    bool isAnswered_ = false;
};

} // namespace tavelin
