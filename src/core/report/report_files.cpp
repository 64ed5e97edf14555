/*
 * Builds file names for saved reports and window captures from a date and a time, and reads the
 * short-date text back into year, month and day. ReportFileName takes the date from ReadDateText
 * when the text parses and from the clock otherwise, then passes the whole name through
 * SafeFileName. NumberedFileName adds " (n)" before the extension for a later copy of a name.
 */
#include "core/report/report_files.h"

#include <array>

#include "core/common/errors.h"

namespace varkan {
namespace {

// No zero padding is added, so 5 January gives "15" after the year.
std::string Digits(int n) { return std::to_string(n); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Persian (U+06F0 ... U+06F9) and Arabic-Indic (U+0660 ... U+0669) digits as ASCII digits.
std::string WithAsciiDigits(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        // In UTF-8, U+06F0 ... U+06F9 are DB B0 ... DB B9 and U+0660 ... U+0669 are D9 A0 ... D9
        // A9, so the second byte minus B0 or A0 is the digit.
        if (lead == 0xDB && next >= 0xB0 && next <= 0xB9) {
            out += static_cast<char>('0' + (next - 0xB0));
            ++i;
        } else if (lead == 0xD9 && next >= 0xA0 && next <= 0xA9) {
            out += static_cast<char>('0' + (next - 0xA0));
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

std::string SafeFileName(std::string_view text) {
    std::string name;
    name.reserve(text.size());
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Separators and control bytes become '_' so the name stays one path component. Bytes from
        // 0x80 up pass, so UTF-8 letters survive.
        name += (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) ? '_' : c;
    }
    // An empty name, "." or ".." would name a directory.
    if (name.empty() || name == "." || name == "..") return "_";
    return name;
}

DateParts ReadDateText(std::string_view original, DateOrder order) {
    const std::string ascii = WithAsciiDigits(original);
    const std::string_view text = ascii;
    std::array<int, 3> fields{};
    std::array<std::size_t, 3> widths{};
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (!IsDigit(text[i])) {
            ++i;
            continue;
        }
        // A fourth group of digits makes the text unreadable as a date.
        if (count == 3) throw Error(ErrorCode::TypeMismatch);
        int value = 0;
        const std::size_t start = i;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            // A group of more than four digits throws, which also keeps value within int.
            if (i - start >= 4) throw Error(ErrorCode::TypeMismatch);
            value = value * 10 + (text[i] - '0');
        }
        widths[count] = i - start;
        fields[count++] = value;
    }
    if (count != 3) throw Error(ErrorCode::TypeMismatch);
    // A four-digit first group overrides the order: "2013/12/30" reads as year, month, day
    // whatever order the clock gives.
    if (widths[0] == 4) order = DateOrder::YearMonthDay;
    DateParts d;
    switch (order) {
        case DateOrder::YearMonthDay: d = {fields[0], fields[1], fields[2]}; break;
        case DateOrder::MonthDayYear: d = {fields[2], fields[0], fields[1]}; break;
        case DateOrder::DayMonthYear: d = {fields[2], fields[1], fields[0]}; break;
    }
    const std::size_t yearWidth = order == DateOrder::YearMonthDay ? widths[0] : widths[2];
    // Years of one or two digits are completed: 13 becomes 2013 and 85 becomes 1985.
    if (yearWidth <= 2) d.year += d.year < 30 ? 2000 : 1900;
    // Example: "12/30/2013" with MonthDayYear gives fields 12, 30, 2013, so year 2013, month 12,
    // day 30.
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31) throw Error(ErrorCode::TypeMismatch);
    return d;
}

DateParts ReportDate(std::string_view dateText, DateOrder order, const LocalDateTime& now) {
    try {
        return ReadDateText(dateText, order);
    } catch (const Error&) {
        // Any unreadable date text falls back to today's date.
        return {now.year, now.month, now.day};
    }
}

std::string ReportFileName(std::string_view reportWord, std::string_view caption, std::string_view dateText,
                           DateOrder order, const LocalDateTime& now) {
    const DateParts d = ReportDate(dateText, order, now);
    std::string name(reportWord);
    name.append("-").append(caption);
    // With the words "Report" and "Pipes" on 2013-12-30 at 17:38:25, the name is
    // "Report-Pipes2013123017 38 25.htm".
    name.append(Digits(d.year)).append(Digits(d.month)).append(Digits(d.day));
    name.append(Digits(now.hour)).append(" ").append(Digits(now.minute)).append(" ").append(Digits(now.second));
    name.append(".htm");
    return SafeFileName(name);
}

std::string CaptureDayFolderName(const LocalDateTime& now) {
    return Digits(now.year) + Digits(now.month) + Digits(now.day);
}

std::string CaptureFileName(const LocalDateTime& now) {
    return "scsh" + CaptureDayFolderName(now) + Digits(now.hour) + Digits(now.minute) + Digits(now.second) + ".bmp";
}

std::string NumberedFileName(std::string_view name, int n) {
    // The first copy keeps the name unchanged.
    if (n <= 1) return std::string(name);
    const std::size_t dot = name.rfind('.');
    const std::size_t slash = name.find_last_of("/\\");
    // A dot at position 0 or right after the last slash begins a hidden name, not an extension:
    // ".htm" with n = 2 gives ".htm (2)", while "a/b.htm" gives "a/b (2).htm".
    const bool hasExtension = dot != std::string_view::npos && dot > 0 &&
                              (slash == std::string_view::npos || dot > slash + 1);
    const std::size_t cut = hasExtension ? dot : name.size();
    std::string out(name.substr(0, cut));
    out.append(" (").append(Digits(n)).append(")").append(name.substr(cut));
    return out;
}

}  // namespace varkan
