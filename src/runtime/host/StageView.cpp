/*
 * Joins Qt's window to the stage. Mouse and touch input is mapped to stage units and handed to the
 * stage, while keys are caught at the native window and offered to the Application before a widget
 * gets them. After a finished frame the damaged region is queued with Qt, and the paint event
 * draws it within a turn of the event loop. One finger at a time doubles as the mouse pointer, and
 * the last position of each finger is kept for the case that the system cancels the touch.
 */
#include "runtime/host/StageView.h"

#include "runtime/core/EventLoop.h"
#include "runtime/core/Services.h"
#include "runtime/device/SystemFacts.h"
#include "runtime/display/DamageTracker.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TouchEvent.h"
#include "runtime/host/Application.h"
#include "runtime/host/Options.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

namespace tavelin {

namespace {

int keyCodeOf(int key) {
    switch (key) {
    case Qt::Key_Back: return KeyboardEvent::BACK;
    case Qt::Key_Backspace: return KeyboardEvent::BACKSPACE;
    case Qt::Key_Space: return KeyboardEvent::SPACE;
    case Qt::Key_PageUp: return KeyboardEvent::PAGE_UP;
    case Qt::Key_Enter:
    case Qt::Key_Return: return KeyboardEvent::ENTER;
    default: break;
    }
    const bool isLetterOrDigit =
        (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
    // Qt numbers these keys by their ASCII codes, so Key_A goes out as 65. A key that is not
    // covered becomes 0 and is still sent.
    return isLetterOrDigit ? key : 0;
}

// Climbs through the parents, so an object inside a button sprite counts as well.
bool isInButton(Ref<DisplayObject> object) {
    for (; object; object = object->parent()) {
        if (const auto sprite = object.as<Sprite>(); sprite && sprite->buttonMode())
            return true;
    }
    return false;
}

} // namespace

StageView& StageView::open() {
    // The constructor is private, out of reach for make_unique, hence the plain new.
    StageView& view = provideService<StageView>(std::unique_ptr<StageView>(new StageView));
    const Options& options = service<Options>();
    // The options count device pixels and resize takes logical ones: 1280x800 at a ratio of 2
    // becomes 640x400.
    if (options.size.isValid())
        view.resize(options.size / view.devicePixelRatio());
    else if (options.device != DeviceProfile::Desktop)
        view.resize(service<SystemFacts>().screenResolution / view.devicePixelRatio());
    else
        view.resize(int(Stage::stageWidth), int(Stage::stageHeight));
    // Has to precede windowHandle, which gives null until the native window has been made.
    view.show();
    // Keys pass the native window once, on their way to whichever widget has the focus.
    view.windowHandle()->installEventFilter(&view);
    view.activateWindow();
    view.setFocus();
    return view;
}

StageView::StageView() : stage_(make<Stage>(*this)) {
    // The paint event fills its whole area itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFocusPolicy(Qt::ClickFocus);
    // Moves without a pressed button are needed for MOUSE_MOVE and for the hand cursor.
    setMouseTracking(true);
    EventLoop::notices().addEventListener(EventLoop::FRAME_DONE, stage_.get(), [this] {
        const QRegion damage = DamageTracker::take(*stage_, stage_->viewMatrix(), rect());
        if (!damage.isEmpty())
            update(damage);
    });
}

bool StageView::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        event->setAccepted(touch(static_cast<QTouchEvent&>(*event)));
        return event->isAccepted();
    default: return QWidget::event(event);
    }
}

bool StageView::eventFilter(QObject*, QEvent* event) {
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    // True stops the key at the window, so the focused widget does not get it.
    return isKey && withholdsKey(static_cast<QKeyEvent&>(*event));
}

void StageView::paintEvent(QPaintEvent* event) {
    // Host::run waits for this to leave zero before it verifies the art.
    ++paintCount_;
    QPainter painter(this);
    painter.fillRect(event->rect(), stage_->color());
    EventLoop::turn(
        [&] { Renderer::paint(*stage_, painter, stage_->viewMatrix(), event->rect()); });
}

void StageView::resizeEvent(QResizeEvent*) {
    EventLoop::turn([&] { stage_->dispatchEvent(Event(Event::RESIZE)); });
}

void StageView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        press(toStage(event->position()));
}

void StageView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF point = toStage(event->position());
    stage_->moveTo(point);
    // During a drag the cursor stays as it was. The target is looked up afresh, since handlers of
    // the move may have changed the tree.
    if (event->buttons() == Qt::NoButton)
        setCursor(isInButton(stage_->targetAt(point)) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void StageView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        stage_->releaseAt(toStage(event->position()));
}

void StageView::wheelEvent(QWheelEvent* event) {
    // A purely horizontal turn has no vertical part and sends nothing.
    if (const int delta = event->angleDelta().y())
        stage_->wheelAt(toStage(event->position()), delta);
}

QPointF StageView::toStage(QPointF viewPoint) const {
    // In a view of 2048 by 1536 the scale is 2 without margins, so (200, 100) becomes (100, 50).
    return stage_->viewMatrix().inverted().map(viewPoint);
}

void StageView::press(QPointF stagePoint) {
    // An open editor commits before anything reacts to the press.
    setFocus();
    stage_->pressAt(stagePoint);
}

// Returns whether the event was taken. For each finger the touch notice goes out before the
// pointer's.
bool StageView::touch(QTouchEvent& event) {
    if (event.type() == QEvent::TouchCancel) {
        // The map is emptied before any notice goes out, and each finger ends where it was last
        // seen.
        for (const auto& [id, point] : std::exchange(fingers_, {}).asKeyValueRange())
            stage_->touchAt(TouchEvent::TOUCH_END, id, point);
        if (std::exchange(pointerFinger_, std::nullopt))
            stage_->cancelPress();
        return true;
    }
    if (event.type() == QEvent::TouchBegin) {
        // Refused, a touch on a native editor reaches it as a mouse press.
        if (childAt(event.point(0).scenePosition().toPoint()))
            return false;
        // The first finger becomes the pointer. One that joins later arrives as a TouchUpdate and
        // sends touch notices only, even once the first is lifted.
        pointerFinger_ = event.point(0).id();
    }
    for (const QEventPoint& finger : event.points()) {
        const QPointF point = toStage(finger.scenePosition());
        const bool isPointer = pointerFinger_ == finger.id();
        fingers_.insert(finger.id(), point);
        // A finger at rest is part of the event too, but matches none of these states and sends
        // nothing.
        if (finger.state() == QEventPoint::Pressed) {
            stage_->touchAt(TouchEvent::TOUCH_BEGIN, finger.id(), point);
            if (isPointer)
                press(point);
        } else if (finger.state() == QEventPoint::Updated) {
            stage_->touchAt(TouchEvent::TOUCH_MOVE, finger.id(), point);
            if (isPointer)
                stage_->moveTo(point);
        } else if (finger.state() == QEventPoint::Released) {
            fingers_.remove(finger.id());
            stage_->touchAt(TouchEvent::TOUCH_END, finger.id(), point);
            if (isPointer) {
                // Let go before the handlers of the release run, so a later cancel finds no press
                // to take back.
                pointerFinger_.reset();
                stage_->releaseAt(point);
            }
        }
    }
    return true;
}

bool StageView::withholdsKey(const QKeyEvent& event) {
    // This can name the view itself or a hidden child; neither is reported as an editor that holds
    // the focus.
    const QWidget* focused = focusWidget();
    KeyboardEvent key(event.type() == QEvent::KeyPress ? KeyboardEvent::KEY_DOWN
                                                       : KeyboardEvent::KEY_UP,
                      keyCodeOf(event.key()), focused && focused != this && focused->isVisible());
    EventLoop::turn([&] { service<Application>().dispatchEvent(key); });
    // Read after the turn, when the listeners have had their chance to prevent the default.
    return key.isDefaultPrevented();
}

} // namespace tavelin
