#include "survey/records/Local_ProjectFormFillFileViewModel.h"

#include "foundation/files/FileManager.h"
#include "runtime/core/Errors.h"

#include <QRegularExpression>
#include <QUrl>

namespace tavelin {

namespace {

/// Whatever `name` holds, the file lies directly in the attachments' folder.
File attachmentNamed(QString name) {
    static const QRegularExpression unsafe(R"([/\\:*?"<>|\x00-\x1f]|\A\.*\z)");
    return File::applicationStorageDirectory().resolvePath("formFilesFolder/" +
                                                           name.replace(unsafe, "_"));
}

} // namespace

Local_ProjectFormFillFileViewModel::Local_ProjectFormFillFileViewModel(const QByteArray& data,
                                                                       const QString& extension,
                                                                       QString deviceUniqueId,
                                                                       int formItemId)
    : DeviceUniqueId(std::move(deviceUniqueId)), FormItemId(formItemId) {
    const File target =
        attachmentNamed(DeviceUniqueId + u'_' + QString::number(formItemId) + extension);
    if (const FailedWrite failure = FileManager::saveWithCause(target, data); !failure.isEmpty())
        throw StorageError(failure.reason, failure.cause);
    _local_file_location = target.url();
}

bool Local_ProjectFormFillFileViewModel::exists() const {
    return file().exists();
}

Ref<ProjectFormFillFileViewModel> Local_ProjectFormFillFileViewModel::exportFile() const {
    return make<ProjectFormFillFileViewModel>(file(), DeviceUniqueId, FormItemId);
}

void Local_ProjectFormFillFileViewModel::deleteMe() {
    file().deleteFile();
    _local_file_location = QString();
}

File Local_ProjectFormFillFileViewModel::file() const {
    // Only the name counts: the storage folder moves when some platforms update an application.
    return attachmentNamed(QUrl(_local_file_location).fileName());
}

} // namespace tavelin
