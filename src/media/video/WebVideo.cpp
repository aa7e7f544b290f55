/*
 * Loads a video address into a web view and keeps that view in step with a display object.
 * Following begins at once when the element is on the stage and otherwise with ADDED_TO_STAGE.
 * From then on each frame updates the viewport and adds or removes the view as the element is
 * uncovered or covered.
 */
#include "media/video/WebVideo.h"

#include "foundation/display/Obj.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/io/File.h"

namespace tavelin {

namespace {

QString locationOf(const QString& videoURL) {
    if (videoURL.contains("http"))
        return videoURL;
    // Anything without "http" is tried as a file address, since the web view is given a native
    // path for files.
    if (const std::optional<File> file = File::fromAddress(videoURL))
        return file->nativePath();
    Log::debug("****The video location may be wrong : " + videoURL);
    return videoURL;
}

} // namespace

WebVideo::WebVideo(DisplayObject& element, Ref<WebViewOverlay> view, const QString& videoURL)
    : element_(&element), view_(std::move(view)) {
    const QString location = locationOf(videoURL);
    Log::debug("load the video location on stage web: " + location);
    view_->loadURL(location);
    if (element.stage())
        start();
    else
        element.addEventListener(Event::ADDED_TO_STAGE, this, &WebVideo::start);
}

void WebVideo::stop() {
    // Both the wait for the stage and the frame listener must go, or follow would add the view
    // again.
    element_->removeEventListeners(this);
    removeEventListeners(this);
    Obj::remove(view_);
}

void WebVideo::start() {
    addEventListener(Event::ENTER_FRAME, this, &WebVideo::follow);
    follow();
}

void WebVideo::follow() {
    view_->setViewPort(element_->getBounds());
    if (!Obj::isAccesibleByMouse(element_.lock()))
        Obj::remove(view_);
    else if (!view_->stage())
        element_->stage()->addChild(view_);
}

} // namespace tavelin
