#include "Figures.h"
#include "runtime/display/MouseEvent.h"
#include "screens/questions/InterviewTest.h"
#include "screens/questions/MyTimer.h"
#include "shell/root/App.h"

#include <QCoreApplication>
#include <QPaintEvent>

#include <ctime>

namespace tavelin {
namespace {

template <class Work>
double processorTimeOf(Work work) {
    const std::clock_t start = std::clock();
    work();
    return double(std::clock() - start) * 1000 / CLOCKS_PER_SEC;
}

struct PaintWatcher : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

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

    /// The median over eleven questions from that one on, each of which shows for the first time.
    double timeOfNextFrom(int number) {
        while (current() < number) {
            option(0)->dispatchEvent(MouseEvent(MouseEvent::CLICK));
            questions()->nextQuestion();
            advance(0);
        }
        const Ref<DisplayObject> button = find("next_mc");
        std::vector<double> times;
        for (int i = 0; i < 11; ++i) {
            tap(option(0));
            const int paints = view().paintCount();
            times.push_back(processorTimeOf([&] {
                driver().tap(button);
                paintFrame();
            }));
            EXPECT_GT(view().paintCount(), paints);
            pass(2000);
        }
        EXPECT_EQ(current(), number + 11);
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }
};

TEST_F(Questions, Opening) {
    Manager::feedBackManager()->StartFeedback(Manager::todoManager()->getSelectedTodo());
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
    const double early = timeOfNextFrom(4);
    const double late = timeOfNextFrom(400);
    reportLimit("Next to 12 options, painted, at question 4", early, 16, "ms");
    reportLimit("Next to 12 options, painted, at question 400", late, 16, "ms");
    reportRatio("Next at question 400", late, "at question 4", early, 1.2);
}

TEST_F(Questions, Resting) {
    startForm();
    pass(5000);
    PaintWatcher watcher;
    view().installEventFilter(&watcher);
    pass(5000);
    EXPECT_FALSE(watcher.painted.isEmpty());
    const QRectF timer = stage()->viewMatrix().mapRect(find<MyTimer>()->getBounds());
    double pixels = 0;
    for (const QRect& part : watcher.painted - timer.toAlignedRect().adjusted(-2, -2, 2, 2))
        pixels += part.width() * part.height();
    reportLimit("Repainted beside the timer in 5 s on a question", pixels, 0, "pixels");
}

} // namespace
} // namespace tavelin
