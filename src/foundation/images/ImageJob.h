#pragma once

#include <QImage>
#include <QVariantList>

namespace tavelin {

struct ImageJobOptions {
    /// With both sides given and `keepRatio`: fit the whole picture, rather than cover and crop.
    bool loadInThisArea = false;
    /// Zero leaves a side to the picture's ratio.
    double imageW = 0;
    double imageH = 0;
    bool keepRatio = true;
    double blur = 0;
};

/// The background job that turns an encoded picture into resized pixels, and its messages.
///
/// A result is [pixels, width, height], the pixels being rows from the top of alpha, red, green and
/// blue bytes, not premultiplied; or it is [an error text].
class ImageJob {
public:
    /// `source` is the encoded picture or the native path of its file.
    static QVariantList payload(const QVariant& source, const ImageJobOptions& options);
    /// Any thread may run it; it raises nothing.
    static QVariantList run(const QVariantList& payload);
    /// The resizing step alone. Raises a RuntimeError for a size that gives no picture.
    static QImage resized(const QImage& picture, const ImageJobOptions& options);
    /// A null image for an error result.
    static QImage toImage(const QVariantList& result);
};

} // namespace tavelin
