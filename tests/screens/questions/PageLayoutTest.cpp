// Where the questionnaire puts its controls around the question, on the narrowest and the widest
// screen. With TAVELIN_SHOTS set, the pictures are for a person.

#include "screens/questions/InterviewTest.h"
#include "widgets/fields/PopField.h"

namespace tavelin {
namespace {

// Each test runs once per screen size, and box() reads its rectangles from whatever page is
// showing, so a box must be taken again after every next().
class QuestionPageLayout : public InterviewTest, public testing::WithParamInterface<QSize> {
protected:
    // The size has to be in the options before a test body calls begin().
    QuestionPageLayout() { options().size = GetParam(); }

    void shoot(const QString& name) {
        saveShot(QStringLiteral("layout-%1-%2").arg(GetParam().width()).arg(name));
    }
    QRectF box(const QString& name) { return find(name)->getBounds(); }
    // An empty description leaves a question with a picture but no info control, which is how the
    // first test below gets its hidden one.
    Ref<FormItemGenerationDataViewModel> addWithPicture(const QString& description) {
        const auto question = sample.add(Single, 1);
        question->Item->Description = description;
        question->Files.emplace_back(make<BinaryDataLiteViewModel>())->UId =
            "b83e5d17-90a4-4c26-8f3b-71d0c6e9a202";
        return question;
    }
};

// The first question shows picture, info and map controls together and supplies the reference gap.
// The second lacks the info control and the third the picture, and the row must keep that same gap
// each time.
TEST_P(QuestionPageLayout, TheRowBesidePreviousClosesUpOverAHiddenControl) {
    addWithPicture("راهنمای پرسش");
    addWithPicture("");
    sample.add(Single, 1)->Item->Description = "راهنمای پرسش";
    begin();
    const double gap = box("preve_mc").left() - box("map_mc").right();
    EXPECT_EQ(box("map_mc").left() - box("info_mc").right(), gap);
    EXPECT_EQ(box("info_mc").left() - box("question_image_mc").right(), gap);

    next();
    waitForPictures();
    shoot("info-hidden");
    ASSERT_FALSE(find("info_mc"));
    EXPECT_EQ(box("map_mc").left() - box("question_image_mc").right(), gap);

    next();
    ASSERT_FALSE(find("question_image_mc"));
    EXPECT_EQ(box("map_mc").left() - box("info_mc").right(), gap);
}

TEST_P(QuestionPageLayout, AnAnswerFieldStartsWhereTheQuestionDoes) {
    sample.add(Text);
    sample.add(Day);
    begin();
    for (const char* kind : {"text", "date"}) {
        SCOPED_TRACE(kind);
        settle();
        shoot(QString("field-") + kind);
        const auto input = find<DisplayObjectContainer>("anser_field_mc");
        ASSERT_TRUE(input);
        // The field's box, without the labels that hang around it.
        QRectF field;
        // Several controls carry a back_mc, so only one inside the answer field counts. If none
        // matched, the rectangle would stay empty and the width check below would fail.
        for (const Ref<DisplayObject>& back : findAll("back_mc")) {
            if (input->contains(back))
                field = back->getBounds();
        }
        // The right edges are compared because a Persian line begins at the right.
        EXPECT_NEAR(field.right(), box("question_mc").right(), 1);
        EXPECT_GT(field.width(), 400);
        next();
    }
}

TEST_P(QuestionPageLayout, TheMarkOfMoreOptionsKeepsClearOfTheTimerAndBringsThemUp) {
    sample.add(Single, 6);
    begin();
    ASSERT_TRUE(find("more_mc"));
    shoot("more");
    EXPECT_GE(box("more_mc").height(), 48);
    EXPECT_LE(box("tab_mc").bottom() + 8, box("timer_mc").top());
    EXPECT_GE(box("tab_mc").top(), box("preve_mc").top() - 24) << "It hangs below the options";

    tapNamed("more_mc");
    settle();
    EXPECT_FALSE(find("more_mc"));
    // Options count from 0, so option(5) is the last of the six. It must end above the previous
    // button before it is tapped.
    EXPECT_LE(option(5)->getBounds().bottom(), box("preve_mc").top());
    tap(option(5));
    EXPECT_TRUE(option(5)->isSelected());
}

// Tests are named by width alone, here 1024 and 2340. A second size with the same width would
// repeat a name, which GoogleTest rejects.
INSTANTIATE_TEST_SUITE_P(Screens, QuestionPageLayout,
                         testing::Values(QSize(1024, 768), QSize(2340, 1080)),
                         [](const auto& each) { return std::to_string(each.param.width()); });

} // namespace
} // namespace tavelin
