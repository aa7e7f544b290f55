/*
 * Checks a whole XML document once, keeps it from its root element on, and looks up the root's
 * children on demand. Each lookup parses the kept text again, relying on the constructor to have
 * refused broken documents.
 */
#include "runtime/device/PackagingDescriptor.h"

#include "runtime/core/Errors.h"
#include "runtime/core/Services.h"
#include "runtime/host/Options.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

namespace tavelin {

PackagingDescriptor::PackagingDescriptor(const QString& xml) {
    QXmlStreamReader reader(xml);
    // The reader then stands just past the root's start tag, so the last '<' before that point
    // opens the tag. Whatever precedes it, such as the XML declaration, is cut.
    if (reader.readNextStartElement())
        text_ = xml.mid(xml.lastIndexOf('<', reader.characterOffset() - 1));
    // Reads on to the end, since an error after the root's tag shows only then.
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError()) {
        throw RuntimeError(QStringLiteral("The packaging descriptor is broken at line %1: %2")
                               .arg(reader.lineNumber())
                               .arg(reader.errorString()));
    }
}

QString PackagingDescriptor::entry(const QString& elementName) const {
    QXmlStreamReader reader(text_);
    reader.readNextStartElement();
    while (reader.readNextStartElement()) {
        if (reader.name() == elementName)
            return reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        // Skips the whole subtree, so that a deeper element of the same name is not taken for a
        // child of the root.
        reader.skipCurrentElement();
    }
    return "";
}

std::unique_ptr<PackagingDescriptor> PackagingDescriptor::createDefault() {
    QFile file(QDir(service<Options>().appDir).filePath("application.xml"));
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError("Cannot read " + file.fileName() + ": " + file.errorString());
    return std::make_unique<PackagingDescriptor>(QString::fromUtf8(file.readAll()));
}

} // namespace tavelin
