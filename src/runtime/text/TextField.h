#pragma once

#include "runtime/display/InteractiveObject.h"
#include "runtime/text/LinePicture.h"

namespace tavelin {

class MouseEvent;

/// A box of text, drawn one glyph for each code point from left to right: Persian must come already
/// shaped. It shows the lines that fit whole, and always the first. A click on a link opens it. The
/// field is not edited itself; a NativeEditor goes over it. Ranges exclude their end.
class TextField : public InteractiveObject {
public:
    static constexpr QSizeF standardBox{100, 100};

    TextField();

    /// Never null. Line breaks stay as they were given; those that markup makes are CR.
    const QString& text() const { return text_.text(); }
    /// In the default format.
    void setText(const QString& text) { setRichText({text, format_}); }
    /// Records only where the text differs from the default format.
    QString htmlText() const { return text_.toHtml(format_); }
    void setHtmlText(const QString& html) { setRichText(RichText::fromHtml(html, format_)); }
    const RichText& richText() const { return text_; }
    void setRichText(RichText text);

    /// For text that is set later; every member is set.
    const TextFormat& defaultTextFormat() const { return format_; }
    void setDefaultTextFormat(const TextFormat& changes);
    /// What all of the present text has in common; the default format when there is none.
    TextFormat textFormat() const;
    void setTextFormat(const TextFormat& changes) { setTextFormat(changes, 0, text_.size()); }
    void setTextFormat(const TextFormat& changes, qsizetype begin, qsizetype end);
    quint32 textColor() const { return *format_.color; }
    /// For the present text and for later ones.
    void setTextColor(quint32 color);

    /// In the field's own units. Setting the width or the height resizes the box, not the text.
    QSizeF boxSize() const { return box_; }
    void setWidth(double width) override;
    void setHeight(double height) override;
    /// Makes the box as high as the text and, without word wrap, as wide, around the same centre.
    void fitToText();

    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on) { change(wordWrap_, on); }
    bool displayAsPassword() const { return password_; }
    void setDisplayAsPassword(bool on) { change(password_, on); }
    /// Empty for none.
    std::optional<quint32> backgroundColor() const { return background_; }
    void setBackgroundColor(std::optional<quint32> color) { change(background_, color); }
    std::optional<quint32> borderColor() const { return border_; }
    void setBorderColor(std::optional<quint32> color) { change(border_, color); }
    /// On at first. When off the field looks the same, but gives no character boxes.
    bool embedFonts() const { return embedFonts_; }
    void setEmbedFonts(bool on) { embedFonts_ = on; }
    void setMouseWheelEnabled(bool on) { mouseWheelEnabled_ = on; }

    // What an editor over the field goes by.

    bool multiline() const { return multiline_; }
    void setMultiline(bool on) { multiline_ = on; }
    bool selectable() const { return selectable_; }
    void setSelectable(bool on) { selectable_ = on; }
    /// 0 for no limit.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int count) { maxChars_ = count; }
    /// See AllowedCharacters.
    const QString& restrict() const { return restrict_; }
    void setRestrict(const QString& characters) { restrict_ = characters; }

    // Measures, in the field's own units. An empty text has one line, but no width or height.

    double textWidth() const;
    double textHeight() const;
    int numLines() const { return int(layout().lines().size()); }
    /// Raises a RuntimeError when there is no such line.
    TextLayout::Line lineMetrics(int index) const;
    std::optional<QRectF> charBoundaries(qsizetype index) const;
    /// The line, counted from 1, that is on top when the last one shows: 1 when all of them fit.
    int maxScrollV() const;
    /// The line on top.
    int scrollV() const { return int(topLine()) + 1; }
    /// Puts that line on top, as far as `maxScrollV` allows.
    void setScrollV(int line);

protected:
    QRectF contentBounds() const override { return {{}, box_}; }
    void paintContent(QPainter& painter) const override;

private:
    template <class T>
    void change(T& member, T value) {
        if (member == value)
            return;
        member = std::move(value);
        layout_.reset();
        pictures_.clear();
        contentChanged();
    }
    const TextLayout& layout() const;
    bool fits(size_t firstLine, size_t lastLine) const;
    size_t topLine() const;
    double scrollOffset() const;
    void openLink(const MouseEvent& event);
    void scroll(const MouseEvent& event);

    RichText text_;
    TextFormat format_ = TextFormat::standard();
    QSizeF box_ = standardBox;
    std::optional<quint32> background_;
    std::optional<quint32> border_;
    QString restrict_;
    int maxChars_ = 0;
    int scrolledLines_ = 0;
    bool wordWrap_ = false;
    bool password_ = false;
    bool embedFonts_ = true;
    bool mouseWheelEnabled_ = true;
    bool multiline_ = false;
    bool selectable_ = false;

    mutable std::optional<TextLayout> layout_;
    /// Of the lines that show.
    mutable std::vector<LinePicture> pictures_;
};

} // namespace tavelin
