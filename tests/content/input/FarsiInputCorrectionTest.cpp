/*
 * Drives FarsiInputCorrection on a stage and compares the text a field stores, the text of the
 * ShapedCopy that stands for it between edits, and the native editor that has the focus during
 * one. An edit opens by a tap or by focuseOnStageText. It is committed by a tap beside the fields,
 * closeKeyBoard, a return in a one-line field, the opening of another field, the field's removal
 * from the stage, or the application going inactive. Text that code writes after set-up is
 * followed by a CHANGE event where the copy or a running edit has to learn of it.
 */
#include "content/input/FarsiInputCorrection.h"

#include "content/input/ShapedCopy.h"
#include "content/shaping/UnicodeStatic.h"
#include "runtime/host/Application.h"
#include "runtime/text/AllowedCharacters.h"
#include "support/StageTest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>

namespace tavelin {
namespace {

using testing::ElementsAre;

// Collects the events of all fields made by addField in one list, so that the order across two
// fields can be checked.
class FarsiInputTest : public StageTest {
protected:
    // The height is 51 for one line and 145 for three. Right alignment puts the first word of a
    // right-to-left line at the right edge, where the ink comparison looks. The stage holds the
    // field, so a test may keep only a weak reference to it.
    Ref<TextField> addField(const QString& name, double y, int lines = 1) {
        auto field = make<TextField>();
        field->setName(name);
        field->setDefaultTextFormat({.size = 32, .color = 0x17262B, .align = TextAlign::Right});
        field->setPosition({200, y});
        field->setWidth(600);
        field->setHeight(4 + 47 * lines);
        field->setMultiline(lines > 1);
        field->setBorderColor(0xD5DFE0);
        for (const EventType type :
             {Event::CHANGE, Event::CLOSE, FarsiInputCorrectionEvent::TEXT_FIELD_CLOSED,
              FarsiInputCorrectionEvent::TEXT_FIELD_SELECTED})
            field->addEventListener(
                type, this, [this, name, type] { notices += name + ' ' + type.toString(); });
        return stage()->addChild(field);
    }
    // The text goes in behind what the field already holds: "14" and later "05" give "1405".
    void typeInto(const Ref<TextField>& field, const QString& text) {
        driver().tap(field);
        driver().type(text);
    }
    // The widget that has the focus now: the native editor during an edit, the view itself once it
    // is closed. Ask again after each opening instead of keeping the reference.
    QWidget& editor() { return *view().focusWidget(); }

    QStringList notices;
};

TEST_F(FarsiInputTest, NormalisesWhatIsTypedAndShowsItShapedAndWhole) {
    const auto field = addField("a", 100);
    FarsiInputCorrection::setUp(*field);
    typeInto(field, "\u06A9\u06CC ۱٢ <b> &lt;");
    EXPECT_EQ(field->text(), "\u0643\u064A 12 <b> &lt;");
    // During an edit the copy still exists but is empty, so the text does not show twice.
    EXPECT_EQ(find<ShapedCopy>()->text(), "");

    // The fields begin at x = 200, so this point is beside them and the tap ends the edit.
    driver().tap(QPointF(10, 700));
    // The copy holds the line in visual order, from the left: the last ";" comes first, the "<"
    // before the "b" is mirrored to ">", and the Persian final yeh and initial kaf end it. The
    // field itself keeps the Arabic letters in logical order.
    EXPECT_EQ(find<ShapedCopy>()->text(), ";b> &lt> 12 \uFBFD\uFB90");
    EXPECT_EQ(&editor(), &view());

    // A second set-up replaces the first controller along with its copy, hence the single
    // ShapedCopy below.
    FarsiInputCorrection::setUp(*field, {.correctingArabicNumbers = false});
    typeInto(field, "۳");
    EXPECT_TRUE(field->text().endsWith(";۳"));
    EXPECT_EQ(findAll<ShapedCopy>().size(), 1);
}

TEST_F(FarsiInputTest, TheEditorShowsThePersianKafAndYehThatTheFieldStoresAsArabic) {
    const auto field = addField("a", 100);
    FarsiInputCorrection::setUp(*field);
    const auto shown = [&] { return editor().property("text").toString(); };
    typeInto(field, "روزی کلینیک");
    EXPECT_EQ(field->text(), "روزي كلينيك");
    EXPECT_EQ(shown(), "روزی کلینیک");
    driver().tap(QPointF(10, 700));
    driver().tap(field);
    EXPECT_EQ(shown(), "روزی کلینیک");

    driver().tap(QPointF(10, 700));
    // Written with the Arabic letters, as a stored value would be; the editor has to turn them
    // into Persian ones when it opens.
    field->setText("كي 1");
    field->dispatchEvent(Event(Event::CHANGE));
    driver().tap(field);
    EXPECT_EQ(shown(), "کی 1");
    // Nothing was typed, so closing must not write the editor's Persian letters back into the
    // field.
    driver().tap(QPointF(10, 700));
    EXPECT_EQ(field->text(), "كي 1");
}

TEST_F(FarsiInputTest, LimitsKeysPastesAndInputMethodsAlike) {
    const auto field = addField("a", 100);
    field->setMaxChars(7);
    FarsiInputCorrection::setUp(*field, {.softKeyFormat = KeyboardKind::Number});
    // Leaves "-1.", with the letter dropped and the Persian digit made Latin. The input method
    // then adds only the 2, which makes four characters.
    typeInto(field, "-a۱,.");
    QInputMethodEvent composed;
    composed.setCommitString("x٢");
    QCoreApplication::sendEvent(&editor(), &composed);
    driver().key(Qt::Key_Home);
    // Without its blank and letter this is "3456789". Only three places of the seven are left, so
    // "345" goes in before "-1.2".
    QGuiApplication::clipboard()->setText("3 4y56789");
    QMetaObject::invokeMethod(&editor(), "paste");
    EXPECT_EQ(field->text(), "345-1.2");

    // A bare ^ switches between allowing and excluding: a to z are allowed, then m to p and the
    // escaped caret are excluded, then n is allowed again. The hyphen only marks a range and is
    // not itself in the set.
    const AllowedCharacters set("a-z^m-p\\^^n");
    for (const char32_t code : {U'a', U'n', U'z'})
        EXPECT_TRUE(set.contains(code));
    for (const char32_t code : {U'm', U'^', U'-'})
        EXPECT_FALSE(set.contains(code));
}

TEST_F(FarsiInputTest, OneFieldCommitsBeforeTheNextOpens) {
    const auto first = FarsiInputCorrection::setUp(*addField("a", 100));
    const auto second = FarsiInputCorrection::setUp(*addField("b", 200));
    first->focuseOnStageText();
    driver().type("x");
    second->focuseOnStageText();
    // One typed character gives two changes, and the first field has sent its close and
    // TEXT_FIELD_CLOSED before the second reports that it is selected.
    EXPECT_THAT(notices, ElementsAre("a TEXT_FIELD_SELECTED", "a change", "a change", "a close",
                                     "a TEXT_FIELD_CLOSED", "b TEXT_FIELD_SELECTED"));
    EXPECT_FALSE(first->editing());
    EXPECT_TRUE(second->editing());
}

TEST_F(FarsiInputTest, EnterClosesOneLineAndBreaksSeveral) {
    const auto line = addField("a", 100);
    const auto area = addField("b", 200, 3);
    QStringList done;
    const FarsiInputOptions options{
        .onDoneFunction = {this, [&](TextField& field) { done += field.name(); }}};
    const auto lineInput = FarsiInputCorrection::setUp(*line, options);
    const auto areaInput = FarsiInputCorrection::setUp(*area, options);

    typeInto(line, "x");
    driver().key(Qt::Key_Return);
    EXPECT_FALSE(lineInput->editing());
    // The done function does not run inside the key press; its call is seen only after time has
    // advanced.
    EXPECT_THAT(done, ElementsAre());

    area->setText("1\n2");
    typeInto(area, "3");
    driver().key(Qt::Key_Return);
    driver().type("4");
    EXPECT_TRUE(areaInput->editing());
    driver().tap(QPointF(10, 700));
    advance(1);
    // Breaks are stored as \r, including the \n that was written by code.
    EXPECT_EQ(area->text(), "1\r23\r4");
    // Only the return in the one-line field counts as done; the area was closed by a tap and adds
    // nothing.
    EXPECT_THAT(done, ElementsAre("a"));
}

TEST_F(FarsiInputTest, NoLineBreakEndsATextNorStandsInOneLine) {
    const auto line = addField("a", 100);
    const auto area = addField("b", 200, 3);
    FarsiInputCorrection::setUp(*line);
    FarsiInputCorrection::setUp(*area);

    driver().tap(line);
    // The breaks at both ends vanish, and the \r\n in the middle becomes one blank, not two.
    QGuiApplication::clipboard()->setText("\nSeen\r\ntwice\n");
    QMetaObject::invokeMethod(&editor(), "paste");
    EXPECT_EQ(line->text(), "Seen twice");

    driver().tap(area);
    driver().key(Qt::Key_Return);
    driver().type("x");
    driver().key(Qt::Key_Return);
    driver().type("y");
    // This break has no text after it, so the field does not get it, while the one before "y" was
    // passed on as soon as "y" followed.
    driver().key(Qt::Key_Return);
    EXPECT_EQ(area->text(), "x\ry") << "while it is typed";
    driver().tap(QPointF(10, 700));
    EXPECT_EQ(area->text(), "x\ry");
}

TEST_F(FarsiInputTest, AnOpenEditSurvivesLeavingTheStageAndTheBackground) {
    const auto field = addField("a", 100);
    field->setText("yyyy");
    // With clearAfterClicked the present text acts as a prompt: the copy shows it in a paler
    // colour than the field's own, and the first tap clears it.
    FarsiInputCorrection::setUp(*field,
                                {.clearAfterClicked = true, .controllStageChangesTo = false});
    EXPECT_EQ(find<ShapedCopy>()->text(), "yyyy");
    EXPECT_EQ(find<ShapedCopy>()->textColor(), 0x8B9295);
    typeInto(field, "14");
    EXPECT_EQ(field->text(), "");

    // Removal commits the open edit, takes the copy off the stage and leaves the field opaque.
    stage()->removeChild(field);
    EXPECT_EQ(field->text(), "14");
    EXPECT_EQ(field->alpha(), 1);
    EXPECT_EQ(stage()->numChildren(), 0);

    stage()->addChild(field);
    service<Application>().setActive(true);
    // The field now holds an entry and no longer the prompt, so this tap does not clear it and
    // "05" is added to "14".
    typeInto(field, "05");
    service<Application>().setActive(false);
    EXPECT_EQ(field->text(), "1405");
    EXPECT_EQ(find<ShapedCopy>()->text(), "1405");
}

TEST_F(FarsiInputTest, HandlersMayMoveOnOrRemoveTheFieldWhileItIsTypedIn) {
    const auto year = addField("a", 100);
    // Weak, so that the stage alone keeps this field alive; a strong reference here would defeat
    // the expectation that removal destroys it.
    Weak<TextField> month = addField("b", 200);
    const auto yearInput = FarsiInputCorrection::setUp(*year);
    const Weak<FarsiInputCorrection> monthInput = FarsiInputCorrection::setUp(*month.lock());
    // A commit can send a change too, so the handler moves on only while the year is being edited.
    year->addEventListener(Event::CHANGE, this, [&] {
        if (yearInput->editing() && year->text().size() == 2)
            monthInput->focuseOnStageText();
    });
    month->addEventListener(Event::CHANGE, this, [&] { stage()->removeChild(month.lock()); });

    // "12" stays in the year, whose handler then opens the month. The "3" changes the month, which
    // removes and destroys it in the middle of its own edit, and the "4" must find nothing to
    // break.
    typeInto(year, "1234");
    EXPECT_EQ(year->text(), "12");
    EXPECT_EQ(find<ShapedCopy>()->text(), "12");
    EXPECT_FALSE(month);
    EXPECT_FALSE(monthInput);
}

TEST_F(FarsiInputTest, WhatTheApplicationWritesDuringAnEditOutlastsTheCommit) {
    const auto field = addField("a", 100);
    const auto input = FarsiInputCorrection::setUp(*field);
    typeInto(field, "typed");
    field->setText("written");
    // Tells the running edit that the text was replaced, so the commit below must not bring
    // "typed" back.
    field->dispatchEvent(Event(Event::CHANGE));
    input->closeKeyBoard();
    EXPECT_EQ(field->text(), "written");
}

TEST_F(FarsiInputTest, AnUnloadedControllerNeverComesBack) {
    const auto field = addField("a", 100);
    FarsiInputCorrection::setUp(*field)->unLoad();
    stage()->removeChild(field);
    stage()->addChild(field);
    // Neither a return to the stage nor a direct request for focus may make a copy or send a
    // notice.
    field->dispatchEvent(Event(FarsiInputCorrection::FOCUS_IN));
    EXPECT_FALSE(find<ShapedCopy>());
    EXPECT_THAT(notices, ElementsAre());
}

TEST_F(FarsiInputTest, APasswordShowsOnlyWhileAsked) {
    const auto field = addField("a", 100);
    field->setDisplayAsPassword(true);
    const auto input = FarsiInputCorrection::setUp(*field);
    const auto copy = find<ShapedCopy>();
    // An empty password field is not masked; masking begins once there is text and the edit is
    // closed.
    EXPECT_FALSE(copy->displayAsPassword());
    typeInto(field, "a(b,c");
    input->closeKeyBoard();
    EXPECT_TRUE(copy->displayAsPassword());
    input->showPass();
    EXPECT_FALSE(copy->displayAsPassword());
    // The copy keeps the real characters, so showing the password only switches the masking.
    EXPECT_EQ(copy->text(), "a(b,c");
    input->hidePass();
    EXPECT_TRUE(copy->displayAsPassword());
}

TEST_F(FarsiInputTest, TheNativeViewFollowsItsField) {
    const auto field = addField("a", 100, 2);
    field->setText("متن");
    FarsiInputCorrection::setUp(*field, {.justShowNativeText = true, .editableNative = false});
    field->setY(300);
    advanceFrames(1);
    EXPECT_FALSE(find<ShapedCopy>());
    // The field is 98 high, so the point lies inside it at y = 300 but was outside at y = 100.
    // Finding a widget there shows that the native view has moved. childAt passes over hidden
    // widgets, which the last check relies on.
    EXPECT_TRUE(view().childAt(500, 320));
    field->setVisible(false);
    advanceFrames(1);
    EXPECT_FALSE(view().childAt(500, 320));
}

TEST_F(FarsiInputTest, TheEditorKeepsTheTextWhereItsCopyShowedIt) {
    options().size = {2340, 1080};
    // Returns the bounds of the dark pixels at the right end of a field, in pixels of the
    // screenshot. The result is null if there are none.
    const auto inkOf = [&](const Ref<TextField>& field) {
        const QImage shot = driver().shot();
        const QRect area = stage()->viewMatrix().mapRect(field->getBounds()).toRect();
        QRect ink;
        for (int y = area.top(); y < area.bottom(); ++y) {
            // The first word only, away from the caret.
            for (int x = area.right() - 100; x < area.right(); ++x) {
                // The text colour has a grey value of about 33 and the border one of about 219, so
                // 100 separates them.
                if (qGray(shot.pixel(x, y)) < 100)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        return ink;
    };
    // The fields reach from 100 to 151 and from 300 to 445, so neither disturbs the other's ink.
    for (const int lines : {1, 3}) {
        const auto field = addField("a", 100.0 * lines, lines);
        field->setText(lines == 1 ? "مراجعه به پزشک در 12 ماه گذشته"
                                  : "توضیح پاسخگو\rدرباره دندان درد");
        const auto input = FarsiInputCorrection::setUp(*field);
        const QRect shaped = inkOf(field);
        input->focuseOnStageText();
        const QRect native = inkOf(field);
        EXPECT_NEAR(native.top(), shaped.top(), 2) << lines;
        EXPECT_NEAR(native.right(), shaped.right(), 4) << lines;
        saveShot(QStringLiteral("editing-%1").arg(lines));
    }
}

// A line that its field cannot hold ends in an ellipsis at the edge where it reads on: at the left
// of a line that reads from right to left, whatever it begins with, and at the right of one that
// reads from left to right, as a line of Latin and digits alone does, and a number is cut at its
// end.
TEST_F(FarsiInputTest, AnEllipsisStandsWhereTheLineIsCut) {
    const QString persian =
        QStringList{"چون کارگران شیفت صبح زود", "به درمانگاه می‌رسند و",
                    "پیش از ظهر می‌روند"}
            .join(u' ');
    const QString latin = "The clinic should open at 7 in the morning for the workers of the mill";
    const QString digits = "12345678901234567890";
    const struct {
        QString text;
        // Chooses the settings below. With it on, a mixed line takes its direction from its first
        // letters; with it off, Persian after a Latin beginning still makes the line read from the
        // right.
        bool english;
        KeyboardKind keyboard;
        bool atLeft;
        double width = 600;
        /// Where it is not empty, what shows before the ellipsis begins it, from the left.
        QString start = {};
    } cases[] = {
        {"The clinic should open at 7 " + persian, false, KeyboardKind::Default, true},
        {persian, false, KeyboardKind::Default, true},
        {"پاسخگو گفت " + latin, false, KeyboardKind::Default, true},
        {latin, false, KeyboardKind::Default, false},
        {"The clinic should open at 7 " + persian, true, KeyboardKind::Default, false},
        {persian + " at 7", true, KeyboardKind::Default, true},
        {QString(40, u'7'), false, KeyboardKind::Number, false},
        {QString(40, u'7'), false, KeyboardKind::Default, false},
        {QString(40, u'7'), true, KeyboardKind::Default, false},
        {digits + " Tehran", false, KeyboardKind::Default, false, 300, digits},
        {digits + " Tehran", false, KeyboardKind::Default, false, 420, digits},
        {digits + " Tehran", true, KeyboardKind::Default, false, 300, digits},
        {digits + " تهران", false, KeyboardKind::Default, false, 300, digits},
        {"تهران " + digits, false, KeyboardKind::Default, true, 300},
    };
    int shot = 0;
    for (const auto& [text, english, keyboard, atLeft, width, start] : cases) {
        SCOPED_TRACE(text.toStdString());
        const auto field = addField("a", 100);
        field->setWidth(width);
        // As the language engine sets them.
        UnicodeStatic::settings().deactiveConvertor = english;
        // These settings are shared and the cases alternate, so each case writes them before its
        // set-up.
        UnicodeStatic::settings().detectArabicScript = english;
        FarsiInputCorrection::settings().detectArabic = true;
        FarsiInputCorrection::setUp(
            *field,
            {.softKeyFormat = keyboard, .convertArabic = !english, .restrictCharacterRange = ""});
        field->setText(text);
        field->dispatchEvent(Event(Event::CHANGE));
        const QString shown = find<ShapedCopy>()->text();
        EXPECT_EQ(find<ShapedCopy>()->numLines(), 1);
        EXPECT_EQ(shown.count(u'\u2026'), 1);
        // The copy's text is in visual order, so its first character is the leftmost one on the
        // screen.
        EXPECT_TRUE(atLeft ? shown.startsWith(u'\u2026') : shown.endsWith(u'\u2026'))
            << shown.toStdString();
        if (!start.isEmpty()) {
            // An ellipsis alone would pass the next check, because every string starts with the
            // empty one.
            EXPECT_GT(shown.size(), 1);
            // "1234…" passes, as "1234" begins the digits; a reversed number, one cut at its
            // front, or a blank left before the ellipsis fails.
            EXPECT_TRUE(start.startsWith(shown.chopped(1))) << shown.toStdString();
        }
        saveShot(QStringLiteral("ellipsis-%1").arg(++shot));
        // Takes this field's copy away too, so that find meets only the copy of the next case.
        stage()->removeChild(field);
    }
}

// The sign, the point and the blanks of a number stay where they were typed, in the editor and
// in what shows between edits.
TEST_F(FarsiInputTest, ANumberFieldShowsItsTextAsTyped) {
    const auto field = addField("a", 100);
    for (const KeyboardKind keyboard : {KeyboardKind::Number, KeyboardKind::Decimal}) {
        FarsiInputCorrection::setUp(*field,
                                    {.softKeyFormat = keyboard, .restrictCharacterRange = ""});
        for (const QString typed : {"-3", "-12.5", "1 250", "5-", "+98 912 000"}) {
            SCOPED_TRACE(typed.toStdString());
            // The field is reused, and typing adds to what it holds, so it is emptied first.
            field->setText({});
            field->dispatchEvent(Event(Event::CHANGE));
            typeInto(field, typed);
            // Each character stands right of the one typed before it.
            auto& line = dynamic_cast<QLineEdit&>(editor());
            for (int i = 0; i < typed.size(); ++i) {
                const auto caretAt = [&](int position) {
                    line.setCursorPosition(position);
                    return line.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
                };
                // In a line laid out from right to left "5-" would look like "-5", and the caret
                // after the sign would stand left of the one before it.
                EXPECT_LT(caretAt(i), caretAt(i + 1)) << i;
            }
            driver().tap(QPointF(10, 700));
            EXPECT_EQ(field->text(), typed);
            // The copy's visual order must equal the typed order, so "1 250" may not turn into
            // "250 1".
            EXPECT_EQ(find<ShapedCopy>()->text(), typed);
        }
    }
    saveShot("number-as-typed");
}

} // namespace
} // namespace tavelin
