#include "content/pages/PageData.h"

#include "content/pages/RecordXml.h"
#include "runtime/core/ClassRegistry.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Services.h"
#include "runtime/io/Xml.h"

#include <algorithm>
#include <cmath>

namespace tavelin {

namespace {

QString childText(const QDomElement& page, const QString& name) {
    const QString text = page.firstChildElement(name).text().trimmed();
    return text.isNull() ? "" : text;
}

template <class Record>
void writeGroup(QXmlStreamWriter& xml, const QString& name, const std::vector<Record>& records) {
    xml.writeStartElement(name);
    for (const Record& record : records)
        record.write(xml);
    xml.writeEndElement();
}

} // namespace

PageData::PageData(const QDomElement& inputXML)
    : id(inputXML.attribute("id", "")),
      musicURL(childText(inputXML, "music")),
      type(childText(inputXML, "type")),
      title(childText(inputXML, "title")),
      imageTarget(childText(inputXML, "image")),
      content(childText(inputXML, "content")),
      menuType(childText(inputXML, "menutype")) {
    const double volume = toNumber(inputXML.firstChildElement("music").attribute("v", "1"));
    musicVolume = std::isnan(volume) ? 1 : std::clamp(volume, 0.0, 1.0);

    const QDomElement box = inputXML.firstChildElement("content");
    contentAlign = box.attribute("align", "");
    contentX = recordXml::numberIfGiven(box, "x");
    contentY = recordXml::numberIfGiven(box, "y");
    contentW = recordXml::numberIfGiven(box, "w");
    contentH = recordXml::numberIfGiven(box, "h");

    const QDomElement scroll = inputXML.firstChildElement("scroll");
    scrollAble = !scroll.isNull();
    scrollWidth = toUint32(toNumber(scroll.attribute("w")));
    scrollHeight = toUint32(toNumber(scroll.attribute("h")));
    scrollEffect = scroll.attribute("effect") == u"true";

    const QDomElement firstGroup = inputXML.firstChildElement("links");
    links1 = LinkData::readAll(firstGroup);
    links2 = LinkData::readAll(firstGroup.nextSiblingElement("links"));
    for (const QDomElement& image : Xml::children(inputXML.firstChildElement("images"), "img"))
        images.emplace_back(image);
}

PageData PageData::clone() const {
    PageData copy = *this;
    for (ImageData& image : copy.images)
        image = image.clone();
    return copy;
}

const LinkData& PageData::linkAt(const std::vector<LinkData>& group, std::size_t index) const {
    if (index >= group.size())
        throw RuntimeError(QStringLiteral("The page \"%1\" lacks its link %2").arg(id).arg(index));
    return group[index];
}

PageData& PageData::createPageFor(const Class& PageType, const QString& pageContent,
                                  Ref<Object> dynamicData, const QString& pageId) {
    type = PageType.name();
    content = pageContent;
    this->dynamicData = std::move(dynamicData);
    id = pageId.isNull() ? QString::number(service<Clock>().elapsed()) : pageId;
    return *this;
}

QString PageData::exportXml() const {
    return recordXml::textOf(*this);
}

void PageData::write(QXmlStreamWriter& xml) const {
    xml.writeStartElement("page");
    xml.writeAttribute("id", id);

    xml.writeStartElement("music");
    if (musicVolume != 1)
        xml.writeAttribute("v", numberToText(musicVolume));
    xml.writeCharacters(musicURL);
    xml.writeEndElement();

    xml.writeTextElement("type", type);
    xml.writeTextElement("menutype", menuType);
    xml.writeTextElement("title", title);
    xml.writeTextElement("image", imageTarget);

    xml.writeStartElement("content");
    recordXml::writeBox(xml, contentX, contentY, contentW, contentH);
    xml.writeAttribute("align", contentAlign);
    xml.writeCharacters(content);
    xml.writeEndElement();

    if (scrollAble) {
        xml.writeEmptyElement("scroll");
        xml.writeAttribute("w", numberToText(scrollWidth));
        xml.writeAttribute("h", numberToText(scrollHeight));
        xml.writeAttribute("effect", scrollEffect ? "true" : "false");
    }
    writeGroup(xml, "links", links1);
    writeGroup(xml, "links", links2);
    writeGroup(xml, "images", images);
    xml.writeEndElement();
}

} // namespace tavelin
