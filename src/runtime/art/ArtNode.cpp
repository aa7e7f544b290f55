/*
 * Reads XML into a tree of nodes, each with the file name and line that fail puts before its
 * reason. readElement calls itself for each child element and returns with the reader at the end
 * of its own element. Text between the elements is dropped.
 */
#include "runtime/art/ArtNode.h"

#include "runtime/core/Errors.h"

#include <QXmlStreamReader>

namespace tavelin {

namespace {

ArtNode readElement(QXmlStreamReader& reader, const QString& fileName) {
    ArtNode node{
        .tag = reader.name().toString(), .fileName = fileName, .line = reader.lineNumber()};
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        node.attributes.insert(attribute.name().toString(), attribute.value().toString());
    while (reader.readNextStartElement())
        node.children.push_back(readElement(reader, fileName));
    return node;
}

} // namespace

ArtNode ArtNode::parse(const QByteArray& xml, const QString& fileName) {
    QXmlStreamReader reader(xml);
    reader.readNextStartElement();
    ArtNode root = readElement(reader, fileName);
    // An error ends the loops at each level of the recursion, so one check here is enough. The
    // half-built tree is given up, and a bare node carries the reader's position into the message.
    if (reader.hasError())
        ArtNode{.fileName = fileName, .line = reader.lineNumber()}.fail(reader.errorString());
    return root;
}

QString ArtNode::origin() const {
    return QStringLiteral("%1:%2").arg(fileName).arg(line);
}

void ArtNode::fail(const QString& reason) const {
    throw RuntimeError(origin() + QStringLiteral(": ") + reason);
}

} // namespace tavelin
