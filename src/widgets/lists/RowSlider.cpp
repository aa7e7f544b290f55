/*
 * A press closes the rows above and below the pointer and grabs the one under it; moves then drag
 * that row, and the release leaves it open or eases it back. The listeners sit on the stage, so
 * the drag goes on when the pointer leaves the row. The row is held weakly, because the store can
 * drop it meanwhile.
 */
#include "widgets/lists/RowSlider.h"

#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "widgets/lists/LinkItemButtons.h"

namespace tavelin {

void RowSlider::controllMouseSlide(const RowStore& rows, const DisplayObject& content) {
    const QPointF pointer = content.mousePosition();
    for (const Ref<LinkItem>& row : rows.shownRows()) {
        // A press level with a row but beside it, as on its uncovered buttons, neither closes nor
        // grabs it.
        if (pointer.y() <= row->y() || pointer.y() >= row->y() + row->height())
            row->slideHorizontal(0, 0, true);
        else if (pointer.x() > row->x() && pointer.x() < row->x() + row->width())
            grab(row, pointer.x());
    }
}

void RowSlider::grab(const Ref<LinkItem>& row, double pointerX) {
    const Ref<Stage> stage = row->stage();
    if (!stage)
        return;
    if (!row->myButtons_) {
        row->myButtons_ = list_.addButtonsFor(row->getIndex());
        row->myButtons_->setPosition({row->X0_ + row->width() - list_.buttonsWidth(), row->Yn_});
    }
    draggedRow_ = row;
    startX_ = pointerX;
    stage->addEventListener(MouseEvent::MOUSE_MOVE, this, &RowSlider::controllsliding);
    stage->addEventListener(MouseEvent::MOUSE_UP, this, &RowSlider::canselSliding);
}

void RowSlider::controllsliding() {
    const Ref<LinkItem> row = draggedRow_.lock();
    if (!row || !row->stage())
        return;
    // With the pointer 80 to the left of its start, travel is -30 and the row follows by 30.
    if (travel(*row) >= 0)
        row->slideHorizontal(0, 0, true);
    else if (list_.yieldToSlide())
        row->slideHorizontal(travel(*row) / list_.buttonsWidth(), list_.buttonsWidth());
}

void RowSlider::canselSliding(const Event& release) {
    // Done before the row is checked, so the listeners go even when the row is gone.
    release.currentTarget()->removeEventListeners(this);
    const Ref<LinkItem> row = std::exchange(draggedRow_, nullptr).lock();
    if (!row || !row->stage())
        return;
    // A pointer 110 to the left gives -60 and opens the row; 90 gives -40 and closes it.
    if (travel(*row) < -slideThreshold)
        row->slideHorizontal(-1, list_.buttonsWidth(), true);
    else
        row->slideHorizontal(0, 0, true);
}

double RowSlider::travel(const LinkItem& row) const {
    return row.parent()->mousePosition().x() - startX_ + slideThreshold;
}

} // namespace tavelin
