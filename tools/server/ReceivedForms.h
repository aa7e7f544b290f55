#pragma once

#include <QDir>
#include <QJsonObject>
#include <QMap>

namespace tavelin {

/// The filled forms that the stand-in server has accepted. Each has a folder named after its fill
/// id, with "form.json" and its attachments, named after their questions. A later run over the
/// same folder knows them still.
class ReceivedForms {
public:
    explicit ReceivedForms(const QString& folder);

    /// True when the form is kept, now or from before; a repeated fill id changes nothing.
    bool add(const QJsonObject& form);
    /// False when the form is unknown or the file could not be written.
    bool addFile(const QString& fillId, int formItemId, const QString& extension,
                 const QByteArray& bytes) const;

    /// By fill id.
    const QMap<QString, QJsonObject>& forms() const { return forms_; }
    int countInCell(int todoId, int x, int y) const;

private:
    bool write(const QString& fillId, const QString& name, const QByteArray& bytes) const;

    QDir folder_;
    QMap<QString, QJsonObject> forms_;
};

} // namespace tavelin
