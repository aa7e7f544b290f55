/*
 * Checks conversions between points in time, field lists and text, in a zone ahead of UTC whose
 * summer time began and ended in 2020. Months count from zero, so 10 is November. Dates are built
 * from local fields and read back as fields, offset in minutes or text.
 */
#include "runtime/core/Date.h"

#include "support/RuntimeTest.h"
#include "support/ScopedZone.h"

#include <climits>

namespace tavelin {
namespace {

using Fields = Date::Fields;

class DateTest : public RuntimeTest {
    ScopedZone zone_{"Asia/Tehran"};
};

TEST_F(DateTest, ShowsTheClockInBothViews) {
    advance(250);
    EXPECT_EQ(Date::now().utc(), (Fields{2023, 10, 14, 22, 13, 20, 250}));
    EXPECT_EQ(Date::now().local(), (Fields{2023, 10, 15, 1, 43, 20, 250}));
    // The weekday is the local one with Sunday as 0: Wednesday here, while UTC is still on
    // Tuesday.
    EXPECT_EQ(Date::now().day(), 3);
    EXPECT_EQ(Date(-1).utc(), (Fields{1969, 11, 31, 23, 59, 59, 999}));
}

TEST_F(DateTest, FieldsCarryAndAbsurdOnesStopAtTheLimit) {
    // Month 12 is January 2020, and its day 32 carries on to 1 February.
    EXPECT_EQ(Date::fromLocal({2019, 12, 32}).local(), (Fields{2020, 1, 1}));
    EXPECT_EQ(Date::fromLocal({2020, 2, 0}).local(), (Fields{2020, 1, 29}));
    EXPECT_EQ(Date::fromLocal({2020, -1, 1, 0, -1}).local(), (Fields{2019, 10, 30, 23, 59}));
    EXPECT_GT(Date::fromLocal({INT_MAX, INT_MAX, INT_MAX, INT_MAX}).local().fullYear, 9999);
    EXPECT_LT(Date::fromLocal({INT_MIN, INT_MIN, INT_MIN, INT_MIN}).local().fullYear, 0);
}

TEST_F(DateTest, FollowsSummerTime) {
    EXPECT_EQ(Date::fromLocal({2020, 2, 20, 23, 59}).offset(), 210);
    // Midnight is skipped that night, as clocks go from 23:59 straight to 01:00, so it resolves to
    // 01:00.
    EXPECT_EQ(Date::fromLocal({2020, 2, 21}).local(), (Fields{2020, 2, 21, 1}));
    EXPECT_EQ(Date::fromLocal({2020, 2, 21, 1, 30}).local(), (Fields{2020, 2, 21, 1, 30}));
    // 23:30 happens twice on this evening, and the earlier one, still in summer time, is taken.
    EXPECT_EQ(Date::fromLocal({2020, 8, 20, 23, 30}).offset(), 270);
    EXPECT_EQ(Date::fromLocal({2020, 8, 21}).offset(), 210);
}

TEST_F(DateTest, StandardTextGoesBothWays) {
    const Date date = Date::fromLocal({2018, 3, 15, 17});
    EXPECT_EQ(date.toString(), "Sun Apr 15 17:00:00 GMT+0430 2018");
    EXPECT_EQ(Date::fromString(u"Sun Apr 15 07:30:00 GMT-0500 2018"), date);
    for (const int year : {1, 1930, 1965, 2020}) {
        const Date old = Date::fromLocal({year, 5, 2, 3, 4, 5});
        EXPECT_EQ(Date::fromString(old.toString()), old) << year;
    }
    // 31 April would carry to 1 May 2018, which was a Tuesday, so the weekday check alone would
    // let it pass.
    for (const QString text :
         {"Mon Apr 15 17:00:00 GMT+0430 2018", "Sun Abc 15 17:00:00 GMT+0430 2018",
          "Tue Apr 31 17:00:00 GMT+0430 2018", "Sun Apr 15 17:00:00 GMT+0430 2018 ", ""})
        EXPECT_FALSE(Date::fromString(text)) << qPrintable(text);
}

} // namespace
} // namespace tavelin
