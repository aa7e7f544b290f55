// The controls that the platform draws for the application, rather than its own art.

#include "content/language/Language.h"
#include "content/pages/Contents.h"
#include "runtime/device/SystemAlert.h"
#include "runtime/device/Viewfinder.h"
#include "screens/ScreensTest.h"

#include <QApplication>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>

namespace tavelin {

namespace {

// Goes through the languages within one run and opens the message box and the viewfinder in each.
// Both are Qt widgets, so they are found and measured by Qt's own means and not by those of the
// stage.
class PlatformControlsTest : public ScreensTest {
protected:
    // Passes over boxes that are hidden but not yet deleted. Null when none is open.
    static QMessageBox* messageBox() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
                return box;
        }
        return nullptr;
    }
    /// For a person to look at, like `saveShot`.
    static void saveWidget(QWidget& widget, const QString& name) {
        if (const QString folder = qEnvironmentVariable("TAVELIN_SHOTS"); !folder.isEmpty())
            widget.grab().save(folder + u'/' + name + ".png");
    }
};

TEST_F(PlatformControlsTest, SpeakTheLanguageShown) {
    launch();
    // Puts the platform's own alert in service, so that `show` opens a QMessageBox.
    provideService<SystemAlert>(SystemAlert::createDefault());
    // The order of the cases matters, since they share one launch. Arabic keeps the words of the
    // case before it, so right after Persian it would have to expect "تأیید" and not "OK". Its
    // direction is its own.
    const struct {
        const char* language;
        QString ok;
        QString shutter;
        QString cancel;
        Qt::LayoutDirection direction;
    } cases[] = {
        {"fa", "تأیید", "گرفتن عکس", "انصراف", Qt::RightToLeft},
        {"en", "OK", "Take photograph", "Cancel", Qt::LeftToRight},
        // Its texts are empty: the words of the language before stay, and no control is blank.
        {"ar", "OK", "Take photograph", "Cancel", Qt::RightToLeft},
    };
    for (const auto& [language, ok, shutter, cancel, direction] : cases) {
        SCOPED_TRACE(language);
        Contents::lang().changeLanguage(language);
        service<SystemAlert>().show(language);
        QMessageBox* box = messageBox();
        ASSERT_TRUE(box);
        saveWidget(*box, QStringLiteral("message-box-%1").arg(language));
        EXPECT_EQ(box->button(QMessageBox::Ok)->text(), ok);
        EXPECT_EQ(box->layoutDirection(), direction);
        // Closes the box, so that `messageBox` cannot find this one in the next round.
        box->accept();
        advanceFrames(2);

        Viewfinder viewfinder([] {});
        // As over the application's window, whose size it takes.
        viewfinder.resize(1024, 768);
        // The viewfinder is never shown, so Qt has not yet had a reason to apply its style and
        // layout. Without these calls the widths compared below might not be those of the finished
        // layout.
        viewfinder.ensurePolished();
        viewfinder.layout()->activate();
        saveWidget(viewfinder, QStringLiteral("viewfinder-%1").arg(language));
        EXPECT_EQ(viewfinder.findChild<QPushButton*>("shutter")->text(), shutter);
        EXPECT_EQ(viewfinder.findChild<QPushButton*>("cancel")->text(), cancel);
        EXPECT_EQ(viewfinder.layoutDirection(), direction);
        for (QPushButton* button : viewfinder.findChildren<QPushButton*>()) {
            button->ensurePolished();
            // Strictly wider, so a word that fills its button from edge to edge fails.
            EXPECT_GT(button->width(), button->fontMetrics().horizontalAdvance(button->text()))
                << "Its word fits: " << button->text().toStdString();
        }
    }
}

} // namespace

} // namespace tavelin
