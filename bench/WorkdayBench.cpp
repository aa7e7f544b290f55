#include "Figures.h"
#include "screens/questions/InterviewTest.h"
#include "widgets/fields/PopField.h"

#include <malloc.h>

namespace tavelin {
namespace {

class Workday : public InterviewTest {
protected:
    void interview(int number) {
        startForm();
        tap(option(number % 4));
        next();
        typeInto(find<PopField>("anser_field_mc"), QStringLiteral("پاسخ شماره %1").arg(number));
        submit();
        waitForPage("form_detail_page");
        pass(1000);
        server.forgetRequests();
        http->forget();
    }

    /// What the heap holds, in kibibytes; unlike resident memory, it falls when memory is freed.
    static double heap() {
        const struct mallinfo2 usage = mallinfo2();
        return double(usage.uordblks + usage.hblkhd) / 1024;
    }
};

TEST_F(Workday, TwoHundredInterviews) {
    // The fixture would keep every line.
    Log::redirect([](Log::Level level, const QString& text) {
        EXPECT_NE(level, Log::Level::Error) << text.toStdString();
    });
    sample.add(Single, 4);
    sample.add(Text)->Item->IsVoiceRecordingEnabled = true;
    editTodo(SampleForm::todoId, [](QJsonObject& todo) {
        todo = QJsonDocument::fromJson(QJsonDocument(todo).toJson().replace("\"40\"", "\"999\""))
                   .object();
    });
    openDetailPage();

    interview(0);
    const int objectsAtFirst = DisplayObject::liveCount();
    const double heapAtFirst = heap();
    for (int number = 1; number < 200; ++number)
        interview(number);
    ASSERT_EQ(server.receivedForms().size(), 200);

    reportRatio("Display objects after 200 interviews", DisplayObject::liveCount(),
                "after the first", objectsAtFirst, 1, "objects");

    // The stand-in shares this process, and its copies of the forms are not the application's.
    server.edit(
        [&](SurveyService& service) { service.received = ReceivedForms(scratchPath("none")); });
    const double heapAtLast = heap();
    const auto records = JSONParser::makeCopy(archived());
    const QString storedText = JSONParser::stringify(records);
    reportRatio("Heap growth over 200 interviews", heapAtLast - heapAtFirst,
                "the archive's records and text", heap() - heapAtLast, 1, "KiB");
}

} // namespace
} // namespace tavelin
