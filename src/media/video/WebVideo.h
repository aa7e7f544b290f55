#pragma once

#include "runtime/device/WebViewOverlay.h"

namespace tavelin {

/// Shows a video in a web view that lies over `element`, from when that is on the stage until
/// `stop`. Nothing can be drawn over a native view, so it hides while the element is covered.
class WebVideo final : public EventDispatcher {
public:
    WebVideo(DisplayObject& element, Ref<WebViewOverlay> view, const QString& videoURL);

    const WebViewOverlay& view() const { return *view_; }
    void stop();

private:
    void start();
    void follow();

    Weak<DisplayObject> element_;
    Ref<WebViewOverlay> view_;
};

} // namespace tavelin
