// The application as its own main starts it, on real time. After its first frame it works its way
// to the dashboard and to a question, and prints for each what resting there costs: percent of a
// core, repaints a second and resident mebibytes.

#include "FirstPaint.h"
#include "Memory.h"
#include "runtime/core/EventLoop.h"
#include "runtime/host/Host.h"
#include "screens/Launch.h"
#include "shell/root/App.h"
#include "survey/managers/Manager.h"

#include <QApplication>

#include <ctime>

namespace tavelin {
namespace {

constexpr int settlingSeconds = 5;
constexpr int restingSeconds = 10;

void measureRest(const StageView& view, const std::function<void()>& next) {
    EventLoop::setTimeout(
        settlingSeconds * 1000, unowned([&view, next] {
            const auto report = [&view, next, start = std::clock(), paints = view.paintCount()] {
                std::printf("%f %f %f\n",
                            100.0 * double(std::clock() - start) / CLOCKS_PER_SEC / restingSeconds,
                            double(view.paintCount() - paints) / restingSeconds, memory("VmRSS:"));
                std::fflush(stdout);
                next();
            };
            EventLoop::setTimeout(restingSeconds * 1000, unowned(report));
        }));
}

void openQuestion() {
    Manager::todoManager()->selectTodo(11);
    Manager::feedBackManager()->StartFeedback(Manager::todoManager()->getSelectedTodo());
    App::changePage("form_page");
}

void run() {
    StageView& view = launchTavelin();
    const FirstPaint notice(view);
    EventLoop::setTimeout(2000, unowned([&view] {
                              Manager::userManager()->logIn("maryam", "bahar1404");
                              EventLoop::setTimeout(1000,
                                                    [] { App::changePage("dashboard_page"); });
                              measureRest(view, [&view] {
                                  openQuestion();
                                  measureRest(view, &QApplication::quit);
                              });
                          }));
    Host::run();
}

} // namespace
} // namespace tavelin

int main(int argc, char** argv) {
    tavelin::CommandLine commandLine;
    return tavelin::Host::main(argc, argv, commandLine, &tavelin::run);
}
