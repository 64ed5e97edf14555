/*
 * Keeps one process-wide installed ReportClock, created as the system clock on first use.
 * SetReportClock swaps it and CurrentReportClock reads it. SystemNow turns the system time into
 * local calendar fields.
 */
#include "core/report/clock.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace varkan {
namespace {

LocalDateTime SystemNow() {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    // tm_year counts from 1900 and tm_mon from 0, which is why 1900 and 1 are added below.
    localtime_r(&t, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

ReportClock& Installed() {
    static ReportClock clock = SystemReportClock();
    return clock;
}

std::string TwoDigits(int n) {
    // Only the last two digits are kept: 7 gives "07" and 125 gives "25".
    return {static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

}  // namespace

ReportClock SystemReportClock() { return {SystemNow, TwentyFourHourTimeText, DateOrder::MonthDayYear}; }

// The old clock is handed back so a test can reinstall it when done.
ReportClock SetReportClock(ReportClock clock) { return std::exchange(Installed(), std::move(clock)); }

const ReportClock& CurrentReportClock() { return Installed(); }

std::string TwentyFourHourTimeText(const LocalDateTime& time) {
    return std::to_string(time.hour) + ":" + TwoDigits(time.minute) + ":" + TwoDigits(time.second);
}

}  // namespace varkan
