/*
 * Checks how TitleText and TextParag shape, fit and lay out text on a test stage. A title renders
 * into a single bitmap, while a paragraph element splits its text at line breaks into one
 * TextField each and fills them over successive frames. Tests that look at later paragraphs or at
 * pictures between them must therefore advance frames first. fieldsOf and scrolls look inside an
 * element for what its own interface does not tell.
 */
#include "content/shaping/UnicodeStatic.h"
#include "foundation/display/Obj.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/text/TextField.h"
#include "support/Pictures.h"
#include "support/StageTest.h"
#include "widgets/WidgetsClasses.h"
#include "widgets/elements/LightImage.h"
#include "widgets/elements/TextParag.h"
#include "widgets/elements/TitleText.h"

namespace tavelin {
namespace {

// The space at the end keeps the words apart when the sentence is repeated.
const QString sentence = "این طرح وضعیت سلامت خانوارهای شهری را در 31 استان کشور می سنجد. ";

class TextElementsTest : public StageTest {
protected:
    TextElementsTest() { registerWidgetsClasses(); }

    Ref<TitleText> addTitle() {
        return stage()->addChild(ArtLibrary::create<TitleText>("TitleElement"));
    }
    Ref<TextParag> addParagraph() {
        return stage()->addChild(ArtLibrary::create<TextParag>("ParagraphElement"));
    }
    static std::vector<Ref<TextField>> fieldsOf(const Ref<DisplayObject>& element) {
        return Obj::findAllClass<TextField>(element);
    }
    // A mask on the parent of the text is what marks a paragraph as scrolling; without one the
    // text is shown in full or was cut to fit.
    static bool scrolls(const Ref<TextParag>& paragraph) {
        return bool(paragraph->myTextTF->parent()->mask());
    }
};

TEST_F(TextElementsTest, TitleIsShapedAndKeepsToItsBox) {
    const auto title = addTitle();
    title->setUp(sentence);
    EXPECT_EQ(title->text(), UnicodeStatic::convert(sentence));
    EXPECT_NEAR(title->width(), 400, 1);

    title->setHeight(60);
    title->setWidth(1000);
    EXPECT_EQ(title->localBounds().size(), QSizeF(1000, 60));

    title->setWidth(300);
    title->setUp(sentence, {.splitIfToLong = true});
    EXPECT_TRUE(title->text().contains("..."));

    title->setUpMultiline(sentence);
    // The height of 60 set above does not bind a multiline title, which grows with its lines.
    EXPECT_GT(title->height(), 100);
    title->setText("1");
    // Every render above must have replaced the bitmap of the one before.
    EXPECT_EQ(findAll<Bitmap>().size(), 1U);
}

TEST_F(TextElementsTest, TitleGroupsDigits) {
    const auto title = addTitle();
    // Only the whole digits are grouped. 1234 by threes from the right gives 1,234 and from the
    // left 123,4; with the last flag set, the groups 1 and 234 are written in reverse order as
    // 234,1. A point with nothing after it is dropped. An empty grouping or an unknown direction
    // leaves the number as it was.
    const std::tuple<QString, DigitGrouping, QString> cases[] = {
        {"1234.5", {3}, "1,234.5"},
        {"1234.5", {3, ",", TitleText::LEFT}, "123,4.5"},
        {"1234.5", {3, ",", TitleText::RIGHT, true}, "234,1.5"},
        {"123456.", {3, "-"}, "123-456"},
        {"1234.5", {}, "1234.5"},
        {"1234.5", {3, ",", "UP"}, "1234.5"},
    };
    for (const auto& [number, grouping, expected] : cases) {
        title->setUp2(number, grouping, {.arabicText = false});
        EXPECT_EQ(title->text(), expected);
    }
}

TEST_F(TextElementsTest, ElementsWithoutFieldAreRefused) {
    // Made without a library symbol or a field argument, the elements have no text field to work
    // with, so construction itself must fail.
    EXPECT_THROW(make<TitleText>(), TextMessage);
    EXPECT_THROW(make<TextParag>(), TextMessage);
}

TEST_F(TextElementsTest, ParagraphsAreFilledOneOnEachFrameAndStacked) {
    const auto paragraph = addParagraph();
    paragraph->setUp("یک\nدو\nسه");
    const auto fields = fieldsOf(paragraph);
    // All the fields exist as soon as setUp returns; only the text of the later ones waits for its
    // frame.
    ASSERT_EQ(fields.size(), 3U);
    EXPECT_EQ(fields[1]->text(), "");
    advanceFrames(1);
    EXPECT_NE(fields[1]->text(), "");
    EXPECT_EQ(fields[2]->text(), "");
    advanceFrames(1);
    // Each paragraph is one line here, so the third starts two line heights down.
    EXPECT_DOUBLE_EQ(fields[2]->getBounds().top(), 2 * fields[0]->textHeight());
}

TEST_F(TextElementsTest, OnlyTextThatOutgrowsTheBoxScrolls) {
    const QString tall = sentence.repeated(6);
    const std::tuple<QString, ParagraphOptions, bool> cases[] = {
        {tall, {}, true},
        {"یک", {}, false},
        {"یک\n" + tall, {}, true},
        {"یک\n" + tall, {.addScroller = false}, false},
        {tall, {.splitIfToLong = true}, false},
    };
    // One element serves all the cases, so a scroller left over from an earlier text would show up
    // in a later one.
    const auto paragraph = addParagraph();
    for (const auto& [text, options, expected] : cases) {
        paragraph->setUp(text, options);
        // The text after the line break arrives a frame later, and only then can it outgrow the
        // box.
        advanceFrames(2);
        EXPECT_EQ(scrolls(paragraph), expected) << text.size();
        EXPECT_EQ(paragraph->height(), expected ? 200 : paragraph->myTextTF->height());
    }
    // This still reads the last case, whose text was cut to the lines that fit instead of
    // scrolling.
    EXPECT_EQ(paragraph->myTextTF->numLines(), 4);
}

TEST_F(TextElementsTest, DraggedTextStartsAtTheTopWhenSetUpAgain) {
    const auto paragraph = addParagraph();
    paragraph->setWidth(900);
    paragraph->setHeight(400);
    paragraph->setUp((sentence.repeated(3) + '\n').repeated(8));
    const auto title = addTitle();
    title->setY(450);
    title->setWidth(900);
    title->setUp(sentence.repeated(2));
    advance(500);
    saveShot("paragraph");

    // The finger moves 300 up, which must carry the top of the text past -200. Setting the text up
    // at a larger size then has to return it to 0 and not keep the old offset.
    driver().drag({200, 350}, {200, 50}, 300);
    EXPECT_LT(paragraph->myTextTF->getBounds().top(), -200);
    paragraph->increase(4, true);
    EXPECT_EQ(paragraph->myTextTF->getBounds().top(), 0);
    // Every letter takes the new size; the spaces that justify a line may be smaller.
    const RichText& text = paragraph->myTextTF->richText();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.text()[i] != u' ')
            ASSERT_EQ(text.formatAt(i).size, 32) << i;
    }
}

TEST_F(TextElementsTest, PicturesStandBetweenParagraphs) {
    const QString file = scratchPath("wide.png");
    ASSERT_TRUE(markedPicture(200, 50).save(file));
    const auto paragraph = addParagraph();
    paragraph->setUp("یک\nدو", {.imagesList = {file, file}});
    advanceFrames(3);
    const auto pictures = findAll<LightImage>();
    ASSERT_TRUE(waitUntil([&] { return !pictures.at(1)->isLoading(); }));

    const double line = paragraph->myTextTF->textHeight();
    // The 200 by 50 picture is widened to the 400 of the box, so it stands 100 high. The order is
    // paragraph, picture, paragraph, picture, with tops at 0, line, line + 100 and 2 * line + 100.
    EXPECT_EQ(pictures[0]->getBounds(), QRectF(0, line, 400, 100));
    EXPECT_DOUBLE_EQ(fieldsOf(paragraph).at(1)->getBounds().top(), line + 100);
    EXPECT_DOUBLE_EQ(pictures[1]->y(), 2 * line + 100);
}

TEST_F(TextElementsTest, QueuedWorkEndsWithItsRenderAndItsElement) {
    const ParagraphOptions withPicture{.imagesList = {"http://127.0.0.1/never.png"}};
    // The test holds the paragraph weakly, so removing it from the stage can really end it.
    const Weak<TextParag> paragraph = addParagraph();
    paragraph->setUp("یک\nدو\nسه", withPicture);
    // These references keep the replaced field and picture alive, so that work still queued for
    // them would be seen. The field is taken before its frame comes, while it is still empty.
    const Ref<TextField> staleField = fieldsOf(paragraph.lock()).at(1);
    const Ref<LightImage> stalePicture = find<LightImage>();
    paragraph->setUp("چهار");
    advanceFrames(5);
    EXPECT_EQ(staleField->text(), "");
    EXPECT_FALSE(stalePicture->isLoading());

    paragraph->setUp("یک\nدو\nسه", withPicture);
    EventLoop::turn([&] { stage()->removeChildren(); });
    EXPECT_FALSE(paragraph);
    // Frames queued for the element come due after it has gone, and must not reach into it.
    advanceFrames(5);
}

TEST_F(TextElementsTest, ParagraphTakesAFieldInAndCanShowItNatively) {
    const auto field = make<TextField>();
    field->setPosition({30, 40});
    const auto paragraph = stage()->addChild(make<TextParag>(50, field));
    paragraph->setUp(sentence.repeated(9));
    // The paragraph takes the field over and moves it from (30, 40) to its own origin.
    EXPECT_EQ(field->getBounds().topLeft(), QPointF());
    EXPECT_EQ(paragraph->height(), 150);

    paragraph->setUp("یک", {.useNativeText = true});
    // Native text stays in the field, so no bitmap is made. The Persian yeh and kaf (U+06CC,
    // U+06A9) become their Arabic forms U+064A and U+0643.
    EXPECT_EQ(field->text(), "\u064A\u0643");
    EXPECT_FALSE(scrolls(paragraph));
    EXPECT_FALSE(find<Bitmap>());
}

} // namespace
} // namespace tavelin
