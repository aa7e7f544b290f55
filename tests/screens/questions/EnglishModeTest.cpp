// An interface in English over a survey in Persian. With TAVELIN_SHOTS set, the pictures are for a
// person.

#include "content/pages/Contents.h"
#include "foundation/display/Obj.h"
#include "foundation/stage/StageManager.h"
#include "runtime/text/StaticText.h"
#include "runtime/text/TextField.h"
#include "screens/questions/InterviewTest.h"
#include "shell/containers/TitleManager.h"
#include "support/FakeCamera.h"
#include "support/FriBidiOrder.h"
#include "widgets/elements/TitleText.h"
#include "widgets/fields/PopField.h"

#include <QJsonArray>

namespace tavelin {
namespace {

class EnglishMode : public InterviewTest, public testing::WithParamInterface<QSize> {
protected:
    // The configuration is changed here because the test bodies launch the application later, and
    // the language has to be in place by then.
    EnglishMode() {
        options().size = GetParam();
        folder.replace("Data/config.xml", "<defaultlang>fa</defaultlang>",
                       "<defaultlang>en</defaultlang>");
    }

    /// Whether a line shows `text` joined and ordered as FriBidi does for a paragraph that takes
    /// the direction of its first letter.
    bool showsShaped(const QString& text) {
        // Two things must hold for the same line: the letters stand in FriBidi's order, and they
        // have the same joined forms. The whole line is compared with the whole text, so a text
        // that wraps over two lines matches neither of them.
        const QString letters = orderedByFriBidi(text, 0, -1, FRIBIDI_PAR_ON);
        const auto forms = joinedFormsOf(shapedLineByFriBidi(text, FRIBIDI_PAR_ON));
        const QStringList lines = linesInTree();
        return std::ranges::any_of(lines, [&](const QString& line) {
            return lettersOf(line) == letters && joinedFormsOf(line) == forms;
        });
    }
};

// This range also holds the Persian digits (06F0 to 06F9) and the question mark 061F, so a date or
// a count in Persian digits is caught as well as words. Presentation forms lie outside it.
const QRegularExpression persianLetter("[\\x{0600}-\\x{06FF}]");
const QString title = "سن شما چند سال است؟";
const QString typed = "چوب و نخ دندان";
// The last text begins with a Latin letter and so makes a left-to-right paragraph with Persian
// inside, while the first two run from right to left. Together they try both directions.
const QString optionTexts[] = {"زن", "مرد", "Other: سایر موارد"};

TEST_P(EnglishMode, APersianQuestionShowsShapedAndInReadingOrder) {
    // Three options, one for each entry of optionTexts. The question is added first, so its
    // options are entries 0 to 2 of the form's list, which the loop below fills.
    const auto question = sample.add(Single, 3);
    question->Item->Title = title;
    sample.add(Text);
    for (size_t i = 0; i < std::size(optionTexts); ++i)
        sample.form->Items->SelectOptions[i]->Value = optionTexts[i];
    begin();
    saveShot(QStringLiteral("english-%1-question").arg(GetParam().width()));
    // Without this, a launch in Persian could pass the shaping checks and prove nothing about the
    // English interface.
    EXPECT_FALSE(Contents::lang().isArabic());
    EXPECT_TRUE(showsShaped(title)) << linesInTree().join('\n').toStdString();
    for (const QString& option : optionTexts)
        EXPECT_TRUE(showsShaped(option)) << option.toStdString();

    // What the interviewer types, too.
    next();
    driver().type(typed);
    driver().tap(QPointF(512, 450));
    advanceFrames(2);
    saveShot(QStringLiteral("english-%1-typed").arg(GetParam().width()));
    EXPECT_TRUE(showsShaped(typed));
}

TEST_P(EnglishMode, WhatTheApplicationSaysAroundAPersianFormIsEnglish) {
    const auto question = sample.add(Multiple, 1);
    question->Item->IsNewListItemAllowed = true;
    question->Item->IsImageAttachmentEnabled = true;
    sample.add(Text);
    begin();
    installShippedPictureCamera(options().appDir);
    // Only fields inside the dialog are checked, since the form behind it may rightly show
    // Persian. The dialog is looked up at every call because several open in turn. A failed ASSERT
    // leaves just this lambda, and the test goes on.
    const auto dialogIsEnglish = [&] {
        const auto dialog = find<PopMenu1>();
        ASSERT_TRUE(dialog);
        for (const auto& field : findAll<TextField>()) {
            if (dialog->contains(field))
                EXPECT_FALSE(field->text().contains(persianLetter)) << field->text().toStdString();
        }
    };
    // The question has one option of its own, at index 0, so the entry for new items comes at
    // index 1.
    EXPECT_TRUE(findText("Others…", option(1)));
    tap(option(1));
    EXPECT_TRUE(dialogShows("Write other items."));
    dialogIsEnglish();
    // Persian is typed only after the dialog has been checked, or the typed words themselves would
    // fail the check.
    typeInto(find<PopField>(), "نخ دندان");
    tapDialogButton("answer_button");

    tapNamed("attach_mc");
    EXPECT_TRUE(dialogShows("Choose the kind of file."));
    dialogIsEnglish();
    const auto close = find("cancel_mc");
    ASSERT_TRUE(close);
    EXPECT_TRUE(close->visible()) << "It closes the dialog in every language";
    saveShot(QStringLiteral("english-%1-attach").arg(GetParam().width()));
    tapDialogButton("Camera");
    // The photograph takes time to arrive, so the message is waited for. The ASSERT stops the test
    // here, since the check after it needs that dialog.
    ASSERT_TRUE(waitUntil([&] { return dialogShows("Your photograph has been received."); }));
    dialogIsEnglish();
}

TEST_P(EnglishMode, TheDateFieldNamesItsPartsInEnglish) {
    sample.add(Day);
    sample.add(Text);
    begin();
    saveShot(QStringLiteral("english-%1-date").arg(GetParam().width()));
    for (const char* part : {"Year", "Month", "Day", "yyyy", "mm", "dd"})
        EXPECT_TRUE(findText(part)) << part;
    // The labels are StaticText, which a search for TextField alone need not cover.
    for (const Ref<StaticText>& label : findAll<StaticText>())
        EXPECT_FALSE(label->text().contains(persianLetter)) << label->text().toStdString();
}

TEST_P(EnglishMode, TheTitleStandsInTheMiddleClearOfTheDate) {
    launchAndSignIn();
    saveShot(QStringLiteral("english-%1-title").arg(GetParam().width()));
    const auto field = Obj::findThisClass<TitleText>(find<TitleManager>(), true)
                           ->getChildByName<TextField>("text_txt");
    // The indices below rest on this exact text: "Dashboard" has nine letters, so 0 is the first
    // and 8 the last. With another title they would measure the wrong letters, hence ASSERT.
    ASSERT_EQ(field->text(), "Dashboard");
    const double left = field->localToGlobal(field->charBoundaries(0)->topLeft()).x();
    const double right = field->localToGlobal(field->charBoundaries(8)->topRight()).x();
    // The middle is taken from the outer edges of the letters, not from the field, which may be
    // wider than its text. Edges at 400 and 624, for example, give 512.
    EXPECT_NEAR((left + right) / 2, StageManager::stageVisibleArea().center().x(), 2);
    EXPECT_GT(left, find("top_left_menu_css")->getBounds().right());
}

TEST_P(EnglishMode, ThePreviousQuestionIsNoSecondBack) {
    sample.add(Single, 1);
    sample.add(Single, 1);
    begin();
    // Moves to the second question, so that there is a previous one to return to.
    next();
    saveShot(QStringLiteral("english-%1-previous").arg(GetParam().width()));
    // Each word is sought inside its own button, because "Back" is on the screen too and a search
    // of the whole stage would find it.
    EXPECT_TRUE(findText("Previous", find("preve_mc")));
    EXPECT_FALSE(findText("Back", find("preve_mc")));
    EXPECT_TRUE(findText("Back", find("backButtonDispatcher")));
}

TEST_P(EnglishMode, TheLocationPageHasATitle) {
    launchAndSignIn();
    openTodo(11);
    tapNamed("add_mc");
    tapCell(0, 1);
    waitForPage("location_selector_page");
    EXPECT_EQ(barTitle(), "Choose the zone and block");
}

INSTANTIATE_TEST_SUITE_P(Screens, EnglishMode,
                         testing::Values(QSize(1024, 768), QSize(1280, 800), QSize(2340, 1080)),
                         [](const auto& each) { return std::to_string(each.param.width()); });

} // namespace
} // namespace tavelin
