// What a question shows reads as it was written: numbers as typed, a cut answer with its ellipsis
// where it is cut, a justified title with even gaps, and in English the Persian wherever it
// stands. With TAVELIN_SHOTS set, the pictures are for a person.

#include "content/input/ShapedCopy.h"
#include "content/pages/Contents.h"
#include "runtime/text/TextLayout.h"
#include "screens/questions/InterviewTest.h"
#include "support/FriBidiOrder.h"
#include "support/WordGaps.h"
#include "widgets/elements/TextParag.h"
#include "widgets/fields/PopField.h"

namespace tavelin {
namespace {

class ShownAsWritten : public InterviewTest, public testing::WithParamInterface<QSize> {
protected:
    ShownAsWritten() { options().size = GetParam(); }

    void shot(const QString& name) {
        saveShot(QStringLiteral("%1-%2").arg(name).arg(GetParam().width()));
    }
    QString copyShown() { return find<ShapedCopy>()->text(); }
    void answer(const QString& text) {
        typeInto(find<PopField>(), text);
        driver().key(Qt::Key_Return);
        settle();
    }
};

TEST_P(ShownAsWritten, ANumberShowsAsTypedAndAsRecorded) {
    constexpr int decimal = 7;
    const std::pair<int, QString> typed[] = {{Number, "-3"}, {decimal, "-12.5"}, {Number, "1 250"}};
    for (const auto& [kind, text] : typed)
        sample.add(kind);
    sample.add(Text);
    begin();
    for (const auto& [kind, text] : typed) {
        answer(text);
        EXPECT_EQ(copyShown(), text);
        shot(QStringLiteral("number-%1").arg(current()));
        if (current() == 3)
            typeInto(find<PopField>(), "");
        next();
    }
    // Shown again from what was recorded, once the editor that opens by itself has closed.
    const auto shownAgain = [&] {
        settle();
        driver().key(Qt::Key_Return);
        settle();
        return copyShown();
    };
    for (int back = 0; back < 3; ++back)
        previous();
    EXPECT_EQ(shownAgain(), "-3");
    next();
    EXPECT_EQ(shownAgain(), "-12.5");
}

TEST_P(ShownAsWritten, ACutAnswerEndsWhereTheLineEnds) {
    sample.add(Text);
    sample.add(Text);
    begin();
    answer(QStringList{"The clinic should open at 7", "چون کارگران شیفت صبح زود",
                       "به درمانگاه می‌رسند و",
                       "پیش از ظهر می‌روند"}
               .join(u' '));
    EXPECT_TRUE(copyShown().startsWith(u'…')) << copyShown().toStdString();
    EXPECT_FALSE(copyShown().contains(QStringLiteral("7…")));
    shot("cut-answer");

    // A number reads on at its right.
    next();
    answer(QString("1234567890").repeated(8) + " Tehran");
    EXPECT_TRUE(copyShown().startsWith(QStringLiteral("1234567890"))) << copyShown().toStdString();
    EXPECT_TRUE(copyShown().endsWith(u'…'));
    shot("cut-number");
}

TEST_P(ShownAsWritten, AJustifiedTitleHasEvenGaps) {
    const QString title =
        QStringList{
            "به طور کلی در دوازده ماه گذشته، وضعیت",
            "سلامت دهان و دندان خود و دیگر اعضای",
            "خانوار را در مقایسه با افراد هم‌سن خود",
            "چگونه ارزیابی می‌کنید و آیا برای درمان",
            "آن به دندانپزشک مراجعه کرده‌اید؟",
        }
            .join(u' ');
    sample.add(Text)->Item->Title = title;
    begin();
    shot("justified-title");
    const Ref<TextField> field = find<TextParag>("question_mc")->getTextField();
    const QStringList lines = field->text().split(u'\r');
    ASSERT_GT(lines.size(), 1);
    const QStringList full = lines.first(lines.size() - 1);
    const std::vector<LineSpan> spans = spansOfLines(*field, full);
    for (size_t k = 0; k < spans.size(); ++k) {
        ASSERT_FALSE(spans[k].gaps.empty()) << full[k].toStdString();
        const auto [narrowest, widest] =
            std::minmax_element(spans[k].gaps.begin(), spans[k].gaps.end());
        EXPECT_NEAR(*narrowest, *widest, 0.5) << full[k].toStdString();
    }
}

class InEnglish : public ShownAsWritten {
protected:
    InEnglish() {
        folder.replace("Data/config.xml", "<defaultlang>fa</defaultlang>",
                       "<defaultlang>en</defaultlang>");
    }
};

// The Persian at the end of a long English text is shaped as the Persian at its start is; dashes
// and curly quotes are no Persian, and leave the commas of an English text as they are.
TEST_P(InEnglish, PersianIsFoundWhereverItStands) {
    const QString persian = "پاسخ را به فارسی بنویسید";
    const QString english = "Please describe in your own words how often the members of your "
                            "household visited a dentist or a clinic during the last twelve "
                            "months, and for which kind of treatment or check-up, if any, they "
                            "went there. ";
    ASSERT_GT(english.size(), 200);
    const QString plain = "Pens \u2013 \u201Cblue\u201D, forms, paper";
    sample.add(Single, 2)->Item->Title = english + persian;
    sample.form->Items->SelectOptions[0]->Value = plain;
    sample.add(Text);
    begin();
    shot("english-long-title");
    EXPECT_FALSE(Contents::lang().isArabic());
    const QStringList lines = linesInTree();
    const auto forms = joinedFormsOf(shapedLineByFriBidi(persian));
    EXPECT_TRUE(std::ranges::any_of(lines, [&](const QString& line) {
        return joinedFormsOf(line.right(persian.size())) == forms ||
               joinedFormsOf(line.left(persian.size())) == forms;
    })) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains(plain)) << lines.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, ShownAsWritten,
                         testing::Values(QSize(1024, 768), QSize(2340, 1080)),
                         [](const auto& each) { return std::to_string(each.param.width()); });
INSTANTIATE_TEST_SUITE_P(Screens, InEnglish, testing::Values(QSize(1024, 768), QSize(2340, 1080)),
                         [](const auto& each) { return std::to_string(each.param.width()); });

} // namespace
} // namespace tavelin
