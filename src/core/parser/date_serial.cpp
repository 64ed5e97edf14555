/*
 * Converts between date serials and calendar dates or clock times by way of a count of days since
 * 1 January 1970. DateSerialOf normalises the month, counts the days of that month's first day and
 * adds the epoch offset. SplitDateSerial does the reverse after it splits off and rounds the time
 * of day.
 */
#include "core/parser/date_serial.h"

#include <cmath>

#include "core/common/errors.h"

namespace varkan {
namespace {

// Days between 30 December 1899 and 1 January 1970.
constexpr long long kUnixEpochSerial = 25569;

// Days since 1 January 1970 of a proleptic Gregorian date, and back: H. Hinnant,
// "chrono-Compatible Low-Level Date Algorithms", days_from_civil and civil_from_days
// (the 400-year era of 146097 days, years counted from 1 March).
long long DaysFromCivil(long long y, int m, int d) {
    // Years are counted from 1 March so that the leap day falls at the end of a year. Example
    // 1970-01-01: y = 1969, era 4, yoe 369, doy 306, doe 135080, and 4 * 146097 + 135080 - 719468
    // = 0.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;                                 // [0, 399]
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;  // [0, 365]
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;         // [0, 146096]
    return era * 146097 + doe - 719468;
}

void CivilFromDays(long long z, int& year, int& month, int& day) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;                                // [0, 146096]
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);        // [0, 365]
    const long long mp = (5 * doy + 2) / 153;                             // [0, 11]
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// Serials of 1 January 100 and of 1 January 10000.
constexpr double kFirstSerial = -657434.0;
constexpr double kEndSerial = 2958466.0;

}  // namespace

double DateSerialOf(int year, int month, int day) {
    // Counts months from year 0 and floor-divides them by 12, so overflowing or negative months
    // carry. For example, (2000, 13) gives months 24012, y 2001, m 1, and (2000, 0) gives y 1999,
    // m 12. The day then carries as plain days added to the 1st.
    const long long months = static_cast<long long>(year) * 12 + (month - 1);
    const long long y = months >= 0 ? months / 12 : -((-months + 11) / 12);
    const int m = static_cast<int>(months - y * 12) + 1;
    return static_cast<double>(DaysFromCivil(y, m, 1) + (day - 1) + kUnixEpochSerial);
}

double TimeSerialOf(int hour, int minute, int second) {
    return (static_cast<double>(hour) * 3600 + static_cast<double>(minute) * 60 + second) / 86400;
}

DateParts SplitDateSerial(double serial) {
    // Written as a negated range test so that NaN also throws.
    if (!(serial >= kFirstSerial && serial < kEndSerial)) throw Error(ErrorCode::InvalidCall);
    // trunc keeps the whole days toward zero, and fabs takes the fraction forward: -1.25 gives day
    // -1 and 21600 seconds, which is 06:00.
    const double whole = std::trunc(serial);
    long long days = static_cast<long long>(whole);
    long long seconds = static_cast<long long>(std::nearbyint(std::fabs(serial - whole) * 86400));
    if (seconds >= 86400) {  // rounds up to midnight of the next day
        seconds -= 86400;
        ++days;
    }
    DateParts parts{};
    CivilFromDays(days - kUnixEpochSerial, parts.year, parts.month, parts.day);
    parts.hour = static_cast<int>(seconds / 3600);
    parts.minute = static_cast<int>(seconds / 60 % 60);
    parts.second = static_cast<int>(seconds % 60);
    return parts;
}

}  // namespace varkan
