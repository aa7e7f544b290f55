/*
 * Edits a date as separate year, month and day texts, which are its only store: date() reads and
 * checks them afresh on each call. showDate goes the other way, filling the parts and giving each
 * a new editor, so setUp must have found the three fields before it. Typing runs through
 * partChanged, which moves the editor on when a part is full. A stepper reads date(), shifts it
 * and shows the result. Both then send CHANGE.
 */
#include "widgets/fields/PopFieldDate.h"

#include "foundation/dates/MyShamsi.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/MouseEvent.h"

#include <tuple>

namespace tavelin {

namespace {

constexpr int firstGregorianYear = 1500;

// Both ends count as inside. NaN fails the comparisons, which is how date() turns down an empty
// part.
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
            // The listener is a new lambda at each set-up. Without this removal a second setUp
            // would leave two, and one click would step twice.
            control->removeEventListeners(MouseEvent::CLICK, this);
            control->addEventListener(MouseEvent::CLICK, this,
                                      [this, by = stepper.second] { step(by); });
        }
    }

    // The index is the part's place in typed_: 0 for the year, 1 for the month, 2 for the day. The
    // character limit set here is also what partChanged takes for a full part.
    const auto partOf = [this](const char* name, int digits, int index) {
        Ref<TextField> field = part<TextField>(name);
        field->setMaxChars(digits);
        field->addEventListener(Event::CHANGE, this, &PopFieldDate::partChanged);
        field->addEventListener(FarsiInputCorrectionEvent::TEXT_FIELD_SELECTED, this,
                                [this, index] {
                                    // What the part holds on opening becomes the starting point
                                    // against which typed digits are told from old ones.
                                    partOpened(index);
                                    showHints();
                                });
        field->addEventListener(FarsiInputCorrectionEvent::TEXT_FIELD_CLOSED, this,
                                &PopFieldDate::showHints);
        return field;
    };
    yearTF = partOf("year_txt", 4, 0);
    monthTF = partOf("month_txt", 2, 1);
    dayTF = partOf("day_txt", 2, 2);
    showDate(defaultDate);
}

// A value that is no valid date and time empties the three parts; it does not keep the old date.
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
        // Months count from 0 in both calendars' types but from 1 on the screen; date() takes the
        // 1 off again.
        texts = {numberToText(solar.fullYear), numberToText(solar.month() + 1),
                 numberToText(solar.date)};
    } else if (date) {
        const Date::Fields local = date->local();
        texts = {numberToText(local.fullYear), numberToText(local.month + 1),
                 numberToText(local.date)};
    }

    // Fills one part and binds its editor. The call-back keeps its own copy of `done`, since the
    // argument is gone by the time the return key is pressed. Without a date the editor is told to
    // clear on a tap.
    const auto bind = [&](TextField& field, const QString& text, ReturnKeyLabel returnKey,
                          const Callback<>& done) {
        field.setText(text);
        // Between the digits, a backspace would leave the other digit, and the next digit typed
        // would fill the part with a number that nobody meant.
        return FarsiInputCorrection::setUp(field, {.softKeyFormat = KeyboardKind::Number,
                                                   .convertArabic = options_.isArabic,
                                                   .clearAfterClicked = !date,
                                                   .ReturnLable = returnKey,
                                                   .onDoneFunction = {this, [done] { done(); }},
                                                   .caretAtEnd = true});
    };
    // The next editor is looked up when the call-back runs, so the year can be bound before the
    // month's editor exists.
    yearEditor_ = bind(*yearTF, texts[0], ReturnKeyLabel::Next,
                       {this, [this] { monthEditor_->focuseOnStageText(); }});
    monthEditor_ = bind(*monthTF, texts[1], ReturnKeyLabel::Next,
                        {this, [this] { dayEditor_->focuseOnStageText(); }});
    dayEditor_ = bind(*dayTF, texts[2], options_.returnKey, options_.onTypedFunction);
    // Digits that were just filled in count as old, not as typed.
    for (int part = 0; part < 3; ++part)
        partOpened(part);
    showHints();
}

void PopFieldDate::partOpened(int part) {
    const Ref<TextField>* parts[] = {&yearTF, &monthTF, &dayTF};
    typed_[size_t(part)].restart((*parts[part])->text());
}

void PopFieldDate::showHints() {
    const std::tuple<const char*, const Ref<TextField>&, const Ref<FarsiInputCorrection>&> parts[] =
        {{"year_hint_mc", yearTF, yearEditor_},
         {"month_hint_mc", monthTF, monthEditor_},
         {"day_hint_mc", dayTF, dayEditor_}};
    // The caret of an empty part stands in its middle, where the hint is: while the part is
    // edited, its heading alone names it.
    for (const auto& [name, field, editor] : parts) {
        if (const Ref<DisplayObject> hint = optionalPart(QLatin1String(name)))
            hint->setVisible(field->text().isEmpty() && !(editor && editor->editing()));
    }
}

// Listens to all three fields without knowing which one changed, so it follows each. With 1402
// typed into an empty year, its 4 characters are full and the month opens. A month typed as 5 has
// one of its 2 characters and waits for another digit or the return key.
void PopFieldDate::partChanged() {
    typed_[0].follow(yearTF->text());
    typed_[1].follow(monthTF->text());
    typed_[2].follow(dayTF->text());
    // A part that still holds one of its old digits is being corrected, and stays open.
    const auto isFull = [](const FarsiInputCorrection& editor, const TextField& field,
                           const TypedSince& typed) {
        return editor.editing() && field.text().size() >= field.maxChars() && typed.isAllTyped();
    };
    // Opening one editor closes the other. Closing it here would also start its done call-back,
    // which could take the editor back from a fast typist.
    if (isFull(*yearEditor_, *yearTF, typed_[0]))
        monthEditor_->focuseOnStageText();
    else if (isFull(*monthEditor_, *monthTF, typed_[1]))
        dayEditor_->focuseOnStageText();
    else if (isFull(*dayEditor_, *dayTF, typed_[2]))
        dayEditor_->closeKeyBoard();
    // Comes after the editor has moved on, because a hint depends on which part is being edited.
    showHints();
    dispatchEvent(Event(Event::CHANGE));
}

std::optional<Date> PopFieldDate::date() const {
    double year = numberIn(*yearTF);
    const double month = numberIn(*monthTF);
    const double day = numberIn(*dayTF);
    // A year of 85 becomes 1385. NaN, from an empty part, is not below 100 and fails the range
    // check that follows.
    if (year < 100)
        year += 1300;
    // The ranges leave a gap, so the number alone tells the calendar: 1403 is solar, 2024 is
    // Gregorian, and 1700 is neither and gives no date.
    const bool isKnownYear = isWithin(year, 1200, firstGregorianYear) || isWithin(year, 1850, 2100);
    if (!isKnownYear || !isWithin(month, 1, 12) || !isWithin(day, 1, 31))
        return std::nullopt;

    const Date::Fields typed{toInt32(year), toInt32(month) - 1, toInt32(day)};
    // A day beyond the month's end would carry into the next month: a date nobody typed.
    if (typed.fullYear >= firstGregorianYear) {
        // Converts there and back and compares. 31 April goes in as month 3, day 31, comes back as
        // 1 May, month 4, and is refused.
        const Date date = Date::fromLocal(typed);
        const Date::Fields back = date.local();
        if (back.fullYear != typed.fullYear || back.month != typed.month || back.date != typed.date)
            return std::nullopt;
        return date;
    }
    // The same check for the solar calendar: day 31 of month 7, which has 30 days, cannot come
    // back unchanged.
    const Date date =
        DateShamsi::shamsiToMiladi(DateShamsi(typed.fullYear, typed.month, typed.date));
    const MyShamsi back = MyShamsi::miladiToShamsi(date);
    if (back.fullYear != typed.fullYear || back.month() != typed.month || back.date != typed.date)
        return std::nullopt;
    return date;
}

// Does nothing unless the parts make up a valid date, so an empty field cannot be stepped.
void PopFieldDate::step(Step by) {
    const std::optional<Date> current = date();
    if (!current)
        return;

    // Day steps take the other branch in both calendars, since a day is the same length in each;
    // showDate then converts the result.
    if (options_.isArabic && by.days == 0) {
        // The months are carried here: the conversion takes every year for 365 days when it does.
        const MyShamsi solar = MyShamsi::miladiToShamsi(*current);
        // Counts the months from year 0, so a year's end needs no case of its own: the last month
        // of 1402 plus one is 1402 * 12 + 11 + 1 = 16836, which divides into year 1403, month 0.
        const int months = toInt32((solar.fullYear + by.years) * 12 + solar.month() + by.months);
        const std::div_t stepped = std::div(months, 12);
        showDate(MyShamsi::shamsiToMiladi(MyShamsi(stepped.quot, stepped.rem, solar.date)));
    } else {
        // Fields out of range are carried over: 31 January plus a day is day 32, which becomes 1
        // February.
        const Date::Fields local = current->local();
        showDate(Date::fromLocal(
            {local.fullYear + by.years, local.month + by.months, local.date + by.days}));
    }
    // Sent once the parts show the new date, so a listener that calls date() gets it.
    dispatchEvent(Event(Event::CHANGE));
}

} // namespace tavelin
