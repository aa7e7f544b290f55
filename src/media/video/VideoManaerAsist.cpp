/*
 * Starts the gallery's video browser and keeps what the user picks for later reading. One shared
 * VideoGallery, reached through `service`, holds the native extension, the waiting callback and
 * the last selection. The SELECTED event stores its data there and then runs the callback, so the
 * getters give the new video from that moment on, and the earlier one until then.
 */
#include "media/video/VideoManaerAsist.h"

#include "foundation/device/DevicePrefrence.h"
#include "runtime/core/Log.h"
#include "runtime/core/Services.h"
#include "runtime/device/VideoExtensions.h"

namespace tavelin {

namespace {

struct VideoGallery : Object {
    VideoGallery() {
        if (manager)
            manager->addEventListener(VideoGalleryExtension::SELECTED, this,
                                      &VideoGallery::selected);
        else
            Log::debug(QString("There is no class ") + VideoGalleryExtension::className);
    }

    void selected(VideoGalleryExtension::Selection& event) {
        Log::debug("selected");
        // Stored ahead of the callback, which is likely to read it through the getters.
        selection = event.data;
        onDone();
    }

    // The initializer runs before the constructor body, which relies on it. Null without the
    // extension, so isSupports must come before any use.
    Ref<VideoGalleryExtension> manager = findExtension<VideoGalleryExtension>();
    GalleryVideo selection;
    Callback<> onDone;
};

} // namespace

bool VideoManaerAsist::isSupports() {
    if (!service<VideoGallery>().manager) {
        Log::debug("The video manager native is not added");
        return false;
    }
    if (!DevicePrefrence::isAndroid()) {
        Log::debug("VideoManager is not supporting on this device");
        return false;
    }
    return true;
}

void VideoManaerAsist::loadVideoFromGallery(Callback<> OnDone) {
    // Set before browsing starts, so that a selection finds the callback of this call.
    service<VideoGallery>().onDone = std::move(OnDone);
    if (isSupports())
        service<VideoGallery>().manager->browseForVideo();
    else
        Log::debug("Video gallery not supports");
}

double VideoManaerAsist::id() {
    return service<VideoGallery>().selection.id;
}

QString VideoManaerAsist::url() {
    return service<VideoGallery>().selection.url;
}

QString VideoManaerAsist::rawPath() {
    return service<VideoGallery>().selection.rawPath;
}

qint32 VideoManaerAsist::resultCode() {
    return service<VideoGallery>().selection.resultCode;
}

QString VideoManaerAsist::title() {
    return service<VideoGallery>().selection.title;
}

} // namespace tavelin
