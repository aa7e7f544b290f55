#pragma once

#include "runtime/display/MovieClip.h"

namespace tavelin {

struct ImageOptions {
    /// For a side of the box: that of the picture itself.
    static constexpr double ownSize = -1;

    /// Fits the whole picture into the box; otherwise it covers the box and is cropped.
    bool loadInThisArea = false;
    /// 0 keeps the element's present size.
    double imageW = 0;
    double imageH = 0;
    /// 0 leaves the element where it is.
    double X = 0;
    double Y = 0;
    bool keepRatio = true;
};

/// Base of the picture elements. A tap on it sends an ImageEvent.
class Image : public MovieClip {
public:
    Image();

    /// Null unless the picture came from an address.
    const QString& Url() const { return URL; }
    virtual void setUp(const QString& imageURL, const ImageOptions& options = {});

protected:
    virtual void openMe();

    QString URL;
};

} // namespace tavelin
