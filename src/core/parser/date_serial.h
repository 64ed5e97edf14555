#pragma once
// Date serials: the OLE Automation date, whole days since 30 December 1899 plus the time
// of day as a fraction of a day (serial 1.5 is 31 December 1899, 12:00). A negative serial
// counts its whole days backwards but its fraction forwards (-1.25 is 29 December 1899, 06:00).
namespace varkan {

// The serial of a date in the proleptic Gregorian calendar. Months outside 1..12 and days
// outside the month carry into the neighbouring months and years (month 13 is January of
// the next year, day 0 the last day of the month before).
double DateSerialOf(int year, int month, int day);

// The serial of a time of day (a fraction of a day; values beyond a day carry on linearly).
double TimeSerialOf(int hour, int minute, int second);

struct DateParts {
    int year, month, day, hour, minute, second;
};

// The calendar date and the clock time, rounded to the second, of a serial in the range of
// years 100 to 9999 (-657434 to 2958465.99999); outside it varkan::Error InvalidCall.
DateParts SplitDateSerial(double serial);

}  // namespace varkan
