/*
 * Shows a title made of the word for today and the current date, and keeps it fresh by two paths.
 * The server's answer updates `LocalDate` and redraws at once, while a repeating timer redraws
 * from `LocalDate` alone. A failed connection only schedules another load.
 */
#include "screens/elements/CurrentDate.h"

#include "content/language/Language.h"
#include "content/pages/Contents.h"
#include "content/shaping/UnicodeStatic.h"
#include "foundation/dates/LocalDate.h"
#include "screens/elements/ScreenDate.h"
#include "survey/callers/SignInCurrentDate.h"
#include "survey/rest/RestEvent.h"

namespace tavelin {

namespace {

constexpr qint64 redrawPeriod = 60'000;
constexpr qint64 retryDelay = 600'000;

} // namespace

CurrentDate::CurrentDate() : caller_(make<SignInCurrentDate>()) {
    caller_->addEventListener(RestEvent::SERVER_RESULT, this, &CurrentDate::dateArrived);
    caller_->addEventListener(RestEvent::CONNECTION_ERROR, this,
                              [this] { caller_->reLoad(retryDelay); });
    caller_->load();
    // Fills the title without waiting for the server's answer.
    showDate();
    redraw_.startRepeating(redrawPeriod, {this, &CurrentDate::showDate});
}

void CurrentDate::dateArrived() {
    LocalDate::update(caller_->data);
    showDate();
}

void CurrentDate::showDate() {
    Language& language = Contents::lang();
    const QString date = ScreenDate::day(LocalDate::date());
    QString word = language.t["today_title"];
    if (language.isArabic())
        word = UnicodeStatic::convert(word);

    const QString line = language.rtl() ? date + "  " + word : word + "  " + date;
    // Most ticks of the timer yield the same line, so the title is rebuilt only when its text
    // differs.
    if (line != title())
        setUp(line, {.arabicText = false});
}

} // namespace tavelin
