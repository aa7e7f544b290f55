/*
 * Drives a sample interview by taps, keys and drags, and checks how each kind of question selects,
 * records, refuses and shows its answers. A test adds its questions to the sample first, then
 * begins the form, and reads the outcome from the controls on the page and from answers(). An
 * entry there reads as question, option and text: 1:101: is the first option of question 1, 100002
 * stands for a second sub-question, option -1 is the free text, and option 0 belongs to kinds
 * without options. Moving away and back with next() and previous() shows whether a page is rebuilt
 * correctly from what was recorded.
 */
#include "content/input/ShapedCopy.h"
#include "content/language/Language.h"
#include "content/pages/Contents.h"
#include "content/shaping/UnicodeStatic.h"
#include "screens/questions/DentalItem.h"
#include "screens/questions/InterviewTest.h"
#include "support/ScopedZone.h"
#include "widgets/fields/PopField.h"
#include "widgets/fields/PopFieldDate.h"
#include "widgets/popup/PopButton.h"

#include <QApplication>
#include <QLineEdit>

namespace tavelin {
namespace {

class QuestionViews : public InterviewTest {
protected:
    /// A required single and a required multiple choice, each with its free-text option as its
    /// second, and then a text question.
    void beginWithRequiredFreeTextChoices() {
        for (const int kind : {Single, Multiple}) {
            const auto question = sample.add(kind, 1);
            // Being required keeps next_mc disabled until an answer is recorded, so the tests can
            // read from that button whether a free text counted.
            question->IsRequired = true;
            question->Item->IsNewListItemAllowed = true;
        }
        sample.add(Text);
        begin();
    }
};

// Two options for two sub-questions make four buttons: 0 and 1 belong to the first, 2 and 3 to the
// second. Choosing 1 gives up 0 but must not touch the other pair, and a required question stays
// closed while a sub-question is unanswered.
TEST_F(QuestionViews, ASingleChoiceHoldsOneAnswerForEachSubQuestion) {
    sample.add(Single, 2, 2)->IsRequired = true;
    sample.add(Text);
    begin();
    tap(option(0));
    tap(option(1));
    EXPECT_FALSE(option(0)->isSelected());
    EXPECT_FALSE(isEnabled("next_mc"));

    driver().drag({512, 560}, {512, 200}, 400);
    pass(2000);
    EXPECT_EQ(answers(), QStringList{"100001:102:"}) << "A scroll is no tap";
    tap(option(2));
    EXPECT_EQ(answers(), (QStringList{"100001:102:", "100002:101:"}));

    next();
    previous();
    const auto selected = [&](size_t i) { return option(i)->isSelected(); };
    EXPECT_TRUE(!selected(0) && selected(1) && selected(2) && !selected(3));
    // Tapping the chosen option withdraws it for its own sub-question only.
    tap(option(1));
    EXPECT_EQ(answers(), QStringList{"100002:101:"});
}

TEST_F(QuestionViews, ADoubleTapChoosesOnceAndALaterTapTakesTheChoiceBack) {
    sample.add(Single, 2);
    sample.add(Multiple, 2);
    sample.add(Text);
    begin();
    // Three eighths of the interval keeps the second tap well inside a double click: an interval
    // of 400 would give a gap of 150. The taps go straight to the driver so that this gap is the
    // only time between them.
    const qint64 apart = Stage::doubleClickInterval() * 3 / 8;
    for (const int question : {1, 2}) {
        SCOPED_TRACE(question);
        driver().tap(option(1));
        advance(apart);
        driver().tap(option(1));
        settle();
        EXPECT_TRUE(option(1)->isSelected());
        // The filter is needed because the answers of question 1 are still listed while question 2
        // is tested. For question 2 the expected entry is 2:202:.
        EXPECT_EQ(answers().filter(QRegularExpression(QStringLiteral("^%1:").arg(question))),
                  QStringList{QStringLiteral("%1:%2:").arg(question).arg(question * 100 + 2)});
        EXPECT_TRUE(questions()->showsCurrentQuestionAnswered()) << "The counter ticks it";

        tap(option(1));
        EXPECT_FALSE(option(1)->isSelected()) << "A deliberate second tap";

        // Taps on two options are two taps, however close.
        driver().tap(option(0));
        advance(apart);
        driver().tap(option(1));
        settle();
        EXPECT_TRUE(option(1)->isSelected());
        // Question 2 is the multiple choice, so its first option stays selected beside the second.
        // The single choice drops it.
        EXPECT_EQ(option(0)->isSelected(), question == 2);
        next();
    }
}

TEST_F(QuestionViews, ADoubleTapOnNextOrPreviousMovesOneQuestion) {
    for (int each = 0; each < 4; ++each)
        sample.add(Text);
    begin();
    const qint64 apart = Stage::doubleClickInterval() * 3 / 8;
    const auto doubleTap = [&](const char* button) {
        driver().tap(find<MovieClip>(button));
        advance(apart);
        driver().tap(find<MovieClip>(button));
        settle();
    };
    doubleTap("next_mc");
    EXPECT_EQ(current(), 2) << "The optional question 2 is not passed unseen";
    doubleTap("next_mc");
    EXPECT_EQ(current(), 3);
    doubleTap("preve_mc");
    EXPECT_EQ(current(), 2);
    // Taps further apart are taps of their own.
    next();
    next();
    EXPECT_EQ(current(), 4);
}

// Options 0 and 1 belong to the same sub-question and both stay chosen, as in a multiple choice.
// The two records are enough to enable next_mc for two sub-questions, although the second has none
// of its own.
TEST_F(QuestionViews, RecordsAreCountedAndAnUnknownKindIsMultipleChoice) {
    sample.add(5, 2, 2)->IsRequired = true;
    begin();
    tap(option(0));
    tap(option(1));
    EXPECT_TRUE(isEnabled("next_mc"));
    tap(option(0));
    EXPECT_EQ(answers(), QStringList{"100001:102:"});
    // The spelling is that of the logged message and must match it letter for letter.
    EXPECT_TRUE(log().contains("Questoin type is undefined : 5"));
}

TEST_F(QuestionViews, OptionsStandByGroupAndOrderWithALoneOneCentred) {
    const auto question = sample.add(GroupedSingle, 4);
    question->Item->IsNewListItemAllowed = true;
    // Group 1 holds options 102 and 104 with sort orders -1 and -3, so 104 comes first. Group 2
    // holds 101 and 103 with 0 and -2, so 103 comes first. The free-text option, -1, stands ahead
    // of both groups.
    const int groups[] = {2, 1, 2, 1};
    for (int i = 0; i < 4; ++i) {
        question->SelectOptions[i]->GroupId = groups[i];
        question->SelectOptions[i]->SortOrder = -i;
    }
    sample.add(Text);
    begin();
    next();
    previous();
    std::vector<int> ids;
    for (const auto& button : findAll<GozineItem>())
        ids.push_back(button->id());
    EXPECT_EQ(ids, (std::vector{-1, 104, 102, 103, 101}));
    // Five options leave the last one, 101, alone in its row. It is centred on x 512, the middle
    // of a screen 1024 wide.
    EXPECT_DOUBLE_EQ(option(4)->getBounds().center().x(), 512);
}

/// A form begun in that language.
class ReadingOrder : public InterviewTest, public testing::WithParamInterface<const char*> {
protected:
    bool rightToLeft() const { return GetParam() == std::string_view("fa"); }
};

TEST_P(ReadingOrder, OptionsAndChipsStartWhereALineBegins) {
    sample.add(Single, 3);
    sample.add(Text);
    sample.add(Dental, 2, 2);
    openDetailPage();
    // The language changes after the detail page is open but before the form starts, so the
    // question pages are built in the language under test.
    Contents::lang().changeLanguage(GetParam());
    startForm();

    // Of a scale, the first option begins the first row and the third is centred below.
    const QRectF first = option(0)->getBounds();
    const QRectF second = option(1)->getBounds();
    EXPECT_EQ(first.top(), second.top());
    EXPECT_EQ(rightToLeft() ? first.left() > second.right() : first.right() < second.left(), true);
    EXPECT_DOUBLE_EQ(option(2)->getBounds().center().x(), 512);
    EXPECT_GT(option(2)->getBounds().top(), first.bottom());
    const QRectF chipOne = chip(1)->getBounds();
    // Both languages leave a margin of 30 at the side where a line begins: 30 from the left in
    // English, and 1024 - 30 = 994 in Persian.
    EXPECT_NEAR(rightToLeft() ? chipOne.right() : chipOne.left(), rightToLeft() ? 994 : 30, 1);
    EXPECT_EQ(rightToLeft() ? chipOne.left() > chip(2)->getBounds().right()
                            : chipOne.right() < chip(2)->getBounds().left(),
              true);

    // The teeth keep their chart's order in either language.
    next();
    next();
    // The dental question is the third, hence the two moves. Its teeth are compared without regard
    // to rightToLeft(), since a chart does not mirror with the language.
    const auto teeth = findAll<DentalItem>();
    ASSERT_EQ(teeth.size(), 2u);
    EXPECT_LT(teeth[0]->getBounds().left(), teeth[1]->getBounds().left());
}

INSTANTIATE_TEST_SUITE_P(Screens, ReadingOrder, testing::Values("fa", "en"));

TEST_F(QuestionViews, TheFreeTextOptionKeepsWhatWasTypedBesideOtherChoices) {
    sample.add(Multiple, 1)->Item->IsNewListItemAllowed = true;
    sample.add(Text);
    begin();
    tap(option(0));
    tap(option(1));
    typeInto(find<PopField>(), "نخ دندان");
    // Back closes only the text editor here. The prompt must still be open with its text, so that
    // the answer button can take it.
    pressBack();
    ASSERT_TRUE(PopMenu1::isOpen());
    tapDialogButton("answer_button");
    EXPECT_EQ(answers(), (QStringList{"1:101:", "1:-1:نخ دندان"}));

    next();
    previous();
    EXPECT_TRUE(findText("نخ دندان", option(1)));
    tap(option(1));
    EXPECT_EQ(answers(), QStringList{"1:101:"});
    // The tap before this one unticked the option, so this one opens the prompt anew, and the old
    // text must not return with it.
    tap(option(1));
    EXPECT_EQ(find<PopField>()->text(), "");
}

// Until its text is taken the free-text option answers nothing, as an empty text answers nothing;
// a single choice gives up its other option at once. Unticked, it shows its own title again.
TEST_F(QuestionViews, TheFreeTextOptionAnswersOnlyOnceItsTextIsTaken) {
    beginWithRequiredFreeTextChoices();
    const auto untickedShowsItsOwnTitle = [&] {
        tap(option(1));
        EXPECT_FALSE(option(1)->isSelected());
        EXPECT_TRUE(findText(text("other_items"), option(1)));
        EXPECT_FALSE(findText("نخ", option(1)));
    };
    // What earlier questions have left in answers() when each round starts: nothing for question
    // 1, then the first option of question 1, which is chosen again at the end of its round.
    const QStringList given[] = {{}, {"1:101:"}};
    for (const int question : {1, 2}) {
        SCOPED_TRACE(question);
        const QString id = QString::number(question);
        tap(option(0));
        tap(option(1));
        ASSERT_TRUE(PopMenu1::isOpen());
        typeInto(find<PopField>(), "نخ");
        // The expected answers while the prompt is open. In question 1 the first option is given
        // up as soon as the free text is tapped, leaving nothing; in question 2 it stays, giving
        // 1:101: and 2:201:.
        const QStringList before =
            given[question - 1] + (question == 1 ? QStringList{} : QStringList{"2:201:"});
        EXPECT_EQ(answers(), before);
        tapDialogButton("answer_button");
        EXPECT_EQ(answers(), before + QStringList{id + ":-1:نخ"});
        EXPECT_TRUE(isEnabled("next_mc"));
        EXPECT_TRUE(questions()->showsCurrentQuestionAnswered()) << "The counter ticks it";
        untickedShowsItsOwnTitle();
        EXPECT_EQ(answers(), before);
        if (question == 1) {
            saveShot("questions-free-text-unticked");
            // Unticking the free text left the required question 1 without an answer, so next()
            // would not move on without this choice.
            tap(option(0));
            next();
        }
    }
    tap(option(1));
    EXPECT_EQ(find<PopField>()->text(), "") << "The prompt offers an empty field again";
}

TEST_F(QuestionViews, AnEmptyFreeTextTakesTheChoiceBack) {
    beginWithRequiredFreeTextChoices();
    const auto answerWith = [&](const QString& typed) {
        tap(option(1));
        ASSERT_TRUE(PopMenu1::isOpen());
        typeInto(find<PopField>(), typed);
        tapDialogButton("answer_button");
    };
    const auto isTakenBack = [&] {
        EXPECT_FALSE(option(1)->isSelected());
        EXPECT_TRUE(findText(text("other_items"), option(1))) << "Its own title";
        EXPECT_FALSE(isEnabled("next_mc"));
        EXPECT_FALSE(questions()->showsCurrentQuestionAnswered()) << "The counter ticks it not";
    };
    // The last text mixes spaces with a zero-width non-joiner and a no-break space. The non-joiner
    // is not white space to Qt, so trimming alone would leave a text that looks empty but is not.
    for (const char* blank : {"", "   ", " \u200C\u00A0 "}) {
        SCOPED_TRACE(blank);
        answerWith(QString::fromUtf8(blank));
        isTakenBack();
        EXPECT_EQ(answers(), QStringList{});
    }
    saveShot("questions-free-text-taken-back");
    answerWith("نخ دندان");
    EXPECT_TRUE(option(1)->isSelected());
    EXPECT_EQ(answers(), QStringList{"1:-1:نخ دندان"});
    EXPECT_TRUE(isEnabled("next_mc"));

    // Beside another choice, only the free text goes.
    next();
    tap(option(0));
    answerWith("مسواک");
    // The option is ticked with its text at this point, so this tap unticks it. Without it, the
    // tap inside answerWith() would untick the option instead of opening the prompt.
    tap(option(1));
    answerWith(" ");
    EXPECT_EQ(answers(), (QStringList{"1:-1:نخ دندان", "2:201:"}));
    EXPECT_FALSE(option(1)->isSelected());
    EXPECT_TRUE(findText(text("other_items"), option(1)));
}

TEST_F(QuestionViews, TheEnterThatEndsATextIsNoPartOfIt) {
    sample.add(Single, 1)->Item->IsNewListItemAllowed = true;
    sample.add(Text);
    sample.add(Text);
    begin();
    tap(option(1));
    typeInto(find<PopField>(), "نخ دندان");
    driver().key(Qt::Key_Return);
    tapDialogButton("answer_button");
    EXPECT_EQ(answers(), QStringList{"1:-1:نخ دندان"});
    // The first tap unticks the option and the second opens an empty prompt.
    tap(option(1));
    tap(option(1));
    typeInto(find<PopField>(), "");
    driver().key(Qt::Key_Return);
    driver().type("مسواک");
    driver().key(Qt::Key_Return);
    driver().type("نخ");
    driver().key(Qt::Key_Return);
    tapDialogButton("answer_button");
    // Breaks before and after the text are dropped, and the one between the words is kept as a
    // carriage return. The Persian kaf that was typed is recorded as the Arabic letter.
    EXPECT_EQ(answers(), QStringList{"1:-1:مسواك\rنخ"}) << "A line between stays";

    next();
    driver().type("پاسخگو همکاری کرد");
    driver().key(Qt::Key_Return);
    settle();
    EXPECT_EQ(answers().last(), "2:0:پاسخگو همكاري كرد");
    next();
    EXPECT_EQ(current(), 3);
}

TEST_F(QuestionViews, ALongAnswerShowsThatItGoesOnAndCanBeReadWhileEdited) {
    sample.add(Text);
    sample.add(Text);
    begin();
    const QString answer =
        QStringList{"پاسخگو در ابتدا همکاری نمی‌کرد",
                    "ولی پس از توضیح هدف پژوهش",
                    "همهٔ پرسش‌ها را با حوصله پاسخ داد",
                    "و گفت که سال گذشته دو بار به درمانگاه رفته است"}
            .join(u' ');
    driver().type(answer);
    settle();
    const auto editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->text(), answer);
    driver().key(Qt::Key_Home);
    // A QLineEdit works out its horizontal scroll when it paints, so a picture has to be drawn
    // before the cursor rectangle is read.
    driver().shot();
    EXPECT_TRUE(
        editor->rect().contains(editor->inputMethodQuery(Qt::ImCursorRectangle).toRect().center()))
        << "The start scrolls into view";
    saveShot("questions-long-answer-editing");

    driver().key(Qt::Key_Return);
    settle();
    saveShot("questions-long-answer");
    const auto copy = find<ShapedCopy>();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->numLines(), 1);
    EXPECT_LE(copy->textWidth(), copy->width());
    // The copy holds its text in the order it is seen, left to right. The end of a cut Persian
    // line is therefore the start of the string, while a cut English line has its ellipsis at the
    // end. The recorded answer stays whole.
    EXPECT_TRUE(copy->text().startsWith(u'…')) << "Its left end, where a line of Persian ends";
    EXPECT_EQ(answers(), QStringList{"1:0:" + UnicodeStatic::KaafYe(answer)});

    next();
    driver().type("Seen twice at the clinic last year: once for a filling and once for a check-up, "
                  "both in spring");
    driver().key(Qt::Key_Return);
    settle();
    saveShot("questions-long-latin-answer");
    EXPECT_TRUE(find<ShapedCopy>()->text().endsWith(u'…')) << "Where a line of English ends";
    typeInto(find<PopField>(), "کوتاه");
    driver().key(Qt::Key_Return);
    settle();
    EXPECT_FALSE(find<ShapedCopy>()->text().contains(u'…'));
}

// No Return is pressed in this test: answers() must follow each key. A text that is no number,
// such as 42.5-, removes the record, whereas an emptied field leaves a record with empty text,
// which does not satisfy a required question.
TEST_F(QuestionViews, ANumberQuestionHoldsOnlyNumbersAndFollowsEveryKey) {
    sample.add(Number, 0, 5)->IsRequired = true;
    begin();
    EXPECT_TRUE(find<PopField>()->getBounds().bottom() <= find("next_mc")->getBounds().top());
    driver().type("۴2");
    EXPECT_EQ(answers(), QStringList{"1:0:42"});
    EXPECT_TRUE(isEnabled("next_mc")) << "Its one answer counts for all sub-questions";
    driver().type("٫۵");
    EXPECT_EQ(answers(), QStringList{"1:0:42.5"}) << "The decimal mark of a Persian keyboard";
    driver().type("-");
    EXPECT_EQ(answers(), QStringList{});
    typeInto(find<PopField>(), "");
    EXPECT_EQ(answers(), QStringList{"1:0:"});
    EXPECT_FALSE(isEnabled("next_mc"));
}

TEST_F(QuestionViews, ANumberIsRecordedPlainAndShownAsRecordedOrIsShownAsWrong) {
    constexpr int decimal = 7;
    // A comma or its Persian counterpart can group digits or mark decimals. 1,250,000 is grouped,
    // while 12,5 has too few digits after the comma to be. 0,750 and 12345,678 do have three, but
    // a group cannot follow a lone zero or five digits, so they are read as decimals. Leading
    // zeros go, as in 0000012, but trailing decimals stay, as in 0.750.
    const struct {
        int kind;
        const char* typed;
        const char* recorded; // null: refused
    } cases[] = {
        {decimal, "1,250,000", "1250000"}, {decimal, "۱٬۲۵۰٬۰۰۰", "1250000"},
        {Number, "1٬250", "1250"},         {decimal, "1,250.5", "1250.5"},
        {decimal, "12,5", "12.5"},         {decimal, "۱۲/۵", "12.5"},
        {decimal, "−1,5", "-1.5"},         {Number, "۱۲٫۵", "12.5"},
        {Number, "1.250.000", nullptr},    {decimal, "1.250,5", nullptr},
        {Number, "1e5", nullptr},          {Number, "Infinity", nullptr},
        {Number, "0x10", nullptr},         {decimal, "12,", nullptr},
        {decimal, "0,750", "0.750"},       {decimal, "12345,678", "12345.678"},
        {Number, "0000012", "12"},         {Number, "-0", "0"},
    };
    for (const auto& each : cases)
        sample.add(each.kind);
    // The extra question gives the last case somewhere to move on to.
    sample.add(Text);
    begin();
    for (int question = 1; const auto& each : cases) {
        SCOPED_TRACE(each.typed);
        const Ref<PopField> field = find<PopField>();
        const QString typed = QString::fromUtf8(each.typed);
        typeInto(field, typed);
        driver().key(Qt::Key_Return);
        settle();
        if (question == 1)
            saveShot("questions-number-recorded");
        const bool isRefused = each.recorded == nullptr;
        EXPECT_EQ(answers().filter(QRegularExpression(QStringLiteral("^%1:").arg(question))),
                  isRefused
                      ? QStringList()
                      : QStringList{QStringLiteral("%1:0:%2").arg(question).arg(each.recorded)});
        // Frame 2 of the background marks a refused entry. A refused text stays as it was typed,
        // so the user can correct it, while an accepted one is replaced by its recorded form.
        EXPECT_EQ(field->getChildByName<MovieClip>("back_mc")->currentFrame(), isRefused ? 2 : 1);
        EXPECT_EQ(field->text(), isRefused ? typed : QString::fromUtf8(each.recorded))
            << "What is recorded shows; nothing typed is left out";

        // An optional question is not left with an amount that went unrecorded.
        next();
        // The move must fail and name the reason. Once the field is emptied, the question counts
        // as skipped, and the same move succeeds because it is optional.
        if (isRefused) {
            EXPECT_EQ(current(), question);
            EXPECT_TRUE(dialogShows("number_not_recorded"));
            if (question == 9)
                saveShot("questions-number-refused");
            tapDialogButton("back");
            typeInto(field, "");
            next();
        }
        EXPECT_EQ(current(), question + 1);
        ++question;
    }
}

TEST_F(QuestionViews, NoMoveLeavesAQuestionWithAnUnrecordedAnswer) {
    const ScopedZone zone("Asia/Tehran");
    sample.add(Single, 2);
    sample.add(Number)->IsRequired = true;
    sample.add(Day);
    begin();
    tap(option(0));
    next();
    typeInto(find<PopField>(), "1.5.2");
    EXPECT_TRUE(isEnabled("next_mc")) << "so that a tap says why";
    // Next, previous, a chip and the back key all have to be held back. Each round closes the
    // dialog again, so the next move starts from the same refused number.
    const std::function<void()> moves[] = {[&] { next(); }, [&] { previous(); },
                                           [&] { tap(chip(1)); }, [&] { pressBack(); }};
    for (const auto& move : moves) {
        move();
        EXPECT_EQ(current(), 2);
        EXPECT_TRUE(dialogShows("number_not_recorded_required")) << "Emptying it skips nothing";
        if (&move == moves)
            saveShot("questions-number-refused-required");
        tapDialogButton("back");
    }
    typeInto(find<PopField>(), "15");
    next();

    // A date that the calendar does not have, and one left half typed.
    const auto field = find<PopFieldDate>();
    tap(field->yearTF);
    // The digits run on from the year into the month and the day, giving 1404/12/30. The last
    // month has 29 days in a common year, so the date is marked wrong.
    driver().type("14041230");
    settle();
    EXPECT_EQ(field->getChildByName<MovieClip>("back_mc")->currentFrame(), 2) << "1404 is common";
    saveShot("questions-date-impossible");
    EXPECT_EQ(answers(), (QStringList{"1:101:", "2:0:15"}));
    previous();
    pass(10'000);
    EXPECT_TRUE(dialogShows("date_not_recorded")) << "until it is closed";
    saveShot("questions-date-refused");
    tapDialogButton("back");
    tap(field->dayTF);
    driver().key(Qt::Key_Backspace);
    driver().key(Qt::Key_Backspace);
    settle();
    // A half-typed date is not marked as wrong, but it still blocks the move, since leaving would
    // lose what was typed.
    EXPECT_EQ(field->getChildByName<MovieClip>("back_mc")->currentFrame(), 1);
    previous();
    EXPECT_EQ(current(), 3);
    EXPECT_TRUE(dialogShows("date_not_recorded"));
    tapDialogButton("back");
    // With the day already empty, clearing year and month leaves no date at all. Four backspaces
    // are enough for the year and more than the month needs.
    for (auto part : {field->yearTF, field->monthTF}) {
        tap(part);
        for (int i = 0; i < 4; ++i)
            driver().key(Qt::Key_Backspace);
    }
    previous();
    EXPECT_EQ(current(), 2) << "Clearing the field skips the question";
}

TEST_F(QuestionViews, AnyTextIsANumberWhenTheCheckIsOff) {
    // The setting is changed in the configuration before begin(), and the text is then recorded as
    // typed.
    folder.set("controllInputTypes", "false");
    sample.add(Number);
    begin();
    driver().type("2-3");
    EXPECT_EQ(answers(), QStringList{"1:0:2-3"});
}

TEST_F(QuestionViews, ADateIsShownAgainAndReachesTheServer) {
    const ScopedZone zone("Asia/Tehran");
    sample.add(Day, 0, 2)->IsRequired = true;
    sample.add(Single, 1);
    begin();
    tap(find<PopFieldDate>()->yearTF);
    // These six digits fill year and month but leave the day empty, so the required question
    // refuses to be left until the day is added.
    driver().type("140401");
    next();
    EXPECT_TRUE(dialogShows("date_not_recorded_required"));
    tapDialogButton("back");
    tap(find<PopFieldDate>()->dayTF);
    driver().type("05");
    next();
    previous();
    const auto field = find<PopFieldDate>();
    // Shown again, month and day lose their leading zeros: 1404, 1 and 5 join to 140415.
    EXPECT_EQ(field->yearTF->text() + field->monthTF->text() + field->dayTF->text(), "140415");

    tap(field->dayTF);
    driver().key(Qt::Key_Backspace);
    // Without its day the date is incomplete, so the record made before is withdrawn rather than
    // kept.
    EXPECT_EQ(answers(), QStringList{});
    driver().type("6");
    next();
    submit();
    // 1404/1/6 is 26 March 2025, sent as midnight with the offset of the zone set above. One
    // record serves both sub-questions.
    EXPECT_EQ(receivedAnswers(), QStringList{"1:0:2025-03-26T00:00:00+03:30"});
}

TEST_F(QuestionViews, ACorrectedDateIsTheDateTyped) {
    const ScopedZone zone("Asia/Tehran");
    sample.add(Day);
    sample.add(Single, 1);
    begin();
    const auto field = find<PopFieldDate>();
    const auto backspaces = [&](int count) {
        for (int i = 0; i < count; ++i)
            driver().key(Qt::Key_Backspace);
    };
    tap(field->yearTF);
    // Read as year 1365, month 13 and day 40, which no calendar has. The parts are then corrected
    // one at a time, and the result must not depend on the wrong digits.
    driver().type("13651340");
    EXPECT_EQ(field->getChildByName<MovieClip>("back_mc")->currentFrame(), 2);
    tap(field->monthTF);
    // Three backspaces are one more than the part holds, so the extra one must do no harm to the
    // year or the month before it.
    backspaces(3);
    driver().type("06");
    // The day's editor is open by now, and a tap lands between the digits that it draws.
    driver().shot();
    tap(field->dayTF);
    backspaces(3);
    driver().type("31");
    settle();
    EXPECT_EQ(field->yearTF->text() + u'/' + field->monthTF->text() + u'/' + field->dayTF->text(),
              "1365/06/31");
    EXPECT_EQ(answers(), QStringList{"1:0:1986-09-22T00:00:00+03:30"});

    // An old digit left in a part keeps it open, however full it is.
    driver().shot();
    tap(field->monthTF);
    driver().shot();
    tap(field->monthTF);
    // Only one digit of 06 is removed, and typing 9 fills the part again. Because the old 0 is
    // still there, the editor must not jump to the day: the next Backspace has to remove the 9,
    // after which 7 makes 07.
    driver().key(Qt::Key_Backspace);
    driver().type("9");
    driver().key(Qt::Key_Backspace);
    driver().type("7");
    EXPECT_EQ(field->monthTF->text(), "07");
    EXPECT_EQ(field->dayTF->text(), "31");
    // The day stays 31 while the month turns from 06 to 07, so the recorded date has to be
    // withdrawn although no part is empty.
    EXPECT_EQ(answers(), QStringList{}) << "Mehr has 30 days";
    EXPECT_EQ(field->getChildByName<MovieClip>("back_mc")->currentFrame(), 2);
    saveShot("questions-date-corrected");
}

TEST_F(QuestionViews, EachToothKeepsItsOwnChoice) {
    sample.add(Dental, 2, 3);
    sample.add(Dental, 2);
    begin();
    // The teeth are looked up afresh at each call, because the test moves between pages and the
    // index must refer to the page now showing.
    const auto tooth = [&](size_t i) { return findAll<DentalItem>().at(i); };
    const auto choose = [&](size_t i, const QString& title) {
        tap(tooth(i));
        tapDialogButton(title);
    };
    EXPECT_DOUBLE_EQ(tooth(2)->x(), 964 * 0.75);
    choose(1, "گزینه 101");
    choose(0, "گزینه 101");
    // The second choice for this tooth replaces its first, so only 102 remains for it. Closing the
    // menu of the third tooth with back records nothing.
    choose(1, "گزینه 102");
    choose(2, "back");
    next();
    EXPECT_EQ(chip(1)->getChildByName<MovieClip>("back_mc")->currentFrame(), 3)
        << "Charted teeth tick the chip";
    choose(0, "گزینه 202");
    EXPECT_EQ(answers(), (QStringList{"100001:101:", "100002:102:", "2:202:"}));

    previous();
    EXPECT_FALSE(tooth(2)->myAnswer);
    tap(tooth(1));
    // On return, the menu of a tooth must mark its recorded choice and no other; frame 7 is the
    // marked state.
    for (const auto& button : findAll<PopButton>())
        EXPECT_EQ(button->currentFrame() == 7, button->title == "گزینه 102");
    tapDialogButton("back");
    next();
    EXPECT_TRUE(findText("2", tooth(0))) << "The tooth of a question without sub-questions";
}

TEST_F(QuestionViews, MoreTeethThanFitScrollInsteadOfOverlapping) {
    sample.add(Dental, 1, 32);
    begin();
    const auto teeth = findAll<DentalItem>();
    EXPECT_LT(teeth[0]->getBounds().right(), teeth[1]->getBounds().left());
    // The drag to the left brings the far end of the 32 teeth into view, and the time that follows
    // lets the scrolling end before the last one is tapped. Its record, 100032, proves that the
    // tap reached that tooth.
    driver().drag({960, 400}, {40, 400}, 400);
    pass(3000);
    tap(teeth.back());
    tapDialogButton("گزینه 101");
    EXPECT_EQ(answers(), QStringList{"100032:101:"});
}

} // namespace
} // namespace tavelin
