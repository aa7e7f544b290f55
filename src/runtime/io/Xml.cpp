/*
 * Builds a document tree in two passes: a streaming pass first turns down malformed or too deeply
 * nested text, and only then does Qt build the tree. Both passes report errors in the same form.
 */
#include "runtime/io/Xml.h"

#include "runtime/core/Errors.h"

#include <QXmlStreamReader>

namespace tavelin {

namespace {

// Qt walks and frees a document recursively.
constexpr int deepestNesting = 256;

// All three values go in with one call, so a "%2" inside the source name is left as it stands.
RuntimeError malformed(const QString& source, qint64 line, const QString& reason) {
    return RuntimeError(QStringLiteral("%1:%2: %3").arg(source, QString::number(line), reason));
}

void check(const QString& text, const QString& source) {
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        // A start adds one, an end takes one away and other tokens change nothing, so the 257th
        // open element is the first to fail.
        depth += int(reader.isStartElement()) - int(reader.isEndElement());
        // The raised error also makes atEnd true, which ends the loop.
        if (depth > deepestNesting)
            reader.raiseError("Elements are nested too deeply.");
    }
    if (reader.hasError())
        throw malformed(source, reader.lineNumber(), reader.errorString());
}

} // namespace

QDomDocument Xml::parse(const QString& text, const QString& source) {
    const QString content = text.startsWith(QChar::ByteOrderMark) ? text.sliced(1) : text;
    check(content, source);
    QDomDocument document;
    QString reason;
    int line = 0;
    if (!document.setContent(content, false, &reason, &line))
        throw malformed(source, line, reason);
    return document;
}

QDomDocument Xml::load(const File& file) {
    return parse(QString::fromUtf8(file.read()), file.nativePath());
}

std::vector<QDomElement> Xml::children(const QDomNode& parent, const QString& name) {
    std::vector<QDomElement> found;
    for (QDomElement child = parent.firstChildElement(name); !child.isNull();
         child = child.nextSiblingElement(name))
        found.push_back(child);
    return found;
}

} // namespace tavelin
