/*
 * Checks the conversions between Date values, the server's text forms, Shamsi dates and display
 * strings, and the application clock. The fixture sets the Tehran zone, and a test that needs
 * another one opens a nested ScopedZone. Months in Fields count from 0 while months in text count
 * from 1, so {2018, 3, 15} is written 2018-04-15.
 */
#include "foundation/dates/LocalDate.h"
#include "foundation/dates/ServerDate.h"
#include "foundation/dates/TimeToString.h"
#include "support/RuntimeTest.h"
#include "support/ScopedZone.h"

namespace tavelin {
namespace {

using Fields = Date::Fields;

class DatesTest : public RuntimeTest {
    ScopedZone zone_{"Asia/Tehran"};
};

TEST_F(DatesTest, ServerTextCarriesTheLocalOffset) {
    // Tehran and Chicago are both on summer time on this day, and a zero offset is written with a
    // minus sign. The 750 milliseconds are dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"Asia/Tehran", "+04:30"}, {"America/Chicago", "-05:00"}, {"UTC", "-00:00"}};
    for (const auto& [name, offset] : cases) {
        const ScopedZone zone(name);
        const Date date = Date::fromLocal({2018, 3, 15, 17, 0, 5, 750});
        EXPECT_EQ(ServerDate::dateToServerDate2(date), QString("2018-04-15T17:00:05") + offset);
        EXPECT_EQ(ServerDate::dateToServerDate2(date, false), "2018-04-15T17:00:05");
    }
    // An empty date gives a string that is empty but not null.
    EXPECT_FALSE(ServerDate::dateToServerDate2({}).isNull());
    EXPECT_EQ(ServerDate::dateToServerDate2({}), "");
}

TEST_F(DatesTest, ServerTextIsReadInEveryZoneForm) {
    // These spell one moment, 12:30:30 UTC. Text without a zone is read as local time, so 17:00:30
    // in Tehran loses 4:30, and hour 41 of the 14th runs over to 17:00 on the 15th.
    for (const QString text :
         {"2018-04-15T17:00:30", "2018-04-15T17:00:30.123+04:30", "2018-04-15T07:30:30-05:00",
          "2018-04-15T12:30:30Z", "2018-4-14T41:0:30"})
        EXPECT_EQ(ServerDate::serverDateToDate2(text), Date::fromUtc({2018, 3, 15, 12, 30, 30}))
            << qPrintable(text);
    for (const QString text : {"", "2018-04-15", "2018-04-15T17:00", "a-b-cTd:e:f"})
        EXPECT_FALSE(ServerDate::serverDateToDate2(text)) << qPrintable(text);
}

TEST_F(DatesTest, ADayKeepsItsDateOnTheWayToTheServerAndBack) {
    for (const char* name : {"Asia/Tehran", "UTC"}) {
        const ScopedZone zone(name);
        // A midnight that summer time skipped, birth dates, and the server's "no date".
        for (const Fields day : {Fields{2020, 2, 21}, {1962, 7, 9}, {1925, 0, 1}, {1, 0, 1}}) {
            const Date date = Date::fromLocal(day);
            const std::optional<Date> back =
                ServerDate::serverDateToDate2(ServerDate::dateToServerDate2(date));
            ASSERT_EQ(back, date) << name << ' ' << day.fullYear;
            Fields shown = back->local();
            // The skipped midnight comes back as a later hour of the same day, so only the date is
            // compared.
            shown.hours = 0;
            EXPECT_EQ(shown, day) << name << ' ' << day.fullYear;
        }
    }
}

TEST_F(DatesTest, OtherTextForms) {
    const Date noon = Date::fromLocal({2018, 3, 15, 12, 4, 5});
    EXPECT_EQ(ServerDate::dateToServerDate(noon), "4/15/2018 12:4:5 PM");
    EXPECT_EQ(ServerDate::serverDateToDate("4/15/2018 12:4:5 PM"), noon);
    EXPECT_EQ(ServerDate::serverDateToDate3("2018-4-15").local(), (Fields{2018, 3, 15}));
    EXPECT_EQ(ServerDate::serverDateToDate4("2018/4/15 12:4:5 PM").local(),
              (Fields{2018, 3, 15, 0, 4, 5}));
    // Empty text is read as the current moment.
    EXPECT_EQ(ServerDate::serverDateToDate({}), Date::now());
    EXPECT_EQ(
        TimeToString::shamsiToTimeLable(ServerDate::serverDateToShamsiDate("1397-1-5 9:4 PM")),
        "13970105210400");
    // The parsed month is counted from 0, so 2 in the text becomes 1; a text with only two parts
    // gives no value.
    EXPECT_EQ(ServerDate::stringToMyShamsi("1397/2/5")->month(), 1);
    EXPECT_FALSE(ServerDate::stringToMyShamsi("1397/2"));
}

TEST_F(DatesTest, TheApplicationClockIgnoresTheDeviceClockOnceCorrected) {
    advance(500);
    EXPECT_EQ(LocalDate::date(), Date::now());
    LocalDate::update(Date(86'400'000));
    // Moving the device clock after the correction must have no effect. Only the 1200 ms that pass
    // are added: 86,400,000 + 1200 = 86,401,200.
    clock().setNow(5);
    advance(1200);
    EXPECT_EQ(LocalDate::date(), Date(86'401'200));
}

TEST_F(DatesTest, TheServerDateTextHasAFourDigitYear) {
    const ScopedZone zone("UTC");
    EXPECT_EQ(ServerDate::dateToServerDate2(Date::fromUtc({1, 0, 1, 0, 0, 7})),
              "0001-01-01T00:00:07-00:00");
    EXPECT_EQ(ServerDate::dateToServerDate2(Date::fromUtc({987, 5, 4, 3, 2, 1}), false),
              "0987-06-04T03:02:01");
}

TEST_F(DatesTest, DurationsAndPlainDates) {
    // Part seconds round up, so 59.2 shows as a full minute. Hours appear only when there are
    // some, and may take more than two digits.
    const std::pair<double, const char*> cases[] = {
        {0, "00:00"}, {59.2, "01:00"}, {3661, "01:01:01"}, {360'000, "100:00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TimeToString::timeInString(seconds), text);
    EXPECT_EQ(TimeToString::numToString(7, 5), "00007");
    // An unreadable part counts as 0: 1 * 3600 + 0 + 3 = 3603.
    EXPECT_EQ(TimeToString::stringToNumBased60("01:x:03"), 3603);
    const Date date = Date::fromLocal({2018, 2, 5, 9, 4, 3});
    EXPECT_EQ(TimeToString::dateToString(date), "2018/3/5 ");
    EXPECT_EQ(TimeToString::dateToString(date, {.showClock = true, .showSeconds = true}),
              "2018/3/5 09:04:03");
    EXPECT_EQ(TimeToString::dateToString(date, {.showClock = true, .showDate = false}), "09:04");
}

} // namespace
} // namespace tavelin
