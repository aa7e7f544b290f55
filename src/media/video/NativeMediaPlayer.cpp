/*
 * Places the extension's player view over a transparent box on the stage. The extension and the
 * mapping to pixels are shared by the players, while each has its own view, PlayerQuality and
 * PlayerFullScreen. setUp has to find the extension before a player can make a view, and the
 * player has to be on the stage. From then on PlayerQuality loads the addresses, and followBox
 * moves the view on each frame until close.
 */
#include "media/video/NativeMediaPlayer.h"

#include "foundation/device/DevicePrefrence.h"
#include "foundation/display/Obj.h"
#include "media/video/PlayerViewport.h"
#include "runtime/core/Errors.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Application.h"

namespace tavelin {

namespace {

struct MediaPlayers {
    /// Empty unless it is supported.
    Ref<MediaPlayerExtension> extension;
    PlayerViewport viewport;
};

} // namespace

NativeMediaPlayer::Settings& NativeMediaPlayer::settings() {
    return service<Settings>();
}

void NativeMediaPlayer::setUp() {
    // An extension that throws while it is examined counts as absent: the field stays empty and
    // isSupports() gives false.
    try {
        const auto extension = findExtension<MediaPlayerExtension>();
        if (!extension)
            Log::debug("The media player extension is missing");
        else if (extension->isSupported())
            service<MediaPlayers>().extension = extension;
    } catch (const Error& error) {
        Log::warning("The media player extension failed: " + error.text());
    }
}

bool NativeMediaPlayer::isSupports() {
    return bool(service<MediaPlayers>().extension);
}

NativeMediaPlayer::NativeMediaPlayer(double Width, double Height) {
    if (!isSupports())
        Log::debug("The media player extension is not supported");
    // Nothing visible is drawn, but the fill gives the box its extent, which viewport() reads
    // through getBounds().
    graphics().fillRect({0, 0, Width, Height}, Qt::transparent);
    addEventListener(Event::ADDED_TO_STAGE, this, &NativeMediaPlayer::joinedStage);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &NativeMediaPlayer::leftStage);
    if (stage())
        joinedStage();
}

void NativeMediaPlayer::playVideo(const QString& videoURL) {
    if (!stage())
        throw TextMessage("Add the player to the stage first");
    // This ends the earlier view and saves its quality position, which the new PlayerQuality
    // receives below. It also turns systemIdleMode off, so the call with true has to come later.
    close();
    view_ = service<MediaPlayers>().extension->createPlayerView(
        {.viewport = viewport(), .autoPlay = true, .showControls = true, .backgroundAudio = false});
    // Attached before any address is loaded, so that no change to full screen goes unnoticed.
    fullScreen_.attach(view_);
    DevicePrefrence::systemIdleMode(true);
    addEventListener(Event::ENTER_FRAME, this, &NativeMediaPlayer::followBox);
    quality_ = make<PlayerQuality>(view_, videoURL, qualityPosition_);
    quality_->start(settings().checkBandWidth);
}

void NativeMediaPlayer::loadVideoWithQuality(int degree) {
    if (quality_)
        quality_->choose(degree);
}

void NativeMediaPlayer::close() {
    DevicePrefrence::systemIdleMode(false);
    // followBox uses view_ without a check, so it must stop before view_ is emptied.
    removeEventListener(Event::ENTER_FRAME, this, &NativeMediaPlayer::followBox);
    if (!view_)
        return;
    qualityPosition_ = std::exchange(quality_, nullptr)->position();
    // Detached before destroy(), so an exit event sent by the dying view does not reach
    // PlayerFullScreen.
    fullScreen_.detach();
    tellView(&MediaPlayerView::destroy);
    view_ = nullptr;
}

void NativeMediaPlayer::joinedStage() {
    service<MediaPlayers>().viewport.setStageSize({Stage::stageWidth, Stage::stageHeight});
    fullScreen_.startWatchingDevice();
    auto& application = service<Application>();
    // Both the constructor and the stage event can lead here. Removing the old listeners first
    // keeps one pair for each player.
    application.removeEventListeners(this);
    application.addEventListener(Application::DEACTIVATE, this,
                                 [this] { tellView(&MediaPlayerView::pause); });
    application.addEventListener(Application::ACTIVATE, this,
                                 [this] { tellView(&MediaPlayerView::play); });
}

void NativeMediaPlayer::leftStage() {
    fullScreen_.stopWatchingDevice();
    service<Application>().removeEventListeners(this);
    close();
}

void NativeMediaPlayer::followBox() {
    // In full screen the view keeps its own size. Otherwise a covered box gets an empty rectangle,
    // which hides the view without ending the video.
    if (!fullScreen_.isOn())
        view_->resize(Obj::isAccesibleByMouse(this) ? viewport() : QRect(0, 0, 0, 0));
}

void NativeMediaPlayer::tellView(void (MediaPlayerView::*command)()) {
    try {
        // The local reference keeps the view alive even if the command leads back into close(),
        // which empties view_. Without a view nothing happens.
        if (const Ref<MediaPlayerView> view = view_)
            (view.get()->*command)();
    } catch (const Error& error) {
        Log::debug("The player view failed: " + error.text());
    }
}

QRect NativeMediaPlayer::viewport() const {
    return service<MediaPlayers>().viewport.map(getBounds(), stage()->fullScreenSize());
}

} // namespace tavelin
