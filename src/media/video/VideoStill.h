#pragma once

#include "media/video/VideoClass.h"
#include "runtime/core/Timer.h"
#include "runtime/io/File.h"

#include <optional>

namespace tavelin {

/// Takes a picture from the middle of a video, one at a time. The video lies in a temporary file
/// meanwhile.
class VideoStill final : public Object {
public:
    ~VideoStill() override { discard(); }

    /// `onTaken` is not called for bytes that are no video. Raises a TextMessage for null ones.
    void take(const QByteArray& video, Callback<const QImage&> onTaken);

private:
    void load(const QByteArray& video);
    void loaded();
    void draw();
    void discard();

    Callback<const QImage&> onTaken_;
    std::optional<File> file_;
    Ref<VideoClass> player_;
    Timer settling_;
};

} // namespace tavelin
