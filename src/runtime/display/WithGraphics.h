#pragma once

#include "runtime/display/Graphics.h"

namespace tavelin {

/// Gives a kind of display object a vector drawing as its own content.
template <class Base>
class WithGraphics : public Base {
public:
    Graphics& graphics() { return graphics_; }

protected:
    QRectF contentBounds() const override { return graphics_.bounds(); }
    QPainterPath contentOutline() const override { return graphics_.outline(); }
    void paintContent(QPainter& painter) const override { graphics_.paint(painter); }

private:
    bool settleContent() override { return graphics_.settle(); }

    Graphics graphics_{*this};
};

} // namespace tavelin
