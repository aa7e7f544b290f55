#pragma once

#include "runtime/display/MovieClip.h"

namespace tavelin {

class TextField;

struct TitleOptions {
    bool arabicText = true;
    /// Shortens a text that is too long before scaling it down.
    bool splitIfToLong = false;
    /// Of the capture; 0 for the default.
    unsigned resolution = 0;
    bool replaceWithBitmap = true;
    /// Makes the field as wide as its text.
    bool dynamicWidth = false;
};

/// How the characters before a number's point are grouped.
struct DigitGrouping {
    /// The size of a group; 0 for no grouping.
    unsigned splitRange_p = 0;
    QString car_p = ",";
    /// The end at which the groups start: TitleText::RIGHT or LEFT. Any other groups nothing.
    QString direction_p = "RIGHT";
    bool reverse_p = false;
};

/// One line of text, scaled down when it is too long. The clip holds a text field, named `text_txt`
/// if it holds several, and nothing else that shows.
class TitleText : public MovieClip {
public:
    static constexpr QLatin1String LEFT{"LEFT"};
    static constexpr QLatin1String RIGHT{"RIGHT"};

    TitleText();

    void setUp(const QString& title, const TitleOptions& options = {});
    /// Shows a number in groups. A later change of size brings back the text of the last `setUp`.
    void setUp2(const QString& title, const DigitGrouping& grouping = {},
                TitleOptions options = {});
    void setUpMultiline(const QString& content, bool arabicText = true, unsigned resolution = 0);

    /// The text of the last `setUp`, as it was given.
    const QString& title() const { return title_; }
    /// What the field holds: shaped, when shaping is on.
    const QString& text() const;
    void setText(const QString& text) { setUp(text); }
    /// A text that is already captured keeps its colour until it is placed again.
    void color(quint32 colorNum);

    /// These resize the field, not the text.
    void setWidth(double width) override;
    void setHeight(double height) override;

protected:
    Ref<TextField> myText;

private:
    void place(const QString& text, const TitleOptions& options);

    QString title_;
    TitleOptions options_;
};

} // namespace tavelin
