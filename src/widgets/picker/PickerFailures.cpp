#include "widgets/picker/PickerFailures.h"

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
        return QStringLiteral("این پوشه دیگر وجود ندارد.");
    if (error == std::errc::permission_denied)
        return QStringLiteral("برنامه اجازه باز کردن این پوشه را ندارد.");
    return withReason(QStringLiteral("این پوشه باز نمی\u200Cشود."),
                      QString::fromLocal8Bit(error.message().c_str()));
}

QString PickerFailures::ofChoosing(const File& file) {
    const QFileInfo info(file.path());
    if (!info.exists())
        return QStringLiteral("این فایل دیگر وجود ندارد.");
    if (!holdsStoredBytes(info))
        return QStringLiteral("این یک فایل معمولی نیست و نمی\u200Cتوان آن را انتخاب کرد.");
    if (!info.isReadable())
        return QStringLiteral("برنامه اجازه خواندن این فایل را ندارد.");
    if (info.size() > largestFile)
        return QStringLiteral("این فایل بیش از اندازه بزرگ است.");
    return {};
}

QString PickerFailures::ofReading(const QString& error) {
    return withReason(QStringLiteral("این فایل خوانده نشد."), error);
}

QString PickerFailures::ofWriting(const QString& error) {
    return withReason(QStringLiteral("فایل در این پوشه ذخیره نشد."), error);
}

QString PickerFailures::missingPermission() {
    return QStringLiteral("برای ادامه، به برنامه اجازه دسترسی به فایل\u200Cها را بدهید.");
}

QString PickerFailures::tooManyResults() {
    return QStringLiteral("همهٔ نتایج در فهرست جا نشد.\nنام کامل\u200Cتری را جست\u200Cوجو کنید.");
}

} // namespace tavelin
