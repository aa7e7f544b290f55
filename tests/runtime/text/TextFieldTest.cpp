/*
 * Checks text layout by numbers and by pixels: the fixture's field is laid out, its character
 * boxes are read, and inkOf() renders it off screen to see where the paint really lands. The
 * expected positions rest on the fixture's size of 300 by 200 and its font size of 40, so a change
 * there moves them all.
 */
#include "runtime/text/TextField.h"

#include "runtime/display/Renderer.h"
#include "runtime/text/StaticText.h"
#include "support/DeviceDoubles.h"
#include "support/StageTest.h"

namespace tavelin {
namespace {

class TextFieldTest : public StageTest {
protected:
    TextFieldTest() {
        field->setDefaultTextFormat({.size = 40});
        field->setWidth(300);
        field->setHeight(200);
    }

    /// The pixels that the object touches.
    static QRect inkOf(const DisplayObject& object) {
        // The object is drawn 100 pixels in from the left and top, so that ink straying outside
        // its origin is still caught. The loop takes the margin off again, which can give negative
        // coordinates.
        constexpr int margin = 100;
        QImage image(600, 500, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        Renderer::draw(object, image, QTransform::fromTranslate(margin, margin));
        QRect ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Pixels that are at most half opaque are ignored, so the soft edges of letters do
                // not widen the result. If nothing passes, the rectangle stays empty.
                if (qAlpha(image.pixel(x, y)) > 127)
                    ink |= QRect(x - margin, y - margin, 1, 1);
            }
        }
        return ink;
    }

    Ref<TextField> field = make<TextField>();
};

TEST_F(TextFieldTest, EveryLetterHasAGlyphThatStaysInsideItsLine) {
    QString letters =
        "AgÇ()[]%«»\u060C\u061F۰۹\uFB56\uFB57\uFB7A\uFB7B\uFB8A\uFB92\uFB95\uFBA4\uFBFD";
    // Adds the Arabic presentation forms from U+FE81 up to and including U+FEFC.
    for (char16_t form = 0xFE81; form <= 0xFEFC; ++form)
        letters += form;
    for (const bool bold : {false, true}) {
        for (const QChar letter : letters) {
            const Fonts::Glyph glyph = Fonts::glyph(letter.unicode(), bold);
            SCOPED_TRACE(QString::number(letter.unicode(), 16).toStdString());
            EXPECT_NE(glyph.index, 0);
            EXPECT_LT(glyph.face, 4) << "a font of the system";
            // The top of the ink is negative above the baseline, hence the minus sign before it is
            // compared with the ascent.
            EXPECT_LE(-glyph.ink.top(), Fonts::ascent);
            EXPECT_LE(glyph.ink.bottom(), Fonts::descent);
        }
    }
    EXPECT_EQ(Fonts::glyph(0xE824, false).index, Fonts::glyph(0x064C, false).index);
}

TEST_F(TextFieldTest, DrawsFromLeftToRightWhereItsBoxesSay) {
    field->setDefaultTextFormat({.align = TextAlign::Right});
    field->setHtmlText("<font color=\"#ff0000\">\uFE8D</font>\uFEB1\uFEB1");
    stage()->addChild(field);
    // The right edge is the width of 300 less a gutter of 2.
    EXPECT_NEAR(field->charBoundaries(2)->right(), 298, 1e-6);
    EXPECT_EQ(colorAt(field->charBoundaries(0)->center()), 0xFF0000);
    // The ink's left edge may differ from the text's by up to 5 pixels, as a glyph need not fill
    // its box.
    EXPECT_NEAR(inkOf(*field).left(), 298 - field->textWidth(), 5);
}

TEST_F(TextFieldTest, ReadsItsMarkupAndWritesItBack) {
    // Relative size "+2" on the default 40 gives 42, and the short color #f0 gives 0xF0. The
    // unknown tag x vanishes, while a lone "<" and the unknown entity "&no;" stay as text. The end
    // of the paragraph becomes "\r", so index 4 is the "1" after it, back in the default format.
    field->setHtmlText("<p align='center'>a<B>b<font size=\"+2\" color=#f0>c</b></p><x>1 < 2 &amp; "
                       "&#x41;&no;<br>d");
    EXPECT_EQ(field->text(), "abc\r1 < 2 & A&no;\rd");
    const TextFormat format = field->richText().formatAt(2);
    EXPECT_EQ(format, field->defaultTextFormat().with(
                          {.size = 42, .color = 0xF0, .bold = true, .align = TextAlign::Center}));
    EXPECT_EQ(field->richText().formatAt(4), field->defaultTextFormat());
    EXPECT_FALSE(field->textFormat().bold);

    // The address holds a quote, an angle bracket and an ampersand, which must be escaped in
    // htmlText() for the second reading to give the same text and formats.
    field->setTextFormat({.url = "http://a.b/?\"<&"}, 1, 5);
    const RichText before = field->richText();
    field->setHtmlText(field->htmlText());
    EXPECT_EQ(field->richText(), before);

    // Sizes far out of range must not push ink outside the field, and the tag that breaks off at
    // the end is kept as plain text.
    field->setHtmlText(
        "<font size=\"1e99\"><font size=\"-900\">a</font><font size=9999>b<a href=\"");
    EXPECT_EQ(field->text(), "ab<a href=\"");
    EXPECT_TRUE(QRect(0, 0, 300, 200).contains(inkOf(*field)) || inkOf(*field).isEmpty());
}

TEST_F(TextFieldTest, WrapsJustifiesAndShowsWholeLinesOnly) {
    field->setWordWrap(true);
    field->setDefaultTextFormat({.align = TextAlign::Justify, .leading = 2});
    field->setText("one two three four\r\nunbreakablylongword");
    // The lines are "one two three", "four" and the long word broken in two. Character 12 ends the
    // first line and so touches the right edge. Character 14 starts the second at 2 + 58 + 2 = 62.
    // Character 18 is the line break, which has no box.
    ASSERT_EQ(field->numLines(), 4);
    EXPECT_NEAR(field->charBoundaries(12)->right(), 298, 1e-6);
    EXPECT_EQ(field->charBoundaries(14)->topLeft(), QPointF(2, 62));
    EXPECT_FALSE(field->charBoundaries(18));
    EXPECT_NEAR(field->textHeight(), 4 * 58 + 3 * 2, 1e-6);
    EXPECT_EQ(field->maxScrollV(), 2);
    EXPECT_LT(inkOf(*field).bottom(), field->lineMetrics(3).top);
}

TEST_F(TextFieldTest, ShowsADotForEachCharacterOfAPassword) {
    field->setText("•••");
    const QRect dots = inkOf(*field);
    field->setDisplayAsPassword(true);
    // The emoji takes two UTF-16 units but must give one dot, and the narrow "i" and the wide "W"
    // must give the same dot.
    field->setText("i😀W");
    EXPECT_EQ(inkOf(*field), dots);
}

TEST_F(TextFieldTest, OpensALinkEvenWhenTransparent) {
    const FakeLauncher& launcher = FakeLauncher::install();
    field->setHtmlText("no <a href=\"https://example.org/\">yes</a>");
    // Full transparency hides the text but must not keep taps from reaching the link.
    field->setAlpha(0);
    stage()->addChild(field);
    driver().tap(field->charBoundaries(0)->center());
    // Character 4 is the "e" of "yes", inside the link. The tap before it hits "no", which must
    // open nothing.
    driver().tap(field->charBoundaries(4)->center());
    EXPECT_EQ(launcher.opened, QStringList{"https://example.org/"});
}

TEST_F(TextFieldTest, ALabelSitsWhereAFieldWouldDrawItsShapedForm) {
    const auto label =
        make<StaticText>(StaticText::Label{.text = "سلام", .box = {298, 62}, .size = 40});
    field->setDefaultTextFormat({.align = TextAlign::Right});
    // These are the same letters already joined and in visual order, the leftmost first, whereas
    // the label is given the plain word and shapes it itself.
    field->setText("\uFEE1\uFEFC\uFEB3");
    EXPECT_LE((inkOf(*label).center() - inkOf(*field).center()).manhattanLength(), 2);
    EXPECT_EQ(label->localBounds(), QRectF(0, 0, 298, 62));

    const auto wrapped = make<StaticText>(
        StaticText::Label{.text = "سلام بر همه دوستان", .box = {150, 40}, .wrap = true});
    // Ink taller than the box's 40 shows that the text went on to further lines, and the bounds
    // must have grown with them.
    EXPECT_GT(inkOf(*wrapped).height(), 50);
    EXPECT_TRUE(wrapped->localBounds().adjusted(-2, -2, 2, 2).contains(inkOf(*wrapped)));
}

} // namespace
} // namespace tavelin
