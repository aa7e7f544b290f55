/*
 * Checks the Shamsi calendar arithmetic against ICU's Persian calendar, then the MyShamsi values
 * built on it. The static conversions take months from 1, while MyShamsi and DateShamsi count them
 * from 0.
 */
#include "foundation/dates/Shamsi.h"

#include "foundation/dates/MyShamsi.h"
#include "support/RuntimeTest.h"
#include "support/ScopedZone.h"

#include <unicode/calendar.h>

namespace tavelin {
namespace {

using Day = Shamsi::Day;

TEST(ShamsiTest, AgreesWithIcuOnEveryDayFrom1900To2100) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Calendar> reference(icu::Calendar::createInstance(
        *icu::TimeZone::getGMT(), icu::Locale("fa_IR@calendar=persian"), status));
    ASSERT_TRUE(U_SUCCESS(status));
    int days = 0;
    for (QDate day(1900, 1, 1); day.year() <= 2100; day = day.addDays(1), ++days) {
        // ICU takes milliseconds since 1970 in GMT and counts months from 0, hence the added 1
        // below.
        reference->setTime(double(QDate(1970, 1, 1).daysTo(day)) * 86'400'000, status);
        const Day solar{reference->get(UCAL_YEAR, status), reference->get(UCAL_MONTH, status) + 1,
                        reference->get(UCAL_DATE, status)};
        ASSERT_EQ(Shamsi::MiladiToShamsi(day.year(), day.month(), day.day()), solar);
        ASSERT_EQ(Shamsi::ShamsiToMiladi(solar[0], solar[1], solar[2]),
                  (Day{day.year(), day.month(), day.day()}));
    }
    // 201 years of 365 days plus 49 leap days make 73,414, which proves the loop covered the whole
    // range.
    EXPECT_EQ(days, 73'414);
}

TEST(ShamsiTest, MonthThirteenIs365DaysIntoTheYear) {
    // The year 1397 has 365 days, so this is the first day of 1398. The year 1399 has 366, so the
    // same count stops on its last day.
    EXPECT_EQ(Shamsi::ShamsiToMiladi(1397, 13, 1), (Day{2019, 3, 21}));
    EXPECT_EQ(Shamsi::ShamsiToMiladi(1399, 13, 1), (Day{2021, 3, 20}));
}

TEST(ShamsiTest, SolarValuesShowAndStep) {
    const ScopedZone zone("Asia/Tehran");
    const Date saturday = Date::fromLocal({2018, 2, 24, 9, 4, 3, 2});
    MyShamsi value = MyShamsi::miladiToShamsi(saturday);
    // The week starts on Saturday, which is day 0.
    EXPECT_EQ(value.day, 0);
    EXPECT_EQ(value.showStringFormat(), "1397/01/04    09:04:03");
    EXPECT_EQ(value.showStringFormat({.showClock = false}), "1397/01/04");
    EXPECT_EQ(MyShamsi::shamsiToMiladi(value), saturday);
    value.setMonth(-5);
    EXPECT_EQ(value.toString(), "1396/12/4   9:4:3");
    EXPECT_EQ(MyShamsi::monthName(-1), "اسفند");
    EXPECT_TRUE(MyShamsi::monthName(12).isNull());

    const auto typed = [](double year, double month, double date) {
        return MyShamsi::miladiToShamsi(DateShamsi::shamsiToMiladi(DateShamsi(year, month, date)));
    };
    EXPECT_EQ(typed(1399, 0, 2).toString(), "1399/1/2   1:0:0"); // summer time began
    // Month index 6 has 30 days, so day 31 rolls over to the first of the next month.
    EXPECT_EQ(typed(1340, 6, 31).toString(), "1340/8/1   0:0:0");
    // Huge typed numbers must stay recognisably out of range and not wrap round to an ordinary
    // year.
    EXPECT_GT(typed(2e9, 2e9, 2e9).fullYear, 9999);
}

} // namespace
} // namespace tavelin
