/*
 * Checks single rows: what a tap on one does, which inner elements its record fills, how its
 * timeline follows a slide, and how it shares a drag with text that scrolls inside it. Some tests
 * create a row directly from art and call it; the others put it in a list and use the finger,
 * reading results from the launcher or the selected ids.
 */
#include "ListTest.h"
#include "foundation/display/Obj.h"
#include "runtime/text/TextField.h"
#include "support/DeviceDoubles.h"
#include "widgets/elements/Image.h"
#include "widgets/elements/TextParag.h"
#include "widgets/elements/TitleText.h"
#include "widgets/lists/LinkItemButtons.h"

namespace tavelin {
namespace {

using LinkItemTest = ListTest;

TEST_F(LinkItemTest, TapOpensAnAddressOrAsksForThePage) {
    const FakeLauncher& launcher = FakeLauncher::install();
    PageData page;
    for (const char* id : {"https://127.0.0.1/a", "mailto:a@b.test", "HTTP", "", ""})
        page.links1.push_back(LinkData().createLinkFor(id));
    // The last two links have equal ids and differ in this data alone, yet just one of them asks
    // for a page. "HTTP" is no full address and is treated as a page id.
    page.links1.back().dynamicData = make<Object>();
    const auto list = addList();
    // Five rows end at 520, so at 700 all of them can be tapped without scrolling.
    list->setHeight(700);
    list->setUp(page);
    for (int index = 0; index < 5; ++index)
        driver().tap(row(index));
    EXPECT_EQ(launcher.opened, QStringList({"https://127.0.0.1/a", "mailto:a@b.test"}));
    EXPECT_EQ(selected, QStringList({"HTTP", ""}));
}

TEST_F(LinkItemTest, FillsTheElementsThatItCanTellApart) {
    addArt(R"(
      <symbol name="OnePicture" symbol="TestRow">
        <clip symbol="ParagraphElement"/>
        <clip><clip symbol="PictureElement"/></clip>
      </symbol>
      <symbol name="TwoPictures" symbol="OnePicture">
        <clip><clip symbol="PictureElement"/></clip>
      </symbol>)");
    LinkData link;
    link.name = "name";
    link.iconURL = "icon.png";
    // The second symbol inherits the first one's picture and adds another. With two candidates the
    // row does not give its icon to the first one found. The name goes to the title element, not
    // to the paragraph.
    for (const auto& [symbol, url] : {std::pair("OnePicture", "icon.png"), {"TwoPictures", ""}}) {
        const auto item = ArtLibrary::create<LinkItem>(symbol);
        item->setUp(link);
        EXPECT_EQ(Obj::findThisClass<Image>(item, true)->Url(), url);
        EXPECT_EQ(Obj::findThisClass<TitleText>(item)->title(), "name");
        EXPECT_EQ(Obj::findThisClass<TextParag>(item)->text(), "");
    }
}

TEST_F(LinkItemTest, TimelinesFollowTheSlide) {
    addArt(R"(<symbol name="Reel" class="contents.displayPages.LinkItem" frames="11"/>
              <symbol name="Strip" class="contents.displayPages.LinkItemButtons" frames="11"/>)");
    const auto item = stage()->addChild(ArtLibrary::create<LinkItem>("Reel"));
    const auto strip = stage()->addChild(ArtLibrary::create<LinkItemButtons>("Strip"));
    item->setPosition({30, 0});
    // The share is capped at 1 either way and its sign gives the direction. 0.5 leads to frame 1 +
    // 0.5 * 10 = 6 and x = 30 + 50 = 80; -2 counts as -1, for frame 11 and x = 30 - 100 = -70.
    // Both distances are measured from the x of 30, not from the last slide.
    for (const auto& [share, frame, x] : {std::tuple(0.5, 6, 80), {-2, 11, -70}}) {
        item->slideHorizontal(share, 100, true);
        strip->setAnimate(share);
        advance(1000);
        EXPECT_EQ(item->currentFrame(), frame);
        EXPECT_EQ(strip->currentFrame(), frame);
        EXPECT_NEAR(item->x(), x, 0.01);
    }
    EXPECT_THROW(item->slideVertical(1), TextMessage);
}

struct OpenRow : LinkItem {
    OpenRow() : LinkItem({.mouseChildAccept = true}) {}
};

TEST_F(LinkItemTest, TextThatScrollsInsideARowTakesTheGestureAndIsNoTap) {
    ClassRegistry::add<OpenRow>("test.OpenRow");
    addArt(R"(<symbol name="NestedList" symbol="ListView" w="600" h="400">
                <clip class="test.OpenRow">
                  <rect w="500" h="200"/><clip symbol="ParagraphElement" w="400" h="200"/>
                </clip>
              </symbol>)");
    PageData page = numberedLinks(9);
    page.links1[0].name = QString("پرسش ها را به ترتیب و با صدای رسا بخوانید. ").repeated(20);
    const auto list = addList("NestedList");
    list->setUp(page);
    // The paragraph moves the parent of its text field, so that is where its scrolling can be
    // read.
    const auto text = find<TextParag>()->myTextTF->parent();

    driver().drag({200, 200}, {200, 60}, 600);
    settle();
    const double textPosition = text->y();
    EXPECT_LT(textPosition, -100);
    EXPECT_EQ(list->getScrollPositionY(), 0);
    EXPECT_TRUE(selected.isEmpty());

    driver().tap(QPointF(200, 100));
    EXPECT_EQ(selected, QStringList("0"));

    // The row starts at x = 50 and its text is 400 wide, so 500 is on the row but beside the text.
    // There the list takes the drag and the text keeps its place.
    driver().drag({500, 200}, {500, 60}, 600);
    EXPECT_LT(list->getScrollPositionY(), -100);
    EXPECT_NEAR(text->y(), textPosition, 0.01);
}

} // namespace
} // namespace tavelin
