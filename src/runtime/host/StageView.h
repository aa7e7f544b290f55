#pragma once

#include "runtime/display/Stage.h"

#include <QWidget>

#include <optional>

class QKeyEvent;
class QTouchEvent;

namespace tavelin {

/// The application's window: owns the stage, repaints what changed after each frame, and turns Qt's
/// input into the stage's and the Application's.
class StageView : public QWidget {
public:
    /// Opens the window of this run, at the size that the options ask for. It goes with the other
    /// services.
    static StageView& open();

    Stage& stage() { return *stage_; }
    /// How often any part of the window has been painted.
    int paintCount() const { return paintCount_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    StageView();

    QPointF toStage(QPointF viewPoint) const;
    void press(QPointF stagePoint);
    bool touch(QTouchEvent& event);
    bool withholdsKey(const QKeyEvent& event);

    Ref<Stage> stage_;
    /// The finger that also acts as the pointer.
    std::optional<int> pointerFinger_;
    QHash<int, QPointF> fingers_;
    int paintCount_ = 0;
};

} // namespace tavelin
