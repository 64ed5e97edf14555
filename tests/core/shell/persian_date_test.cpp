/*
 * Checks the Persian calendar code: the leap year rule, PersianDate formatting of a Gregorian date
 * in four forms, and the conversion from a day count to year, month and day around month and year
 * ends. PersianDate returns an empty string for a form outside 0 to 3.
 */
#include <gtest/gtest.h>

#include "core/shell/persian_date.h"

namespace varkan {
namespace {

TEST(PersianDate, LeapRule) {
    for (int y : {1370, 1375, 1379, 1383, 1387, 1391, 1395, 1399, 1403, 1408}) {
        SCOPED_TRACE(y);
        EXPECT_TRUE(IsPersianLeapYear(y));
    }
    for (int y : {1332, 1392, 1404, 1406, 1400}) {
        SCOPED_TRACE(y);
        EXPECT_FALSE(IsPersianLeapYear(y));
    }
}

TEST(PersianDate, KnownDates) {
    struct C { GregorianDate date; int form; const char* text; } cases[] = {
        {{1953, 3, 21}, 0, "1332/01/01"},
        {{2013, 12, 30}, 0, "1392/10/09"},
        {{2013, 12, 30}, 1, "9 دي 1392"},
        {{2013, 12, 30}, 2, "دوشنبه 1392/10/9"},
        {{2013, 12, 30}, 3, "دوشنبه  9  دي  1392"},
        {{2013, 3, 20}, 0, "1391/12/30"},
        {{2013, 3, 21}, 0, "1392/01/01"},
        {{2026, 12, 13}, 0, "1405/09/22"},
        {{2013, 12, 30}, 4, ""},
        {{2013, 12, 30}, -1, ""},
    };
    // Form 0 pads month and day to two digits, form 2 drops the padding, and form 3 separates its
    // parts with two spaces.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PersianDate(c.date, c.form), c.text);
    }
}

TEST(PersianDate, DayNumberMonthBoundaries) {
    // 1332 is not a leap year; 1333 ... find the first leap year after the epoch for day 365.
    const PersianYmd d185 = PersianFromDayNumber(185);
    EXPECT_EQ(d185.month, 6);
    EXPECT_EQ(d185.day, 31);
    // The first six months have 31 days, so zero-based days 0 to 185 fill them and day 186 opens
    // month 7.
    const PersianYmd d186 = PersianFromDayNumber(186);
    EXPECT_EQ(d186.month, 7);
    EXPECT_EQ(d186.day, 1);
    const PersianYmd last = PersianFromDayNumber(364);
    EXPECT_EQ(last.year, 1332);
    EXPECT_EQ(last.month, 12);
    EXPECT_EQ(last.day, 29);
    EXPECT_EQ(PersianFromDayNumber(365).year, 1333);
    // Day 365 of a leap year is 12/30: 20 March 2013 is the last day of leap year 1391.
    const long n = DaysSinceEpoch({2013, 3, 20});
    const long startOf1391 = DaysSinceEpoch({2012, 3, 20});
    // A difference of 365 makes the date the 366th day of 1391, which only a leap year has.
    EXPECT_EQ(n - startOf1391, 365);
    const PersianYmd leapEnd = PersianFromDayNumber(n);
    EXPECT_EQ(leapEnd.year, 1391);
    EXPECT_EQ(leapEnd.month, 12);
    EXPECT_EQ(leapEnd.day, 30);
}

}  // namespace
}  // namespace varkan
