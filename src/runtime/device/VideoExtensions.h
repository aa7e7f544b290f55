#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/device/Extensions.h"

#include <QRect>

// The optional extensions for video, made by `findExtension`. They report a failure by raising an
// Error.

namespace tavelin {

/// A native player with its own controls, over the window. Rectangles are in device pixels.
class MediaPlayerView : public EventDispatcher {
public:
    /// Sent whether `setFullScreen` or the user's own control was the cause.
    static constexpr EventType FULLSCREEN_ENTER = "fullScreenEnter";
    static constexpr EventType FULLSCREEN_EXIT = "fullScreenExit";
    static constexpr EventType LOADING = "loading";
    static constexpr EventType READY = "ready";

    virtual void load(const QString& address) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    /// In the units of `position`, which are the player's own.
    virtual void seek(double position) = 0;
    virtual double position() const = 0;
    virtual void setFullScreen(bool on) = 0;
    virtual void resize(const QRect& viewport) = 0;
    virtual void destroy() = 0;
};

class MediaPlayerExtension : public Object {
public:
    static constexpr const char* className = "extensions.MediaPlayer";

    struct ViewOptions {
        QRect viewport;
        bool autoPlay = false;
        bool showControls = false;
        bool backgroundAudio = false;
    };

    virtual bool isSupported() const = 0;
    virtual Ref<MediaPlayerView> createPlayerView(const ViewOptions& options) = 0;
};

/// A native camera screen. Ends each launch with a Completion or with Event::CANCEL.
class CameraUIExtension : public EventDispatcher {
public:
    static constexpr const char* className = "extensions.CameraUI";
    static constexpr EventType AUTHORISATION_CHANGED = "authorisationChanged";

    enum class Authorisation {
        ShouldExplain,
        NotDetermined,
        Denied,
        Unknown,
        Restricted,
        Authorised
    };
    enum class MediaType { Image, Video };
    enum class Quality { Low, Medium, High };

    struct LaunchOptions {
        Quality videoQuality = Quality::High;
        /// In seconds; 0 for no limit.
        int maximumDuration = 0;
        /// Of the copy that is saved to the device's gallery.
        int galleryCopyQuality = 1;
    };

    struct Completion : Event {
        explicit Completion(QString path) : Event(COMPLETE), path(std::move(path)) {}
        QString path;
    };

    virtual bool isSupported() const = 0;
    virtual bool hasAuthorisation() const = 0;
    virtual Authorisation authorisationStatus() const = 0;
    virtual void requestAuthorisation() = 0;
    virtual void launch(MediaType type, const LaunchOptions& options) = 0;
};

struct GalleryVideo {
    double id = 0;
    QString url;
    QString rawPath;
    qint32 resultCode = 0;
    QString title;
};

/// Android's video gallery. Sends a Selection when the user picks a video, and nothing otherwise.
class VideoGalleryExtension : public EventDispatcher {
public:
    static constexpr const char* className = "extensions.VideoGallery";
    static constexpr EventType SELECTED = "selected";

    struct Selection : Event {
        explicit Selection(GalleryVideo data) : Event(SELECTED), data(std::move(data)) {}
        GalleryVideo data;
    };

    virtual void browseForVideo() = 0;
};

} // namespace tavelin
