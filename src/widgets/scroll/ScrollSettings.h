#pragma once

#include <QtGlobal>

namespace tavelin {

/// What all scrollers share.
struct ScrollSettings {
    // The bars: colour, opacity, thickness, corner size and gap to the viewport's edge.
    quint32 cursolCollor = 0;
    double cursolAlpha = 0.1;
    double currselW = 4;
    double currselRound = 4;
    double currselMargin = 1;
    /// Bars show only while the content moves.
    bool fadeTheCursel = true;
    /// The length of a faded end of the viewport.
    double fadeDimension = 20;
    /// How far a drag goes before it takes the gesture; every scroller's set-up writes it.
    double minScrollToLock = 200;
    /// A new scroller throws its content once past the start, to show that it scrolls.
    bool ScrollEffect = false;
};

} // namespace tavelin
