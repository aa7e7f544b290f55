/*
 * Stores each submitted form in a folder named by its fill id, and keeps the forms in memory as
 * well for lookups. The constructor reads back what an earlier run left; files are accepted only
 * for a form that is already known.
 */
#include "server/ReceivedForms.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>

namespace tavelin {

ReceivedForms::ReceivedForms(const QString& folder) : folder_(folder) {
    for (const QString& fillId : folder_.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(folder_.filePath(fillId + "/form.json"));
        if (file.open(QIODevice::ReadOnly))
            forms_.insert(fillId, QJsonDocument::fromJson(file.readAll()).object());
    }
}

bool ReceivedForms::add(const QJsonObject& form) {
    static const QRegularExpression plainName(R"(\A[\w-]{1,100}\z)");
    const QString fillId = form["FormFill"]["DeviceUniqueId"].toString();
    // A form that is sent again counts as accepted, but the first one stays as it was.
    if (forms_.contains(fillId))
        return true;
    // The id becomes a folder name, so slashes, dots and an empty id are refused.
    if (!plainName.match(fillId).hasMatch() ||
        !write(fillId, "form.json", QJsonDocument(form).toJson()))
        return false;
    // Only after the write has succeeded, so that memory never holds a form that the disk refused.
    forms_.insert(fillId, form);
    return true;
}

bool ReceivedForms::addFile(const QString& fillId, int formItemId, const QString& extension,
                            const QByteArray& bytes) const {
    static const QRegularExpression plainExtension(R"(\A\.[^/\\:\x00-\x1f]{0,64}\z)");
    // Item 12 with ".jpg" is stored as "12.jpg"; a second file of that name replaces the first.
    return forms_.contains(fillId) && plainExtension.match(extension).hasMatch() &&
           write(fillId, QString::number(formItemId) + extension, bytes);
}

int ReceivedForms::countInCell(int todoId, int x, int y) const {
    return int(std::count_if(forms_.begin(), forms_.end(), [&](const QJsonObject& form) {
        const QJsonValue header = form["FormFill"];
        return header["TodoId"] == todoId && header["SamplingTableX"] == x &&
               header["SamplingTableY"] == y;
    }));
}

bool ReceivedForms::write(const QString& fillId, const QString& name,
                          const QByteArray& bytes) const {
    QSaveFile file(folder_.filePath(fillId + u'/' + name));
    // The order matters: the folder must exist before the file opens, and commit puts the file in
    // place only once all bytes are written. On an earlier failure QSaveFile drops its draft and
    // leaves an existing file alone.
    return QDir().mkpath(folder_.filePath(fillId)) && file.open(QIODevice::WriteOnly) &&
           file.write(bytes) == bytes.size() && file.commit();
}

} // namespace tavelin
