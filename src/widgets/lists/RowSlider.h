#pragma once

#include "widgets/lists/RowStore.h"

namespace tavelin {

/// The gesture that slides a row of a vertical list to the left, off its buttons.
class RowSlider : public Object {
public:
    /// How far the pointer goes before the row follows; as far again leaves the row open.
    static constexpr double slideThreshold = 50;

    /// What the gesture needs of its list.
    class List {
    public:
        virtual ~List() = default;

        /// Makes the buttons for that row and puts them under the rows.
        virtual Ref<LinkItemButtons> addButtonsFor(int index) = 0;
        virtual double buttonsWidth() const = 0;
        /// Stops the list's scrolling; false when the list is not in a state to give way.
        virtual bool yieldToSlide() = 0;
    };

    /// `list` outlives the slider.
    explicit RowSlider(List& list) : list_(list) {}

    /// For a press on the list; `content` holds the rows.
    void controllMouseSlide(const RowStore& rows, const DisplayObject& content);

private:
    void grab(const Ref<LinkItem>& row, double pointerX);
    void controllsliding();
    void canselSliding(const Event& release);
    /// The pointer's travel beyond the threshold; negative to the left.
    double travel(const LinkItem& row) const;

    List& list_;
    Weak<LinkItem> draggedRow_;
    double startX_ = 0;
};

} // namespace tavelin
