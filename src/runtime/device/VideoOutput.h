#pragma once

#include "runtime/core/EventDispatcher.h"

#include <QImage>
#include <QVariant>

#include <memory>

namespace tavelin {

/// Hears what a stream finds in its video. The Qt stream knows of metadata and play status only.
class VideoStreamClient : public Object {
public:
    /// The "code" of the play status that tells that the end was reached.
    static constexpr const char* playbackComplete = "complete";

    /// A map with the "duration" in seconds.
    virtual void onMetaData(const QVariant& value = {}) = 0;
    /// A map with a "code".
    virtual void onPlayStatus(const QVariant& value = {}) = 0;
    virtual void onCuePoint(const QVariant& value = {}) = 0;
    virtual void onImageData(const QVariant& value = {}) = 0;
    virtual void onSeekPoint(const QVariant& value = {}) = 0;
    virtual void onTextData(const QVariant& value = {}) = 0;
    virtual void onXMPData(const QVariant& value = {}) = 0;
};

/// Plays one video at a time while it arrives. Every notice comes in a later turn, and a closed
/// stream ignores everything but `play`.
class VideoStream : public EventDispatcher {
public:
    /// `frame` has changed.
    static constexpr EventType NEW_FRAME = "newFrame";
    /// The video is missing, unreadable or protected.
    static constexpr EventType FAILED = "failed";

    /// `address` is a web address or a file, relative ones in the application folder.
    virtual void play(const QString& address) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void seek(int seconds) = 0;
    virtual void close() = 0;

    /// In seconds.
    virtual double time() const = 0;
    /// How much of the video has arrived; NaN while its extent is unknown.
    virtual double loadedFraction() const = 0;
    /// Null while there is no picture.
    virtual QImage frame() const = 0;

    Weak<VideoStreamClient> client;
    /// A wish for the next `play`. Qt has no such switch, and takes the best decoder it finds.
    bool useHardwareDecoder = false;
};

/// The device's video decoder: `service<VideoOutput>()`. No media back end is loaded before the
/// first `play`.
class VideoOutput {
public:
    virtual ~VideoOutput() = default;

    virtual Ref<VideoStream> createStream() = 0;

    static std::unique_ptr<VideoOutput> createDefault();
};

} // namespace tavelin
