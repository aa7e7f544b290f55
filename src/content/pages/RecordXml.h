#pragma once

#include "runtime/core/Numbers.h"

#include <QDomElement>
#include <QXmlStreamWriter>

// What the page, link and picture records share in reading and writing their elements.

namespace tavelin::recordXml {

/// NaN when the attribute is absent or empty.
inline double numberIfGiven(const QDomElement& element, const QString& attribute) {
    const QString text = element.attribute(attribute);
    return text.isEmpty() ? NaN : toNumber(text);
}

inline void writeBox(QXmlStreamWriter& xml, double x, double y, double w, double h) {
    xml.writeAttribute("w", numberToText(w));
    xml.writeAttribute("h", numberToText(h));
    xml.writeAttribute("x", numberToText(x));
    xml.writeAttribute("y", numberToText(y));
}

template <class Record>
QString textOf(const Record& record) {
    QString text;
    QXmlStreamWriter xml(&text);
    record.write(xml);
    return text;
}

} // namespace tavelin::recordXml
