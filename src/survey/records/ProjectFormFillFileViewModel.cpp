#include "survey/records/ProjectFormFillFileViewModel.h"

#include "foundation/files/FileManager.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Log.h"

namespace tavelin {

ProjectFormFillFileViewModel::ProjectFormFillFileViewModel(File file, QString deviceUniqueId,
                                                           int formItemId)
    : DeviceUniqueId(std::move(deviceUniqueId)),
      Extension(u'.' + file.extension()),
      FormItemId(formItemId),
      file_(std::move(file)) {
    const Ref<FileContent> content = FileManager::loadFile(file_);
    if (!content)
        return;
    if (!FileManager::havePermission())
        throw RuntimeError(file_.name() + " cannot be read without the storage permission");
    contentHash_ = qHash(content->bytes);
    Data.text = content->bytes.isEmpty() ? QByteArray("") : content->bytes.toBase64();
}

bool ProjectFormFillFileViewModel::deleteMe() const {
    if (!file_.exists())
        return true;
    bool unchanged = false;
    const QString failure = failureOf([&] { unchanged = contentHash_ == qHash(file_.read()); });
    if (!failure.isEmpty())
        Log::warning(failure);
    if (unchanged && !file_.deleteFile())
        Log::warning("An uploaded file could not be deleted: " + file_.name());
    return unchanged;
}

} // namespace tavelin
