#include "foundation/json/JSONParser.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/host/Application.h"
#include "screens/ScreensTest.h"
#include "support/DeviceDoubles.h"
#include "support/Soak.h"
#include "widgets/fields/PopField.h"
#include "widgets/picker/FileBrowser2.h"
#include "widgets/popup/PopButton.h"
#include "widgets/popup/PopMenu1.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace tavelin {
namespace {

/// Taps, drags and types without sense. The sanitizers and the error log are the judges, and every
/// form that was stopped on the way must reach the server as it was at that moment.
class RandomInput : public ScreensTest, public testing::WithParamInterface<int> {
protected:
    void act() {
        const QStringList words{"12",  "-",   "1405", "۰۳", "سلام دنیا",
                                "<b>", "x<5", "😀",    " ",  "1e9"};
        const std::array keys{Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Tab, Qt::Key_Back};
        const int roll = dice.below(100);
        if (roll < 20 && find("next_mc") && !PopMenu1::isOpen()) {
            tapAt(find("next_mc")->getBounds().center());
        } else if (roll < 70) {
            tapAt(aControl());
        } else if (roll < 78) {
            tapAt(anywhere());
        } else if (roll < 86) {
            if (const QPointF from = anywhere(); mayPress(from))
                driver().drag(from, anywhere(), dice.below(200));
        } else if (roll < 94) {
            driver().type(dice.oneOf(words));
        } else if (roll < 97) {
            driver().key(dice.oneOf(keys));
        } else if (roll < 98) {
            driver().touch({{1, {500, 300}}});
            driver().touch({{1, anywhere()}, {2, anywhere()}});
            advanceFrames(1);
            driver().touch({{1, {20, 20}}, {2, anywhere()}});
            driver().touch({});
        } else if (roll < 99) {
            service<Application>().setActive(false);
            service<Application>().setActive(true);
        } else {
            dice.below(3) == 0 ? server.misbehave({.kind = Fault::Offline}) : server.behave();
        }
        // Often no time at all, so that input also meets pages and dialogs in mid-motion.
        pass(dice.oneOf(std::array{0, 17, 17, 50, 200, 400}));
    }

    void signInIfNeeded() {
        if (Manager::userManager()->isLoggedIn() || dice.below(3) > 0)
            return;
        server.behave();
        settle();
        if (PopMenu1::isOpen())
            pressBack();
        if (find("login_mc") && !Manager::userManager()->isLoggedIn())
            Manager::userManager()->logIn("maryam", "bahar1404");
        relaunchSignedIn();
    }

    /// Not only the newest: a new form or a new start also stops an open one, as left early.
    void noteStoppedForms() {
        for (const Ref<LocalArchivedFeedback>& form : archived()) {
            if (form->isCompleted && !form->isLocalDemo && !stopped.contains(form->fillId())) {
                const QByteArray json = JSONParser::stringifyUtf8(form->form);
                stopped.insert(form->fillId(), QJsonDocument::fromJson(json).object());
            }
        }
    }

    void prepareRun() {
        FakeLauncher::install();
        FileBrowser2::setDefaultPath(File(scratchPath("documents")));
        // Painting every frame would take most of the time; the test paints now and then.
        view().setUpdatesEnabled(false);
    }

    Dice dice{GetParam()};
    QMap<QString, QJsonObject> stopped;

private:
    void relaunchSignedIn() {
        settle();
        relaunch();
        noteStoppedForms();
        prepareRun();
    }

    QPointF anywhere() { return QPointF(dice.below(1100) - 38, dice.below(768)); }

    /// The middle of something that listens for taps and can be reached.
    QPointF aControl() {
        std::vector<QPointF> points;
        for (const Ref<DisplayObject>& object : findAll()) {
            if (!object->hasEventListener(MouseEvent::CLICK))
                continue;
            const QPointF middle = object->getBounds().center();
            const auto container = object.as<DisplayObjectContainer>();
            const Ref<DisplayObject> hit = stage()->targetAt(middle);
            // The bottom bar leads away from everything; now and then is enough.
            const bool isWanted = middle.y() < 704 || dice.below(20) == 0;
            if (isWanted && (hit == object || (container && container->contains(hit))))
                points.push_back(middle);
        }
        return points.empty() ? anywhere() : dice.oneOf(points);
    }

    /// The file picker must not climb out of this test's folder.
    bool mayPress(QPointF point) {
        for (Ref<DisplayObject> hit = stage()->targetAt(point); hit; hit = hit->parent()) {
            if (hit.as<PopButton>() && hit.as<PopButton>()->title == text("back_folder"))
                return false;
        }
        return true;
    }

    void tapAt(QPointF point) {
        if (mayPress(point))
            driver().tap(point);
    }
};

TEST_P(RandomInput, BreaksNothingAndLosesNoForm) {
    const std::array devices{DeviceProfile::Desktop, DeviceProfile::AndroidTablet,
                             DeviceProfile::IPad, DeviceProfile::AndroidPhone};
    options().device = devices.at(GetParam());
    options().size = GetParam() % 2 == 0 ? QSize(1024, 768) : QSize(1280, 600);
    File(scratchPath("documents/inner/note.txt")).write("note");
    File(scratchPath("documents/بدون پسوند")).write("");
    launchAndSignIn();
    prepareRun();

    const int inputs = repeats(500, 25'000);
    QMap<QString, int> inputsByPage;
    for (int input = 0; input < inputs; ++input) {
        ++inputsByPage[pageId()];
        act();
        noteStoppedForms();
        if (input % 20 == 0)
            driver().shot();
        ASSERT_THAT(takeErrors(), testing::IsEmpty()) << "at input " << input;
        signInIfNeeded();
    }

    server.behave();
    if (!Manager::userManager()->isLoggedIn())
        Manager::userManager()->logIn("maryam", "bahar1404");
    settle();
    relaunch();
    noteStoppedForms();
    settle();
    EXPECT_EQ(server.receivedForms().keys(), stopped.keys());
    EXPECT_EQ(server.receivedForms(), stopped);
    qInfo().noquote() << stopped.size() << "forms; inputs by page:" << inputsByPage;
}

INSTANTIATE_TEST_SUITE_P(Devices, RandomInput, testing::Range(0, 4));

} // namespace
} // namespace tavelin
