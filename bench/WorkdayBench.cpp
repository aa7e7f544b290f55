#include "Figures.h"
#include "LiveHeap.h"
#include "screens/questions/InterviewTest.h"
#include "widgets/fields/PopField.h"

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

    /// What the heap holds at rest, without the stand-in's copies of the forms, which share this
    /// process but are not the application's, and without its connections, which keep the last
    /// request and reply (the application's side of them goes too); and without what the other
    /// threads hold for a moment.
    double heap() {
        server.edit([&](SurveyService& service) {
            service.received = ReceivedForms(scratchPath("forms-" + QString::number(++measures_)));
        });
        server.closeConnections();
        double least = std::numeric_limits<double>::max();
        for (int sample = 0; sample < 10; ++sample) {
            pass(100);
            least = std::min(least, liveHeapKiB());
        }
        return least;
    }

    /// What a copy of the archive's records, and its text, take; the least of a few copies, since
    /// other threads may allocate meanwhile.
    double archiveSize() {
        double least = std::numeric_limits<double>::max();
        for (int copy = 0; copy < 5; ++copy) {
            const double before = liveHeapKiB();
            const auto records = JSONParser::makeCopy(archived());
            const QString text = JSONParser::stringify(records);
            least = std::min(least, liveHeapKiB() - before);
        }
        return least;
    }

private:
    int measures_ = 0;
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

    // What the first interviews make once is no growth: the glyphs of every digit, and the pages
    // that the offline table's writer keeps, at most 64 KiB, which take some twenty submissions.
    constexpr int warmUp = 30;
    for (int number = 0; number < warmUp; ++number)
        interview(number);
    const int objectsAtFirst = DisplayObject::liveCount();
    const double archiveAtFirst = archiveSize();
    const double heapAtFirst = heap();
    for (int number = 0; number < 200; ++number)
        interview(warmUp + number);
    ASSERT_EQ(server.receivedForms().size(), 200);

    reportRatio("Display objects after 200 interviews", DisplayObject::liveCount(), "before them",
                objectsAtFirst, 1, "objects");
    const double heapAtLast = heap();
    reportRatio("Heap growth over 200 interviews", heapAtLast - heapAtFirst,
                "the archive's records and text over them", archiveSize() - archiveAtFirst, 1,
                "KiB");
}

} // namespace
} // namespace tavelin
