/*
 * Shows a scrolled box of text by means of two caches: the layout of the whole text, and pictures
 * of the lines that show. Both are built on demand, and change() drops both when the member it
 * sets really differs, so a setter that affects the look must go through it. References into the
 * layout hold only until then. Line positions count from the top of the whole text, and
 * scrollOffset leads from them to the box.
 */
#include "runtime/text/TextField.h"

#include "runtime/core/Errors.h"
#include "runtime/core/Services.h"
#include "runtime/device/Launcher.h"
#include "runtime/display/MouseEvent.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tavelin {

namespace {

constexpr double gutter = TextLayout::gutter;

double resized(double side, double wanted, double scale) {
    // A width of 200 at a scale of -2 makes a box side of 100. A scale of 0 gives no finite
    // result, so the side stays; a negative wish gives 0.
    const double result = wanted / std::abs(scale);
    return std::isfinite(result) ? std::max(result, 0.0) : side;
}

} // namespace

TextField::TextField() {
    addEventListener(MouseEvent::CLICK, this, &TextField::openLink);
    addEventListener(MouseEvent::MOUSE_WHEEL, this, &TextField::scroll);
}

void TextField::setRichText(RichText text) {
    // New characters start at the top; a mere change of format keeps the scroll position.
    if (text.text() != text_.text())
        scrolledLines_ = 0;
    change(text_, std::move(text));
}

void TextField::setDefaultTextFormat(const TextFormat& changes) {
    change(format_, format_.with(changes));
}

TextFormat TextField::textFormat() const {
    TextFormat shared = text_.size() > 0 ? text_.formatAt(0) : format_;
    for (const RichText::Run& run : text_.runs())
        shared = shared.sharedWith(run.format);
    return shared;
}

void TextField::setTextFormat(const TextFormat& changes, qsizetype begin, qsizetype end) {
    RichText changed = text_;
    changed.apply(changes, begin, end);
    setRichText(std::move(changed));
}

void TextField::setTextColor(quint32 color) {
    setDefaultTextFormat({.color = color});
    setTextFormat({.color = color});
}

void TextField::setWidth(double width) {
    change(box_, {resized(box_.width(), width, scaleX()), box_.height()});
}

void TextField::setHeight(double height) {
    change(box_, {box_.width(), resized(box_.height(), height, scaleY())});
}

void TextField::fitToText() {
    const QSizeF fitted(wordWrap_ ? box_.width() : textWidth() + 2 * gutter,
                        textHeight() + 2 * gutter);
    // Must come before box_ changes. A box going from 100 to 60 at a scale of 2 moves by 40.
    setX(x() + (box_.width() - fitted.width()) * scaleX() / 2);
    change(box_, fitted);
}

const TextLayout& TextField::layout() const {
    if (!layout_)
        layout_.emplace(text_, format_, TextLayout::Settings{box_.width(), wordWrap_, password_});
    return *layout_;
}

double TextField::textWidth() const {
    return std::ranges::max(layout().lines(), {}, &TextLayout::Line::width).width;
}

double TextField::textHeight() const {
    return text_.size() > 0 ? layout().lines().back().bottom() - gutter : 0;
}

TextLayout::Line TextField::lineMetrics(int index) const {
    if (index < 0 || index >= numLines())
        throw RuntimeError(
            QStringLiteral("The text field %1 has no line %2").arg(name()).arg(index));
    return layout().lines()[index];
}

std::optional<QRectF> TextField::charBoundaries(qsizetype index) const {
    return embedFonts_ ? layout().boxOf(index) : std::nullopt;
}

bool TextField::fits(size_t firstLine, size_t lastLine) const {
    constexpr double roundingError = 1e-6;
    const auto& lines = layout().lines();
    // A lone line always fits, which ends the search in maxScrollV and keeps the top line on show.
    // Three adjoining lines of 20 need 60 and one gutter.
    return firstLine == lastLine || gutter + lines[lastLine].bottom() - lines[firstLine].top <=
                                        box_.height() + roundingError;
}

int TextField::maxScrollV() const {
    const size_t last = layout().lines().size() - 1;
    size_t first = 0;
    // With five lines of which three fit, this stops at index 2, and the result is 3.
    while (!fits(first, last))
        ++first;
    return int(first) + 1;
}

size_t TextField::topLine() const {
    // Limited on reading, since the box or the layout may have changed after the scrolling.
    return scrolledLines_ == 0 ? 0 : std::min(scrolledLines_, maxScrollV() - 1);
}

double TextField::scrollOffset() const {
    return layout().lines()[topLine()].top - gutter;
}

void TextField::paintContent(QPainter& painter) const {
    const QRectF box = contentBounds();
    if (background_)
        painter.fillRect(box, QColor(*background_));
    if (border_)
        painter.strokePath(contentOutline(), QPen(QColor(*border_), 1));

    // At least one line is always pictured, so an empty list means that none are built yet.
    if (pictures_.empty()) {
        const auto& lines = layout().lines();
        for (size_t first = topLine(), line = first; line < lines.size() && fits(first, line);
             ++line)
            pictures_.emplace_back(text_, layout(), lines[line]);
    }
    const double offset = scrollOffset();
    const auto overflows = [&](const LinePicture& picture) {
        // Qt holds a null rectangle to lie in no other, so without the first test a line with no
        // ink could force a clip.
        return !picture.ink().isEmpty() && !box.contains(picture.ink().translated(0, -offset));
    };
    painter.save();
    // Set before the shift, as the box does not scroll.
    if (std::ranges::any_of(pictures_, overflows))
        painter.setClipRect(box, Qt::IntersectClip);
    painter.translate(0, -offset);
    for (const LinePicture& picture : pictures_)
        picture.paint(painter);
    painter.restore();
}

void TextField::openLink(const MouseEvent& event) {
    const QPointF point = globalToLocal(event.stagePosition) + QPointF(0, scrollOffset());
    const std::optional<qsizetype> index = layout().indexAt(point);
    if (index && !text_.formatAt(*index).url->isEmpty())
        service<Launcher>().openAddress(*text_.formatAt(*index).url);
}

void TextField::scroll(const MouseEvent& event) {
    // One line for each event, whatever the size of its delta.
    if (mouseWheelEnabled_)
        setScrollV(scrollV() + (event.delta > 0 ? -1 : 1));
}

void TextField::setScrollV(int line) {
    change(scrolledLines_, std::clamp(line, 1, maxScrollV()) - 1);
}

} // namespace tavelin
