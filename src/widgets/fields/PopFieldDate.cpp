#include "widgets/fields/PopFieldDate.h"

#include "foundation/dates/MyShamsi.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/MouseEvent.h"

namespace tavelin {

namespace {

constexpr int firstGregorianYear = 1500;

bool isWithin(double value, double least, double most) {
    return value >= least && value <= most;
}

} // namespace

PopFieldDate::PopFieldDate(const QString& tagName, std::optional<Date> defaultDate,
                           PopFieldDateOptions options) {
    stop();
    part<MovieClip>("back_mc")->stop();
    if (!tagName.isNull())
        setUp(tagName, defaultDate, std::move(options));
}

void PopFieldDate::setUp(const QString& tagName, std::optional<Date> defaultDate,
                         PopFieldDateOptions options) {
    options_ = std::move(options);
    myTitle = tagName;
    tagTF = dress(tagName, options_.isArabic, options_.languageFrame, options_.color);

    const std::pair<const char*, Step> steppers[] = {
        {"up_yea_mc", {.years = 1}},   {"dw_yea_mc", {.years = -1}}, {"up_mon_mc", {.months = 1}},
        {"dw_mon_mc", {.months = -1}}, {"up_dat_mc", {.days = 1}},   {"dw_dat_mc", {.days = -1}}};
    for (const auto& stepper : steppers) {
        if (const Ref<DisplayObject> control = getChildByName(stepper.first)) {
            control->removeEventListeners(MouseEvent::CLICK, this);
            control->addEventListener(MouseEvent::CLICK, this,
                                      [this, by = stepper.second] { step(by); });
        }
    }

    const auto partOf = [this](const char* name, int digits) {
        Ref<TextField> field = part<TextField>(name);
        field->setMaxChars(digits);
        field->addEventListener(Event::CHANGE, this, &PopFieldDate::partChanged);
        return field;
    };
    yearTF = partOf("year_txt", 4);
    monthTF = partOf("month_txt", 2);
    dayTF = partOf("day_txt", 2);
    showDate(defaultDate);
}

void PopFieldDate::update(const QVariant& data) {
    showDate(dateIn(data));
}

QVariant PopFieldDate::data() const {
    return valueOf(date());
}

void PopFieldDate::showDate(std::optional<Date> date) {
    QStringList texts{"", "", ""};
    if (date && options_.isArabic) {
        const MyShamsi solar = MyShamsi::miladiToShamsi(*date);
        texts = {numberToText(solar.fullYear), numberToText(solar.month() + 1),
                 numberToText(solar.date)};
    } else if (date) {
        const Date::Fields local = date->local();
        texts = {numberToText(local.fullYear), numberToText(local.month + 1),
                 numberToText(local.date)};
    }

    const auto bind = [&](TextField& field, const QString& text, ReturnKeyLabel returnKey,
                          const Callback<>& done) {
        field.setText(text);
        return FarsiInputCorrection::setUp(field, {.softKeyFormat = KeyboardKind::Number,
                                                   .convertArabic = options_.isArabic,
                                                   .clearAfterClicked = !date,
                                                   .ReturnLable = returnKey,
                                                   .onDoneFunction = {this, [done] { done(); }}});
    };
    yearEditor_ = bind(*yearTF, texts[0], ReturnKeyLabel::Next,
                       {this, [this] { monthEditor_->focuseOnStageText(); }});
    monthEditor_ = bind(*monthTF, texts[1], ReturnKeyLabel::Next,
                        {this, [this] { dayEditor_->focuseOnStageText(); }});
    dayEditor_ = bind(*dayTF, texts[2], options_.returnKey, options_.onTypedFunction);
    showHints();
}

void PopFieldDate::showHints() {
    const std::pair<const char*, const Ref<TextField>&> parts[] = {
        {"year_hint_mc", yearTF}, {"month_hint_mc", monthTF}, {"day_hint_mc", dayTF}};
    for (const auto& [name, field] : parts) {
        if (const Ref<DisplayObject> hint = optionalPart(QLatin1String(name)))
            hint->setVisible(field->text().isEmpty());
    }
}

void PopFieldDate::partChanged() {
    const auto isFull = [](const FarsiInputCorrection& editor, const TextField& field) {
        return editor.editing() && field.text().size() >= field.maxChars();
    };
    // Opening one editor closes the other. Closing it here would also start its done call-back,
    // which could take the editor back from a fast typist.
    if (isFull(*yearEditor_, *yearTF))
        monthEditor_->focuseOnStageText();
    else if (isFull(*monthEditor_, *monthTF))
        dayEditor_->focuseOnStageText();
    else if (isFull(*dayEditor_, *dayTF))
        dayEditor_->closeKeyBoard();
    showHints();
    dispatchEvent(Event(Event::CHANGE));
}

std::optional<Date> PopFieldDate::date() const {
    double year = numberIn(*yearTF);
    const double month = numberIn(*monthTF);
    const double day = numberIn(*dayTF);
    if (year < 100)
        year += 1300;
    const bool isKnownYear = isWithin(year, 1200, firstGregorianYear) || isWithin(year, 1850, 2100);
    if (!isKnownYear || !isWithin(month, 1, 12) || !isWithin(day, 1, 31))
        return std::nullopt;

    const Date::Fields typed{toInt32(year), toInt32(month) - 1, toInt32(day)};
    if (typed.fullYear >= firstGregorianYear)
        return Date::fromLocal(typed);
    return DateShamsi::shamsiToMiladi(DateShamsi(typed.fullYear, typed.month, typed.date));
}

void PopFieldDate::step(Step by) {
    const std::optional<Date> current = date();
    if (!current)
        return;

    if (options_.isArabic && by.days == 0) {
        // The months are carried here: the conversion takes every year for 365 days when it does.
        const MyShamsi solar = MyShamsi::miladiToShamsi(*current);
        const int months = toInt32((solar.fullYear + by.years) * 12 + solar.month() + by.months);
        const std::div_t stepped = std::div(months, 12);
        showDate(MyShamsi::shamsiToMiladi(MyShamsi(stepped.quot, stepped.rem, solar.date)));
    } else {
        const Date::Fields local = current->local();
        showDate(Date::fromLocal(
            {local.fullYear + by.years, local.month + by.months, local.date + by.days}));
    }
    dispatchEvent(Event(Event::CHANGE));
}

} // namespace tavelin
