#pragma once

#include "runtime/io/File.h"

#include <QDomDocument>

namespace tavelin {

/// Reads XML into Qt's document tree, without namespace processing and without the white space
/// between elements. Keep the document for as long as its nodes are used.
class Xml {
public:
    /// Raises the RuntimeError "source:line: reason" for text that is not well formed or is nested
    /// absurdly deep. A leading byte-order mark is passed over.
    static QDomDocument parse(const QString& text, const QString& source = QStringLiteral("XML"));
    /// Of a UTF-8 file.
    static QDomDocument load(const File& file);

    /// The child elements of that name in document order; all of them without a name.
    static std::vector<QDomElement> children(const QDomNode& parent, const QString& name = {});
};

} // namespace tavelin
