// An interface in English over a survey in Persian. With TAVELIN_SHOTS set, the pictures are for a
// person.

#include "content/pages/Contents.h"
#include "drive/Commands.h"
#include "screens/questions/InterviewTest.h"
#include "support/FriBidiOrder.h"

#include <QJsonArray>

namespace tavelin {
namespace {

class EnglishMode : public InterviewTest, public testing::WithParamInterface<QSize> {
protected:
    EnglishMode() {
        options().size = GetParam();
        folder.replace("Data/config.xml", "<defaultlang>fa</defaultlang>",
                       "<defaultlang>en</defaultlang>");
    }

    /// The lines of every text field on the stage, as the display tree gives them.
    QStringList linesInTree() {
        QStringList lines;
        const std::function<void(const QJsonObject&)> walk = [&](const QJsonObject& node) {
            for (const QString& line : node["text"].toString().split(u'\r'))
                lines += line.trimmed();
            for (const QJsonValue& child : node["children"].toArray())
                walk(child.toObject());
        };
        walk(Commands(driver(), *stage()).execute("tree")["tree"].toObject());
        return lines;
    }
    /// Whether a line shows `text` joined and ordered as FriBidi does for a paragraph that takes
    /// the direction of its first letter.
    bool showsShaped(const QString& text) {
        const QString letters = orderedByFriBidi(text, 0, -1, FRIBIDI_PAR_ON);
        const auto forms = joinedFormsOf(shapedLineByFriBidi(text, FRIBIDI_PAR_ON));
        const QStringList lines = linesInTree();
        return std::ranges::any_of(lines, [&](const QString& line) {
            return lettersOf(line) == letters && joinedFormsOf(line) == forms;
        });
    }
};

const QString title = "سن شما چند سال است؟";
const QString typed = "چوب و نخ دندان";
const QString optionTexts[] = {"زن", "مرد", "Other: سایر موارد"};

TEST_P(EnglishMode, APersianQuestionShowsShapedAndInReadingOrder) {
    const auto question = sample.add(Single, 3);
    question->Item->Title = title;
    sample.add(Text);
    for (size_t i = 0; i < std::size(optionTexts); ++i)
        sample.form->Items->SelectOptions[i]->Value = optionTexts[i];
    begin();
    saveShot(QStringLiteral("english-%1-question").arg(GetParam().width()));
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

INSTANTIATE_TEST_SUITE_P(Screens, EnglishMode, testing::Values(QSize(1024, 768), QSize(2340, 1080)),
                         [](const auto& each) { return std::to_string(each.param.width()); });

} // namespace
} // namespace tavelin
