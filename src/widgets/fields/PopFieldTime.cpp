/*
 * Shows a time of day in two number inputs and rebuilds a date from what is typed there. `setUp`
 * has to run before `date` or `data`, because it finds the inputs that they read.
 */
#include "widgets/fields/PopFieldTime.h"

#include "content/input/FarsiInputCorrection.h"
#include "runtime/core/Numbers.h"

namespace tavelin {

PopFieldTime::PopFieldTime(const QString& tagName, std::optional<Date> defaultTime,
                           PopFieldTimeOptions options) {
    if (!tagName.isNull())
        setUp(tagName, defaultTime, options);
}

void PopFieldTime::setUp(const QString& tagName, std::optional<Date> defaultTime,
                         PopFieldTimeOptions options) {
    myTitle = tagName;
    tagTF = dress(tagName, options.isArabic, options.languageFrame, options.color);

    const auto bind = [&](const char* name, int Date::Fields::*figure, const QString& hint) {
        Ref<TextField> field = part<TextField>(name);
        // An untouched hint such as "hh" is no number, so `date` answers none until something is
        // typed over it.
        field->setText(defaultTime ? QString::number(defaultTime->local().*figure) : hint);
        FarsiInputCorrection::setUp(*field, {.softKeyFormat = KeyboardKind::Number,
                                             .convertArabic = options.isArabic,
                                             .clearAfterClicked = !defaultTime});
        return field;
    };
    houreTF = bind("houre_txt", &Date::Fields::hours, "hh");
    minutesTF = bind("minutes_txt", &Date::Fields::minutes, "mm");
}

std::optional<Date> PopFieldTime::date() const {
    const double hours = numberIn(*houreTF);
    const double minutes = numberIn(*minutesTF);
    // An empty part is NaN, which fails these comparisons and so counts as no time.
    const bool isTime = hours >= 0 && hours <= 24 && minutes >= 0 && minutes <= 60;
    if (!isTime)
        return std::nullopt;
    // Only the day comes from the clock. A typed 24 and 60 become 1:00 tomorrow.
    const Date::Fields today = Date::now().local();
    return Date::fromLocal(
        {today.fullYear, today.month, today.date, toInt32(hours), toInt32(minutes)});
}

QVariant PopFieldTime::data() const {
    return valueOf(date());
}

} // namespace tavelin
