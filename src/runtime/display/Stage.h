#pragma once

#include "runtime/display/DisplayObjectContainer.h"

#include <QColor>
#include <QSize>

class QWidget;

namespace tavelin {

class Class;

/// The top of the display tree. The authored area is scaled uniformly to fit the view and centred
/// in it; what room is left shows whatever lies beyond the authored edges. Sends Event::RESIZE when
/// the view changes its size.
class Stage : public DisplayObjectContainer {
public:
    static constexpr double stageWidth = 1024;
    static constexpr double stageHeight = 768;

    /// The stage of this run; empty when it has no window.
    static Ref<Stage> current();

    explicit Stage(QWidget& view);

    /// The window that shows the stage; native editors are its children.
    QWidget& view() const { return view_; }
    /// From stage units to the view's own coordinates.
    QTransform viewMatrix() const;
    /// The view's size in device pixels.
    QSize drawingAreaSize() const;
    /// The screen's size in device pixels. On a phone or tablet the view is the screen.
    QSize fullScreenSize() const;
    /// What shows where nothing is drawn.
    QColor color() const { return Qt::white; }

    /// Builds the application's root, which has the stage while its constructor runs.
    Ref<DisplayObject> placeRoot(const Class& rootClass);
    /// Takes the keyboard focus from whichever editor holds it.
    void dropFocus();

    /// The platform's, in milliseconds: two taps closer together make one double tap.
    static qint64 doubleClickInterval();

    QPointF pointerPosition() const { return pointer_; }
    /// Already false while the release is being sent.
    bool isPointerDown() const { return pointerDown_; }
    /// The object that a press at the point would reach: the stage when there is no other.
    Ref<InteractiveObject> targetAt(QPointF point);

    // Input, in stage units. Each notice is a turn of the event loop.
    void pressAt(QPointF point);
    void moveTo(QPointF point);
    void releaseAt(QPointF point);
    /// The system took the pointer away: a release that is no click.
    void cancelPress();
    void wheelAt(QPointF point, int delta);
    void touchAt(EventType type, int id, QPointF point);

private:
    Ref<InteractiveObject> sendPointer(EventType type, QPointF point, int delta = 0);

    QWidget& view_;
    QPointF pointer_;
    bool pointerDown_ = false;
    Weak<InteractiveObject> pressed_;
};

} // namespace tavelin
