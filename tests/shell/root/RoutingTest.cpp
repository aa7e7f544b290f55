/*
 * Follows the application from its intro to its pages and checks how links, keys, swipes and
 * outside events move it. Most tests start the shell, open pages with a level and compare the
 * history and the shown page. A level of 0 or more says how many entries are kept before the new
 * page, -1 adds it to the end, and -2 puts it in place of the last. At home no page is held, and
 * shownId() answers "home".
 */
#include "content/pages/Contents.h"
#include "runtime/core/Errors.h"
#include "runtime/host/Application.h"
#include "shell/ShellTest.h"
#include "shell/containers/Intro.h"
#include "shell/containers/MainAnim.h"
#include "widgets/gestures/SliderManager.h"

#include <QCoreApplication>
#include <QFileOpenEvent>

namespace tavelin {
namespace {

using RoutingTest = ShellTest;

TEST_F(RoutingTest, TheIntroLeadsHomeWithinASecond) {
    stage()->addEventListener(ContentsEvent::CONTENT_READY_EVENT, this,
                              [&] { journal << "ready"; });
    // The listeners are on the stage before the launch so that no early event is missed, and
    // `type` is copied because the loop variable is gone when they run.
    for (const EventType type :
         {AppEvent::APP_STARTS, AppEvent::HOME_IS_READY, AppEvent::MAIN_ANIM_IS_READY})
        stage()->addEventListener(type, this, [this, type] { journal << type.toString(); });
    launch();
    advance(300);
    saveShot("shell-intro");
    EXPECT_EQ(takeJournal(), "ready");
    EXPECT_FALSE(App::currentAppEvent());

    advance(600);
    EXPECT_EQ(takeJournal(), "APP_STARTS, HOME_IS_READY, MAIN_ANIM_IS_READY");
    EXPECT_FALSE(find<Intro>());
    EXPECT_TRUE(root->appIsReady() && App::isInHome());
    EXPECT_EQ(Contents::config().pageRect(), QRectF(30, 67, 964, 637));
    EXPECT_FALSE(log().contains("****")) << "the shipped descriptor gives no caution";
}

TEST_F(RoutingTest, LinksFollowTheirLevelsAndTheBackKeyRetracesThem) {
    start();
    open("a", 0);
    open("b");
    // Takes the place of "b", so "a b" becomes "a c" and the next link makes it "a c b".
    open("c", -2);
    open("b");
    EXPECT_EQ(trail(), "a c b");
    EXPECT_FALSE(App::isInHome());

    pressBack();
    EXPECT_EQ(shownId(), "c");
    // Keeps one entry, which turns "a c" into "a b"; that is why the next step back shows "a" and
    // not "c".
    open("b", 1);
    driver().key(Qt::Key_PageUp);
    settle();
    EXPECT_EQ(shownId(), "a");
    // The result is true when no listener has prevented the default, so the shell leaves the key
    // alone.
    EXPECT_TRUE(service<Application>().dispatchEvent(
        KeyboardEvent(KeyboardEvent::KEY_DOWN, KeyboardEvent::BACK)))
        << "with nowhere to go, the key is the system's";

    open("home");
    EXPECT_EQ(trail() + ' ' + shownId(), "home home");
    EXPECT_EQ(MainAnim::ME()->currentFrame(), 2);
}

TEST_F(RoutingTest, ThePageThatIsShownIsRebuiltOnlyOnRequest) {
    start();
    App::refresh();
    settle();
    EXPECT_TRUE(App::isInHome());

    App::changePage("a", -1, make<Object>());
    settle();
    // A link to the page already shown does nothing: the journal has one "made", and the record
    // keeps its dynamic data.
    open("a");
    EXPECT_EQ(takeJournal(), "a made, a in");
    EXPECT_TRUE(page()->record.dynamicData);

    // New data under the same id replaces the record, but the page shows it after the refresh,
    // which leaves the history unchanged.
    Contents::addMoreData("<page id='a'><type>Plain</type><content>new</content></page>");
    App::refresh();
    settle();
    EXPECT_EQ(takeJournal(), "a gone, a made, a in");
    EXPECT_EQ(page()->record.content, "new");
    EXPECT_EQ(trail(), "home a");

    // The last argument forces a rebuild of the page that is already shown.
    App::changePage("a", -2, nullptr, true);
    settle();
    EXPECT_EQ(takeJournal(), "a gone, a made, a in");
}

TEST_F(RoutingTest, AWebAddressOpensOutsideAndChangesNothing) {
    start();
    open("a");
    open("https://example.org/help");
    EXPECT_EQ(launcher().opened, QStringList{"https://example.org/help"});
    EXPECT_EQ(trail() + ' ' + shownId(), "home a a");
}

TEST_F(RoutingTest, AClipOfTheHomeFrameCanLeadOnWhileItIsBuilt) {
    struct SignedIn : MovieClip {
        // Sends the link from the constructor, while the home frame is still being built. Level 0
        // removes "home" from the history, and returning home builds the clip again, so it leads
        // to "a" once more.
        SignedIn() { dispatchEvent(LinkData().createLinkFor("a", nullptr, 0).event()); }
    };
    ClassRegistry::add<SignedIn>("SignedIn");
    atHome = "<clip class='SignedIn' on='2'/>";
    start();
    settle();
    EXPECT_EQ(takeJournal(), "a made, a in");
    open("b");
    open("home");
    EXPECT_EQ(trail() + ' ' + shownId(), "a a");
}

TEST_F(RoutingTest, OnlyThePageManagerIsRequired) {
    start();
    addArt("<symbol name='Empty' class='TestRoot'/>"
           "<symbol name='Least' class='TestRoot'><clip symbol='PageManager'/></symbol>");
    stage()->removeChildren();
    // request() sends from `root` when no page is shown, so it has to point to the new one.
    root = stage()->placeRoot(*ClassRegistry::find("Least")).as<AppWithContent>();
    open("menu1");
    page()->dispatchEvent(TitleEvent("ignored"));
    // With no MenuManager the page opens without its menu, and a title event without a title bar
    // has no effect.
    EXPECT_EQ(takeJournal(), "menu1 made, menu1 in");

    stage()->placeRoot(*ClassRegistry::find("Empty"));
    EXPECT_THROW(App::changePage("b"), TextMessage);
}

TEST_F(RoutingTest, SkippedAnimationsTakeAFrameEach) {
    folder.set("skipAnimations", "true");
    launch();
    advanceFrames(1);
    EXPECT_FALSE(find<Intro>());
    for (const QString id : {"a", "animated", "b"}) {
        request(id);
        advanceFrames(5);
        // The journal also holds the end of the page before, so just its last entry is compared.
        EXPECT_TRUE(takeJournal().endsWith(id + " in"));
    }
}

TEST_F(RoutingTest, ASwipeGoesBackOnlyWhenThatIsSwitchedOn) {
    for (const bool on : {false, true}) {
        // The switch is read when the root is built, so both values need a fresh application.
        restart();
        switches.activateBackSwap = on;
        start();
        open("a");
        open("b");
        // The swipe to the left must do nothing. If both swipes went back, the history "home a b"
        // would end at home instead of "a".
        driver().drag({700, 400}, {200, 400}, 150);
        driver().drag({200, 400}, {700, 400}, 150);
        settle();
        EXPECT_EQ(shownId(), on ? "a" : "b");
    }
}

TEST_F(RoutingTest, APageChangeAndTheBackgroundCloseSlidingMenus) {
    onTop = "<clip name='drawer'><rect x='-200' w='200' h='768' fill='card'/></clip>";
    start();
    SliderManager::setMenu(find<MovieClip>("drawer"), 200);
    const std::function<void()> closers[] = {[this] { open("a"); },
                                             [] { service<Application>().setActive(false); }};
    for (const auto& close : closers) {
        SliderManager::openMenu();
        settle();
        // Stops here if the menu did not open, as the check after close() would then prove
        // nothing.
        ASSERT_TRUE(SliderManager::isOpen());
        close();
        EXPECT_FALSE(SliderManager::isOpen());
    }
}

TEST_F(RoutingTest, TheUrlSchemeIsHeardWhenTheSettingAsks) {
    folder.set("activateURLCaller", "true");
    start();
    EXPECT_EQ(root->URISchemId, "survey");
    EXPECT_TRUE(log().contains("<data android:scheme=\"survey\"/>"));
    QFileOpenEvent opened(QUrl("survey://form/7"));
    // Delivered before the call returns, so the log can be read at once.
    QCoreApplication::sendEvent(QCoreApplication::instance(), &opened);
    EXPECT_TRUE(log().contains("from an other application : survey://form/7"));
}

} // namespace
} // namespace tavelin
