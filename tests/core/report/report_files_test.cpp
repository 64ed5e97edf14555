/*
 * Checks the helpers that turn report data into file names. SafeFileName swaps slashes,
 * backslashes, tabs and newlines for underscores. ReadDateText splits a date text into year, month
 * and day under a given field order, and ReportFileName joins a word, a caption, a date and the
 * clock time. The capture helpers name a day folder and a file, and NumberedFileName adds a
 * counter to a name. Each test runs a table of inputs under SCOPED_TRACE, so a failure names the
 * input that broke.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/common/errors.h"
#include "core/report/report_files.h"

namespace varkan {
namespace {

TEST(SafeFileName, NoCharacterActsAsAPathSeparator) {
    const struct {
        const char* text;
        const char* name;
    } cases[] = {
        {"Pump head loss and NPSH Calculation Tool Box", "Pump head loss and NPSH Calculation Tool Box"},
        {"Pump/tank\\piping", "Pump_tank_piping"},
        {"../../etc/passwd", ".._.._etc_passwd"},
        {"a\tb\nc", "a_b_c"},
        {"گزارش", "گزارش"},
        {"", "_"},
        {".", "_"},
        {"..", "_"},
    };
    // Names made only of dots, and the empty name, become a single underscore so the result never
    // points at the current or parent folder; non-ASCII letters pass through unchanged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SafeFileName(c.text), c.name);
    }
}

TEST(ReadDateText, ReadsTheThreeFieldsInOrder) {
    const struct {
        const char* text;
        DateOrder order;
        int year, month, day;
    } cases[] = {
        {"12/30/2013", DateOrder::MonthDayYear, 2013, 12, 30},
        {"30/12/2013", DateOrder::DayMonthYear, 2013, 12, 30},
        {"30.12.2013", DateOrder::DayMonthYear, 2013, 12, 30},
        {"1392/10/09", DateOrder::MonthDayYear, 1392, 10, 9},  // four-digit first field: year first
        {"2013-12-30", DateOrder::DayMonthYear, 2013, 12, 30},
        {"1/2/13", DateOrder::MonthDayYear, 2013, 1, 2},
        {"1/2/99", DateOrder::DayMonthYear, 1999, 2, 1},
        {"1/2/29", DateOrder::MonthDayYear, 2029, 1, 2},
        {"1/2/30", DateOrder::MonthDayYear, 1930, 1, 2},
        {"۱۳۹۲/۱۰/۰۹", DateOrder::MonthDayYear, 1392, 10, 9},
        {"٢٠١٣/١٢/٣٠", DateOrder::DayMonthYear, 2013, 12, 30},
    };
    // A four-digit first field is taken as the year whatever the order, and two-digit years split
    // between 29, giving 2029, and 30, giving 1930; Persian and Arabic-Indic digits are read as
    // their ASCII values.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const DateParts d = ReadDateText(c.text, c.order);
        EXPECT_EQ(d.year, c.year);
        EXPECT_EQ(d.month, c.month);
        EXPECT_EQ(d.day, c.day);
    }
}

TEST(ReadDateText, TextThatIsNotADateIsATypeMismatch) {
    // Too few or too many fields, a month of 13, a day of 0 and a five-digit first field all raise
    // TypeMismatch instead of returning parts.
    for (const char* text : {"", "today", "12/30", "12/30/2013/1", "13/30/2013", "12/0/2013", "12345/1/1"}) {
        SCOPED_TRACE(text);
        try {
            ReadDateText(text, DateOrder::MonthDayYear);
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.code(), ErrorCode::TypeMismatch);
        }
    }
}

TEST(ReportFileName, WordCaptionDateAndTimeWithoutLeadingZeros) {
    const LocalDateTime at{2013, 12, 30, 17, 38, 25};
    // Fields are written without leading zeros and only minute and second are set apart by spaces:
    // year 2013, month 12, day 30 and hour 17 give 2013123017, then 38 and 25.
    EXPECT_EQ(ReportFileName("Report", "Pump head loss and NPSH Calculation Tool Box", "12/30/2013",
                             DateOrder::MonthDayYear, at),
              "Report-Pump head loss and NPSH Calculation Tool Box2013123017 38 25.htm");
    // The date comes from the date text (text 1971), the time from the clock.
    EXPECT_EQ(ReportFileName("گزارش", "ابزار طراحی کانال", "1392/10/09", DateOrder::MonthDayYear,
                             LocalDateTime{2014, 1, 2, 3, 4, 5}),
              "گزارش-ابزار طراحی کانال13921093 4 5.htm");
    // DayMonthYear reads 02/01/2014 as day 2 of month 1, giving 201412 before hour 0, and the
    // slash in the caption becomes an underscore.
    EXPECT_EQ(ReportFileName("Report", "Pump/tank", "02/01/2014", DateOrder::DayMonthYear,
                             LocalDateTime{2014, 1, 2, 0, 0, 0}),
              "Report-Pump_tank2014120 0 0.htm");
    // A date text with a month name is not read; the clock's date takes its place.
    EXPECT_EQ(ReportFileName("Report", "Parser", "30 Dec 2013", DateOrder::DayMonthYear,
                             LocalDateTime{2013, 12, 31, 0, 5, 0}),
              "Report-Parser201312310 5 0.htm");
}

TEST(CaptureNames, DayFolderAndFileWithoutLeadingZeros) {
    const LocalDateTime at{2013, 12, 30, 17, 38, 5};
    EXPECT_EQ(CaptureDayFolderName(at), "20131230");
    EXPECT_EQ(CaptureFileName(at), "scsh2013123017385.bmp");
    const LocalDateTime early{2014, 1, 2, 0, 7, 9};
    // Without leading zeros, month 1 and day 2 give 201412; in the file name, hour 0, minute 7 and
    // second 9 give 079.
    EXPECT_EQ(CaptureDayFolderName(early), "201412");
    EXPECT_EQ(CaptureFileName(early), "scsh201412079.bmp");
}

TEST(NumberedFileName, TheNumberGoesBeforeTheExtension) {
    const struct {
        const char* name;
        int n;
        const char* numbered;
    } cases[] = {
        {"Report-Duct2013123017 38 25.htm", 1, "Report-Duct2013123017 38 25.htm"},
        {"Report-Duct2013123017 38 25.htm", 2, "Report-Duct2013123017 38 25 (2).htm"},
        {"scsh2013123017385.bmp", 12, "scsh2013123017385 (12).bmp"},
        {"Report-Pipe 1.5in.htm", 3, "Report-Pipe 1.5in (3).htm"},  // only the last dot
        {"noextension", 2, "noextension (2)"},
        {".hidden", 2, ".hidden (2)"},                                 // a leading dot is no extension
        {"folder.d/file", 2, "folder.d/file (2)"},
    };
    // A count of 1 leaves the name unchanged; a larger count goes before the last dot of the file
    // part, and a dot at the very start or before a slash marks no extension.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NumberedFileName(c.name, c.n), c.numbered);
    }
}

}  // namespace
}  // namespace varkan
