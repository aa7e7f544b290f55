/*
 * Shows the developer page in a pop-up and wires its two buttons, one to a store page and one to
 * closing the dialogs. open starts the link look-up and builds the page; the constructor finds the
 * named children of the symbol and fills in name and version. The links are read only when the
 * store button is pressed, so ones that arrive after the page has opened still count.
 */
#include "shell/services/DeveloperPage.h"

#include "content/pages/Contents.h"
#include "content/shaping/UnicodeStatic.h"
#include "content/text/StringFunctions.h"
#include "content/text/TextPutter.h"
#include "foundation/device/DevicePrefrence.h"
#include "foundation/display/Obj.h"
#include "foundation/images/WorkerFunctions.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Services.h"
#include "runtime/device/Launcher.h"
#include "runtime/text/TextField.h"
#include "widgets/popup/PopMenu1.h"
#include "widgets/popup/PopMenu2.h"

namespace tavelin {

namespace {

// Picks the first link that is not empty. On iOS there is one candidate; elsewhere the order is
// Play Store, Cafe Bazar, Myket, so with no Play Store link the Cafe Bazar one opens. With none at
// all the press does nothing.
void openStore() {
    QStringList links{DevicePrefrence::downloadLink_iOS()};
    if (!DevicePrefrence::isIOS()) {
        links = {DevicePrefrence::downloadLink_playStore(),
                 DevicePrefrence::downloadLink_cafeBazar(),
                 DevicePrefrence::downloadLink_myketStore()};
    }
    links.removeAll(QString());
    if (!links.isEmpty())
        service<Launcher>().openAddress(links.front());
}

void closeDialogs() {
    PopMenu::close();
    PopMenu1::close();
    PopMenu2::close();
}

} // namespace

void DeveloperPage::open() {
    DevicePrefrence::createDownloadLink();
    if (!PopMenu::isAvailable())
        return;
    // Without a loaded language, or when it has no "back" text, the title is null and the Persian
    // word below takes over.
    const QString back = Contents::hasLang() ? Contents::lang().t["back"] : QString();
    // The entry shows no button; it is there for the back key.
    const PopButtonData backEntry{.title = back.isNull() ? "بازگشت" : back, .buttonFrame = 0};
    PopMenu1::popUp({}, PopMenuContent{.buttonList = {backEntry},
                                       .displayObject = make<DeveloperPage>(),
                                       .resetScroll = false});
}

DeveloperPage::DeveloperPage() {
    const Ref<DisplayObject> store = getChildByName("store_mc");
    const Ref<DisplayObject> close = getChildByName("close_mc");
    const auto nameField = getChildByName<TextField>("app_name_txt");
    // Checked before anything is wired, since the lines below use all three without a further
    // test.
    if (!store || !close || !nameField)
        throw RuntimeError("The developer page needs store_mc, close_mc and app_name_txt");
    Obj::setButton(store, &openStore);
    Obj::setButton(close, &closeDialogs);

    // The name is captured from its container, which must hold nothing else.
    const auto nameBox = addChild(make<Sprite>());
    nameBox->setPosition(nameField->position());
    nameBox->addChild(nameField);
    const QString appName = DevicePrefrence::appName();
    // A Persian name goes through UnicodeStatic first; any other is drawn as it is.
    TextPutter::OnButton(
        *nameField, StringFunctions::isPersian(appName) ? UnicodeStatic::convert(appName) : appName,
        {.replaceWithBitmap = true});

    // The version field is optional. In debug mode a version such as 1.2.0 reads 1.2.0-w.
    if (const auto version = getChildByName<TextField>("version_txt"))
        version->setText(DevicePrefrence::appVersion() +
                         (WorkerFunctions::isDebugMode() ? "-w" : ""));
}

} // namespace tavelin
