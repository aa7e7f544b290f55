#pragma once

#include "content/navigation/History.h"
#include "shell/containers/PageContentBaseClass.h"
#include "shell/root/AppWithContent.h"
#include "support/AppFolder.h"
#include "support/DeviceDoubles.h"
#include "support/StageTest.h"

namespace tavelin {

/// A page or menu that writes what happens to it into the fixture's journal. Its record's content
/// can make its set-up fail: "message" or "error".
class TestPage : public PageContentBaseClass {
public:
    explicit TestPage(QStringList* journal);
    void setUp(const PageData& pageData) override;

    PageData record;

private:
    void menuIsReady(MenuEvent& event) override;
    void UnLoad(Event& event) override;

    QStringList* journal_;
};

/// The shell's own art under a root with small pages: "a", "b" and "c" are plain, and ShellTest.cpp
/// lists the others.
class ShellTest : public StageTest {
protected:
    ShellTest();

    /// Builds the root with `switches`; the intro has only begun.
    void launch();
    /// The same, and waits for the home page.
    void start();
    /// Lets every transition end.
    void settle() { advance(800); }
    /// Sends a link from the page that is shown, else from the root.
    void request(const QString& id, int level = -1);
    void open(const QString& id, int level = -1);
    void pressBack();

    /// Empty when no page is shown.
    Ref<TestPage> page();
    QString shownId() { return page() ? page()->record.id : "home"; }
    static QString trail();
    /// The entries since it was last taken, joined by commas.
    QString takeJournal() { return std::exchange(journal, {}).join(", "); }

    FakeLauncher& launcher() { return static_cast<FakeLauncher&>(service<Launcher>()); }
    FakeSystemAlert& alert() { return static_cast<FakeSystemAlert&>(service<SystemAlert>()); }

    AppFolder folder{scratchPath("app")};
    AppWithContentOptions switches{.supportsMultiLanguage = true,
                                   .animagePageContents = true,
                                   .manageStageManager = true,
                                   .loadConfig = true,
                                   .addVersionControll = false,
                                   .activateWorkers = false};
    /// More art for the home frame of the main clip, and for the top of the root.
    QByteArray atHome;
    QByteArray onTop;
    QStringList journal;
    Weak<AppWithContent> root;
};

} // namespace tavelin
