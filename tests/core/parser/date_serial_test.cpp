// Date serials against dates counted by hand from 30 December 1899 (serial 0).
#include <cmath>

#include <gtest/gtest.h>

#include "core/common/errors.h"
#include "core/parser/date_serial.h"

namespace varkan {
namespace {

// Each date is checked both ways: DateSerialOf must give the serial, and SplitDateSerial must give
// the date back at hour 0. With 30 December 1899 as 0, 1 March 1900 is 61: 1 January is 2, 1
// February is 2 + 31 = 33, and 1900 has no 29 February, so March starts at 33 + 28.
TEST(DateSerial, DatesAndBack) {
    struct Case { int year, month, day; double serial; } cases[] = {
        {1899, 12, 30, 0},      {1899, 12, 31, 1},     {1900, 1, 1, 2},       {1900, 3, 1, 61},
        {1970, 1, 1, 25569},    {2000, 2, 29, 36585},  {2000, 3, 1, 36586},   {2024, 1, 1, 45292},
        {2024, 2, 29, 45351},   {1899, 12, 29, -1},    {100, 1, 1, -657434},  {9999, 12, 31, 2958465},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        EXPECT_EQ(DateSerialOf(c.year, c.month, c.day), c.serial);
        const DateParts parts = SplitDateSerial(c.serial);
        EXPECT_EQ(parts.year, c.year);
        EXPECT_EQ(parts.month, c.month);
        EXPECT_EQ(parts.day, c.day);
        EXPECT_EQ(parts.hour, 0);
    }
}

// Months and days outside their ranges carry into neighbouring months and years instead of
// failing. Month 13 is the next January, month -12 is December two years back, and day 0 is the
// month before's last day, 29 February in 2024.
TEST(DateSerial, MonthsAndDaysCarryOver) {
    EXPECT_EQ(DateSerialOf(2024, 13, 1), DateSerialOf(2025, 1, 1));
    EXPECT_EQ(DateSerialOf(2024, 0, 1), DateSerialOf(2023, 12, 1));
    EXPECT_EQ(DateSerialOf(2024, -12, 1), DateSerialOf(2022, 12, 1));
    EXPECT_EQ(DateSerialOf(2024, 3, 0), DateSerialOf(2024, 2, 29));
    EXPECT_EQ(DateSerialOf(2023, 2, 29), DateSerialOf(2023, 3, 1));
    EXPECT_EQ(DateSerialOf(2024, 1, 366), DateSerialOf(2024, 12, 31));
}

// A negative serial splits into whole days and the size of its fraction, so -1.25 is day 29
// (serial -1) at 06:00. A time 0.4 s before midnight rounds up into the next day.
TEST(DateSerial, TimeOfDayRoundsToTheSecond) {
    EXPECT_DOUBLE_EQ(TimeSerialOf(18, 0, 0), 0.75);
    EXPECT_DOUBLE_EQ(TimeSerialOf(0, 0, 1), 1.0 / 86400);
    EXPECT_DOUBLE_EQ(TimeSerialOf(25, 0, 0), 25.0 / 24);
    struct Case { double serial; int day, hour, minute, second; } cases[] = {
        {45351.75, 29, 18, 0, 0}, {0.5 + 1.0 / 86400, 30, 12, 0, 1}, {0.5 + 0.4 / 86400, 30, 12, 0, 0},
        {1 - 0.4 / 86400, 31, 0, 0, 0},  // rounds up to midnight of the next day
        {-1.25, 29, 6, 0, 0}, {-0.5, 30, 12, 0, 0}, {45351 + (13 * 3600 + 14 * 60 + 15) / 86400.0, 29, 13, 14, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serial);
        const DateParts parts = SplitDateSerial(c.serial);
        EXPECT_EQ(parts.day, c.day);
        EXPECT_EQ(parts.hour, c.hour);
        EXPECT_EQ(parts.minute, c.minute);
        EXPECT_EQ(parts.second, c.second);
    }
}

TEST(DateSerial, SerialsOutsideYears100To9999Fail) {
    for (double serial : {-657435.0, 2958466.0, 1e300, -1e300, std::nan("")}) {
        SCOPED_TRACE(serial);
        EXPECT_THROW(SplitDateSerial(serial), Error);
    }
}

}  // namespace
}  // namespace varkan
