#pragma once

#include "runtime/text/TextField.h"

namespace tavelin {

/// Shows the text of an editable field between edits, in that field's look.
class ShapedCopy : public TextField {
public:
    /// `placeholder` shows, paler, while the field is empty.
    ShapedCopy(TextField& field, bool shaping, QString placeholder);

    void redraw();
    /// Whether a password shows plainly, from the next redraw on.
    void setRevealed(bool revealed) { revealed_ = revealed; }

private:
    Weak<TextField> field_;
    bool shaping_;
    QString placeholder_;
    bool revealed_ = false;
};

} // namespace tavelin
