#include "survey/managers/ServerHeldForms.h"

#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/io/FileWrites.h"

#include <QHash>
#include <QRegularExpression>

namespace tavelin {

namespace {

const QString markPrefix = QStringLiteral("sent-");

File marksFolder() {
    return File::applicationStorageDirectory().resolvePath("stores");
}

bool canMark(const QString& fillId) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]{1,100}$"));
    return plain.match(fillId).hasMatch();
}

/// The marks are read once, at the first question of the run.
struct Known {
    Known() {
        const File folder = marksFolder();
        if (!folder.isDirectory())
            return;
        for (const File& file : folder.getDirectoryListing()) {
            const QString name = file.name();
            const qsizetype dash = name.lastIndexOf(u'-');
            if (!name.startsWith(markPrefix) || dash <= markPrefix.size())
                continue;
            const QString fillId = name.mid(markPrefix.size(), dash - markPrefix.size());
            bool isNumber = false;
            const int status = name.mid(dash + 1).toInt(&isNumber);
            if (isNumber && canMark(fillId)) {
                statusByFillId.insert(fillId, status);
                marks.insert(fillId, file);
            }
        }
    }

    QHash<QString, int> statusByFillId;
    QHash<QString, File> marks;
};

} // namespace

void ServerHeldForms::remember(const QString& fillId, int status) {
    service<Known>().statusByFillId.insert(fillId, status);
}

std::optional<int> ServerHeldForms::statusOf(const QString& fillId) {
    const auto& known = service<Known>();
    const auto found = known.statusByFillId.constFind(fillId);
    return found == known.statusByFillId.cend() ? std::nullopt : std::optional<int>(*found);
}

bool ServerHeldForms::isMarked(const QString& fillId) {
    return service<Known>().marks.contains(fillId);
}

bool ServerHeldForms::mark(const QString& fillId, int status) {
    auto& known = service<Known>();
    if (known.marks.contains(fillId))
        return true;
    if (!canMark(fillId))
        return false;
    const File file =
        marksFolder().resolvePath(markPrefix + fillId + u'-' + QString::number(status));
    const FailedWrite failure = failedWriteOf([&] { service<FileWrites>().replace(file, {}); });
    if (!failure.isEmpty()) {
        Log::warning("Nothing on the disk says that the server has the form " + fillId + ": " +
                     failure.reason);
        return false;
    }
    known.marks.insert(fillId, file);
    return true;
}

void ServerHeldForms::unmark(const QString& fillId) {
    auto& known = service<Known>();
    const auto mark = known.marks.constFind(fillId);
    if (mark != known.marks.cend() && (mark->deleteFile() || !mark->exists()))
        known.marks.erase(mark);
}

} // namespace tavelin
