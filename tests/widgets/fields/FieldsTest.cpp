/*
 * Drives the entry fields for text, dates and times as a user would, with taps, typing and the
 * return key, and compares the text, value and events that result. place puts a library symbol on
 * the stage and counts its CHANGE events in changes, which all fields of one test share. Typing
 * goes to an editor that opens over the field and holds the focus; closing it hands the text back,
 * so tests often advance a few milliseconds before they read the outcome. The date tests go
 * through solar, which turns a Persian calendar date into a Date.
 */
#include "content/input/ShapedCopy.h"
#include "content/shaping/UnicodeStatic.h"
#include "foundation/dates/DateShamsi.h"
#include "runtime/art/ArtLibrary.h"
#include "support/StageTest.h"
#include "widgets/WidgetsClasses.h"
#include "widgets/fields/PopField.h"
#include "widgets/fields/PopFieldDate.h"
#include "widgets/fields/PopFieldTime.h"

namespace tavelin {
namespace {

class Fields : public StageTest {
protected:
    Fields() { registerWidgetsClasses(); }

    template <class T>
    Ref<T> place(const char* symbol) {
        Ref<T> field = stage()->addChild(ArtLibrary::create<T>(symbol));
        field->setPosition({512, 100});
        field->addEventListener(Event::CHANGE, this, [this] { ++changes; });
        return field;
    }
    // The view has the focus itself while no editor is open.
    bool isEditing() { return view().focusWidget() != &view(); }
    // Months count from 1 here, as they are typed, but from 0 in DateShamsi. Date::fromLocal also
    // counts them from 0, so {2100, 11, 31} below is the last day of December.
    static Date solar(int year, int month, int day) {
        return DateShamsi::shamsiToMiladi(DateShamsi(year, month - 1, day));
    }
    // The parts are joined as they stand, without padding, so a field with no date gives "//".
    static QString shown(const PopFieldDate& field) {
        return field.yearTF->text() + u'/' + field.monthTF->text() + u'/' + field.dayTF->text();
    }

    int changes = 0;
};

TEST_F(Fields, ATextFieldAnnouncesItsTextWhenTheEditorClosesAndCanBeCleared) {
    const auto field = place<PopField>("PopField");
    int done = 0;
    field->setUp("نام", "a", {.maxChar = 4, .onTypedFunction = {this, [&] { ++done; }}});
    EXPECT_FALSE(find("clear_mc"));
    driver().tap(find("tag_txt"));
    // The limit of 4 includes the "a" already there, so three of the five digits fit and 45 is
    // dropped. The Persian digits arrive as Latin ones, which gives "a123".
    driver().type("۱۲345");
    EXPECT_EQ(changes, 0);
    driver().key(Qt::Key_Return);
    advance(5);
    EXPECT_EQ(field->text(), "a123");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(done, 1);

    // The text goes back to the "a" of the first setUp, not to the "a123" that was typed. In this
    // frame the field also has a clear button, which shows only while there is text to clear.
    field->setUp("name", {}, {.frame = 2});
    EXPECT_EQ(field->text(), "a") << "a null default keeps the text last given";
    field->setText("b");
    driver().tap(find("clear_mc"));
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(find("clear_mc"));
    EXPECT_FALSE(isEditing());
    // Neither setUp, setText nor the clear button counts as a change; only the closed editor did.
    EXPECT_EQ(changes, 1);

    field->setEnabled(false);
    driver().tap(field);
    EXPECT_FALSE(isEditing());
}

TEST_F(Fields, WhatTheEditorRefusesShowsTheWrongLookForAMoment) {
    const auto field = place<PopField>("PopField");
    field->setUp("عدد", "", {.KeyBordType = KeyboardKind::Number});
    const auto look = [&] { return field->getChildByName<MovieClip>("back_mc")->currentFrame(); };
    driver().tap(find("tag_txt"));
    driver().type("12");
    EXPECT_EQ(look(), 1);
    driver().type("a");
    EXPECT_EQ(field->textField()->text(), "12");
    EXPECT_EQ(look(), 2);
    // A return to the normal look that is asked for during the moment has to wait until it is
    // over.
    field->colorChange(1);
    EXPECT_EQ(look(), 2) << "the moment is not cut short";
    advance(1000);
    EXPECT_EQ(look(), 1);
}

TEST_F(Fields, ATapOnTheEyeShowsThePasswordAndTheNextMasksIt) {
    const auto field = place<PopField>("PopFieldPassword");
    field->setUp("pass", "secret", {.isPass = true});
    const QImage masked = driver().shot();
    const auto eye = find<MovieClip>("show_pass_mc");
    driver().tap(eye);
    EXPECT_NE(driver().shot(), masked);
    EXPECT_EQ(eye->currentFrame(), 2) << "It offers to mask it again";
    EXPECT_FALSE(isEditing());
    driver().tap(eye);
    // The picture must match the first one exactly, so the second tap leaves no trace of the plain
    // text.
    EXPECT_EQ(driver().shot(), masked);

    // Also what was just typed into the open editor.
    driver().tap(field);
    driver().type("1404");
    // A tap on the eye closes the editor first, and what was typed is kept: "secret" and "1404"
    // join.
    driver().tap(eye);
    EXPECT_FALSE(isEditing());
    const QImage shown = driver().shot();
    driver().tap(eye);
    EXPECT_NE(driver().shot(), shown);
    EXPECT_EQ(field->text(), "secret1404");
}

TEST_F(Fields, TheStepperAndTheMinimum) {
    const auto field = place<PopField>("PopFieldNumber");
    field->setUp({}, "");
    const struct {
        const char *before, *control;
        double min;
        const char *stepped, *closed;
    } cases[] = {{"", "increase_mc", NaN, "1", "1"}, {"", "decrease_mc", NaN, "-1", "-1"},
                 {"0", "decrease_mc", 0, "0", "0"},  {"0.5", "decrease_mc", 0, "-0.5", "0"},
                 {"", "decrease_mc", 5, "", "5"},    {"x", "increase_mc", 5, "x", "x"}};
    for (const auto& each : cases) {
        field->min = each.min;
        field->setText(each.before);
        driver().tap(find(each.control));
        EXPECT_EQ(field->text(), each.stepped);
        EXPECT_FALSE(isEditing());
        field->activateKeyBoard();
        driver().key(Qt::Key_Return);
        EXPECT_EQ(field->text(), each.closed);
    }
}

TEST_F(Fields, OptionsComeRound) {
    const auto field = place<PopField>("PopField");
    // The round is x, a, b and back to x. switchRadioButton returns true when it comes back to the
    // first text, which is the second call here, after the tap has reached b.
    field->setUp({}, "x", {.otherOptions = {"a", "b"}, .activateRadioSwitcher = true});
    EXPECT_FALSE(field->switchRadioButton());
    driver().tap(field);
    EXPECT_EQ(field->text(), "b");
    EXPECT_TRUE(field->switchRadioButton());
    // Disabling stops the editor but not the switching: the tap still moves on from x to a.
    field->setEnabled(false);
    driver().tap(field);
    EXPECT_EQ(field->text(), "a");
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(isEditing());
}

TEST_F(Fields, SeveralLinesMakeRoomAndAReadOnlyTextStaysAsGiven) {
    const auto field = place<PopField>("PopField");
    const QString words = QString("یک متن بلند ").repeated(20);
    // The second set-up must find the same room as the first, so moved or enlarged parts may not
    // add up.
    for (int i = 0; i < 2; ++i) {
        field->setUp(words, "1\n2\n3", {.numLines = 3, .multiLineTag = true});
        // A maxScrollV of 1 means that all three lines are visible without scrolling.
        EXPECT_EQ(field->textField()->maxScrollV(), 1);
        EXPECT_TRUE(find("back_mc")->getBounds().contains(field->textField()->getBounds()));
        EXPECT_GT(find("back_mc")->getBounds().top(), find("tag_txt")->getBounds().bottom() - 20);
    }

    const auto readOnly = place<PopField>("PopField");
    // With numLines at 0 a read-only field grows to the height of its text. data returns the words
    // as given, not in their shaped form.
    readOnly->setUp({}, words, {.editable = false, .numLines = 0});
    readOnly->activateKeyBoard();
    EXPECT_FALSE(isEditing());
    EXPECT_EQ(readOnly->data().toString(), words);
    EXPECT_GT(readOnly->height(), 150);
}

// A number reads from left to right in the field of a number, whether it can be edited or not.
TEST_F(Fields, ANumberShowsInTheOrderOfItsCharacters) {
    const auto editable = place<PopField>("PopField");
    const auto readOnly = place<PopField>("PopField");
    readOnly->setY(300);
    // A sign at either end is what tends to change sides when a number stands in right-to-left
    // text.
    for (const QString number : {"-3", "-12.5", "5-"}) {
        SCOPED_TRACE(number.toStdString());
        editable->setUp("عدد", "", {.KeyBordType = KeyboardKind::Number});
        driver().tap(editable->textField());
        driver().type(number);
        driver().key(Qt::Key_Return);
        // The two fields are read differently: the editable one shows its text through a
        // ShapedCopy, the read-only one in its own text field.
        EXPECT_EQ(find<ShapedCopy>()->text(), number);

        readOnly->setUp("عدد", number, {.KeyBordType = KeyboardKind::Decimal, .editable = false});
        EXPECT_EQ(readOnly->textField()->text(), UnicodeStatic::arabicNumber(number));
    }
    saveShot("fields-numbers");
}

TEST_F(Fields, ADateIsTypedPartByPart) {
    const auto field = place<PopFieldDate>("PopFieldDate");
    int done = 0;
    field->setUp("", {}, {.isArabic = true, .onTypedFunction = {this, [&] { ++done; }}});
    // Without a date there is nothing to step from, so the tap neither fills in a part nor
    // announces a change.
    driver().tap(find("up_dat_mc"));
    EXPECT_EQ(shown(*field), "//");
    EXPECT_EQ(changes, 0);
    const auto hint = [this](const char* name) { return bool(find(name)); };
    EXPECT_TRUE(hint("year_hint_mc") && hint("month_hint_mc") && hint("day_hint_mc"));

    // The caret of an empty part stands in its middle, where its hint would be.
    driver().tap(field->yearTF);
    EXPECT_FALSE(hint("year_hint_mc"));
    EXPECT_TRUE(hint("month_hint_mc") && hint("day_hint_mc"));
    // Four digits fill the year, and the editor moves on to the month by itself.
    driver().type("۱۴۰۳");
    EXPECT_FALSE(hint("month_hint_mc")) << "Its editor has opened";
    EXPECT_TRUE(hint("day_hint_mc"));
    // 12 fills the month, and the second 2 already lands in the day. With the 5 typed next the day
    // is 25, and as the last part is then full, the editor closes.
    driver().type("122");
    advance(50);
    driver().type("5");
    advance(50);
    EXPECT_EQ(field->date(), solar(1403, 12, 25));
    EXPECT_FALSE(hint("year_hint_mc") || hint("month_hint_mc") || hint("day_hint_mc"));
    EXPECT_FALSE(isEditing());
    EXPECT_EQ(done, 1);
    EXPECT_GT(changes, 0);

    // The return key moves on from a part that is not full.
    field->update({});
    EXPECT_TRUE(hint("year_hint_mc"));
    field->activateKeyBoard();
    EXPECT_FALSE(hint("year_hint_mc"));
    driver().key(Qt::Key_Return);
    advance(5);
    EXPECT_TRUE(hint("year_hint_mc")) << "Left empty";
    EXPECT_FALSE(hint("month_hint_mc"));
    // The keyboard starts again at the year, though the month was being edited. None of the parts
    // typed here fills its box, so each needs the return key, and the year 99 is read as 1399.
    field->activateKeyBoard();
    for (const char* part : {"99", "1", "2"}) {
        driver().type(part);
        driver().key(Qt::Key_Return);
        advance(5);
    }
    EXPECT_EQ(field->date(), solar(1399, 1, 2));
}

TEST_F(Fields, TheYearTellsTheCalendar) {
    const auto field = place<PopFieldDate>("PopFieldDate");
    field->setUp("");
    // Years 1200 to 1499 are read as solar and 1500 as Gregorian, but 1501 and 1849 belong to
    // neither and give no date; nor does 2101. A short year counts from 1300, so -5 is 1295. Solar
    // months have 31 days up to the sixth and then 30, except the twelfth, which has 30 only in a
    // leap year: 1403 is one and 1404 is not. A lone sign or an empty part is no number.
    const std::pair<QString, std::optional<Date>> cases[] = {
        {"-5/1/1", solar(1295, 1, 1)},
        {"1200/1/1", solar(1200, 1, 1)},
        {"1499/1/1", solar(1499, 1, 1)},
        {"1500/1/1", Date::fromLocal({1500})},
        {"2100/12/31", Date::fromLocal({2100, 11, 31})},
        // No day beyond the month's end: it would carry into a date that nobody typed.
        {"1402/6/31", solar(1402, 6, 31)},
        {"1402/7/31", {}},
        {"1403/12/30", solar(1403, 12, 30)},
        {"1404/12/30", {}},
        {"2024/2/29", Date::fromLocal({2024, 1, 29})},
        {"2023/2/29", {}},
        {"1850/4/31", {}},
        {"1199/1/1", {}},
        {"1501/1/1", {}},
        {"1849/1/1", {}},
        {"2101/1/1", {}},
        {"1400/0/1", {}},
        {"1400/13/1", {}},
        {"1400/1/0", {}},
        {"1400/1/32", {}},
        {"/1/1", {}},
        {"1400/+/1", {}}};
    for (const auto& [typed, date] : cases) {
        field->yearTF->setText(typed.section(u'/', 0, 0));
        field->monthTF->setText(typed.section(u'/', 1, 1));
        field->dayTF->setText(typed.section(u'/', 2, 2));
        EXPECT_EQ(field->date(), date) << typed.toStdString();
    }
}

TEST_F(Fields, StepsCarryInTheCalendarThatShows) {
    const auto field = place<PopFieldDate>("PopFieldDate");
    // A step changes one part and keeps the day, and a day that the new month lacks runs over into
    // the next. Month 7 has 30 days, so 1403/6/31 becomes 1403/8/1; 1404/12 has 29, so a year
    // after 1403/12/30 is 1405/1/1. The Gregorian cases do the same: 31 February 2023 is 3 March,
    // and 29 February 2023 is 1 March.
    const struct {
        Date from;
        bool isSolar;
        const char *control, *to;
    } cases[] = {{solar(1403, 12, 10), true, "up_mon_mc", "1404/1/10"}, // 1403 is a leap year.
                 {solar(1402, 12, 10), true, "up_mon_mc", "1403/1/10"},
                 {solar(1403, 1, 10), true, "dw_mon_mc", "1402/12/10"},
                 {solar(1403, 6, 31), true, "up_mon_mc", "1403/8/1"},
                 {solar(1403, 12, 30), true, "up_yea_mc", "1405/1/1"},
                 {solar(1404, 1, 1), true, "dw_dat_mc", "1403/12/30"},
                 {Date::fromLocal({2023, 0, 31}), false, "up_mon_mc", "2023/3/3"},
                 {Date::fromLocal({2024, 1, 29}), false, "dw_yea_mc", "2023/3/1"},
                 {Date::fromLocal({2023, 11, 31}), false, "up_dat_mc", "2024/1/1"}};
    for (const auto& each : cases) {
        field->setUp("", each.from, {.isArabic = each.isSolar});
        // Set-up comes before the reset so that only the tap is counted. A step announces one
        // change even when it alters all three parts.
        changes = 0;
        driver().tap(find(each.control));
        EXPECT_EQ(shown(*field), each.to);
        EXPECT_EQ(changes, 1);
    }
}

TEST_F(Fields, ATimeIsTodayAndCarriesAtItsBounds) {
    const auto field = place<PopFieldTime>("PopFieldTime");
    // Only the hour and minute of this old date are taken over; date() puts them on the current
    // day.
    field->setUp("", Date::fromLocal({2020, 0, 1, 9, 5}));
    EXPECT_EQ(field->houreTF->text() + u':' + field->minutesTF->text(), "9:5");

    const Date::Fields today = Date::now().local();
    // On the last day of a month, date + 1 runs over into the next month.
    const Date midnight = Date::fromLocal({today.fullYear, today.month, today.date + 1});
    // 24:0 and 23:60 both mean the midnight that ends today. One step beyond either bound, or an
    // empty part, gives no date at all.
    const std::tuple<const char*, const char*, std::optional<Date>> cases[] = {
        {"24", "0", midnight},
        {"23", "60", midnight},
        {"25", "0", {}},
        {"1", "61", {}},
        {"1", "", {}}};
    for (const auto& [hours, minutes, date] : cases) {
        field->houreTF->setText(hours);
        field->minutesTF->setText(minutes);
        EXPECT_EQ(field->date(), date) << hours << ':' << minutes;
    }
}

} // namespace
} // namespace tavelin
