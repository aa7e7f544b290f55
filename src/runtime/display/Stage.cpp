/*
 * Fits the authored area into the view, and turns pointer and touch input, already in stage units,
 * into events on the object under the point. Pointer notices share one path, which records the
 * position, picks the target and dispatches to it within a turn of the event loop. A press is
 * remembered weakly until a release or a cancel, and that memory decides whether a click follows.
 */
#include "runtime/display/Stage.h"

#include "runtime/core/ClassRegistry.h"
#include "runtime/core/EventLoop.h"
#include "runtime/core/Services.h"
#include "runtime/display/HitTest.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/TouchEvent.h"
#include "runtime/host/Options.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyleHints>
#include <QWidget>

#include <algorithm>

namespace tavelin {

namespace {

// Weak, so it empties by itself when a run is discarded.
Weak<Stage> currentStage;

} // namespace

Ref<Stage> Stage::current() {
    return currentStage.lock();
}

Stage::Stage(QWidget& view) : view_(view) {
    setName({});
    currentStage = this;
}

QTransform Stage::viewMatrix() const {
    // At least one pixel each way, so that the scale never reaches zero and the matrix can be
    // inverted.
    const QSizeF size = view_.size().expandedTo({1, 1});
    // The smaller ratio keeps the whole authored area visible: a view of 2048 by 768 gives min(2,
    // 1) = 1 and leaves 512 free on either side.
    const double scale = std::min(size.width() / stageWidth, size.height() / stageHeight);
    return QTransform::fromTranslate((size.width() - stageWidth * scale) / 2,
                                     (size.height() - stageHeight * scale) / 2)
        .scale(scale, scale);
}

QSize Stage::drawingAreaSize() const {
    return view_.size() * view_.devicePixelRatio();
}

QSize Stage::fullScreenSize() const {
    if (service<Options>().device != DeviceProfile::Desktop)
        return drawingAreaSize();
    return view_.screen()->size() * view_.devicePixelRatio();
}

Ref<DisplayObject> Stage::placeRoot(const Class& rootClass) {
    return bearChild([&] { return rootClass.create<DisplayObject>(); }, 0, QStringLiteral("root1"),
                     {});
}

qint64 Stage::doubleClickInterval() {
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

void Stage::dropFocus() {
    view_.setFocus();
}

Ref<InteractiveObject> Stage::targetAt(QPointF point) {
    const Ref<InteractiveObject> target = HitTest::target(*this, point);
    return target ? target : Ref<InteractiveObject>(this);
}

void Stage::pressAt(QPointF point) {
    pointerDown_ = true;
    pressed_ = sendPointer(MouseEvent::MOUSE_DOWN, point);
}

void Stage::moveTo(QPointF point) {
    sendPointer(MouseEvent::MOUSE_MOVE, point);
}

void Stage::releaseAt(QPointF point) {
    pointerDown_ = false;
    // Taken out before anything is sent, so one press makes at most one click.
    const Ref<InteractiveObject> pressed = std::exchange(pressed_, nullptr).lock();
    const Ref<InteractiveObject> released = sendPointer(MouseEvent::MOUSE_UP, point);
    // The MOUSE_UP handlers have run by now and may have removed the object, hence the look at its
    // stage. A pressed object that has died gives an empty reference, which never equals the
    // target.
    if (released == pressed && released->stage())
        EventLoop::turn([&] { released->dispatchEvent(MouseEvent(MouseEvent::CLICK, point)); });
}

void Stage::cancelPress() {
    pointerDown_ = false;
    pressed_ = nullptr;
    sendPointer(MouseEvent::MOUSE_UP, pointer_);
}

void Stage::wheelAt(QPointF point, int delta) {
    sendPointer(MouseEvent::MOUSE_WHEEL, point, delta);
}

void Stage::touchAt(EventType type, int id, QPointF point) {
    EventLoop::turn([&] { targetAt(point)->dispatchEvent(TouchEvent(type, id, point)); });
}

Ref<InteractiveObject> Stage::sendPointer(EventType type, QPointF point, int delta) {
    pointer_ = point;
    // This reference keeps the target alive through its handlers, and releaseAt still needs it
    // afterwards.
    Ref<InteractiveObject> target = targetAt(point);
    EventLoop::turn([&] { target->dispatchEvent(MouseEvent(type, point, delta)); });
    return target;
}

} // namespace tavelin
