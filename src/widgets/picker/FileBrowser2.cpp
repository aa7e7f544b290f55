/*
 * Forwards the picker's calls to a shared PickerPages service, which holds the looks, the last
 * folder and the selected file with its bytes.
 */
#include "widgets/picker/FileBrowser2.h"

#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "widgets/picker/PickerPages.h"
#include "widgets/picker/PickerTexts.h"

namespace tavelin {

void FileBrowser2::setUp(const FileBrowserLooks& looks) {
    service<PickerPages>().looks = looks;
    PickerTexts::supplyMissing();
    // Replaces a folder set earlier, so a caller's own setDefaultPath has to come after setUp.
    setDefaultPath(File::userDirectory());
}

void FileBrowser2::browsToLoad(Callback<> onFileSelected) {
    service<PickerPages>().load(std::move(onFileSelected));
}

void FileBrowser2::browsToSave(const QByteArray& targetBytes, const QString& fileName) {
    service<PickerPages>().save(targetBytes, fileName);
}

void FileBrowser2::showBrowser(const std::optional<File>& target, const QString& hint) {
    service<PickerPages>().showFolder(target, hint);
}

// The reference points into the shared service, so a later change there shows through it; copy the
// value to keep one selection.
const std::optional<File>& FileBrowser2::selectedFile() {
    return service<PickerPages>().selectedFile;
}

const std::optional<QByteArray>& FileBrowser2::selectedFileBytes() {
    return service<PickerPages>().selectedFileBytes;
}

void FileBrowser2::setDefaultPath(const std::optional<File>& file) {
    service<PickerPages>().lastFolder = file;
}

bool FileBrowser2::isSupported() {
    Log::debug("Check the iOS action for file browser first");
    return true;
}

} // namespace tavelin
