#include "content/pages/ImageData.h"

#include "content/pages/RecordXml.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/ImageCodec.h"
#include "runtime/display/Sprite.h"
#include "runtime/io/File.h"
#include "runtime/io/Http.h"

namespace tavelin {

class ImageData::Container : public Sprite {
public:
    void load(const QString& address) {
        removeChildren();
        address_ = address;
        transfer_.reset();
        if (address.startsWith(u"http", Qt::CaseInsensitive)) {
            const auto finished = [this](const HttpReply& reply) {
                show(reply.ok() ? reply.body : QByteArray());
            };
            transfer_ = service<Http>().send({.url = address}, {.finished = {this, finished}});
            return;
        }
        const auto read = [this, address](const std::optional<QByteArray>& bytes) {
            if (address == address_)
                show(bytes.value_or(QByteArray()));
        };
        File::fromAddress(address)
            .value_or(File::applicationDirectory().resolvePath(address))
            .readAsync({this, read});
    }

private:
    void show(const QByteArray& bytes) {
        removeChildren();
        if (!failureOf([&] { addChild(make<Bitmap>(ImageCodec::decode(bytes))); }).isEmpty())
            Log::debug("target " + address_ + " not found");
    }

    QString address_;
    std::unique_ptr<HttpTransfer> transfer_;
};

ImageData::ImageData(const QDomElement& imageXML)
    : targURL(imageXML.attribute("targ", "")),
      width(recordXml::numberIfGiven(imageXML, "w")),
      height(recordXml::numberIfGiven(imageXML, "h")),
      x(recordXml::numberIfGiven(imageXML, "x")),
      y(recordXml::numberIfGiven(imageXML, "y")),
      text(imageXML.attribute("text", "")) {}

ImageData ImageData::clone() const {
    ImageData copy = *this;
    copy.container_ = nullptr;
    return copy;
}

Ref<Sprite> ImageData::loadTarget() {
    if (!container_)
        container_ = make<Container>();
    container_->load(targURL);
    return container_;
}

QString ImageData::exportXml() const {
    return recordXml::textOf(*this);
}

void ImageData::write(QXmlStreamWriter& xml) const {
    xml.writeStartElement("img");
    xml.writeAttribute("text", text);
    xml.writeAttribute("targ", targURL);
    recordXml::writeBox(xml, x, y, width, height);
    xml.writeEndElement();
}

} // namespace tavelin
