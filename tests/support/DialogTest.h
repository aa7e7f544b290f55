#pragma once

#include "content/language/Language.h"
#include "content/pages/Contents.h"
#include "foundation/stage/StageManager.h"
#include "runtime/art/ArtLibrary.h"
#include "support/StageTest.h"
#include "widgets/WidgetsClasses.h"
#include "widgets/popup/PopButton.h"
#include "widgets/popup/PopMenu1.h"

namespace tavelin {

/// A stage in Persian with the application's dialog on it, whose back button is named as the shell
/// names it.
class DialogTest : public StageTest {
protected:
    void SetUp() override {
        registerWidgetsClasses();
        Contents::setUp({.supportsMultiLanguage = true, .stage = stage()});
        StageManager::setUp(stage());
        dialog = stage()->addChild(ArtLibrary::create<PopMenu1>("PopMenu1"));
        PopMenu::backEnable(text("back"));
        PopMenu::staticCanselEnabled({text("back")});
    }

    static QString text(const QString& id) { return Contents::lang().t[id]; }
    void settle() { advance(200); }

    /// Of the buttons that show.
    QStringList titles() {
        QStringList found;
        for (const Ref<PopButton>& each : findAll<PopButton>())
            found.append(each->title);
        return found;
    }
    /// The last one with that title.
    Ref<PopButton> button(const QString& title) {
        const qsizetype index = titles().lastIndexOf(title);
        return index < 0 ? nullptr : findAll<PopButton>()[index];
    }
    void tapButton(const QString& title) {
        settle();
        driver().tap(button(title));
    }

    Weak<PopMenu1> dialog;
};

} // namespace tavelin
