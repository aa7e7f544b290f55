/*
 * Keeps all entries in one JSON object, which is parsed afresh on each read and replaced whole on
 * each write.
 */
#include "drive/FileCredentialStore.h"

#include "runtime/core/Errors.h"
#include "runtime/core/Log.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tavelin {

CredentialStore::Entries FileCredentialStore::read() {
    // Must come before the parsing, as empty text is no JSON document and would be reported as a
    // broken file.
    if (file_.size() == 0)
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(file_.read());
    if (!document.isObject())
        throw RuntimeError(file_.nativePath() + " is not a credentials file");
    const QJsonObject object = document.object();
    Entries entries;
    // A value that is not a string is read as an empty text.
    for (auto entry = object.begin(); entry != object.end(); ++entry)
        entries.insert(entry.key(), entry.value().toString());
    return entries;
}

void FileCredentialStore::write(const Entries& entries) {
    QJsonObject object;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry)
        object.insert(entry.key(), entry.value());
    // A failed write ends as a warning in the log, so the caller is not told of it.
    const QString failure = failureOf([&] { file_.write(QJsonDocument(object).toJson()); });
    if (!failure.isEmpty())
        Log::warning(failure);
}

} // namespace tavelin
