/*
 * Converts a Gregorian date to Persian calendar text. The day count from the epoch is the
 * difference of two DaysFromCivil values. PersianFromDayNumber walks whole years with the leap
 * rule, leaving a day of the year, and splits it into months of 31 days, then 30. The weekday
 * comes separately from the day count since 1970.
 */
#include "core/shell/persian_date.h"

#include <array>
#include <string>

namespace varkan {
namespace {

// Persian year of day number 0.
constexpr int kBaseYear = 1332;

constexpr std::array<const char*, 12> kMonthNames = {
    "فروردين", "ارديبهشت", "خرداد", "تير", "مرداد", "شهريور",
    "مهر", "آبان", "آذر", "دي", "بهمن", "اسفند"};

// Sunday ... Saturday.
constexpr std::array<const char*, 7> kWeekdayNames = {
    "يکشنبه", "دوشنبه", "سه شنبه", "چهارشنبه", "پنجشنبه", "جمعه", "شنبه"};

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
long DaysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

int YearLength(int year) { return IsPersianLeapYear(year) ? 366 : 365; }

std::string TwoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

}  // namespace

bool IsPersianLeapYear(int year) {
    const int d = year - 1309;
    // Worked: 1313 gives d = 4 and 4 - 0 = 4, a leap year; 1341 gives d = 32 and 0 - 1 = -1, not a
    // leap year; 1342 gives d = 33 and 1 - 1 = 0, a leap year.
    return ((d % 32) - (d / 32)) % 4 == 0;
}

long DaysSinceEpoch(const GregorianDate& date) {
    return DaysFromCivil(date.year, date.month, date.day) - DaysFromCivil(1953, 3, 21);
}

PersianYmd PersianFromDayNumber(long n) {
    int k = 0;
    if (n >= 0) {
        // Whole years are removed while a full year still fits, leaving n as the day of the year
        // from 0.
        while (n - YearLength(kBaseYear + k) >= 0) {
            n -= YearLength(kBaseYear + k);
            ++k;
        }
    } else {
        // Negative counts step back a year at a time until n is no longer negative.
        while (n < 0) {
            --k;
            n += YearLength(kBaseYear + k);
        }
    }
    PersianYmd out{kBaseYear + k, 0, 0};
    // Days 0 to 185 fill six 31-day months: n = 185 gives month 6 day 31; n = 186 gives month 7
    // day 1; n = 200 gives month 7 day 15.
    if (n <= 185) {
        out.month = static_cast<int>(n / 31) + 1;
        out.day = static_cast<int>(n % 31) + 1;
    } else {
        n -= 186;
        out.month = static_cast<int>(n / 30) + 7;
        out.day = static_cast<int>(n % 30) + 1;
    }
    return out;
}

std::string PersianDate(const GregorianDate& date, int form) {
    const long n = DaysSinceEpoch(date);
    const PersianYmd p = PersianFromDayNumber(n);
    // 1970-01-01 was a Thursday (index 4 counting Sunday as 0).
    const long sinceUnix = DaysFromCivil(date.year, date.month, date.day);
    // % can be negative for negative counts; adding 7 lifts it, and 4 shifts to the Thursday
    // start: -1 gives 3.
    const int weekday = static_cast<int>(((sinceUnix % 7) + 7 + 4) % 7);
    const std::string year = std::to_string(p.year);
    const std::string month = std::to_string(p.month);
    const std::string day = std::to_string(p.day);
    const std::string monthName = kMonthNames[static_cast<std::size_t>(p.month - 1)];
    const std::string weekdayName = kWeekdayNames[static_cast<std::size_t>(weekday)];
    switch (form) {
    case 0: return year + "/" + TwoDigits(p.month) + "/" + TwoDigits(p.day);
    case 1: return day + " " + monthName + " " + year;
    case 2: return weekdayName + " " + year + "/" + month + "/" + day;
    case 3: return weekdayName + "  " + day + "  " + monthName + "  " + year;
    // Unknown forms give an empty string.
    default: return {};
    }
}

}  // namespace varkan
