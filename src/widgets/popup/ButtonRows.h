#pragma once

#include "widgets/popup/PopButton.h"

namespace tavelin {

/// Stacks buttons, which are drawn around their centre, along x 0. Single-line buttons that follow
/// each other share a row as long as they fit, spread from its left edge to its right.
class ButtonRows {
public:
    ButtonRows(double width, double top, double gap) : width_(width), bottom_(top), gap_(gap) {}

    /// `data` is null for a button that was given as a text.
    void add(const Ref<PopButton>& button, const PopButtonData* data);
    /// Ends the row and leaves that much room.
    void skip(double room);
    /// Where the next row begins.
    double bottom() const { return bottom_; }

private:
    double width_;
    double bottom_;
    double gap_;
    std::vector<Ref<PopButton>> row_;
    int lastFrame_ = 0;
};

} // namespace tavelin
