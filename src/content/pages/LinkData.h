#pragma once

#include "runtime/core/Numbers.h"
#include "runtime/core/Ref.h"

#include <vector>

class QDomElement;
class QXmlStreamWriter;

namespace tavelin {

class AppEventContent;
struct PageData;

/// A link to a page or to an outside address, or one row of a list. A value: a copy shares nothing
/// with its source but the object in `dynamicData`.
struct LinkData {
    LinkData() = default;
    /// From a <link> element.
    explicit LinkData(const QDomElement& linkXML);

    std::vector<LinkData> subLinks;
    /// The model object behind a list row; read it with `as<T>()`.
    Ref<Object> dynamicData;
    QString name = "";
    /// A page id, or an address that begins with "http" or "mailto".
    QString id = "";
    QString iconURL = "";
    /// The history rule; see `History::pushHistory`.
    qint32 level = -1;
    double w = NaN;
    double h = NaN;
    double x = NaN;
    double y = NaN;

    LinkData clone() const { return *this; }
    AppEventContent event(bool skipHistory = false, bool reload = false) const;

    LinkData& createLinkFor(const QString& pageId, Ref<Object> dynamicData = nullptr,
                            qint32 level = -1, const QString& name = "");
    LinkData& createLinkFor(const PageData& pageData, Ref<Object> dynamicData = nullptr,
                            qint32 level = -1, const QString& name = "");

    /// The record as a <link> element.
    QString exportXml() const;
    void write(QXmlStreamWriter& xml) const;

    /// One link for each <link> child of `group`.
    static std::vector<LinkData> readAll(const QDomElement& group);
};

} // namespace tavelin
