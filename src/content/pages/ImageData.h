#pragma once

#include "runtime/core/Numbers.h"
#include "runtime/core/Ref.h"

class QDomElement;
class QXmlStreamWriter;

namespace tavelin {

class Sprite;

/// One picture of a page.
struct ImageData {
    ImageData() = default;
    /// From an <img> element.
    explicit ImageData(const QDomElement& imageXML);

    QString targURL;
    double width = NaN;
    double height = NaN;
    double x = NaN;
    double y = NaN;
    QString text = "";

    /// A copy that will load into a container of its own.
    ImageData clone() const;
    /// Empties the record's container and gives it at once; the picture joins it when it has
    /// loaded. `targURL` is a web address, or a file that may be relative to the application
    /// folder.
    Ref<Sprite> loadTarget();

    /// The record as an <img> element.
    QString exportXml() const;
    void write(QXmlStreamWriter& xml) const;

private:
    class Container;

    Ref<Container> container_;
};

} // namespace tavelin
