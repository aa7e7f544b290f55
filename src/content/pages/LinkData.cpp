#include "content/pages/LinkData.h"

#include "content/navigation/AppEventContent.h"
#include "content/pages/RecordXml.h"
#include "runtime/io/Xml.h"

namespace tavelin {

LinkData::LinkData(const QDomElement& linkXML)
    : subLinks(readAll(linkXML)),
      name(linkXML.attribute("name", "")),
      id(linkXML.attribute("id", "")),
      iconURL(linkXML.attribute("icon", "")),
      w(toNumber(linkXML.attribute("w"))),
      h(toNumber(linkXML.attribute("h"))),
      x(toNumber(linkXML.attribute("x"))),
      y(toNumber(linkXML.attribute("y"))) {
    if (const QString text = linkXML.attribute("level"); !text.isEmpty())
        level = toInt32(toNumber(text));
}

std::vector<LinkData> LinkData::readAll(const QDomElement& group) {
    std::vector<LinkData> links;
    for (const QDomElement& link : Xml::children(group, "link"))
        links.emplace_back(link);
    return links;
}

AppEventContent LinkData::event(bool skipHistory, bool reload) const {
    return AppEventContent(*this, skipHistory, reload);
}

LinkData& LinkData::createLinkFor(const QString& pageId, Ref<Object> dynamicData, qint32 level,
                                  const QString& name) {
    id = pageId;
    this->dynamicData = std::move(dynamicData);
    this->level = level;
    this->name = name;
    return *this;
}

LinkData& LinkData::createLinkFor(const PageData& pageData, Ref<Object> dynamicData, qint32 level,
                                  const QString& name) {
    return createLinkFor(pageData.id, std::move(dynamicData), level, name);
}

QString LinkData::exportXml() const {
    return recordXml::textOf(*this);
}

void LinkData::write(QXmlStreamWriter& xml) const {
    xml.writeStartElement("link");
    xml.writeAttribute("level", QString::number(level));
    xml.writeAttribute("name", name);
    xml.writeAttribute("id", id);
    xml.writeAttribute("icon", iconURL);
    recordXml::writeBox(xml, x, y, w, h);
    for (const LinkData& link : subLinks)
        link.write(xml);
    xml.writeEndElement();
}

} // namespace tavelin
