#pragma once

#include <QMap>
#include <QString>

#include <vector>

namespace tavelin {

/// An element of an art file as it was written.
struct ArtNode {
    /// The root element; raises a RuntimeError when the file is not well-formed.
    static ArtNode parse(const QByteArray& xml, const QString& fileName);

    /// "file:line".
    QString origin() const;
    /// Raises the RuntimeError for a fault in this element.
    [[noreturn]] void fail(const QString& reason) const;

    QString tag;
    QMap<QString, QString> attributes;
    std::vector<ArtNode> children;
    QString fileName;
    qint64 line = 0;
};

} // namespace tavelin
