#pragma once
// The clock the report and the window capture read: the current local date and time,
// the time text of the report's Time row, and the field order of the system's short
// date (to read text 1971 back as a date). The program may install one that follows
// the system's formatting; tests install a fixed one.
#include <functional>
#include <string>

namespace varkan {

struct LocalDateTime {
    int year = 0;
    int month = 0;   // 1 ... 12
    int day = 0;     // 1 ... 31
    int hour = 0;    // 0 ... 23
    int minute = 0;
    int second = 0;
};

// Order of the day, month and year fields in a short date text without a four-digit
// first field ("12/30/2013" is MonthDayYear, "30/12/2013" DayMonthYear).
enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

struct ReportClock {
    std::function<LocalDateTime()> now;
    std::function<std::string(const LocalDateTime&)> timeText;
    DateOrder shortDateOrder = DateOrder::MonthDayYear;
};

// The system clock in local time, time text "17:38:25", month-day-year short dates.
ReportClock SystemReportClock();

// Installs a clock and returns the previous one.
ReportClock SetReportClock(ReportClock clock);
const ReportClock& CurrentReportClock();

// "17:38:25": hour without a leading zero, minutes and seconds with two digits.
std::string TwentyFourHourTimeText(const LocalDateTime& time);

}  // namespace varkan
