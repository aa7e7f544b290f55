#pragma once

#include "content/pages/ImageData.h"
#include "content/pages/LinkData.h"

namespace tavelin {

/// One page of the pages file, or the rows of a list in `links1`. A value: a copy shares nothing
/// with its source but the objects in `dynamicData`.
struct PageData {
    PageData() = default;
    /// From a <page> element.
    explicit PageData(const QDomElement& inputXML);

    QString id = "";
    QString musicURL = "";
    /// The registered name of the class that shows the page, or "home".
    QString type = "";
    QString title = "";
    QString imageTarget = "";
    QString content = "";
    /// The registered name of the menu shown with the page; empty for none.
    QString menuType = "";
    double musicVolume = 1;
    double contentX = NaN;
    QString contentAlign = "";
    double contentY = NaN;
    double contentW = NaN;
    double contentH = NaN;
    std::vector<LinkData> links1;
    std::vector<LinkData> links2;
    std::vector<ImageData> images;
    /// The page is shown in a scroller; over its own extent unless both sizes are given.
    bool scrollAble = false;
    double scrollWidth = 0;
    double scrollHeight = 0;
    bool scrollEffect = false;
    /// A model object that travels with the page; read it with `as<T>()`.
    Ref<Object> dynamicData;

    PageData clone() const;
    /// The link at that place of a group; a RuntimeError names the page when it has none there.
    const LinkData& link1(std::size_t index) const { return linkAt(links1, index); }
    const LinkData& link2(std::size_t index) const { return linkAt(links2, index); }

    LinkData createLinkForMe() const { return LinkData().createLinkFor(*this); }
    /// Without `pageId`, the id is the time since the start.
    PageData& createPageFor(const Class& PageType, const QString& pageContent = "",
                            Ref<Object> dynamicData = nullptr, const QString& pageId = {});

    /// The record as a <page> element.
    QString exportXml() const;
    void write(QXmlStreamWriter& xml) const;

private:
    const LinkData& linkAt(const std::vector<LinkData>& group, std::size_t index) const;
};

} // namespace tavelin
