/*
 * Leads from the page that asks for a text through a progress page to the list of files found.
 * search_ holds the walk from startSearch until showSearch or showResults drops it, and searchOn
 * moves it on in each frame for a limited time, so that the dialog can still be drawn and
 * answered. Each way off the progress page goes through stopSearch, which takes the frame listener
 * away.
 */
#include "content/text/KVTextField.h"
#include "runtime/art/ArtLibrary.h"
#include "widgets/picker/PickerFailures.h"
#include "widgets/picker/PickerPages.h"
#include "widgets/picker/PickerTexts.h"
#include "widgets/popup/PopMenu1.h"

#include <QDeadlineTimer>

namespace tavelin {

namespace {

/// Each frame's share of a search, in real milliseconds: four fifths of a frame at 30 a second.
constexpr qint64 searchSlice = 1000 * 4 / 5 / 30;

} // namespace

void PickerPages::showSearch() {
    // Coming back from the progress page leaves a walk half done; it is dropped here.
    search_.reset();
    PopMenuContent content{.buttonList = {command("search", looks.SearchButtonFrame),
                                          command("back", looks.BackButtonFrame)}};
    // The label is also the key under which searchPicked finds the typed text.
    content.fieldDatas.emplace().addField(PickerTexts::of("search"), searchText_);
    PopMenu1::popUp(PickerTexts::of("file_selector_title"), content,
                    {.onButtonSelects = {this, &PickerPages::searchPicked}});
}

void PickerPages::searchPicked(const PopMenuEvent& pick) {
    if (pick.buttonID != QString("search"))
        return showFolder(lastFolder);
    searchText_ = pick.field.value(PickerTexts::of("search")).toString();
    // Every name contains the empty text, so searching for it would list every file.
    if (searchText_.isEmpty())
        showSearch();
    else
        startSearch();
}

void PickerPages::startSearch() {
    constexpr double counterWidth = 400;
    const auto holder = ArtLibrary::create<MovieClip>("SearchProgress");
    // counter_ is only a weak reference; the holder owns the field, and searchOn checks it before
    // use.
    counter_ = holder->addChild(make<KVTextField>(0U, 30));
    counter_->setWidth(counterWidth);
    counter_->setX(-counterWidth / 2);
    counter_->setText("0");

    search_.emplace(required(lastFolder, "the folder"), searchText_);
    addEventListener(Event::ENTER_FRAME, this, &PickerPages::searchOn);
    PopMenu1::popUp(
        PickerTexts::of("please_wait"),
        PopMenuContent{.mainTXT = PickerTexts::of("founded_items"),
                       .buttonList = {PickerTexts::of("back"), PickerTexts::of("see_the_result")},
                       .displayObject = holder},
        {.onButtonSelects = {this, &PickerPages::progressPicked}});
}

void PickerPages::searchOn() {
    // Another dialog has taken the place of the progress page.
    if (!counter_ || !counter_->stage() || !search_)
        return stopSearch();
    counter_->setText(QString::number(search_->found().size()));
    // A slice is 26 ms, as 1000 * 4 / 5 is 800 and 800 / 30 drops its fraction. isOver is asked
    // before each step, because step takes an entry from the list without checking that there is
    // one.
    for (const QDeadlineTimer sliceEnd(searchSlice); !sliceEnd.hasExpired(); search_->step()) {
        if (search_->isOver()) {
            stopSearch();
            return showResults();
        }
    }
}

void PickerPages::stopSearch() {
    removeEventListener(Event::ENTER_FRAME, this, &PickerPages::searchOn);
}

// Asking for the results early shows what has been found so far. The listener goes first, since
// both pages drop search_.
void PickerPages::progressPicked(const PopMenuEvent& pick) {
    stopSearch();
    if (pick.buttonTitle == PickerTexts::of("back"))
        showSearch();
    else
        showResults();
}

void PickerPages::showResults() {
    PopMenuContent content{
        .mainTXT = PickerTexts::join({PickerTexts::of("founded_files_with"), searchText_}, u' '),
        .buttonList = {PickerTexts::of("back"), QString()}};
    // A reference into search_, so the reset has to wait until the buttons have been made. Each
    // button carries its file in its id, and the walk is not needed after that.
    const FileNameSearch& search = required(search_, "the search");
    if (search.isCutShort())
        content.mainTXT += u'\n' + PickerFailures::tooManyResults();
    for (const File& file : search.found())
        content.buttonList.emplace_back(entryFor(file, looks.FilesButtonFrame));
    search_.reset();
    PopMenu1::popUp(PickerTexts::of("search"), content,
                    {.onButtonSelects = {this, &PickerPages::resultPicked}});
}

// A result that is refused leads to the folder page, not back to this list, which is gone by then.
void PickerPages::resultPicked(const PopMenuEvent& pick) {
    if (const std::optional<File> file = fileOf(pick))
        choose(*file);
    else
        showSearch();
}

} // namespace tavelin
