/*
 * Measures an interview of 500 questions with 12 options each: opening it, going to the next
 * question early and late in the form, storing its answers, and what is repainted while nobody
 * touches it. Opening and stepping are taken as processor time, storing as elapsed time. The
 * fixture builds the form before each test, and its helpers step through it by tapping the button
 * and painting a frame, as a user would cause. Checks on paint counts and question numbers make
 * sure that the measured work took place.
 */
#include "Figures.h"
#include "runtime/display/MouseEvent.h"
#include "screens/questions/InterviewTest.h"
#include "screens/questions/MyTimer.h"
#include "shell/root/App.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPaintEvent>

#include <ctime>

namespace tavelin {
namespace {

// std::clock counts the processor time of the whole process, all threads included, so waiting and
// other programs do not add to it.
template <class Work>
double processorTimeOf(Work work) {
    const std::clock_t start = std::clock();
    work();
    return double(std::clock() - start) * 1000 / CLOCKS_PER_SEC;
}

// Works on a copy and takes the upper of the two middle values when the count is even. An empty
// list has no median and must not be passed.
double medianOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct PaintWatcher : QObject {
    // Returns false for every event, so the view still handles its paints as usual and is only
    // observed.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

    // A union of regions: a place painted many times counts once.
    QRegion painted;
};

class Questions : public InterviewTest {
protected:
    void SetUp() override {
        options().size = {1280, 800};
        for (int i = 0; i < 500; ++i)
            sample.add(Single, 12);
        for (const Ref<SelectOptionViewModel>& text : sample.form->Items->SelectOptions)
            text->Value += " از گزینه های این پرسش";
        openDetailPage();
    }

    void paintFrame() {
        advanceFrames(1);
        QCoreApplication::processEvents();
    }

    /// From that question, whose successor has not been shown before.
    double timeOfNextFrom(quint32 number) {
        // selectQuestion() counts from zero and current() from one: for number 4 it selects index
        // 3, and the tap must lead to question 5.
        questions()->selectQuestion(number - 1);
        pass(2000);
        // The button is looked up before the clock starts, leaving only the tap and the painted
        // frame in the time.
        const Ref<DisplayObject> button = find("next_mc");
        const int paints = view().paintCount();
        const double time = processorTimeOf([&] {
            driver().tap(button);
            paintFrame();
        });
        EXPECT_GT(view().paintCount(), paints);
        EXPECT_EQ(current(), number + 1);
        return time;
    }
};

TEST_F(Questions, Opening) {
    Manager::feedBackManager()->StartFeedback(Manager::todoManager()->getSelectedTodo());
    // Frames are run until the questions exist, and then one more, so the time covers a page that
    // has been drawn and not merely created.
    const double time = processorTimeOf([&] {
        App::changePage("form_page");
        while (!questions())
            paintFrame();
        paintFrame();
    });
    EXPECT_EQ(find<QuestionCounter>()->questionItems.size(), 500);
    reportLimit("Opening a form of 500 questions", time, 150, "ms");
}

TEST_F(Questions, Next) {
    startForm();
    // Starts at question 20 and answers each one up to 399, which gives 380 answers. Questions 5
    // to 19 stay unseen for the early turns below.
    questions()->selectQuestion(19);
    while (current() < 400) {
        option(0)->dispatchEvent(MouseEvent(MouseEvent::CLICK));
        questions()->nextQuestion();
        advance(0);
    }
    // In turns, so that the machine's other work weighs on both alike. The early questions are
    // measured with an empty list, the late ones with the answers given above.
    const RecordList<Answer> given = questions()->answers->records;
    std::vector<double> earlyTimes, lateTimes;
    // Fifteen turns are the most that fit: the early ones lead to questions 5 to 19, and a
    // sixteenth would lead to 20, which has already been shown. The late ones lead to 401 to 415.
    for (quint32 i = 0; i < 15; ++i) {
        questions()->answers->records = {};
        earlyTimes.push_back(timeOfNextFrom(4 + i));
        // Coming second in each turn, this also leaves the full list in place for the storing
        // measured below.
        questions()->answers->records = given;
        lateTimes.push_back(timeOfNextFrom(400 + i));
    }
    const double early = medianOf(earlyTimes);
    const double late = medianOf(lateTimes);
    reportLimit("Next to 12 options, painted, at question 4", early, 16, "ms");
    reportLimit("Next to 12 options, painted, at question 400", late, 16, "ms");
    reportRatio("Next at question 400", late, "at question 4", early, 1.2);

    // The answers so far go to the disk half a second after a change, in a frame of their own.
    std::vector<double> keepTimes;
    for (int i = 0; i < 15; ++i) {
        // Alternates between the first two options, so each click picks another one than the click
        // before. The clock starts after it and leaves the click out.
        option(i % 2)->dispatchEvent(MouseEvent(MouseEvent::CLICK));
        QElapsedTimer clock;
        clock.start();
        advance(FeedbackManager::keepingDelay);
        keepTimes.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    reportLimit("Storing the answers of an open form at question 400", medianOf(keepTimes), 16,
                "ms");
}

TEST_F(Questions, Resting) {
    startForm();
    // Lets the changes of a newly opened question die down before the watcher is installed.
    pass(5000);
    PaintWatcher watcher;
    view().installEventFilter(&watcher);
    pass(5000);
    // The timer itself has to repaint within the five seconds. Without this check, a watcher that
    // saw nothing would report a perfect zero.
    EXPECT_FALSE(watcher.painted.isEmpty());
    // The timer's bounds are brought into the view's coordinates, those of the paint regions, and
    // widened by two pixels for its edges.
    const QRectF timer = stage()->viewMatrix().mapRect(find<MyTimer>()->getBounds());
    double pixels = 0;
    // The rectangles of a QRegion do not overlap, so their areas can simply be added.
    for (const QRect& part : watcher.painted - timer.toAlignedRect().adjusted(-2, -2, 2, 2))
        pixels += part.width() * part.height();
    reportLimit("Repainted beside the timer in 5 s on a question", pixels, 0, "pixels");
}

} // namespace
} // namespace tavelin
