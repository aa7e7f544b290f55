/*
 * Drives the ready-made dialogs of Hints with simulated time, taps and keys, and checks which of
 * their callbacks answers. The callbacks append a word or a picked value to one shared list, so
 * the comparison at the end of a test shows what ran, in which order, and that nothing ran twice.
 */
#include "widgets/popup/Hints.h"

#include "support/DialogTest.h"
#include "widgets/fields/PopField.h"

namespace tavelin {
namespace {

using testing::ElementsAre;

class ReadyMadeDialogs : public DialogTest {
protected:
    Callback<> note(const QString& what) {
        return {this, [this, what] { notes.append(what); }};
    }
    // Reads the value under the field's label, so the label must match the dialog's own. An
    // unknown label gives an empty string, which is still appended and so still shows up in a
    // comparison.
    Callback<PopMenuEvent&> noteField(const QString& label) {
        return {this,
                [this, label](PopMenuEvent& pick) { notes.append(pick.field[label].toString()); }};
    }
    void type(const QString& typed) {
        settle();
        driver().tap(find<PopField>());
        driver().type(typed);
    }

    QStringList notes;
};

TEST_F(ReadyMadeDialogs, AMessageEndsOnceByItsButtonOrItsTime) {
    Hints::noInternet(note("time"));
    advance(3010);
    Hints::show("text", {.onClose = note("button")});
    tapButton(text("back"));
    // The message was closed by its button; waiting past its time shows that the timer does not
    // report a second end.
    advance(5000);
    EXPECT_THAT(notes, ElementsAre("time", "button"));

    // A delay of 0 means no timer at all, and without cancelling the back key has no effect
    // either.
    Hints::show("text", {.canselable = false, .delyTime = 0});
    advance(5000);
    driver().key(Qt::Key_Back);
    EXPECT_TRUE(Hints::isOpen());
}

TEST_F(ReadyMadeDialogs, AQuestionAndAPromptSortTheirAnswers) {
    const auto ask = [&] {
        Hints::ask({}, "sure?", noteField("توضیح:"),
                   {.OnNotAccepted = note("no"), .descriptionFieldLines = 2});
    };
    ask();
    EXPECT_LT(button(text("yes"))->x(), button(text("no"))->x());
    tapButton(text("no"));
    ask();
    type("why");
    tapButton(text("yes"));

    // Typing goes on after the default text: "a" plus "b" is submitted as "ab".
    Hints::getText({}, "name?", "name", noteField("name"), {.defaultTextOnField = "a"});
    type("b");
    tapButton(text("id_submit"));
    EXPECT_THAT(notes, ElementsAre("no", "why", "ab"));
}

TEST_F(ReadyMadeDialogs, BackAndATapBesideAQuestionAnswerNo) {
    // The point (512, 740) lies on the shade below the panel.
    const std::function<void()> ways[] = {[&] { driver().key(Qt::Key_Back); },
                                          [&] { driver().tap(QPointF(512, 740)); }};
    for (const auto& way : ways) {
        Hints::ask({}, "sure?", noteField("yes"), {.OnNotAccepted = note("no")});
        settle();
        way();
        EXPECT_FALSE(Hints::isOpen());
    }
    EXPECT_THAT(notes, ElementsAre("no", "no"));
}

TEST_F(ReadyMadeDialogs, AWaitEndsByItselfOnlyWithoutACallBack) {
    Hints::pleaseWait();
    EXPECT_TRUE(titles().isEmpty());
    // No callback was given, so the wait gives up by itself just after 40000.
    advance(40'010);
    EXPECT_FALSE(Hints::isOpen());
    Hints::pleaseWait({this, [this] { notes.append("closed"); }});
    advance(41'000);
    driver().key(Qt::Key_Back);
    EXPECT_THAT(notes, ElementsAre("closed"));
}

TEST_F(ReadyMadeDialogs, ASelectorTellsItemsFromItsOwnButtons) {
    const auto select = [&] {
        Hints::selector(
            "title", {}, {"plain", PopButtonData{.title = "camera", .id = 1}},
            {this, [this](PopMenuEvent& pick) { notes.append(pick.buttonID.toString()); }},
            {.onSearchButton = {this, [this](const QString& typed) { notes.append(typed); }},
             .onBackFUnction = note("back")});
    };
    select();
    // The selector puts its own search and back buttons before the items. They answer through
    // their own callbacks, while an item reports its id, here "1" for the camera.
    EXPECT_THAT(titles(), ElementsAre(text("search"), text("back"), "plain", "camera"));
    EXPECT_EQ(button("plain")->currentFrame(), 2);
    tapButton("camera");
    select();
    type("word");
    tapButton(text("search"));
    select();
    driver().key(Qt::Key_Back);
    EXPECT_THAT(notes, ElementsAre("1", "word", "back"));
}

TEST_F(ReadyMadeDialogs, WithoutALanguageTheyAreEnglishAndALanguageMustHaveTheSubmitText) {
    Contents::setLang(nullptr);
    Hints::ask({}, "sure?", nullptr);
    EXPECT_THAT(titles(), ElementsAre("Yes", "No"));
    Hints::controlLanguages();
    // Having no language passes the check, but an empty one lacks the submit text and throws.
    Contents::setLang(make<Language>());
    EXPECT_THROW(Hints::controlLanguages(), TextMessage);
}

} // namespace
} // namespace tavelin
