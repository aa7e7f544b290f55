/*
 * Hands `done` the content on success and a null array on failure, with the reason logged, so the
 * caller has one path to handle and no exception to catch.
 */
#include "media/video/VideoFile.h"

#include "foundation/files/FileManager.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Log.h"

namespace tavelin {

void readVideoFile(const QString& path, const Callback<const QByteArray&>& done) {
    // Without the permission `loadFile` answers before it has read anything.
    FileManager::controlFilePermission(unowned([file = File::inApplication(path), done] {
        // Stays null when the load fails, which is what the last line tests.
        Ref<FileContent> content;
        const QString error = failureOf([&] { content = FileManager::loadFile(file); });
        if (!error.isEmpty())
            Log::warning(error);
        done(content ? content->bytes : QByteArray());
    }));
}

} // namespace tavelin
