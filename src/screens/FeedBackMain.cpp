#include "screens/FeedBackMain.h"

#include "content/language/Language.h"
#include "content/navigation/AppEventContent.h"
#include "content/pages/Contents.h"
#include "content/shaping/Unicode.h"
#include "foundation/stage/StageManager.h"
#include "foundation/storage/GlobalStorage.h"
#include "foundation/storage/StorageNotice.h"
#include "media/location/MyLocation.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Numbers.h"
#include "screens/pages/QuestionsPage.h"
#include "screens/table/TableConstants.h"
#include "shell/containers/TitleManager.h"
#include "survey/managers/Manager.h"
#include "survey/managers/UserEvent.h"
#include "widgets/picker/FileBrowser2.h"
#include "widgets/popup/Hints.h"
#include "widgets/popup/PopMenu.h"
#include "widgets/popup/PopMenu1.h"
#include "widgets/scroll/ScrollKV.h"

namespace tavelin {

namespace {

void setUpComponents() {
    const QString failure = failureOf([] {
        FileBrowser2::setUp({.DriveButtonFrame = 8,
                             .FolderButtonsFrame = 9,
                             .FilesButtonFrame = 10,
                             .NoFileButtonFrame = 11,
                             .SearchButtonFrame = 1,
                             .BackButtonFrame = 1,
                             .DefaultButtonFrame = 1});
        ScrollKV::settings().ScrollEffect = false;
    });
    if (!failure.isEmpty())
        throw TextMessage("Add all frames for file downloader to buttons and \n" + failure);
}

void pinToEdges() {
    StageManager::add("top_right_menu_css", {.xPosition = 1, .yPosition = -1});
    StageManager::add("top_left_menu_css", {.xPosition = -1, .yPosition = -1});
    StageManager::add("right_css", {.xPosition = 1});
    StageManager::add("left_css", {.xPosition = -1});
}

void setTableColors(const Config& config) {
    const auto read = [&](const QString& setting, quint32& color) {
        color = toUint32(config.number(setting).value_or(color));
    };
    TableConstants& table = TableConstants::settings();
    // The settings are named after the way their titles' rows and columns run.
    read("color_table_horizontal_titles", table.Color_VBackolor);
    read("color_table_vertical_titles", table.Color_HBackColor);
    table.Color_backColor = 0xEEEEFF;
    table.Color_backBoxColor = 0xFFFFFF;
}

} // namespace

FeedBackMain::FeedBackMain(const QString& /*staticLang*/, bool activateLocationTracker)
    : AppWithContent({.supportsMultiLanguage = true,
                      .autoLanguageConvertEnabled = true,
                      .animagePageContents = true,
                      .autoChangeMusics = false,
                      .skipAllAnimations = false,
                      .manageStageManager = true,
                      .loadConfig = true}) {
    const Config& config = Contents::config();
    setUpComponents();
    // Without "-", "/" and ":" in this set, dates, ranges and counts keep their order.
    Unicode::settings().estesna = "[]»«)(\"";
    MyLocation::start();
    ScrollKV::showScrollEfect();
    Contents::lang().changeLanguage(config.text("defaultlang").value_or("fa"));
    pinToEdges();
    // Titles come from the server, and a long one would shrink beyond reading.
    TitleManager::settings().splitLargeTitles = true;
    // The shell named these in the language that it started in, before the configured one.
    PopMenu::backEnable(Contents::lang().t["back"]);
    PopMenu::staticCanselEnabled({Contents::lang().t["back"]});

    // In this order, a start without stored ids sends nobody home.
    Manager::setUp(config.domain, activateLocationTracker);
    Manager::userManager()->addEventListener(UserEvent::LOGGED_OUT, this, &FeedBackMain::goHome);
    setTableColors(config);
    // Art that lacks one of its controls should stop the start, not an interview.
    make<QuestionsPage>();
    if (GlobalStorage::hasLostData())
        addEventListener(AppEvent::HOME_IS_READY, this, &FeedBackMain::tellOfLostData);
    // After the word of lost data, and after any dialog that is open when room runs out.
    addEventListener(AppEvent::HOME_IS_READY, this, [this] {
        isHomeReady_ = true;
        tellOfFullStorage();
    });
    for (const EventType type : {StorageNotice::STORAGE_FULL, StorageNotice::STORAGE_REFUSED}) {
        StorageNotice::dispatcher().addEventListener(type, this, [this] {
            telling_.startOnce(0, {this, &FeedBackMain::tellOfFullStorage});
        });
    }
    PopMenu1::popDispatcher().addEventListener(PopMenuEvent::POP_CLOSED, this,
                                               &FeedBackMain::tellOfFullStorage);
}

void FeedBackMain::goHome() {
    dispatchEvent(AppEventContent(Contents::homeLink()));
}

void FeedBackMain::tellOfFullStorage() {
    const bool isFull = StorageNotice::isFull();
    if (!(isFull || StorageNotice::isRefused()) || StorageNotice::wasTold() || !isHomeReady_ ||
        Hints::isOpen())
        return;
    // Heard once the member closes it: a page that leaves takes its dialogs with it. Forms wait
    // only where the archive lacks them.
    const bool formsWait = Manager::feedBackManager()->formsWaitOnTheDisk();
    const char* text = !isFull     ? "storage_refused"
                       : formsWait ? "storage_full"
                                   : "storage_full_free_room";
    Hints::show(Contents::lang().t[text],
                {.delyTime = 0, .onClose = {this, [] { StorageNotice::told(); }}});
}

void FeedBackMain::tellOfLostData() {
    removeEventListeners(AppEvent::HOME_IS_READY, this);
    Hints::show(Contents::lang().t["stored_data_lost"], {.delyTime = 0});
}

} // namespace tavelin
