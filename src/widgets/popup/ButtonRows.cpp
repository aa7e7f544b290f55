/*
 * Places each button as it comes, under the last one or in its row; joining a row moves the
 * buttons already there.
 */
#include "widgets/popup/ButtonRows.h"

namespace tavelin {

void ButtonRows::add(const Ref<PopButton>& button, const PopButtonData* data) {
    const bool singleLine = data && data->singleLine;
    // At a width of 600, two buttons of 200 share a row, but a third would make exactly 600 and
    // starts a new one.
    const bool joins = singleLine && !row_.empty() &&
                       (data->ignoreButtonFrameOnLining || data->buttonFrame == lastFrame_) &&
                       double(row_.size() + 1) * button->width() < width_;
    if (!joins)
        row_.clear();
    if (singleLine) {
        row_.push_back(button);
        lastFrame_ = data->buttonFrame;
    }

    if (joins) {
        const double span = width_ - button->width();
        // A joined row has at least two buttons, so the divisor is not 0. Two of 200 in a width of
        // 600 land at -200 and 200.
        for (std::size_t i = 0; i < row_.size(); ++i)
            row_[i]->setPosition(
                {span * double(i) / double(row_.size() - 1) - span / 2, row_.front()->y()});
    } else {
        button->setPosition({0, bottom_ + button->height() / 2});
    }
    bottom_ = button->y() + button->height() / 2 + gap_;
}

void ButtonRows::skip(double room) {
    row_.clear();
    bottom_ += room;
}

} // namespace tavelin
