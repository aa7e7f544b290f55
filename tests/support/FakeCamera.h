#pragma once

#include "drive/StandInDevices.h"
#include "media/camera/DeviceImage.h"
#include "runtime/core/Services.h"
#include "runtime/device/PhotoLibrary.h"

namespace tavelin {

/// A camera whose user is the test: it answers through `request`.
struct FakeCamera final : Camera {
    static FakeCamera& install() { return provideService<Camera>(std::make_unique<FakeCamera>()); }
    bool isSupported() const override { return true; }
    void takePhotograph(CaptureRequest newRequest) override { request = std::move(newRequest); }
    void recordVideo(CaptureRequest newRequest) override { videoRequest = std::move(newRequest); }
    bool wasOpened() const { return bool(request.onCaptured); }

    CaptureRequest request;
    CaptureRequest videoRequest;
};

/// A camera that takes the picture which ships for devices without one, from that application
/// folder.
inline void installShippedPictureCamera(const QString& appDir) {
    provideService<Camera>(
        std::make_unique<PictureCamera>(appDir + u'/' + DeviceImage::fallbackPicture));
}

struct FakePhotoLibrary final : PhotoLibrary {
    static FakePhotoLibrary& install() {
        return provideService<PhotoLibrary>(std::make_unique<FakePhotoLibrary>());
    }
    bool isSupported() const override { return true; }
    void pickImage(CaptureRequest newRequest, const std::optional<QRectF>&) override {
        request = std::move(newRequest);
    }
    bool addImage(const QImage& image) override {
        added.append(image);
        return true;
    }

    CaptureRequest request;
    QList<QImage> added;
};

} // namespace tavelin
