#pragma once

#include "widgets/picker/FileBrowser2.h"
#include "widgets/picker/FileNameSearch.h"
#include "widgets/popup/PopMenuContent.h"
#include "widgets/popup/PopMenuEvent.h"

namespace tavelin {

class TextField;

/// The pages behind FileBrowser2, and what they remember between them.
class PickerPages : public EventDispatcher {
public:
    void load(Callback<> onFileSelected);
    void save(const QByteArray& bytes, const QString& fileName);
    void showFolder(const std::optional<File>& target, const QString& hint = {});

    FileBrowserLooks looks;
    std::optional<File> lastFolder;
    std::optional<File> selectedFile;
    std::optional<QByteArray> selectedFileBytes;

private:
    /// A command has its text id for its id, and an entry its file; so a file may be named like a
    /// command. The back key and a tap beside the dialog pick the cancel command.
    static PopButtonData entryFor(const File& file, int frame);
    static std::optional<File> fileOf(const PopMenuEvent& pick);
    static PopButtonData command(const char* textId, int frame);

    std::vector<PopButtonEntry> folderCommands(bool canGoUp) const;
    void addEntries(std::vector<PopButtonEntry>& buttons, const std::vector<File>& entries) const;
    void folderPicked(const PopMenuEvent& pick);
    /// Runs `work` once there is the storage permission, unless the member has moved on by then.
    void whenPermitted(const std::function<void()>& work);
    void choose(const File& file);
    void read(const File& file);
    void writeHere();

    // In PickerSearchPages.cpp.
    void showSearch();
    void searchPicked(const PopMenuEvent& pick);
    void startSearch();
    void searchOn();
    void stopSearch();
    void progressPicked(const PopMenuEvent& pick);
    void showResults();
    void resultPicked(const PopMenuEvent& pick);

    Callback<> completion_;
    /// Owns the work that waits for the permission, so dropping it withdraws that work.
    Ref<Object> waitingChoice_;
    /// Present in save mode.
    std::optional<QString> nameToSave_;
    /// The system's only root, once it has been met.
    std::optional<File> root_;
    QString searchText_;
    std::optional<FileNameSearch> search_;
    Weak<TextField> counter_;
};

} // namespace tavelin
