/*
 * Keeps a list of figures in drawing order and replays it bottom to top through a painter. The
 * fill methods check their rectangle and go through draw, which marks the owner changed, as does
 * clear. That mark only says something was touched; settle then compares the whole list with the
 * copy it kept last time and gives the real answer.
 */
#include "runtime/display/Graphics.h"

#include "runtime/display/DisplayObject.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tavelin {

namespace {

bool isDrawable(const QRectF& rect) {
    // One sum tests all four edges: an infinity or NaN in one of them carries through, and
    // opposite infinities add up to NaN.
    return std::isfinite(rect.left() + rect.right() + rect.top() + rect.bottom());
}

bool isInvisible(const QBrush& brush) {
    return brush.style() == Qt::NoBrush ||
           (brush.style() == Qt::SolidPattern && brush.color().alpha() == 0);
}

} // namespace

QColor rgb(quint32 color, double alpha) {
    QColor result = QColor::fromRgb(color & 0xFFFFFF);
    // A NaN opacity fails the comparison and becomes 0, while 1.5 is cut to 1.
    result.setAlphaF(alpha > 0 ? float(std::min(alpha, 1.0)) : 0);
    return result;
}

void Graphics::clear() {
    figures_.clear();
    owner_.markChanged();
}

void Graphics::fillRect(const QRectF& rect, const QBrush& brush) {
    fillRoundRect(rect, 0, brush);
}

void Graphics::fillRoundRect(const QRectF& rect, double radius, const QBrush& brush) {
    if (!isDrawable(rect))
        return;
    QPainterPath path;
    path.addRoundedRect(rect.normalized(), radius, radius);
    draw(path, brush);
}

void Graphics::fillEllipse(const QRectF& rect, const QBrush& brush) {
    if (!isDrawable(rect))
        return;
    QPainterPath path;
    path.addEllipse(rect);
    draw(path, brush);
}

void Graphics::draw(const QPainterPath& path, const QBrush& brush, const QPen& pen) {
    figures_.push_back({path, brush, pen});
    owner_.markChanged();
}

QRectF Graphics::bounds() const {
    QRectF bounds;
    for (const Figure& figure : figures_) {
        // A stroke straddles its path, so half its width lies outside: a pen of 4 widens the
        // bounds by 2 on each side.
        const double rim = figure.pen.style() == Qt::NoPen ? 0 : figure.pen.widthF() / 2;
        bounds |= figure.path.boundingRect().adjusted(-rim, -rim, rim, rim);
    }
    return bounds;
}

QPainterPath Graphics::outline() const {
    QPainterPath outline;
    // Under the default odd-even rule, two overlapping figures would leave a hole where they
    // overlap.
    outline.setFillRule(Qt::WindingFill);
    for (const Figure& figure : figures_) {
        // Asks for the style, not isInvisible: a fill with alpha 0 must stay in the outline
        // although paint skips it.
        if (figure.brush.style() != Qt::NoBrush)
            outline.addPath(figure.path);
    }
    return outline;
}

void Graphics::paint(QPainter& painter) const {
    for (const Figure& figure : figures_) {
        if (!isInvisible(figure.brush))
            painter.fillPath(figure.path, figure.brush);
        if (figure.pen.style() != Qt::NoPen)
            painter.strokePath(figure.path, figure.pen);
    }
}

bool Graphics::settle() {
    if (figures_ == settled_)
        return false;
    settled_ = figures_;
    return true;
}

} // namespace tavelin
