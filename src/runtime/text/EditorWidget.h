#pragma once

#include "runtime/text/EditorSettings.h"

#include <functional>

class QWidget;

namespace tavelin {

/// One face for Qt's one-line and multi-line editors: frameless, transparent, and with the text on
/// the baselines that a text field of the same box gives it. Line breaks are CR.
class EditorWidget {
public:
    /// The widget starts hidden and belongs to `parent`.
    static EditorWidget& create(QWidget& parent, const EditorSettings& settings);

    virtual QWidget& widget() = 0;
    virtual QString content() const = 0;
    virtual int caret() const = 0;
    virtual void setContent(const QString& text, int caret) = 0;
    /// `scale` is the number of pixels to a unit of the font size.
    virtual void setScale(double scale) = 0;

    /// Called when the content changes, by whatever cause.
    std::function<void()> changed = [] {};

protected:
    ~EditorWidget() = default;
};

} // namespace tavelin
