/*
 * Builds Qt input events from stage points and sends them synchronously, so each call returns
 * after its event has been handled. Points are mapped through the view's matrix when the event is
 * made, and so follow its current state. The held button and the fingers that are down are
 * remembered between calls, which is what links a press, its moves and its release.
 */
#include "drive/Driver.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace tavelin {

void Driver::press(QPointF point) {
    // Qt counts the button among those held during its own press, but no longer during its
    // release, so both methods change this before they send.
    buttons_ = Qt::LeftButton;
    mouseEvent(QEvent::MouseButtonPress, point, Qt::LeftButton);
}

void Driver::moveTo(QPointF point) {
    mouseEvent(QEvent::MouseMove, point, Qt::NoButton);
}

void Driver::release(QPointF point) {
    buttons_ = Qt::NoButton;
    mouseEvent(QEvent::MouseButtonRelease, point, Qt::LeftButton);
}

void Driver::tap(QPointF point) {
    press(point);
    release(point);
}

// With 40 milliseconds the waits are 16, 16 and 8, and the moves end at 40%, 80% and 100% of the
// way. With 0 there is still one move, straight to the end, and the division is never reached.
void Driver::drag(QPointF from, QPointF to, qint64 milliseconds) {
    constexpr qint64 stepTime = 16;
    press(from);
    qint64 done = 0;
    do {
        const qint64 step = std::min(stepTime, milliseconds - done);
        wait(step);
        done += step;
        moveTo(done < milliseconds ? from + (to - from) * double(done) / double(milliseconds) : to);
    } while (done < milliseconds);
    release(to);
}

void Driver::wheel(QPointF point, int delta) {
    const QPointF at = toView(point);
    QWheelEvent event(at, stage_.view().mapToGlobal(at), {}, {0, delta}, buttons_, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    send(event);
}

void Driver::touch(const QMap<int, QPointF>& fingers) {
    QList<QEventPoint> points;
    const auto add = [&](int id, QEventPoint::State state, QPointF point) {
        points.emplace_back(id, state, toView(point), stage_.view().mapToGlobal(toView(point)));
    };
    for (const auto& [id, point] : fingers.asKeyValueRange())
        add(id, fingers_.contains(id) ? QEventPoint::Updated : QEventPoint::Pressed, point);
    // Fingers that are missing from the new map lift where they were last seen.
    for (const auto& [id, point] : fingers_.asKeyValueRange()) {
        if (!fingers.contains(id))
            add(id, QEventPoint::Released, point);
    }
    if (points.isEmpty())
        return;
    // Compares the fingers before and after, so it must come before fingers_ is replaced. From
    // none to {1} is a begin, from {1} to {1, 2} an update, from {1} to none an end.
    const auto type = fingers_.isEmpty()  ? QEvent::TouchBegin
                      : fingers.isEmpty() ? QEvent::TouchEnd
                                          : QEvent::TouchUpdate;
    fingers_ = fingers;
    // Straight to the view: Qt's own routing needs a touch screen that the platform announced.
    QTouchEvent event(type, QPointingDevice::primaryPointingDevice(), Qt::NoModifier, points);
    // The cast is needed because QWidget makes event() protected while QObject has it public; the
    // virtual call still reaches the view's own handler.
    static_cast<QObject&>(stage_.view()).event(&event);
}

void Driver::type(const QString& text) {
    // Goes by whole code points, so that a character outside the basic plane is one key press and
    // not two half ones. An ASCII letter gets the key of its capital: 'a' is sent as Key_A with
    // the text "a".
    for (const char32_t character : text.toUcs4()) {
        const auto code = character < 0x80 ? Qt::Key(QChar::toUpper(character)) : Qt::Key_unknown;
        key(code, QString::fromUcs4(&character, 1));
    }
}

void Driver::key(Qt::Key key, const QString& text) {
    keyEvent(QEvent::KeyPress, key, text);
    keyEvent(QEvent::KeyRelease, key, text);
}

void Driver::keyEvent(QEvent::Type type, int key, const QString& text) {
    QKeyEvent event(type, key, Qt::NoModifier, text);
    send(event);
}

QImage Driver::shot() const {
    return stage_.view().grab().toImage();
}

QPointF Driver::toView(QPointF point) const {
    return stage_.viewMatrix().map(point);
}

void Driver::mouseEvent(QEvent::Type type, QPointF point, Qt::MouseButton button) {
    const QPointF at = toView(point);
    QMouseEvent event(type, at, stage_.view().mapToGlobal(at), button, buttons_, Qt::NoModifier);
    send(event);
}

void Driver::send(QEvent& event) const {
    QCoreApplication::sendEvent(stage_.view().windowHandle(), &event);
}

} // namespace tavelin
