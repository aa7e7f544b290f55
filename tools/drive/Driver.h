#pragma once

#include "runtime/core/VirtualClock.h"
#include "runtime/display/Stage.h"

#include <QEvent>
#include <QImage>
#include <QMap>

namespace tavelin {

/// Works the window as a user would: input takes Qt's own way through the window, so hit-testing
/// and focus behave as they do under a finger. Points are in stage units.
class Driver {
public:
    Driver(VirtualClock& clock, Stage& stage) : clock_(clock), stage_(stage) {}

    void wait(qint64 milliseconds) { clock_.advance(milliseconds); }

    void press(QPointF point);
    void moveTo(QPointF point);
    void release(QPointF point);
    void tap(QPointF point);
    /// Taps the centre of the object's bounds, and so whatever covers it there.
    void tap(const Ref<DisplayObject>& object) { tap(object->getBounds().center()); }
    /// Moves in a straight line, a step on each frame.
    void drag(QPointF from, QPointF to, qint64 milliseconds);
    void wheel(QPointF point, int delta);
    /// Sets where the fingers are, by id: new ones go down, missing ones lift.
    void touch(const QMap<int, QPointF>& fingers);

    void type(const QString& text);
    /// Presses and releases one key.
    void key(Qt::Key key, const QString& text = {});
    void keyEvent(QEvent::Type type, int key, const QString& text = {});

    /// The window with its editors, as it would show now.
    QImage shot() const;

private:
    QPointF toView(QPointF point) const;
    void mouseEvent(QEvent::Type type, QPointF point, Qt::MouseButton button);
    void send(QEvent& event) const;

    VirtualClock& clock_;
    Stage& stage_;
    Qt::MouseButtons buttons_;
    QMap<int, QPointF> fingers_;
};

} // namespace tavelin
