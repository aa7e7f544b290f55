/*
 * Checks how text is fitted into fields and how fields are turned into pictures. Each test using
 * addField puts a field into its own holder sprite, runs TextPutter or CaptueBitmap calls on it,
 * then reads the field, the bitmaps and the lastInfo values. Several tests reuse one field, which
 * shows that a new call replaces the picture and undoes the scaling left by the call before.
 */
#include "content/text/TextPutter.h"

#include "content/shaping/UnicodeStatic.h"
#include "content/text/CaptueBitmap.h"
#include "content/text/KVTextField.h"
#include "support/DeviceDoubles.h"
#include "support/StageTest.h"

namespace tavelin {
namespace {

class TextPutterTest : public StageTest {
protected:
    TextPutterTest() { Unicode::settings().estesna = "[]»«)(\""; }

    // The holder carries the position, so the field itself stays at 0,0 inside it. The caller's
    // format is applied second, so what it sets wins over the first one.
    Ref<TextField> addField(const QRectF& place, const TextFormat& format = {}) {
        const auto holder = stage()->addChild(make<Sprite>());
        holder->setPosition(place.topLeft());
        auto field = holder->addChild(make<TextField>());
        field->setName("txt");
        field->setDefaultTextFormat({.size = 28, .color = 0x17262B, .align = TextAlign::Right});
        field->setDefaultTextFormat(format);
        field->setWidth(place.width());
        field->setHeight(place.height());
        return field;
    }

    const QString title = "پرسشنامه سلامت خانوار (مرحله 2) در سال 1405";
};

TEST_F(TextPutterTest, ScalesALongLineDownAndBackUp) {
    const auto field = addField({0, 0, 200, 50});
    TextPutter::OnButton(*field, title, {.arabic = true, .replaceWithBitmap = true});
    // The line is shrunk to the field width with 10 units of slack: a text 390 wide would give 200
    // / 400 = 0.5.
    EXPECT_NEAR(field->scaleY(), 200 / (TextPutter::lastInfo_textWidth() + 10), 1e-9);
    EXPECT_NEAR(field->boundsInParent().center().y(), 25, 1e-9);
    EXPECT_FALSE(field->visible());

    // Reusing the shrunk field checks the cleanup: it gets its 200 by 50 back, and one bitmap
    // remains instead of two. The image has twice the field's size.
    TextPutter::OnButton(*field, "a\nb", {.replaceWithBitmap = true});
    EXPECT_EQ(field->text(), "a b");
    EXPECT_NEAR(field->width(), 200, 1e-9);
    EXPECT_EQ(field->height(), 50);
    ASSERT_EQ(findAll<Bitmap>("removeThis").size(), 1);
    EXPECT_EQ(find<Bitmap>()->image().size(), QSize(400, 100));

    TextPutter::OnButton(*field, title, {.arabic = true, .splitTheExtraText = true});
    EXPECT_TRUE(field->text().startsWith("..."));
    // With dynamicWidth the field widens to its text plus 5 instead of shrinking, so the scale
    // returns to 1.
    TextPutter::OnButton(*field, title, {.arabic = true, .dynamicWidth = true});
    EXPECT_EQ(field->scaleX(), 1);
    EXPECT_EQ(field->width(), field->textWidth() + 5);
}

TEST_F(TextPutterTest, CapturesATallFieldInStrips) {
    const auto field = addField({0, 0, 10, 5000});
    field->setBackgroundColor(0xFF0000);
    // The capture runs twice so that a count of three proves the first set of strips was replaced.
    CaptueBitmap::captureBigTextFields(*field, 2);
    const Ref<Bitmap> last = CaptueBitmap::captureBigTextFields(*field, 2);
    EXPECT_EQ(findAll<Bitmap>().size(), 3);
    EXPECT_EQ(last->name(), "addedImage_havetoremove_txt3");
    // Strips are 2000 high, so 5000 units give 2000, 2000 and 1000, and the third begins at 4000.
    // At scale 2 its image is 20 by 2000 pixels, which makes 19, 1999 the last pixel.
    EXPECT_EQ(last->boundsInParent(), QRectF(0, 4000, 10, 1000));
    EXPECT_EQ(last->image().pixel(19, 1999), 0xFFFF0000);
}

TEST_F(TextPutterTest, MeasuresAndCentresAnArea) {
    const auto field = addField({0, 0, 400, 50});
    TextPutter::onTextArea(*field, "a\rb\r\r", {.VerticalAlign_verticalHeight = 200});
    const TextLayout::Line line = field->lineMetrics(0);
    // The trailing breaks count as lines, giving 4, but the real text height takes in only the
    // lines with a and b.
    EXPECT_EQ(TextPutter::lastInfo_numLines(), 4);
    EXPECT_EQ(TextPutter::lastInfo_realTextHeight(), 2 * line.height());
    EXPECT_EQ(field->height(), field->textHeight() + 20);
    // A two-line block centred in 200 begins at 100 less one line height; half a descent more is
    // taken off.
    EXPECT_NEAR(find<Bitmap>()->y(), 100 - line.height() - line.descent / 2, 1e-9);
}

TEST_F(TextPutterTest, ABigFieldGrowsAndAStaticAreaKeepsItsHeight) {
    const auto field = addField({0, 0, 200, 50});
    TextPutter::onStaticArea(*field, title, {.arabic = true, .replaceWithBitmap = true});
    EXPECT_GT(TextPutter::lastInfo_numLines(), 2);
    EXPECT_EQ(field->height(), 50);
    EXPECT_FALSE(field->visible());

    TextPutter::OnBigField(*field, title, {.arabic = true, .captureBitmap = true});
    EXPECT_EQ(field->height(), field->textHeight() + 20);
    // Unlike replaceWithBitmap, captureBitmap adds a picture and leaves the field visible.
    EXPECT_TRUE(field->visible());
    ASSERT_EQ(findAll<Bitmap>("removeThis").size(), 1);
    EXPECT_NEAR(find<Bitmap>()->height(), field->height(), 0.5);
    EXPECT_EQ(TextPutter(*field->parent()).txt.lock(), field);
}

TEST_F(TextPutterTest, CapturesAnObjectThatBeginsBesideItsOrigin) {
    const auto field = addField({100, 50, 30, 20});
    field->setBackgroundColor(0xFF0000);
    field->setPosition({-10, -10});
    const DisplayObject& holder = *field->parent();

    const QImage fromOrigin = CaptueBitmap::capture(holder, 2)->image();
    // The image has the full 30 by 20 units at scale 2, but drawing starts at the holder's origin.
    // The field begins at -10, -10, so only 20 by 10 units of it land in the image: red up to
    // pixel 39, 19 and nothing at 41, 21.
    EXPECT_EQ(fromOrigin.size(), QSize(60, 40));
    EXPECT_EQ(fromOrigin.pixel(39, 19), 0xFFFF0000);
    EXPECT_EQ(fromOrigin.pixel(41, 21), 0);
    const Ref<Bitmap> inPlace = CaptueBitmap::capture2(holder, 2);
    EXPECT_EQ(inPlace->boundsInParent(), holder.boundsInParent());
    EXPECT_EQ(inPlace->image().pixel(59, 39), 0xFFFF0000);

    field->parent()->setScale(3);
    // The holder's own scale of 3 must not count: 30 by 20 at scale 1 plus 4 extra gives 34 by 24.
    const QImage unscaled = CaptueBitmap::capture3(holder, 1, 4)->image();
    EXPECT_EQ(unscaled.size(), QSize(34, 24));
    EXPECT_EQ(unscaled.pixel(29, 19), 0xFFFF0000);
}

TEST_F(TextPutterTest, ThePresetFieldIsOneLineHigh) {
    const auto field = make<KVTextField>(0, 30);
    EXPECT_EQ(field->text(), "");
    field->setText("1234");
    EXPECT_NEAR(field->height(), field->textHeight(), 1e-9);
}

TEST_F(TextPutterTest, ServerHtmlKeepsItsColoursAndItsLinksUnderThePicture) {
    const FakeLauncher& launcher = FakeLauncher::install();
    TextPutter::OnButton(*addField({30, 20, 964, 50}, {.font = "B Yekan Bold Bold", .size = 30}),
                         title, {.arabic = true, .replaceWithBitmap = true});
    TextPutter::onTextArea(*addField({330, 90, 664, 50}),
                           "این طرح وضعیت سلامت 1250 خانوار شهری (از 1405/10/05 تا پایان سال) را "
                           "با پرسشنامه Oral Health "
                           "می\u200Cسنجد. لطفاً پرسش\u200Cها را [به ترتیب] و با «صدای رسا» بخوانید؛ "
                           "آیا سن پاسخگو <18 است؟ "
                           "حدود ۳۵٪ پاسخ\u200Cها مُهِمّ و ≥ 2 است.",
                           {.arabic = true, .replaceWithBitmap = true});
    const auto field = addField({330, 400, 664, 50});
    TextPutter::onTextArea(*field,
                           "<p>پیام <span style=\"color:#D92C5C;\">بسیار مهم</span> برای "
                           "<strong>پرسشگران</strong><br/>راهنما را "
                           "<a href=\"https://example.org/a\"><u>اینجا</u></a> ببینید یا به "
                           "help@example.org <i>بنویسید</i>.</p>",
                           {.arabic = true,
                            .replaceWithBitmap = true,
                            .convertSerevHTML = true,
                            .linksColor = 0x0B6B6F,
                            .generateLinksForURLs = true});
    saveShot("placed-text");

    // The field holds converted text, so a word is found only after going through the same
    // conversion.
    const auto indexOf = [&](const char* word) {
        return field->text().indexOf(UnicodeStatic::convert(word));
    };
    EXPECT_EQ(field->richText().formatAt(indexOf("مهم")).color, 0xD92C5C);
    EXPECT_EQ(field->richText().formatAt(indexOf("اینجا")).color, 0x0B6B6F);
    // The taps land on the first letter of each word and must reach the links although a picture
    // stands in for the field. The bare mail address became a link through generateLinksForURLs.
    for (const char* word : {"اینجا", "help"})
        driver().tap(field->localToGlobal(field->charBoundaries(indexOf(word)).value().center()));
    EXPECT_THAT(launcher.opened,
                testing::ElementsAre("https://example.org/a", "mailto:help@example.org"));
}

} // namespace
} // namespace tavelin
