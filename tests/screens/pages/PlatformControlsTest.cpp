// The controls that the platform draws for the application, rather than its own art.

#include "content/language/Language.h"
#include "content/pages/Contents.h"
#include "runtime/device/SystemAlert.h"
#include "runtime/device/Viewfinder.h"
#include "screens/ScreensTest.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace tavelin {

namespace {

class PlatformControlsTest : public ScreensTest {
protected:
    static QMessageBox* messageBox() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
                return box;
        }
        return nullptr;
    }
};

TEST_F(PlatformControlsTest, SpeakTheLanguageShown) {
    launch();
    provideService<SystemAlert>(SystemAlert::createDefault());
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
        EXPECT_EQ(box->button(QMessageBox::Ok)->text(), ok);
        EXPECT_EQ(box->layoutDirection(), direction);
        box->accept();
        advanceFrames(2);

        Viewfinder viewfinder([] {});
        EXPECT_EQ(viewfinder.findChild<QPushButton*>("shutter")->text(), shutter);
        EXPECT_EQ(viewfinder.findChild<QPushButton*>("cancel")->text(), cancel);
        EXPECT_EQ(viewfinder.layoutDirection(), direction);
    }
}

} // namespace

} // namespace tavelin
