#pragma once

#include <QRegion>
#include <QTransform>

namespace tavelin {

class DisplayObject;

/// Finds the part of the screen that no longer shows what the display tree holds.
class DamageTracker {
public:
    /// What has changed below `top` since the last call, within `screen`; `matrix` leads from the
    /// units of `top` to the screen's. Only branches in which something was set are visited.
    static QRegion take(DisplayObject& top, const QTransform& matrix, const QRect& screen);

private:
    explicit DamageTracker(const QRect& screen) : screen_(screen) {}

    void visit(DisplayObject& object, const QTransform& parentMatrix, bool accounted);
    void add(const QTransform& matrix, const QRectF& area);

    QRectF screen_;
    QRegion damage_;
};

} // namespace tavelin
