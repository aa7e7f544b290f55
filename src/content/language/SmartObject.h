#pragma once

#include "runtime/io/File.h"

#include <QHash>
#include <QStringList>

namespace tavelin {

/// The texts of the current language by text id.
class SmartObject {
public:
    /// Null for an id that the table lacks; empty for one that this language leaves out.
    QString operator[](const QString& id) const { return texts_.value(id); }
    bool contains(const QString& id) const { return texts_.contains(id); }
    /// The text of `value` when that is a text id, else `value` itself.
    QString translate(const QString& value) const { return texts_.value(value, value); }
    QString about_lable() const { return (*this)["about_lable"]; }

    void saveValue(const QString& valueName, const QString& value);

    /// On a desktop, writes one member declaration for each id over `developerFile`, provided that
    /// it is set and exists.
    void saveForCompiler() const;
    std::optional<File> developerFile;

private:
    QHash<QString, QString> texts_;
    QStringList idsInOrder_;
};

} // namespace tavelin
