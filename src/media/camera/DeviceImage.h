#pragma once

#include "runtime/core/Callback.h"
#include "runtime/core/Numbers.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>

#include <optional>

namespace tavelin {

struct PictureOptions {
    /// The box to fit the picture into; a side that is NaN becomes 1024 or 768.
    double imageW = NaN;
    double imageH = NaN;
    /// Read instead on a device without a camera, or without a photo library.
    QString loadThisFileIfNotSupporting;
};

struct ResizeImageOptions {
    double newWidth = NaN;
    double newHeight = NaN;
    /// Null for the current `imageBytes`.
    QByteArray fileBytes;
    /// A missing side gets its default; otherwise the picture is then only turned.
    bool forceToResize = true;
};

/// Gets a photograph and prepares it for upload: upright, within a box, and as a JPEG when it had
/// to change. The completion function reads the result from here.
///
/// One operation at a time: a new one takes over the completion slot. A capture that cannot give a
/// picture (no camera and no file to read instead, a failing camera, a refused permission) calls
/// the completion function with every result null, and `failure` says why; a cancel leaves it
/// `None`. After an unreadable file or bytes that are no picture, the completion function is never
/// called.
/// Relative paths lie in the application folder.
/// Why the last capture ended without a picture, where the user did not cancel it.
enum class CaptureFailure {
    None,
    /// The device has no camera, and no file was given to read instead.
    NoCamera,
    /// The camera could not be opened, or gave no picture.
    CameraFailed,
    /// The user, or the system, did not let the application use the camera or the photo library.
    NotPermitted,
};

class DeviceImage {
public:
    /// The picture that ships with the application for devices without a camera.
    static constexpr const char* fallbackPicture = "Data/no-camera.jpg";

    struct Settings {
        /// Prepare a photograph even when no box is given.
        bool autoResize = true;
    };
    static Settings& settings();

    /// Null from the start of a capture until it is read, and after a cancel.
    static QByteArray imageBytes();
    static QImage imageBitmapData();
    static QByteArray videoBytes();
    /// Of the last operation.
    static CaptureFailure failure();

    static bool isSupported();
    /// A cancel or a failure also calls `onImageReady`, with every result null.
    static void getCameraImage(Callback<> onImageReady, const PictureOptions& options = {});
    static void loadImageFromGallery(Callback<> onImageLoaded,
                                     const std::optional<QRectF>& rect = {},
                                     const PictureOptions& options = {});
    static void loadFile(Callback<> onImageReady, const QString& file, double imageW = NaN,
                         double imageH = NaN);
    static void resizeLoadedImage(Callback<> onResized, const ResizeImageOptions& options = {});

    static void loadVideo(Callback<> onVideoReady, const QString& videoFileTarget);
    /// Records a video into `videoBytes`. Without any camera it completes at once, with null.
    static void getVideoCamera(Callback<> onVideoReady);
    static bool isVideoFromGallerySupports();
    /// Without the picker a desktop reads the given file, and otherwise nothing happens.
    static void loadVideoFromGallery(Callback<> onImageLoaded,
                                     const QString& loadThisFileIfOnPC = {});
    /// Makes a picture from the middle of `VideoBytes`, or of `videoBytes` when those are null. On
    /// iOS it is a plain dark square.
    static void captureVideoDemo(Callback<> OnDone, const QByteArray& VideoBytes = {});

    static void saveImageToGallery(const QByteArray& file, Callback<> onImageSaved);
    static void saveImageToGallery(const QString& address, Callback<> onImageSaved);

    /// The Exif orientation; 0 for an Exif block without one, 9 when there is no readable block.
    static quint32 getOrientation(const QByteArray& ImageBytes);
    /// By the extension: "jpg", "png" or "gif", but not "jpeg".
    static bool isImage(const QString& targetFile);
};

} // namespace tavelin
