#pragma once

#include "runtime/display/DisplayObject.h"

#include <vector>

namespace tavelin {

/// Controls of one size that stand in a row, in the places where they stand when it is made, from
/// the edge inwards. `closeUp` gives the place of a hidden control to the next one that shows, so
/// that no gap opens in the row. Absent controls are left out.
class ControlRow {
public:
    explicit ControlRow(const std::vector<Ref<DisplayObject>>& fromTheEdge) {
        for (const Ref<DisplayObject>& control : fromTheEdge) {
            if (control) {
                controls_.push_back(control);
                places_.push_back(control->x());
            }
        }
    }

    /// After any of them has been shown or hidden.
    void closeUp() const {
        size_t place = 0;
        for (const Ref<DisplayObject>& control : controls_) {
            if (control->visible())
                control->setX(places_[place++]);
        }
    }

private:
    std::vector<Ref<DisplayObject>> controls_;
    std::vector<double> places_;
};

} // namespace tavelin
