/*
 * Gives the fields what they share: measuring, the background's frame, the label, the search for
 * named parts, and the conversion of dates and numbers. In valueOf and dateIn, no date and an
 * invalid QVariant stand for each other, and a date passes through as milliseconds.
 */
#include "widgets/fields/PopFieldInterface.h"

#include "content/text/TextPutter.h"
#include "runtime/core/Numbers.h"

#include <QDateTime>

namespace tavelin {

double PopFieldInterface::height() const {
    const QRectF bounds = boundsInParent();
    // Counts from the field's origin when the art starts below it: art 40 high that begins 20 down
    // gives 60. Art that reaches above the origin counts in full.
    return std::max(bounds.height(), bounds.bottom() - y());
}

void PopFieldInterface::changeColor(int colorFrame) {
    part<MovieClip>("back_mc")->gotoAndStop(colorFrame);
}

QVariant PopFieldInterface::valueOf(std::optional<Date> date) {
    return date ? QVariant(QDateTime::fromMSecsSinceEpoch(date->time())) : QVariant();
}

std::optional<Date> PopFieldInterface::dateIn(const QVariant& value) {
    // The type must match exactly, so a text that looks like a date is not converted.
    if (value.typeId() != QMetaType::QDateTime || !value.toDateTime().isValid())
        return std::nullopt;
    return Date(value.toDateTime().toMSecsSinceEpoch());
}

Ref<TextField> PopFieldInterface::labelField() const {
    return part<TextField>("tag_txt");
}

Ref<TextField> PopFieldInterface::dress(const QString& tagName, bool isArabic, int languageFrame,
                                        int color) {
    // The frame comes first, because another frame may hold other parts, and those below are
    // looked up on it.
    gotoAndStop(languageFrame);
    changeColor(color);
    Ref<TextField> label = labelField();
    TextPutter::OnButton(*label, tagName, {.arabic = isArabic, .replaceWithBitmap = true});
    return label;
}

double PopFieldInterface::numberIn(const TextField& part) {
    // An empty part must not pass for a number; NaN makes the range checks fail.
    return part.text().isEmpty() ? NaN : toNumber(part.text());
}

// Searches depth first, so a match deep inside an earlier child wins over a later direct child. A
// part with the right name that does not fit is passed over, and its own children are still
// searched. Null when nothing fits.
Ref<DisplayObject> PopFieldInterface::findPart(const DisplayObject& within, QAnyStringView name,
                                               bool (*fits)(const Ref<DisplayObject>&)) {
    for (const Ref<DisplayObject>& child : within.childView()) {
        if (child->name() == name && fits(child))
            return child;
        if (Ref<DisplayObject> deeper = findPart(*child, name, fits))
            return deeper;
    }
    return nullptr;
}

} // namespace tavelin
