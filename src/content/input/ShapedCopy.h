#pragma once

#include "runtime/text/TextField.h"

namespace tavelin {

/// Shows the text of an editable field between edits, in that field's look. A field of one line
/// that its text overflows shows as much as fits, with an ellipsis where the text goes on.
class ShapedCopy : public TextField {
public:
    /// `placeholder` shows, paler, while the field is empty. `leftToRight` runs the text from left
    /// to right, as a number or a date is written.
    ShapedCopy(TextField& field, bool shaping, QString placeholder, bool leftToRight = false);

    void redraw();
    /// Whether a password shows plainly, from the next redraw on.
    void setRevealed(bool revealed) { revealed_ = revealed; }

private:
    void show(const QString& text, bool shaped);
    bool overflows() const;
    /// The longest start of `text` that fits with the ellipsis, cut after a word where one fits.
    void showCut(const QString& text, bool shaped);

    Weak<TextField> field_;
    bool shaping_;
    QString placeholder_;
    bool leftToRight_;
    bool revealed_ = false;
};

} // namespace tavelin
