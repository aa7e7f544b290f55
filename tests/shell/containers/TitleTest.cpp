/*
 * Checks when the title bar changes its text and whether it is shown. The tests open pages or send
 * a TitleEvent and read the text together with the frame of the TitleManager, which stands at 7
 * when shown and at 1 when hidden.
 */
#include "shell/ShellTest.h"
#include "shell/containers/TitleManager.h"
#include "widgets/elements/TextParag.h"
#include "widgets/elements/TitleText.h"

namespace tavelin {
namespace {

struct TitleTest : ShellTest {
    QString title() { return find<TitleText>()->title(); }
    bool isShown() { return find<TitleManager>()->currentFrame() == 7; }
};

TEST_F(TitleTest, TheTitleChangesOnlyWhileItIsHidden) {
    start();
    open("a");
    EXPECT_EQ(title(), "داشبورد");
    EXPECT_TRUE(isShown());

    request("b");
    // Stops on the very frame at which the text changes, so that the next check sees where the bar
    // stood then; the limit of 30 ends the loop if it does not change.
    for (int tick = 0; tick < 30 && title() != u"Page B"; ++tick)
        advanceFrames(1);
    EXPECT_EQ(find<TitleManager>()->currentFrame(), 1);
    settle();
    EXPECT_TRUE(isShown());

    open("home");
    EXPECT_EQ(title(), "");
    EXPECT_FALSE(isShown());
}

TEST_F(TitleTest, APageMayReplaceItsTitleUntilTheNextPage) {
    start();
    open("a");
    const QString longTitle = "جدول نمونه گیری - پرسشنامه سرپرست خانوار در مناطق شهری و روستایی";
    for (const QString& text : {QString("first"), longTitle}) {
        page()->dispatchEvent(TitleEvent(text));
        settle();
        EXPECT_EQ(title(), text);
    }
    saveShot("shell-long-title");
    // The refreshed page keeps the replaced title; going on to "b" brings back the title from the
    // page's own record.
    App::refresh();
    settle();
    EXPECT_EQ(title(), longTitle);
    open("b");
    EXPECT_EQ(title(), "Page B");
    EXPECT_TRUE(isShown());
}

TEST_F(TitleTest, AParagraphCanCarryTheTitle) {
    onTop = "<clip name='bar' class='appManager.animatedPages.pageManager.TitleManager'>"
            "<clip symbol='ParagraphElement'/></clip>";
    start();
    // Found by name, as the shell's art may hold another TitleManager; this one has a paragraph
    // inside it instead of a TitleText.
    find<TitleManager>("bar")->setTitle("Heading");
    EXPECT_TRUE(find<TextParag>()->text().contains("Heading"));
}

} // namespace
} // namespace tavelin
