/*
 * Stands in for the device's video, web view, camera, gallery, orientation and wake lock services.
 * Calls from the code under test are noted in public fields that a test reads, and the test plays
 * the device by setting fields or calling methods such as announce and answer. Doubles with an
 * install method are provided as services, while installExtension registers a class under its
 * className.
 */
#pragma once

#include "runtime/core/Numbers.h"
#include "runtime/core/Services.h"
#include "runtime/device/ScreenOrientation.h"
#include "runtime/device/VideoExtensions.h"
#include "runtime/device/VideoOutput.h"
#include "runtime/device/WakeLock.h"
#include "runtime/device/WebViewOverlay.h"

#include <QStringList>

namespace tavelin {

/// Makes the extension present for this run; `findExtension` always gives this one instance.
template <class Fake>
Ref<Fake> installExtension() {
    const auto fake = make<Fake>();
    // The lambda holds its own reference, so the registry and the test share one object with the
    // same state.
    ClassRegistry::add(Fake::className, [fake] { return Ref<Object>(fake); });
    return fake;
}

/// Notes its commands, and tells only what the test makes it tell.
struct FakeVideoStream final : VideoStream {
    void play(const QString& address) override { commands += "play " + address; }
    void pause() override { commands += "pause"; }
    void resume() override { commands += "resume"; }
    void seek(int seconds) override { commands += "seek " + QString::number(seconds); }
    void close() override { commands += "close"; }
    double time() const override { return now; }
    // NaN stands for a fraction that is not known.
    double loadedFraction() const override { return NaN; }
    QImage frame() const override { return {}; }

    // Calls straight into client, which must be set by then.
    void announce(double duration) { client->onMetaData(QVariantMap{{"duration", duration}}); }
    // Empties the list as it reads it, so each check sees just the commands since the last one,
    // such as "play a, pause".
    std::string takeCommands() { return std::exchange(commands, {}).join(", ").toStdString(); }

    QStringList commands;
    double now = 0;
};

/// Gives everybody the same stream.
struct FakeVideoOutput final : VideoOutput {
    static FakeVideoOutput& install() {
        return provideService<VideoOutput>(std::make_unique<FakeVideoOutput>());
    }
    // Commands and time carry over when a stream is created again, because nothing is reset here.
    Ref<VideoStream> createStream() override { return stream; }

    Ref<FakeVideoStream> stream = make<FakeVideoStream>();
};

struct FakeWebView final : WebViewOverlay {
    void loadURL(const QString& newAddress) override { address = newAddress; }
    // A plain fill makes the web view's area easy to recognise in a shot, as 0x00FF00.
    void drawViewPort(QImage& image) const override { image.fill(Qt::green); }
    void viewPortChanged() override {}

    QString address;
};

struct FakePlayerView final : MediaPlayerView {
    void load(const QString& address) override { loaded += address; }
    void play() override { playing = true; }
    void pause() override { playing = false; }
    void seek(double position) override { place = position; }
    double position() const override { return place; }
    /// The test calls this as the user's hand.
    void setFullScreen(bool on) override {
        // Set before the event goes out, so listeners that read the field see the new state.
        fullScreen = on;
        dispatchEvent(Event(on ? FULLSCREEN_ENTER : FULLSCREEN_EXIT));
    }
    void resize(const QRect& newViewport) override { viewport = newViewport; }
    void destroy() override { destroyed = true; }

    QStringList loaded;
    QRect viewport;
    double place = 0;
    bool playing = false;
    bool fullScreen = false;
    bool destroyed = false;
};

struct FakeMediaPlayer final : MediaPlayerExtension {
    bool isSupported() const override { return true; }
    Ref<MediaPlayerView> createPlayerView(const ViewOptions& options) override {
        view = make<FakePlayerView>();
        view->viewport = options.viewport;
        // Automatic play shows up here as playing, without a call to play.
        view->playing = options.autoPlay;
        return view;
    }

    /// The newest.
    Ref<FakePlayerView> view;
};

struct FakeCameraUI final : CameraUIExtension {
    bool isSupported() const override { return true; }
    bool hasAuthorisation() const override { return status == Authorisation::Authorised; }
    Authorisation authorisationStatus() const override { return status; }
    // Merely counts the request. The status stays as it is until the test calls answer, so a test
    // can look at the time in between.
    void requestAuthorisation() override { ++requests; }
    void launch(MediaType, const LaunchOptions& options) override { launches.append(options); }

    void answer(Authorisation newStatus) {
        // Changed before the event, so a listener that asks for the status gets the new one.
        status = newStatus;
        dispatchEvent(Event(AUTHORISATION_CHANGED));
    }

    // Authorised from the start; a test of the permission request must set another status first.
    Authorisation status = Authorisation::Authorised;
    int requests = 0;
    QList<LaunchOptions> launches;
};

struct FakeVideoGallery final : VideoGalleryExtension {
    void browseForVideo() override { ++openings; }

    int openings = 0;
};

struct FakeScreenOrientation final : ScreenOrientation {
    static FakeScreenOrientation& install() {
        return provideService<ScreenOrientation>(std::make_unique<FakeScreenOrientation>());
    }
    Orientation device() const override { return held; }
    Orientation stage() const override { return turned; }
    // Turns the stage alone; held changes only when the test sets it, so the two can differ.
    void setStage(Orientation orientation) override { turned = orientation; }

    Orientation held = Orientation::Upright;
    Orientation turned = Orientation::Upright;
};

struct FakeWakeLock final : WakeLock {
    static FakeWakeLock& install() {
        return provideService<WakeLock>(std::make_unique<FakeWakeLock>());
    }
    void setHeld(bool on) override { held = on; }

    bool held = false;
};

} // namespace tavelin
