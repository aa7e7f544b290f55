#include "widgets/elements/LightImage.h"

#include "foundation/display/AnimData.h"
#include "foundation/display/Obj.h"
#include "foundation/files/URLSaver.h"
#include "foundation/images/BitmapEffects.h"
#include "foundation/images/WorkerFunctions.h"
#include "media/camera/DeviceImage.h"
#include "runtime/core/Services.h"
#include "runtime/display/Stage.h"

#include <QPainter>

namespace tavelin {

namespace {

double boxSide(double asked, double present) {
    if (asked == ImageOptions::ownSize)
        return 0;
    return asked == 0 ? present : asked;
}

void stamp(QImage& picture, const QImage& watermark) {
    const QImage fitted = BitmapEffects::changeSize(watermark, picture.width(), picture.height(),
                                                    {.keepAllImageInFrame = true});
    picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    QPainter(&picture).drawImage(0, 0, fitted);
}

} // namespace

LightImage::Settings& LightImage::settings() {
    return service<Settings>();
}

void LightImage::addWaterMark(const QString& watermarkTarget) {
    DeviceImage::loadFile([] { settings().watermark = DeviceImage::imageBitmapData(); },
                          watermarkTarget);
}

LightImage::LightImage(quint32 BackColor, double BackAlpha)
    : background_(rgb(BackColor, BackAlpha)) {
    addEventListener(Event::REMOVED_FROM_STAGE, this, &LightImage::unLoad);
}

LightImage::~LightImage() = default;

void LightImage::setUp(const QString& imageURL, const ImageOptions& options) {
    if (imageURL.isNull()) {
        if (!heldBytes_ && heldBitmap_.isNull())
            return;
    } else {
        if (!URL.isNull() && imageURL == URL)
            return;
        heldBytes_.reset();
        heldBitmap_ = {};
    }
    isLoading_ = true;
    URL = imageURL;
    fit_ = {.loadInThisArea = options.loadInThisArea || name().contains(_full),
            .imageW = boxSide(options.imageW, width()),
            .imageH = boxSide(options.imageH, height()),
            .keepRatio = options.keepRatio};

    clearTheBitmap();
    removeChildren();
    graphics().clear();
    graphics().fillRect({0, 0, fit_.imageW, fit_.imageH}, background_);
    setScale(1);
    if (options.X != 0)
        setX(options.X);
    if (options.Y != 0)
        setY(options.Y);

    if (stage())
        startLoading();
    else
        addEventListener(Event::ADDED_TO_STAGE, this, &LightImage::startLoading);
}

void LightImage::setUpBytes(QByteArray imageBytes, const ImageOptions& options) {
    heldBytes_ = std::move(imageBytes);
    heldBitmap_ = {};
    setUp({}, options);
}

void LightImage::setUpBitmapData(QImage imageBitmap, const ImageOptions& options) {
    heldBytes_.reset();
    heldBitmap_ = std::move(imageBitmap);
    setUp({}, options);
}

void LightImage::startLoading() {
    // The picture of an earlier load must not arrive in place of this one.
    stopLoading();
    if (preloader)
        preloader->setVisible(true);
    fit_.blur = blur;
    if (!URL.isNull()) {
        const auto downloader = make<URLSaver>(true);
        downloader->addEventListener(URLSaverEvent::LOAD_COMPLETE, this, &LightImage::imageSaved);
        downloader->addEventListener(URLSaverEvent::NO_INTERNET, this, &LightImage::imageNotFound);
        downloader_ = downloader;
        downloader->load(URL);
    } else if (heldBytes_) {
        wasLoadedBefore_ = true;
        decode(*heldBytes_);
    } else if (!heldBitmap_.isNull()) {
        showHeldBitmap();
    }
}

void LightImage::changeSize(double newWidth, double newHeight) {
    fit_.imageW = newWidth;
    fit_.imageH = newHeight;
}

double LightImage::width() const {
    return fit_.imageW == 0 ? Image::width() : fit_.imageW * scaleX();
}

double LightImage::height() const {
    return fit_.imageH == 0 ? Image::height() : fit_.imageH * scaleY();
}

void LightImage::imageSaved(const URLSaverEvent& event) {
    wasLoadedBefore_ = event.wasLoadedBefor;
    decode(event.offlineTarget);
}

void LightImage::imageNotFound() {
    dispatchEvent(Event(UNLOAD));
    if (stage())
        retry_.startOnce(retryDelay, {this, &LightImage::startWork});
}

void LightImage::imageLoaded(const QVariantList& workerArray) {
    clearTheBitmap();
    if (workerArray.size() == 1)
        imageNotFound();
    else if (QImage picture = ImageJob::toImage(workerArray); !picture.isNull())
        show(std::move(picture));
}

void LightImage::clearTheBitmap() {
    if (newBitmap)
        newBitmap->setImage({});
}

void LightImage::unLoad() {
    stopLoading();
    heldBytes_.reset();
    clearTheBitmap();
}

void LightImage::decode(const QVariant& source) {
    WorkerFunctions::createBitmapFromByte(source, {this, &LightImage::imageLoaded}, fit_);
}

void LightImage::showHeldBitmap() {
    QImage picture = ImageJob::resized(heldBitmap_, fit_);
    if (fit_.imageW == 0)
        fit_.imageW = picture.width();
    if (fit_.imageH == 0)
        fit_.imageH = picture.height();
    if (blur > 0)
        BitmapEffects::blur(picture, blur);
    show(std::move(picture));
}

void LightImage::show(QImage picture) {
    if (acceptsWatermark_ && !settings().watermark.isNull())
        stamp(picture, settings().watermark);
    if (grayScaledImage)
        BitmapEffects::setGrayScale(picture);
    if (newBitmap)
        Obj::remove(newBitmap->parent());
    newBitmap = addChild(make<Sprite>())->addChild(make<Bitmap>(std::move(picture)));

    if ((settings().acitvateAnimation && animated) || (!wasLoadedBefore_ && animatedIfLoaded)) {
        setAlpha(0);
        AnimData::fadeIn(this, {}, animateSpeed);
    }
    isLoading_ = false;
    if (preloader)
        preloader->setVisible(false);
    dispatchEvent(Event(Event::COMPLETE));
}

void LightImage::stopLoading() {
    while (WorkerFunctions::removeFunction({this, &LightImage::imageLoaded})) {
    }
    retry_.stop();
    if (downloader_)
        std::exchange(downloader_, nullptr)->removeEventListeners(this);
}

} // namespace tavelin
