/*
 * Writes the bytes to a temporary file, loads that into a VideoClass, seeks half way and draws the
 * player into an image. Control passes from take through the permission callback to load, then by
 * VIDEO_LOADED to loaded and by the timer to draw. `file_` and `player_` are set only while a
 * picture is under way, and discard ends a run whether it is finished, failed or replaced by a new
 * take.
 */
#include "media/video/VideoStill.h"

#include "foundation/files/FileManager.h"
#include "media/video/VideoEvents.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Log.h"
#include "runtime/display/Renderer.h"

namespace tavelin {

namespace {

/// For the decoder to arrive at the picture that was sought.
constexpr qint64 settlingTime = 1000;

} // namespace

void VideoStill::take(const QByteArray& video, Callback<const QImage&> onTaken) {
    if (video.isNull())
        throw TextMessage("The required byte to save is empty! check it");
    discard();
    onTaken_ = std::move(onTaken);
    file_ = File::createTempFile();
    FileManager::controlFilePermission({this, [this, file = *file_, video] {
                                            // Another take or a discard may have come while the
                                            // permission was pending. The files then differ, and
                                            // the outdated request does nothing.
                                            if (file == file_)
                                                load(video);
                                        }});
}

void VideoStill::load(const QByteArray& video) {
    const File file = required(file_, "The video's file");
    if (const QString error = FileManager::seveFile(file, video); !error.isEmpty()) {
        Log::warning(error);
        return discard();
    }
    player_ = make<VideoClass>();
    player_->addEventListener(VideoEvents::VIDEO_LOADED, this, &VideoStill::loaded);
    player_->addEventListener(VideoEvents::VIDEO_NOT_FOUND, this, &VideoStill::discard);
    player_->loadStream(file.path(), false);
}

// Only a player that knows the duration can seek.
void VideoStill::loaded() {
    player_->setSeek(0.5);
    settling_.startOnce(settlingTime, {this, &VideoStill::draw});
}

void VideoStill::draw() {
    QImage picture(player_->localBounds().size().toSize(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    Renderer::draw(*player_, picture);
    // The file and player are released before the callback runs, so nothing is discarded after it.
    discard();
    onTaken_(picture);
}

// Works at each stage of a run and also with nothing under way. The timer stops first, as draw
// needs a player, and the player unloads its stream before the file is deleted.
void VideoStill::discard() {
    settling_.stop();
    if (player_)
        std::exchange(player_, nullptr)->unLoad();
    if (const std::optional<File> file = std::exchange(file_, std::nullopt))
        file->deleteFile();
}

} // namespace tavelin
