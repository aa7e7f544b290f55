/*
 * Persian text mixed with digits, Latin words, brackets and punctuation is sent through the detail
 * page, two question titles, a typed answer and the list of locations. A picture is taken at each
 * stop, while the assertions cover only the text held on the screens, the leave dialog and the
 * recorded answer.
 */
#include "content/shaping/UnicodeStatic.h"
#include "screens/questions/InterviewTest.h"

namespace tavelin {
namespace {

using ReadingOrderTest = InterviewTest;

const QString description =
    QStringList{"بررسی عادت‌های بهداشتی", "ساکنان منطقهٔ 6، ناحیهٔ 2.",
                "پیش از مصاحبه فرم رضایت", "(نسخهٔ 3) را امضا کنید؛",
                "هزینه: 1,250,000 ریال، 45% تخفیف."}
        .join(' ');
const QString numberQuestion =
    QStringList{"در 12 ماه گذشته (از 1405/10/05)",
                "چند بار به دندانپزشک مراجعه کرده‌اید؟",
                "لطفاً کامل بنویسید."}
        .join(' ');
const QString latinQuestion =
    QStringList{"این طرح وضعیت سلامت خانوارهای شهری", "را با پرسشنامهٔ Oral Health Impact Profile",
                "می‌سنجد و نتیجهٔ آن در گزارش سالانهٔ استان "
                "می‌آید."}
        .join(' ');
const QString typed = "چوب 2 بار. test (ok) و نخ";

// The pictures are for a reader's eye; what is asserted is what the screens hold.
TEST_F(ReadingOrderTest, MixedTextShowsInReadingOrderOnTheScreens) {
    sample.add(Text)->Item->Title = numberQuestion;
    sample.add(Text)->Item->Title = latinQuestion;
    editTodo(SampleForm::todoId, [](QJsonObject& todo) {
        QJsonObject project = todo["Project"].toObject();
        project["Description"] = description;
        todo["Project"] = project;
    });
    openDetailPage();
    saveShot("order-form-detail");
    startForm();
    saveShot("order-number-question");
    driver().type(typed);
    driver().tap(QPointF(10, 740));
    advanceFrames(2);
    saveShot("order-typed-answer");
    EXPECT_TRUE(shows(typed));
    next();
    saveShot("order-wrapped-latin");
    pressBack();
    saveShot("order-leave-question");
    EXPECT_TRUE(dialogShows("do_you_want_to_leave"));
    tapDialogButton("no");
    // Declining to leave keeps the answer. It reads as question 1, option 0 because a text
    // question has no options, then the text as KaafYe() returns it.
    EXPECT_EQ(answers(), QStringList{"1:0:" + UnicodeStatic::KaafYe(typed)});
}

TEST_F(ReadingOrderTest, TheLocationsReadInOrder) {
    launchAndSignIn();
    openTodo(11);
    tapNamed("add_mc");
    tapText("0/4");
    saveShot("order-locations");
    EXPECT_TRUE(shows("منطقهٔ 6، ناحیهٔ 2، بلوک 15"));
}

} // namespace
} // namespace tavelin
