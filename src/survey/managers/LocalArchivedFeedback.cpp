#include "survey/managers/LocalArchivedFeedback.h"

#include "content/text/StringFunctions.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Log.h"

namespace tavelin {

FailedWrite LocalArchivedFeedback::addFile(const QByteArray& bytes, const QString& extension,
                                           int formItemId) {
    Ref<Local_ProjectFormFillFileViewModel> file;
    FailedWrite failure = failedWriteOf([&] {
        file = make<Local_ProjectFormFillFileViewModel>(bytes, extension, fillId(), formItemId);
    });
    if (!file) {
        Log::warning(QStringLiteral("A file of question %1 is not attached. %2")
                         .arg(formItemId)
                         .arg(failure.reason));
        return failure;
    }
    std::erase_if(files, [&](const auto& listed) {
        return listed->_local_file_location == file->_local_file_location;
    });
    files.push_back(file);
    return {};
}

LinkData LocalArchivedFeedback::linkData() {
    const ProjectFormFillViewModel& header = *form->FormFill;
    return LinkData().createLinkFor(
        fillId(), this, -1, StringFunctions::shorten(header.Address, 100) + u' ' + header.TodoName);
}

} // namespace tavelin
