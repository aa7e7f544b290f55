#pragma once

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>

namespace tavelin {

/// What the stand-in server has to offer, as docs/protocol.md lays it out in a folder.
struct SampleData {
    /// Raises a RuntimeError that names the file that is missing or malformed.
    static SampleData load(const QDir& folder);
    /// The sample data of this checkout.
    static QString defaultFolder();

    /// Serves the form `formId` once more under the id `newId`, as a form of its own.
    void copyForm(int formId, int newId);

    /// Each with `Password`, `TodoIds` and `Member`.
    QJsonArray accounts;
    QJsonArray todos;
    QJsonArray messages;
    /// By form id.
    QMap<int, QJsonObject> forms;
    /// By file id.
    QMap<QString, QByteArray> files;
    QByteArray version;
};

} // namespace tavelin
