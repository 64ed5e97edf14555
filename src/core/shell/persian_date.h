#pragma once
// Persian solar calendar (module Hijri): converts a Gregorian date by counting days
// from the epoch 21 March 1953 = 1 Farvardin 1332 and stepping through years with the
// 33-year-cycle arithmetic leap rule below.
#include <string>

namespace varkan {

struct GregorianDate {
    int year;
    int month;  // 1 ... 12
    int day;    // 1 ... 31
};

struct PersianYmd {
    int year;
    int month;
    int day;
};

// Leap rule: d = Y - 1309; leap when ((d mod 32) - (d div 32)) mod 4 == 0, with
// division and remainder truncating toward zero.
bool IsPersianLeapYear(int year);

// Days since 21 March 1953 (may be negative for earlier dates).
long DaysSinceEpoch(const GregorianDate& date);

// Persian year, month and day of a day count n >= 0 from the epoch.
PersianYmd PersianFromDayNumber(long n);

// Text of a date: form 0 "1392/10/09", 1 "9 دي 1392", 2 weekday + " 1392/10/9",
// 3 weekday, two spaces, day, two spaces, month name, two spaces, year.
// Any other form gives "". Dates before the epoch are counted back with the same
// year lengths (the program only ever converts today's date).
std::string PersianDate(const GregorianDate& date, int form = 0);

}  // namespace varkan
