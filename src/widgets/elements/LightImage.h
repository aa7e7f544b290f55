#pragma once

#include "foundation/images/ImageJob.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Bitmap.h"
#include "widgets/elements/Image.h"

namespace tavelin {

class URLSaver;
class URLSaverEvent;

/// Shows a picture from an address, from encoded bytes or from a bitmap, decoded and resized off
/// the event thread. It works only while it is on the stage, and gives up its pixels and bytes when
/// it leaves. Sends Event::COMPLETE when the picture shows, and UNLOAD at each failure, after which
/// it tries again.
class LightImage : public Image {
public:
    static constexpr EventType UNLOAD = "unload";
    /// An element with this in its name always shows the whole picture.
    static constexpr QLatin1String _full{"_full"};
    static constexpr qint64 retryDelay = 10'000;

    struct Settings {
        bool acitvateAnimation = true;
        /// Drawn over every picture; see `addWaterMark`.
        QImage watermark;
    };
    static Settings& settings();
    static void addWaterMark(const QString& watermarkTarget);

    /// The box is filled with that colour under the picture.
    explicit LightImage(quint32 BackColor = 0, double BackAlpha = 0);
    ~LightImage() override;

    /// Does nothing for the address that it already has. Without an address it shows the bytes or
    /// the bitmap that it holds.
    void setUp(const QString& imageURL, const ImageOptions& options = {}) override;
    /// Move the bytes in to have them freed with the picture; a copy of the caller's stays whole.
    void setUpBytes(QByteArray imageBytes, const ImageOptions& options = {});
    void setUpBitmapData(QImage imageBitmap, const ImageOptions& options = {});
    void setUp2(bool doAnimation = true) { animated = doAnimation; }
    /// Loads the picture again.
    void startLoading();

    /// For the next load; 0 stands for the picture's own size.
    void changeSize(double newWidth = 0, double newHeight = 0);
    void setWatermark(bool accepts) { acceptsWatermark_ = accepts; }

    /// Null while nothing shows.
    QImage getBitmapData() const { return newBitmap ? newBitmap->image() : QImage(); }
    bool isLoading() const { return isLoading_; }
    double width() const override;
    double height() const override;

    /// Fades in, provided that `acitvateAnimation` is on.
    bool animated = true;
    /// A picture that had to be downloaded fades in whatever the other switches say.
    bool animatedIfLoaded = true;
    /// The fade's alpha step; 0 for the default.
    double animateSpeed = 0;
    /// Stands in the picture's place while it loads: shown whenever a load starts, hidden once a
    /// picture shows. Bytes that are still being decoded, or hold no picture, leave no blank box.
    Ref<DisplayObject> preloader;
    double blur = 0;
    bool grayScaledImage = false;

protected:
    virtual void startWork() { startLoading(); }
    virtual void imageSaved(const URLSaverEvent& event);
    virtual void imageNotFound();
    virtual void imageLoaded(const QVariantList& workerArray);
    virtual void clearTheBitmap();
    virtual void unLoad();

    Ref<Bitmap> newBitmap;

private:
    void decode(const QVariant& source);
    void showHeldBitmap();
    void show(QImage picture);
    void stopLoading();

    QColor background_;
    /// The box, and how the picture goes into it.
    ImageJobOptions fit_;
    std::optional<QByteArray> heldBytes_;
    QImage heldBitmap_;
    bool acceptsWatermark_ = true;
    bool isLoading_ = false;
    bool wasLoadedBefore_ = false;
    Ref<URLSaver> downloader_;
    Timer retry_;
};

} // namespace tavelin
