#include "widgets/picker/PickerFailures.h"

#include "widgets/picker/PickerTexts.h"

#include <QFileInfo>
#include <QStorageInfo>

#include <filesystem>

namespace tavelin {

namespace {

/// An error of File ends in the system's reason; the page shows the path already.
QString withReason(const QString& sentence, const QString& error) {
    return sentence + u'\n' + error.section(QLatin1String(": "), -1);
}

/// A pipe or a device may keep its reader waiting for ever. So may the kernel's own files, which
/// pass for empty ones on a volume without room.
bool holdsStoredBytes(const QFileInfo& file) {
    return file.isFile() &&
           (file.size() > 0 || QStorageInfo(file.canonicalFilePath()).bytesTotal() != 0);
}

} // namespace

QString PickerFailures::ofListing(const File& folder) {
    std::error_code error;
    const std::filesystem::directory_iterator first(
        QFileInfo(folder.path()).filesystemAbsoluteFilePath(), error);
    if (!error)
        return {};
    if (error == std::errc::no_such_file_or_directory)
        return PickerTexts::of("folder_gone");
    if (error == std::errc::permission_denied)
        return PickerTexts::of("folder_not_permitted");
    return withReason(PickerTexts::of("folder_not_opened"),
                      QString::fromLocal8Bit(error.message().c_str()));
}

QString PickerFailures::ofChoosing(const File& file) {
    const QFileInfo info(file.path());
    if (!info.exists())
        return PickerTexts::of("file_gone");
    if (!holdsStoredBytes(info))
        return PickerTexts::of("file_not_ordinary");
    if (!info.isReadable())
        return PickerTexts::of("file_not_permitted");
    if (info.size() > largestFile)
        return PickerTexts::of("file_too_large");
    return {};
}

QString PickerFailures::ofReading(const QString& error) {
    return withReason(PickerTexts::of("file_not_read"), error);
}

QString PickerFailures::ofWriting(const QString& error) {
    return withReason(PickerTexts::of("file_not_saved"), error);
}

QString PickerFailures::missingPermission() {
    return PickerTexts::of("files_permission_needed");
}

QString PickerFailures::tooManyResults() {
    return PickerTexts::of("too_many_results");
}

} // namespace tavelin
