#pragma once
// Names of the files the report panel and the window capture save. Captions and texts
// become parts of file and folder names, so every character that could act as a path
// separator (or that a file system refuses) is replaced.
#include <string>
#include <string_view>

#include "core/report/clock.h"

namespace varkan {

struct DateParts {
    int year = 0;
    int month = 0;
    int day = 0;
};

// One file or folder name from free text: "/", "\" and control characters become "_",
// and a name that is empty, "." or ".." becomes "_", so the result always names an entry
// inside its folder.
std::string SafeFileName(std::string_view text);

// Reads a date text of three numbers ("12/30/2013", "30.12.2013", "1392/10/09", also in
// Persian digits). A
// first field of four digits is the year (year, month, day); otherwise the fields follow
// the given order. A two-digit year means 1930 ... 2029. TypeMismatch when the text is
// not a date.
DateParts ReadDateText(std::string_view text, DateOrder order);

// The date of a date text (text 1971); the clock's date when the text is not a readable
// date (a short date with a month name, such as "30 Dec 2013").
DateParts ReportDate(std::string_view dateText, DateOrder order, const LocalDateTime& now);

// The saved report's name: text 2027, "-", the caption, the year, month and day of the
// date text (text 1971, see ReportDate), the hour, " ", the minute, " ", the second, ".htm"; numbers
// without leading zeros. "Report-Pump head loss and NPSH Calculation Tool Box2013123017 38 25.htm"
std::string ReportFileName(std::string_view reportWord, std::string_view caption, std::string_view dateText,
                           DateOrder order, const LocalDateTime& now);

// The capture's day folder "20131230" and file "scsh2013123017385.bmp" (no leading zeros).
std::string CaptureDayFolderName(const LocalDateTime& now);
std::string CaptureFileName(const LocalDateTime& now);

// The n-th candidate name for a file that must not replace another: the name itself for
// n = 1, otherwise " (n)" before the extension ("a.htm" -> "a (2).htm"; a name without an
// extension gets it at the end). Two saves within one second share a name; this keeps both.
std::string NumberedFileName(std::string_view name, int n);

}  // namespace varkan
