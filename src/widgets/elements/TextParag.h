#pragma once

#include "runtime/display/MovieClip.h"
#include "widgets/elements/ParagraphOptions.h"

namespace tavelin {

class FarsiInputCorrection;
class LightImage;
class ScrollKV;
class TextField;

/// A block of text, with pictures between its paragraphs, that scrolls when it is taller than its
/// box. The first paragraph shows at once and the others follow, one on each frame.
///
/// The box is the clip's drawing, which holds a text field at its origin.
class TextParag : public MovieClip {
public:
    struct Settings {
        /// Of links in HTML; -1 leaves them the colour of the text.
        int linkColor = -1;
    };
    static Settings& settings();

    /// `moreHight` makes the box taller than the drawing. Takes `myText` in, when given, as its
    /// field.
    explicit TextParag(double moreHight = 0, const Ref<TextField>& myText = nullptr);
    ~TextParag() override;

    void setUp(const QString& myText, ParagraphOptions options = {});

    const Ref<TextField>& getTextField() const { return myTextTF; }
    /// What the first paragraph's field holds: shaped, when shaping is on.
    const QString& text() const;
    void color(quint32 colorNum);
    /// Relative to the size that the field was drawn with.
    void increase(int newFontSize, bool updateInterfaceInstantly = false);
    void changeFontSize(int newFontSize, bool updateInterfaceInstantly = false);
    /// Makes room for an item above the content; the caller adds the item.
    void addChildToTop(const Ref<DisplayObject>& addedItem);

    double width() const override { return box_.width(); }
    /// That of the box while the text scrolls, otherwise that of the first paragraph's field.
    double height() const override;
    /// These resize the box and lay the text out anew.
    void setWidth(double width) override;
    void setHeight(double height) override;

    const Ref<TextField> myTextTF;

protected:
    virtual void updateInterface();

private:
    void takeDown();
    void addParagraph(const QString& text, double y);
    void addPicture(const QString& address, double y);
    void place(TextField& field, const QString& text);
    void stackContent();
    void addScroller();

    Ref<Sprite> content_ = make<Sprite>();
    QSizeF box_;
    /// The placer resizes the field, but goes by this height when it cuts a text short.
    double fieldHeight_;
    int fontSize0_;
    QString text_;
    ParagraphOptions options_;

    /// The paragraphs after the first, each in a container of its own.
    std::vector<Ref<TextField>> splitedTextsInSprite_;
    std::vector<Ref<LightImage>> lightImagesList_;
    /// Owns the queued work of the last render, so dropping it withdraws that work.
    Ref<Object> render_;
    Ref<ScrollKV> scrollMC_;
    Ref<FarsiInputCorrection> nativeText_;
};

} // namespace tavelin
