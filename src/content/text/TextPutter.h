#pragma once

#include "runtime/core/Ref.h"

#include <QString>

namespace tavelin {

class DisplayObjectContainer;
class TextField;

// In all of these, `arabic` shapes the text, and a `captureResolution` of 0 or less is the default.

struct OnButtonOptions {
    bool arabic = false;
    bool replaceWithBitmap = false;
    bool useCash = false;
    /// Writes ASCII digits as Persian digits.
    bool arabicNumber = false;
    double captureResolution = 0;
    /// Shortens a text that is too long before scaling it down.
    bool splitTheExtraText = false;
    /// Makes the field as wide as its text.
    bool dynamicWidth = false;
    /// Shaped, runs the line from left to right, as a number or a date reads.
    bool leftToRight = false;
};

struct OnTextAreaOptions {
    /// Without it, the text is also placed plainly, tags and all.
    bool arabic = false;
    bool replaceWithBitmap = false;
    bool useCash = false;
    double captureResolution = 0;
    /// Justifies.
    bool align = true;
    bool convertSerevHTML = false;
    int linksColor = -1;
    bool generateLinksForURLs = false;
    /// When not 0, the text is captured and centred in this height; the field must stand at y 0.
    double VerticalAlign_verticalHeight = 0;
    /// Cuts the text short at the lines that the field can show.
    bool splitIfToLong = false;
};

struct OnBigFieldOptions {
    bool arabic = false;
    bool captureBitmap = false;
    double captureResolution = 0;
};

struct OnStaticAreaOptions {
    bool arabic = false;
    bool replaceWithBitmap = false;
    bool useCash = false;
    double captureResolution = 0;
    bool justify = true;
};

/// Places text on the fields of the art. The field must sit in a container, which also takes the
/// pictures that replace it and should hold nothing else that shows: they are drawn from it.
class TextPutter {
public:
    /// The `lastInfo_` values describe the latest placement on any field.
    struct Settings {
        int lastInfo_numLines = 0;
        double lastInfo_textWidth = 0;
        double lastInfo_textHeidth = 0;
        /// Without trailing empty lines; set by `onTextArea` only.
        double lastInfo_realTextHeight = 0;
        double defaultResolution = 2;
    };
    static Settings& settings();
    static int lastInfo_numLines() { return settings().lastInfo_numLines; }
    static double lastInfo_textWidth() { return settings().lastInfo_textWidth; }
    static double lastInfo_textHeidth() { return settings().lastInfo_textHeidth; }
    static double lastInfo_realTextHeight() { return settings().lastInfo_realTextHeight; }

    /// One line, at the container's origin, scaled down when it is too long for the field.
    static void OnButton(TextField& textField, const QString& text,
                         const OnButtonOptions& options = {});
    /// Several lines; the field becomes as high as its text plus 20. Answers the text's width.
    static double onTextArea(TextField& textField, const QString& text,
                             const OnTextAreaOptions& options = {});
    /// Several lines, not justified; the field stays visible under its picture.
    static void OnBigField(TextField& textField, const QString& text,
                           const OnBigFieldOptions& options = {});
    /// Several lines; the field keeps its height.
    static void onStaticArea(TextField& textField, const QString& text,
                             const OnStaticAreaOptions& options = {});

    explicit TextPutter(DisplayObjectContainer& targ);

    Weak<DisplayObjectContainer> target;
    /// The first text field inside `target`.
    Weak<TextField> txt;
};

} // namespace tavelin
