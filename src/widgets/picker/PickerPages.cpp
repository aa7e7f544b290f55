/*
 * Runs the picker as a chain of popup pages: load or save sets the mode and opens a folder page,
 * and each pick leads to another folder, to the search, or to read or writeHere. Whether
 * nameToSave_ is present is the mode, and it decides both the commands offered and whether files
 * are listed. A failure does not end the picker: the folder page comes back with the reason above
 * its path. completion_ runs only at the end of a successful read.
 */
#include "widgets/picker/PickerPages.h"

#include "content/text/StringFunctions.h"
#include "foundation/device/DevicePrefrence.h"
#include "foundation/files/FileManager.h"
#include "runtime/core/Log.h"
#include "widgets/picker/PickerFailures.h"
#include "widgets/picker/PickerTexts.h"
#include "widgets/popup/PopMenu1.h"

#include <QDir>
#include <QFileInfo>

namespace tavelin {

namespace {

constexpr qint64 savedNoticeTime = 10000;

/// On iOS, the folder that stands in for the roots, which an application may not see.
std::optional<File> baseFolder() {
    if (!DevicePrefrence::isIOS())
        return std::nullopt;
    File folder = File::applicationStorageDirectory().resolvePath("FileManager");
    folder.createDirectory();
    return folder;
}

// Puts a number before the last dot until nothing of that name exists: for a taken "photo.jpg" it
// tries "photo_1.jpg", then "photo_2.jpg". A name without a dot has its index raised from -1 to 0,
// so the number goes in front: "notes" becomes "_1notes".
File freeNameIn(const File& folder, const QString& name) {
    const qsizetype dot = std::max<qsizetype>(name.lastIndexOf(u'.'), 0);
    File candidate = folder.resolvePath(name);
    for (int number = 1; candidate.exists(); ++number)
        candidate =
            folder.resolvePath(name.left(dot) + u'_' + QString::number(number) + name.mid(dot));
    return candidate;
}

} // namespace

PopButtonData PickerPages::entryFor(const File& file, int frame) {
    return {
        .title = file.name(), .buttonFrame = frame, .id = QVariant::fromValue(std::optional(file))};
}

std::optional<File> PickerPages::fileOf(const PopMenuEvent& pick) {
    // The id of a command is a string, which does not convert, so value() gives an empty optional
    // for it. Callers tell entries from commands by that.
    return pick.buttonID.value<std::optional<File>>();
}

PopButtonData PickerPages::command(const char* textId, int frame) {
    // The comparison with a string_view goes by characters; two plain pointers would be compared
    // by address.
    return {.title = PickerTexts::of(textId),
            .buttonFrame = frame,
            .id = QString::fromLatin1(textId),
            .singleLine = true,
            .cancels = textId == std::string_view("cansel")};
}

// The mode and the old results are cleared before the first page opens, since that page already
// reads nameToSave_, and a cancel must not leave an earlier choice behind.
void PickerPages::load(Callback<> onFileSelected) {
    selectedFile.reset();
    selectedFileBytes.reset();
    nameToSave_.reset();
    completion_ = std::move(onFileSelected);
    showFolder(lastFolder);
}

void PickerPages::save(const QByteArray& bytes, const QString& fileName) {
    Log::debug("Save the file with the name ; " + fileName);
    // The bytes wait here until writeHere, across all the folders the member walks through.
    selectedFileBytes = bytes;
    // The name must not lead out of the folder that the member chooses.
    nameToSave_ = QFileInfo(fileName).fileName();
    completion_ = nullptr;
    showFolder(lastFolder);
}

// `target` may be lastFolder itself, as in the calls that only show the page again with a hint.
// Leaving or redrawing a page also withdraws work that still waits for the permission.
void PickerPages::showFolder(const std::optional<File>& target, const QString& hint) {
    waitingChoice_ = nullptr;
    const std::optional<File> base = baseFolder();
    lastFolder = target ? target : base;

    QStringList lines{hint};
    std::vector<File> entries;
    if (lastFolder) {
        entries = lastFolder->getDirectoryListing();
        StringFunctions::sortFarsi(entries, [](const File& entry) { return entry.name(); });
        // An empty listing can mean an empty folder or one that could not be opened. ofListing
        // gives an empty text for the former, and that line is dropped below.
        if (entries.empty())
            lines.append(PickerFailures::ofListing(*lastFolder));
        // With a base folder the path is shown from there on, so its "Music" folder appears as
        // "/Music".
        const QString path = lastFolder->nativePath().remove(base ? base->nativePath() : QString());
        lines.append(PickerTexts::path(path));
    } else {
        entries = File::rootDirectories();
        // A page with one root offers no choice, so it is skipped. The second call has a target
        // and cannot come back here; root_ then keeps the way up from being offered in that
        // folder.
        if (entries.size() == 1) {
            root_ = entries.front();
            return showFolder(root_);
        }
    }
    lines.removeAll(QString());

    // With several drives root_ stays empty, so the way up is offered even at the top of a drive
    // and leads back to the list of drives.
    PopMenuContent content{.mainTXT = lines.join(u'\n'),
                           .buttonList = folderCommands(lastFolder != base && lastFolder != root_)};
    addEntries(content.buttonList, entries);
    PopMenu1::popUp(PickerTexts::of("file_selector_title"), content,
                    {.onButtonSelects = {this, &PickerPages::folderPicked}});
}

std::vector<PopButtonEntry> PickerPages::folderCommands(bool canGoUp) const {
    std::vector<PopButtonEntry> commands{command("cansel", looks.DefaultButtonFrame)};
    // The list of roots is no folder that could be searched or written to, so it gets the cancel
    // command alone.
    if (!lastFolder)
        return commands;
    if (canGoUp)
        commands.emplace_back(command("back_folder", looks.DefaultButtonFrame));
    commands.emplace_back(command(nameToSave_ ? "save" : "search", looks.DefaultButtonFrame));
    return commands;
}

void PickerPages::addEntries(std::vector<PopButtonEntry>& buttons,
                             const std::vector<File>& entries) const {
    for (const File& entry : entries) {
        // This test comes before isDirectory, since a root would otherwise get the frame of a
        // folder. In save mode files are left out, as only a folder is to be chosen.
        if (!lastFolder)
            buttons.emplace_back(entryFor(entry, looks.DriveButtonFrame));
        else if (entry.isDirectory())
            buttons.emplace_back(entryFor(entry, looks.FolderButtonsFrame));
        else if (!nameToSave_)
            buttons.emplace_back(entryFor(entry, looks.FilesButtonFrame));
    }
    if (entries.empty()) {
        buttons.emplace_back(PopButtonData{.title = PickerTexts::of("no_file_here"),
                                           .buttonFrame = looks.NoFileButtonFrame,
                                           .selectable = false});
    }
}

void PickerPages::folderPicked(const PopMenuEvent& pick) {
    waitingChoice_ = nullptr;
    // By id, for in a language that lacks some of these texts two commands would share a title.
    const auto is = [&](const char* textId) { return pick.buttonID == QString(textId); };
    // An entry of the roots page is opened without asking whether it is a directory.
    if (const std::optional<File> file = fileOf(pick)) {
        if (!lastFolder || file->isDirectory())
            showFolder(file);
        else
            choose(*file);
    } else if (is("back_folder")) {
        showFolder(required(lastFolder, "the folder").parent());
    } else if (is("search")) {
        // Cleared only here, so that coming back from the progress or the results finds the text
        // still in its field.
        searchText_.clear();
        showSearch();
    } else if (is("cansel")) {
        selectedFile.reset();
        selectedFileBytes.reset();
    } else if (is("save")) {
        whenPermitted([this] { writeHere(); });
    }
}

// With the permission at hand the picker itself owns the work. Otherwise waitingChoice_ owns it,
// and the next pick or page drops that object and the work with it.
void PickerPages::whenPermitted(const std::function<void()>& work) {
    if (FileManager::havePermission())
        return FileManager::controlFilePermission({this, work});

    // The folder stays open, since the member may refuse.
    showFolder(lastFolder, PickerFailures::missingPermission());
    // Made after showFolder, which resets waitingChoice_ and would take the new owner away again.
    waitingChoice_ = make<Object>();
    const auto goOn = [work] {
        // The folder page closes first, because `work` may open a page of its own that a later
        // close would take down.
        PopMenu1::close();
        work();
    };
    FileManager::controlFilePermission({waitingChoice_.get(), goOn});
}

void PickerPages::choose(const File& file) {
    whenPermitted([this, file] { read(file); });
}

void PickerPages::read(const File& file) {
    if (const QString refusal = PickerFailures::ofChoosing(file); !refusal.isEmpty())
        return showFolder(lastFolder, refusal);
    // An error raised by read() leaves the assignment undone, and failureOf hands on its text; an
    // empty text means success.
    if (const QString error = failureOf([&] { selectedFileBytes = file.read(); }); !error.isEmpty())
        return showFolder(lastFolder, PickerFailures::ofReading(error));
    // Set before the callback runs, so that it finds the file and its bytes together.
    selectedFile = file;
    completion_();
}

void PickerPages::writeHere() {
    const File target =
        freeNameIn(required(lastFolder, "the folder"), required(nameToSave_, "the name to save"));
    Log::debug("File saved to : " + target.nativePath());
    // After a failure the name and the bytes are still held, so the member can go to another
    // folder and save there.
    if (const QString status = FileManager::seveFile(target, selectedFileBytes); !status.isEmpty())
        return showFolder(lastFolder, PickerFailures::ofWriting(status));
    // Shows the name of the target, which freeNameIn may have changed from the one asked for.
    PopMenu1::popUp({},
                    PopMenuContent{.mainTXT = PickerTexts::of("file_saved_as").arg(target.name()),
                                   .buttonList = {PickerTexts::of("back")}},
                    {.closeOnTime = savedNoticeTime});
}

} // namespace tavelin
