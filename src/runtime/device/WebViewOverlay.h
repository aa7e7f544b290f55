#pragma once

#include "runtime/display/InteractiveObject.h"

#include <QImage>

namespace tavelin {

/// A native web view over the window: an optional extension, made by `findExtension`. It shows
/// while it is a child of the stage, where it takes the room of its rectangle and paints nothing.
class WebViewOverlay : public InteractiveObject {
public:
    static constexpr const char* className = "extensions.WebView";

    virtual void loadURL(const QString& address) = 0;
    /// `image` has the size of the rectangle.
    virtual void drawViewPort(QImage& image) const = 0;

    /// In stage units.
    const QRectF& viewPort() const { return viewPort_; }
    void setViewPort(const QRectF& rectangle) {
        if (std::exchange(viewPort_, rectangle) == rectangle)
            return;
        contentChanged();
        viewPortChanged();
    }

protected:
    virtual void viewPortChanged() = 0;
    QRectF contentBounds() const override { return viewPort_; }

private:
    QRectF viewPort_;
};

} // namespace tavelin
