/*
 * Builds the program's common dialogs, each as one content and one set of callbacks for PopMenu1.
 * Their texts are looked up at each call by the ids in the settings, and a small English set
 * stands in when no language has been set. Picks are told apart by the title of the button, so the
 * text used for a button must be the same one that byTitle compares.
 */
#include "widgets/popup/Hints.h"

#include "content/language/Language.h"
#include "content/pages/Contents.h"
#include "runtime/core/Services.h"
#include "widgets/popup/PopMenu1.h"

namespace tavelin {

namespace {

using Ids = Hints::Settings;

constexpr qint64 longestWait = 40000;

struct PreLoader {
    Ref<DisplayObject> clip;
};

const SmartObject& texts() {
    // The English texts come in only when there is no language at all; one that merely lacks an id
    // is left as it is. They are stored under the ids in force at this moment, so the settings
    // must be changed before the first dialog.
    if (!Contents::hasLang()) {
        const Ids& ids = Hints::settings();
        Contents::setLang(make<Language>());
        for (const auto& [id, text] : {std::pair{ids.id_no_internet, "Connection Error"},
                                       {ids.id_yes, "Yes"},
                                       {ids.id_submit, "Submit"},
                                       {ids.id_back, "Back"},
                                       {ids.id_please_wait, "Please wait"},
                                       {ids.id_search, "Search"},
                                       {ids.id_no, "No"}})
            Contents::lang().t.saveValue(id, text);
    }
    return Contents::lang().t;
}

QString textOf(QString Ids::*id) {
    return texts()[Hints::settings().*id];
}

PopButtonData rowButton(const QString& title, int frame) {
    // Single-line buttons that follow each other can share a row, as ButtonRows arranges them.
    return {.title = title, .buttonFrame = frame, .singleLine = true};
}

/// Sends the pick to `accepted` when it bears that title, and otherwise to `refused`.
Callback<PopMenuEvent&> byTitle(const QString& title, const Callback<PopMenuEvent&>& accepted,
                                const Callback<PopMenuEvent&>& refused) {
    // Captures copies, since the pick comes after the function that built the dialog has returned.
    // The titles in one dialog must differ: if yes and no had the same text, no would count as
    // accepted.
    return unowned(
        [=](PopMenuEvent& pick) { (pick.buttonTitle == title ? accepted : refused)(pick); });
}

Callback<PopMenuEvent&> withoutPick(const Callback<>& function) {
    return unowned([function] { function(); });
}

} // namespace

Hints::Settings& Hints::settings() {
    return service<Settings>();
}

// A delyTime of -1 stands for showTimer; any other value is passed on as it is. onClose is given
// both for the button and for the timer, so it runs whichever of them ends the hint.
void Hints::show(const QString& str, const HintOptions& options) {
    PopMenuContent content{.mainTXT = str, .displayObject = options.displayObject};
    const QString back = textOf(&Ids::id_back);
    if (options.canselable)
        content.buttonList = {PopButtonData{.title = back, .buttonFrame = options.backButtonFrame}};
    PopMenu1::popUp(options.title, content,
                    {.closeOnTime = options.delyTime == -1 ? showTimer : options.delyTime,
                     .onButtonSelects = withoutPick(options.onClose),
                     .onClosedByTimer = options.onClose});
}

void Hints::noInternet(const Callback<>& onClosed) {
    show(textOf(&Ids::id_no_internet), {.onClose = onClosed});
}

void Hints::ask(const QString& title, const QString& question,
                const Callback<PopMenuEvent&>& onDone, const AskOptions& options) {
    const QString yes = textOf(&Ids::id_yes);
    // Back, like no, leaves things as they were; so it answers no.
    PopButtonData no = rowButton(textOf(&Ids::id_no), options.ButtonFrameNo);
    no.cancels = true;
    PopMenuContent content{.mainTXT = question,
                           .buttonList = {rowButton(yes, options.ButtonFrameYes), no},
                           .displayObject = options.innerDisplayObject};
    // The field appears only for a positive number of lines. What is typed there reaches onDone in
    // the pick, under the label given here.
    if (options.descriptionFieldLines > 0) {
        content.fieldDatas.emplace().addField(options.extraDesctiptionLabel,
                                              options.defaultExtraDescription,
                                              {.keyBoardType = options.extraDescriptionKeyboard,
                                               .numLine = options.descriptionFieldLines});
    }
    PopMenu1::popUp(title, content,
                    {.onButtonSelects = byTitle(yes, onDone, withoutPick(options.OnNotAccepted))});
}

void Hints::getText(const QString& title, const QString& question, const QString& tagLable,
                    const Callback<PopMenuEvent&>& onDone, const GetTextOptions& options) {
    const QString submit = textOf(&Ids::id_submit);
    // Unlike in ask, the callback for a refusal receives the pick too.
    PopMenuContent content{.mainTXT = question,
                           .buttonList = {rowButton(submit, options.ButtonFrameYes),
                                          rowButton(textOf(&Ids::id_back), options.ButtonFrameNo)},
                           .displayObject = options.innerDisplayObject};
    content.fieldDatas.emplace().addField(
        tagLable, options.defaultTextOnField,
        {.keyBoardType = options.keyboardType, .isPass = options.isPassword});
    PopMenu1::popUp(title, content,
                    {.onButtonSelects = byTitle(submit, onDone, options.OnNotAccepted)});
}

// With a callback there is a back button, and the time passed is 0. Without one there is no button
// to press, so longestWait limits how long the dialog can stay if nothing closes or replaces it.
void Hints::pleaseWait(const Callback<PopMenuEvent&>& onClosed) {
    PopMenuContent content{.mainTXT = textOf(&Ids::id_please_wait),
                           .displayObject = service<PreLoader>().clip};
    if (onClosed)
        content.buttonList = {textOf(&Ids::id_back)};
    PopMenu1::popUp({}, content,
                    {.closeOnTime = onClosed ? 0 : longestWait, .onButtonSelects = onClosed});
}

// The buttons come in the order search, back, an empty text, then the items. The titles of back
// and search are tested before an item is reported, so no item may bear either of them.
void Hints::selector(const QString& title, const QString& text,
                     const std::vector<PopButtonEntry>& buttonsList,
                     const Callback<PopMenuEvent&>& onButtonSelected,
                     const SelectorOptions& options) {
    const QString back = textOf(&Ids::id_back);
    const QString search = textOf(&Ids::id_search);
    PopMenuContent content{
        .mainTXT = buttonsList.empty() ? textOf(&Ids::id_no_matches_found) + u'\n' + text : text,
        .fieldDatas = PopMenuFields(),
        .buttonsInterface = {options.defButtonFrame, options.defButtonFrame, options.itemFrame}};

    std::vector<PopButtonEntry>& entries = content.buttonList;
    if (options.onSearchButton) {
        content.fieldDatas->addField(search);
        // Beside a back button, search becomes a single-line button too, so that the two can share
        // a row.
        entries.push_back(options.addBackButton ? PopButtonEntry(rowButton(search, 1)) : search);
    }
    if (options.addBackButton)
        entries.emplace_back(rowButton(back, options.backButtonFrame));
    // Parts the commands from the items, so it is left out when there are no commands.
    if (!entries.empty())
        entries.emplace_back(QString());
    entries.insert(entries.end(), buttonsList.begin(), buttonsList.end());

    // `search` serves as the button's title, the field's label and the key for reading the field,
    // so all three must stay the same text.
    const auto searchTyped = [search, onSearch = options.onSearchButton](PopMenuEvent& pick) {
        onSearch(pick.field.value(search).toString());
    };
    PopMenu1::popUp(
        title, content,
        {.onButtonSelects = byTitle(back, withoutPick(options.onBackFUnction),
                                    byTitle(search, unowned(searchTyped), onButtonSelected))});
}

void Hints::hide() {
    PopMenu1::close();
}

bool Hints::isOpen() {
    return PopMenu1::isOpen();
}

// The one clip is kept and handed to each later pleaseWait.
void Hints::setPreLoader(Ref<DisplayObject> preLoaderMC) {
    service<PreLoader>().clip = std::move(preLoaderMC);
}

void Hints::controlLanguages() {
    // texts() has supplied the English set if there was no language, and that includes this id. So
    // this throws only for a language that was set without it.
    if (!texts().contains(settings().id_submit)) {
        throw TextMessage(QStringLiteral("Add below tag to language.xml\n\n"
                                         "\t<id_submit>\n\t\t<fa>ثبت</fa>\n\t</id_submit>\n\n\n"));
    }
}

} // namespace tavelin
