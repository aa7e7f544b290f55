/*
 * Takes the pop-up dialogs from opening to closing through taps, keys and typing, and checks
 * layout, colours, lifetime and reported values. A test fills a PopMenuContent, shows it through
 * PopMenu1 or PopMenu2, and then reads two logs: copies of the pick events, and words noted by the
 * other callbacks. Showing a dialog does not empty these logs, so a test with several showings
 * clears them or counts on their order. Tests that depend on timing call popUp themselves and
 * advance the clock by hand.
 */
#include "foundation/display/Obj.h"
#include "runtime/display/ImageCodec.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/host/Application.h"
#include "runtime/io/File.h"
#include "support/DialogTest.h"
#include "support/Pictures.h"
#include "widgets/elements/LightImage.h"
#include "widgets/fields/PopField.h"
#include "widgets/gestures/SliderManager.h"
#include "widgets/popup/PopMenu2.h"

namespace tavelin {
namespace {

using testing::ElementsAre;

class Dialog : public DialogTest {
protected:
    // Opens the dialog with the recording callback and lets it come to rest, so that positions and
    // taps are reliable afterwards.
    void show(const PopMenuContent& content, const QString& title = {}) {
        PopMenu1::popUp(title, content, {.onButtonSelects = record()});
        settle();
    }
    Callback<PopMenuEvent&> record() {
        return {this, [this](PopMenuEvent& pick) { picks.push_back(pick); }};
    }
    Callback<> note(const QString& what) {
        return {this, [this, what] { notes.append(what); }};
    }
    // Forty buttons titled "0" to "39". Each title equals the position in the list, which is also
    // the id that a text entry reports.
    static PopMenuContent longList() {
        PopMenuContent content{.buttonsInterface = {2}};
        for (int i = 0; i < 40; ++i)
            content.buttonList.emplace_back(QString::number(i));
        return content;
    }
    QRectF panel() { return findAll("backGround_mc").back()->getBounds(); }

    // Copies, so the events can be read after the callback has returned and the dialog has closed.
    std::vector<PopMenuEvent> picks;
    QStringList notes;
};

TEST_F(Dialog, OpensAndClosesWithItsNoticesAndThenHoldsNothing) {
    for (const EventType type :
         {PopMenuEvent::POP_SHOWS, PopMenuEvent::POP_BUTTON_SELECTED, PopMenuEvent::POP_CLOSED})
        PopMenu1::popDispatcher().addEventListener(
            type, this, [this](Event& event) { notes.append(event.type().toString()); });
    PopMenuContent content{.buttonList = {"ok"}, .displayObject = make<Sprite>()};
    content.fieldDatas.emplace().addField("name");
    PopMenu1::popUp("title", content);
    advance(150);
    EXPECT_THAT(notes, ElementsAre("popMenuShows"));
    EXPECT_NE(colorAt({20, 20}), 0xFFFFFF) << "the page is dimmed";

    // The exchange empties the test's own content, so that after this statement it no longer keeps
    // the display object alive. The weak references then tell whether the dialog lets go of its
    // parts once it has closed.
    const std::vector<Weak<DisplayObject>> parts{std::exchange(content, {}).displayObject,
                                                 button("ok"), find<PopField>(),
                                                 find<PopField>()->textField()};
    // The position is taken beforehand, because the second tap hits the same place after the
    // button has already been picked. It must not cause a second selection notice.
    const QPointF ok = button("ok")->getBounds().center();
    driver().tap(ok);
    driver().tap(ok);
    // The dialog counts as closed right after the pick, before the clock has moved on to finish
    // the closing.
    EXPECT_FALSE(PopMenu::isOpen());
    settle();
    EXPECT_THAT(notes, ElementsAre("popMenuShows", "buttonSelecte", "popClosed"));
    EXPECT_EQ(colorAt({20, 20}), 0xFFFFFF);
    for (const Weak<DisplayObject>& part : parts)
        EXPECT_FALSE(part);
}

TEST_F(Dialog, AtRestRepaintsNothingButFollowsWhatIsBehindIt) {
    const auto page = make<Sprite>();
    stage()->addChildAt(page, 0);
    page->graphics().fillRect({0, 0, 50, 768}, Qt::red);
    PopMenuContent content = longList();
    content.fieldDatas.emplace().addField("name", "text");
    show(content, "title");
    advance(5000);
    // The red strip ends at x = 50, yet at x = 60 some of it must show. Red carries no green, so
    // the blur lowers the green there compared with x = 1000, far from the strip.
    EXPECT_LT(qGreen(colorAt({60, 400})), qGreen(colorAt({1000, 400})) - 10)
        << "the edge is blurred";

    // A dialog at rest must cause no painting, even with a long list and a text field in it.
    const int paints = view().paintCount();
    advance(1000);
    EXPECT_EQ(view().paintCount(), paints);
    // Hiding the page changes what lies behind the dialog, so the blurred backdrop has to be made
    // anew. Without that, x = 20 would keep its red tint.
    page->setVisible(false);
    advance(100);
    EXPECT_EQ(colorAt({20, 400}), colorAt({1000, 400}));
}

TEST_F(Dialog, APickMayShowTheNextDialogInPlace) {
    // Runs inside the first dialog's pick callback, so the next content arrives while the first is
    // still handling its pick.
    const auto showNext = [this] {
        PopMenu1::popUp({}, PopMenuContent{.buttonList = {"second"}},
                        {.onButtonSelects = record()});
    };
    PopMenu1::popUp({}, PopMenuContent{.buttonList = {"first"}},
                    {.closeOnTime = 1000,
                     .onButtonSelects = {this, showNext},
                     .onClosedByTimer = note("time")});
    const Weak<PopButton> first = button("first");
    tapButton("first");
    advanceFrames(1);
    // One frame later the dialog stands on its last frame: it stays open for the new content
    // instead of playing its opening again.
    EXPECT_EQ(dialog->currentFrame(), dialog->totalFrames());
    // Waits past the first dialog's time of 1000. Its timer must have ended with it, or it would
    // close the second dialog and note "time".
    advance(2000);
    EXPECT_FALSE(first);
    EXPECT_THAT(titles(), ElementsAre("second"));
    tapButton("second");
    EXPECT_EQ(picks.size(), 1);
    EXPECT_TRUE(notes.isEmpty());
}

TEST_F(Dialog, ClosesOnTimeWithoutAPick) {
    PopMenu1::popUp({}, PopMenuContent{.buttonList = {"ok"}},
                    {.closeOnTime = 3000,
                     .onButtonSelects = record(),
                     .onClosedByTimer = note("time"),
                     .onClose = note("close")});
    // The clock stands at 2990 here and at 3010 after the next step, on either side of the limit
    // of 3000.
    advance(2990);
    EXPECT_TRUE(PopMenu1::isOpen());
    advance(20);
    // The general close callback comes before the one for the timer, and both run.
    EXPECT_THAT(notes, ElementsAre("close", "time"));
    EXPECT_TRUE(picks.empty());
}

TEST_F(Dialog, TheBackKeyTheShadeAndTheCrossPickTheBackEntry) {
    const auto data = make<Object>();
    // The back entry has frame 0, which leaves it without a visible button, but it can still be
    // picked by the ways below.
    const PopMenuContent content{
        .buttonList = {
            "other",
            PopButtonData{.title = text("back"), .buttonFrame = 0, .id = 3, .dynamicData = data}}};
    const std::function<void()> ways[] = {
        [&] { driver().key(Qt::Key_Back); }, [&] { driver().key(Qt::Key_PageUp); },
        [&] { driver().key(Qt::Key_Backspace); }, [&] { driver().tap(QPointF(512, 700)); },
        [&] { driver().tap(find("cancel_mc")); }};
    for (const auto& way : ways) {
        picks.clear();
        show(content, "title");
        // Taps on the title and on an empty spot of the panel must not count as taps on the shade.
        driver().tap(find("title_cont"));
        driver().tap(panel().topLeft() + QPointF(20, 60));
        ASSERT_TRUE(picks.empty());
        way();
        ASSERT_EQ(picks.size(), 1);
        // The id was given as the number 3 but is reported as the text "3".
        EXPECT_EQ(picks[0].buttonID.typeId(), QMetaType::QString);
        EXPECT_EQ(picks[0].buttonID.toString(), "3");
    }
    EXPECT_EQ(picks[0].buttonData, data);
}

TEST_F(Dialog, KeepsTheBackKeyAndTheMenusToItselfWhileItShows) {
    service<Application>().addEventListener(KeyboardEvent::KEY_DOWN, this,
                                            [this] { notes.append("key"); });
    const auto root = make<MovieClip>();
    stage()->addChildAt(root, 0);
    SliderManager::setMenu(root->addChild(make<MovieClip>()), 200, {.moveTheStage = false});
    // The menu is opened first, so the dialog has both to close it and to keep it from opening
    // again.
    SliderManager::openMenu();

    // Neither title is a back title, so there is no cross and the back key picks nothing. The key
    // is still kept from the application, whose listener would note it.
    show({.buttonList = {text("yes"), text("no")}});
    EXPECT_FALSE(find("cancel_mc"));
    driver().key(Qt::Key_Back);
    SliderManager::openMenu();
    EXPECT_TRUE(PopMenu1::isOpen());
    EXPECT_FALSE(SliderManager::isOpen());
    EXPECT_TRUE(notes.isEmpty());

    PopMenu1::close();
    driver().key(Qt::Key_Back);
    EXPECT_THAT(notes, ElementsAre("key"));
}

// Backspace is also one of the back keys, and this dialog has a back entry. While an editor is
// open, the key must delete a letter instead of closing the dialog: the last of five typed letters
// goes and four are reported.
TEST_F(Dialog, BackspaceEditsAnOpenEditorAndThePickReportsWhatWasTyped) {
    PopMenuContent content{.buttonList = {"ok", text("back")}};
    content.fieldDatas.emplace().addField("name");
    show(content);
    driver().tap(find<PopField>());
    driver().type("سلامم");
    driver().key(Qt::Key_Backspace);
    ASSERT_TRUE(PopMenu1::isOpen());
    tapButton("ok");
    EXPECT_EQ(picks.at(0).field["name"].toString(), "سلام");
    // The key "0" holds a notice for callers that still read the fields by index.
    EXPECT_EQ(picks[0].field["0"].toString(),
              "PopMenuFields on PopMenuEvents are no longer an Array");
}

TEST_F(Dialog, NoEditorOutlastsTheShowingThatItWasOpenedIn) {
    PopMenuContent content{.buttonList = {text("back")}};
    content.fieldDatas.emplace().addField("name");
    show(content);
    driver().tap(find<PopField>());
    // An open editor has the focus in a widget of its own; once the dialog closes, the focus must
    // be back on the view.
    ASSERT_NE(view().focusWidget(), &view());
    driver().key(Qt::Key_Back);
    EXPECT_EQ(view().focusWidget(), &view());
}

TEST_F(Dialog, ReportsEveryKindOfFieldUnderItsLabel) {
    PopMenuContent content{.buttonList = {"ok"}};
    // A reference into the content, so later changes to the form also change what the next showing
    // gets.
    PopMenuFields& form = content.fieldDatas.emplace();
    // A field labelled "0" takes the place of the index notice under that key.
    form.addRadioListField("0", {"a", "b"}, "a");
    form.addBooleanField("agreed", false);
    form.addClickField("click", "here");
    form.addPhoneField("phone");
    show(content);
    stage()->addEventListener(PopMenuEvent::FIELD_SELECTED, this, [this](PopMenuEvent& event) {
        notes.append(event.field["click"].toString());
    });
    const auto fields = dialog->myContent()->getFields();
    // One tap moves the radio list from "a" to "b", turns the boolean on and fires the click
    // field. The phone field comes last, so its editor is the one that receives the typing.
    for (const Ref<PopFieldInterface>& field : fields)
        driver().tap(field);
    // Persian digits are reported as Latin ones, and the leading 0 becomes 0098: 09123456789 turns
    // into 00989123456789.
    driver().type("۰۹۱۲۳۴۵۶۷۸۹");
    tapButton("ok");
    EXPECT_THAT(notes, ElementsAre("here"));
    EXPECT_EQ(picks.at(0).field,
              QVariantMap(
                  {{"0", "b"}, {"agreed", true}, {"click", "here"}, {"phone", "00989123456789"}}));

    form = {};
    form.addDateField("date");
    form.addTimeField("time");
    show(content);
    // Without a default a date field has no value, which is different from holding some initial
    // day.
    EXPECT_FALSE(dialog->myContent()->getFieldValue("date").isValid());
    const Date day = Date::fromLocal({2024, 2, 20});
    form.entries[0].fieldDefaultDate = day;
    // Updates the open dialog in place, without another popUp.
    dialog->myContent()->update(form);
    EXPECT_EQ(PopFieldInterface::dateIn(dialog->myContent()->getFieldValue("date")), day);

    // A field type that the dialog does not know makes popUp throw.
    form.entries[1].popFieldType = 9;
    EXPECT_THROW(PopMenu1::popUp({}, content), TextMessage);
}

TEST_F(Dialog, TextEntriesTakeTheirPositionAndTheLastLookGoesOn) {
    // Empty and hidden entries show no button but still count as positions: "b" is the fourth
    // entry and reports 3. It also lies beyond the three given looks, so the last of them, 2,
    // applies to it.
    show({.buttonList = {"a", "", PopButtonData{.title = "hidden", .buttonFrame = 0}, "b",
                         PopButtonData{.title = "c", .buttonFrame = 7, .selectable = false}},
          .buttonsInterface = {1, 1, 2}});
    EXPECT_THAT(titles(), ElementsAre("a", "b", "c"));
    EXPECT_EQ(button("b")->currentFrame(), 2);
    EXPECT_EQ(button("c")->currentFrame(), 7);
    // Half of both button heights (68), the usual gap of 10 and another 20 for the empty entry
    // make 98. The hidden entry takes no room.
    EXPECT_EQ(button("b")->y() - button("a")->y(), (72 + 64) / 2 + 10 + 20);
    // "c" is not selectable, so this tap leaves no pick and the first one recorded is that of "b".
    tapButton("c");
    tapButton("b");
    EXPECT_EQ(picks.at(0).buttonID, QVariant(3));
}

TEST_F(Dialog, SingleLineButtonsShareARowWhileTheyFit) {
    addArt(R"(
      <symbol name="Area" class="popForm.PopMenuContenDisplay">
        <clip name="maxArea_mc"><rect w="400" h="500"/></clip>
        <field name="main_txt" w="400"/>
        <clip class="popForm.PopButton" frames="2"><rect x="-50" y="-20" w="100" h="40"/></clip>
      </symbol>)");
    const auto area = stage()->addChild(ArtLibrary::create<PopMenuContenDisplay>("Area"));
    const PopButtonData one{.singleLine = true};
    // With this flag off, a button shares a row just with buttons of its own frame.
    const PopButtonData picky{
        .buttonFrame = 2, .singleLine = true, .ignoreButtonFrameOnLining = false};
    area->setUp(PopMenuContent{.buttonList = {one, one, one, one, "", one, picky, picky, "text"}});
    std::vector<QPointF> places;
    for (const Ref<PopButton>& each : findAll<PopButton>())
        places.push_back(each->position());
    // Three buttons of 100 leave 100 of the width of 400 for two gaps, so their centres stand 150
    // apart, and the fourth moves to the next row. Rows are 50 apart, being 40 high with a gap of
    // 10, and the empty entry adds 20: 70 becomes 140. The picky pair starts a row of its own
    // rather than joining the button before it.
    EXPECT_THAT(places, ElementsAre(QPointF(-150, 20), QPointF(0, 20), QPointF(150, 20),
                                    QPointF(0, 70), QPointF(0, 140), QPointF(-150, 190),
                                    QPointF(150, 190), QPointF(0, 240)));
}

TEST_F(Dialog, ThePanelFollowsTheContentAndOnlyALongOneScrolls) {
    show({.mainTXT = "short", .buttonList = {"ok"}});
    EXPECT_LT(panel().height(), 260);
    EXPECT_NEAR(panel().center().y(), 384, 0.01);
    driver().drag(panel().center(), panel().center() - QPointF(0, 200), 200);
    EXPECT_EQ(dialog->myContent()->y(), 0);

    picks.clear();
    PopMenuContent content = longList();
    show(content);
    EXPECT_EQ(panel().height(), 600);
    // A button's text field is hidden once its title has been drawn, so an invisible field counts
    // as drawn. Buttons far outside the visible part are left undrawn until they are scrolled
    // near.
    const auto isDrawn = [&](const QString& title) {
        return !button(title)
                    ->getChildByName<Sprite>("txt_txt")
                    ->getChildByName("txt_txt")
                    ->visible();
    };
    EXPECT_TRUE(isDrawn("0"));
    EXPECT_FALSE(isDrawn("39"));
    // Six drags of 470 are enough to reach the end of the list. They start and end over the list,
    // and none may count as a pick.
    for (int i = 0; i < 6; ++i)
        driver().drag({512, 620}, {512, 150}, 200);
    advance(3000);
    EXPECT_TRUE(picks.empty());
    EXPECT_TRUE(isDrawn("39"));

    const double scrolled = dialog->myContent()->y();
    // Keeps the scroll position for the next showing, so the last button can be tapped without
    // scrolling again.
    content.resetScroll = false;
    show(content);
    EXPECT_NEAR(dialog->myContent()->y(), scrolled, 1);
    tapButton("39");
    EXPECT_EQ(picks.at(0).buttonID, QVariant(39));
}

TEST_F(Dialog, WithDynamicHeightALongContentUsesThePageAndAShortOneIsAsBefore) {
    show({.mainTXT = "short"}, "title");
    const QRectF usual = panel();
    PopMenu1::makeHeightDynamic(1000, 768);
    show(longList(), "title");
    // The page is 232 higher than the design height of 768. Half of that lies above it, so the
    // title starts at -116, and half below, so the panel ends near 768 + 116 = 884.
    EXPECT_EQ(find("title_cont")->getBounds().top(), -116);
    EXPECT_NEAR(panel().bottom(), 884, 25);
    show({.mainTXT = "short"}, "title");
    EXPECT_EQ(panel(), usual);
}

TEST_F(Dialog, AVisibleButtonWithABackTitleAnswersTheBackKey) {
    const auto page = stage()->addChild(ArtLibrary::create<PopButton>("PopButton2"));
    page->setUp("leave");
    page->addEventListener(MouseEvent::CLICK, this, [this] { notes.append("click"); });
    // "leave" is not a back title yet, so this key press does nothing. Of the later ones, two
    // click the button, and the last finds it hidden.
    driver().key(Qt::Key_Back);
    PopButton::addBackTitleTrigger("leave");
    driver().key(Qt::Key_Back);
    driver().key(Qt::Key_Space);
    page->setVisible(false);
    driver().key(Qt::Key_Back);
    EXPECT_THAT(notes, ElementsAre("click", "click"));
}

TEST_F(Dialog, ASecondDialogIsIndependentOfTheFirst) {
    stage()->addChild(ArtLibrary::create<PopMenu2>("PopMenu2"));
    show({.buttonList = {"first"}});
    // Both dialogs record into the same list, so a single pick titled "second" shows that the
    // first did not answer as well.
    PopMenu2::popUp({}, PopMenuContent{.buttonList = {"second"}}, {.onButtonSelects = record()});
    tapButton("second");
    ASSERT_EQ(picks.size(), 1);
    EXPECT_EQ(picks[0].buttonTitle, "second");
    EXPECT_FALSE(PopMenu2::isOpen());
    EXPECT_TRUE(PopMenu1::isOpen());
}

TEST_F(Dialog, AnAreaOfItsOwnJustifiesItsTextAndStripesEveryOtherField) {
    // Black behind the area makes the stripes measurable: a half-transparent white one gives about
    // 128, and no stripe gives 0.
    stage()->addChild(make<Sprite>())->graphics().fillRect({0, 0, 1024, 768}, Qt::black);
    const auto holder = stage()->addChild(make<Sprite>());
    holder->setX(512);
    const auto area = holder->addChild(make<PopMenuContenDisplay>());
    PopMenuContent content{.mainTXT = QStringLiteral("یک متن بلند ").repeated(12), .justify = true};
    content.fieldDatas.emplace().addField("a");
    content.fieldDatas->addField("b");
    area->setUp(content, true);
    settle();

    const auto fields = area->getFields();
    const auto mainText = area->getChildByName<TextField>("main_txt");
    EXPECT_GT(mainText->numLines(), 1);
    EXPECT_GE(fields[0]->y(), mainText->textHeight());
    // Looks 5 below the field's lower edge. The holder is moved sideways only, so heights inside
    // the area equal heights on the stage.
    const auto gapBelow = [&](int i) {
        return colorAt({512, fields[i]->y() + fields[i]->height() + 5});
    };
    EXPECT_NEAR(qRed(gapBelow(0)), 128, 2);
    EXPECT_EQ(gapBelow(1), 0);
}

TEST_F(Dialog, AButtonMayHaveAPictureASoundAndATitleOfSeveralLines) {
    addArt(R"(<symbol name="RichButton" class="popForm.PopButton">
                <clip symbol="PictureElement" w="80" h="80"/>
                <clip name="sound_mc" frames="30"/>
                <clip name="txt_txt" x="100"><field name="txt_txt" w="200" h="200" multiline="true"/></clip>
              </symbol>)");
    const File picture(scratchPath("picture.png"));
    picture.write(ImageCodec::encodePng(markedPicture(40, 40)));
    const auto rich = stage()->addChild(ArtLibrary::create<PopButton>("RichButton"));
    rich->setUp(
        {.title = QStringLiteral("یک متن بلند ").repeated(3), .buttonImage = picture.url()});
    EXPECT_GT(Obj::findThisClass<TextField>(rich, true)->numLines(), 1);
    // The picture loads in the background; its pixels can be compared once loading has ended.
    ASSERT_TRUE(waitUntil([&] { return !find<LightImage>()->isLoading(); }));
    EXPECT_EQ(markedCorner(find<LightImage>()->getBitmapData()), "top left");

    // The middle of the 80 by 80 picture: a tap on it counts as one on the button and starts its
    // sound.
    driver().tap(QPointF(40, 40));
    EXPECT_TRUE(rich->getChildByName<MovieClip>("sound_mc")->isPlaying());
}

} // namespace
} // namespace tavelin
