#include "core/common/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "core/common/errors.h"

namespace varkan {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A Persian keyboard types the Extended Arabic-Indic digits U+06F0..U+06F9, an Arabic one
// the Arabic-Indic digits U+0660..U+0669, and both the Arabic decimal separator U+066B.
// In UTF-8 each is two bytes: 0xDB 0xB0..0xB9, 0xD9 0xA0..0xA9 and 0xD9 0xAB. They read
// as the ASCII digits and "."; every other byte stays as it is.
char AsciiEquivalent(unsigned char lead, unsigned char trail) {
    if (lead == 0xDB && trail >= 0xB0 && trail <= 0xB9) return static_cast<char>('0' + (trail - 0xB0));
    if (lead == 0xD9 && trail >= 0xA0 && trail <= 0xA9) return static_cast<char>('0' + (trail - 0xA0));
    if (lead == 0xD9 && trail == 0xAB) return '.';
    return '\0';
}

// The text with those digits and the separator in ASCII. The copy is made only when the
// text holds a lead byte of one of them; otherwise the view is returned as it is.
std::string_view WithAsciiDigits(std::string_view text, std::string& storage) {
    // A plain loop: find_first_of would call memchr once per character of the text.
    if (std::none_of(text.begin(), text.end(), [](char c) { return c == '\xD9' || c == '\xDB'; })) return text;
    storage.clear();
    storage.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ascii = i + 1 < text.size()
                               ? AsciiEquivalent(static_cast<unsigned char>(text[i]),
                                                 static_cast<unsigned char>(text[i + 1]))
                               : '\0';
        if (ascii != '\0') {
            storage.push_back(ascii);
            ++i;
        } else {
            storage.push_back(text[i]);
        }
    }
    return storage;
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the longest number at the start of text: [+-] digits [. digits] [(e|E) [+-] digits].
// An exponent marker without digits after it is not part of the number.
std::size_t NumberPrefixLength(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < n && IsDigit(text[i])) { ++i; ++digits; }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && IsDigit(text[i])) { ++i; ++digits; }
    }
    if (digits == 0) return 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < n && IsDigit(text[j])) {
            while (j < n && IsDigit(text[j])) ++j;
            i = j;
        }
    }
    return i;
}

// Converts a validated number text; from_chars takes no "+" and no leading ".".
double Convert(std::string_view number) {
    std::string s(number);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.erase(0, 1);
    }
    if (!s.empty() && s[0] == '.') s.insert(0, "0");
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // from_chars reports both overflow and underflow: tell them apart by the exponent sign.
        const auto e = s.find_first_of("eE");
        const bool tiny = e != std::string::npos && e + 1 < s.size() && s[e + 1] == '-';
        if (!tiny) throw Error(ErrorCode::Overflow);
        value = 0.0;
    } else if (ec != std::errc() || ptr != s.data() + s.size()) {
        throw Error(ErrorCode::TypeMismatch);
    }
    return negative ? -value : value;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

double ReadLenient(std::string_view text) {
    std::string storage;
    text = WithAsciiDigits(text, storage);
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    const std::size_t length = NumberPrefixLength(text);
    if (length == 0) return 0.0;
    return Convert(text.substr(0, length));
}

double ReadStrict(std::string_view text) {
    std::string storage;
    text = TrimBlanks(WithAsciiDigits(text, storage));
    const std::size_t length = NumberPrefixLength(text);
    if (length == 0 || length != text.size()) throw Error(ErrorCode::TypeMismatch);
    return Convert(text);
}

bool IsNumber(std::string_view text) {
    std::string storage;
    text = TrimBlanks(WithAsciiDigits(text, storage));
    const std::size_t length = NumberPrefixLength(text);
    return length != 0 && length == text.size();
}

std::int16_t ToInteger(double value) {
    if (std::isnan(value)) throw Error(ErrorCode::Overflow);
    const double r = std::nearbyint(value);  // default rounding mode: half to even
    if (r < -32768.0 || r > 32767.0) throw Error(ErrorCode::Overflow);
    return static_cast<std::int16_t>(r);
}

std::int16_t ReadInteger(std::string_view text) { return ToInteger(ReadStrict(text)); }

std::string NumberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0.0) return "0";
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    if (e != std::string::npos) text[e] = 'E';
    return text;
}

double RoundHalfEven(double value, int decimals) {
    if (!std::isfinite(value) || decimals < 0 || decimals > 15) return value;
    // Shortest round-trip decimal digits of the value, in scientific form d.ddddde±x.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    const std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    std::string digits = text.substr(0, 1) + (e > 2 ? text.substr(2, e - 2) : std::string());
    const int exponent = std::stoi(text.substr(e + 1));
    // Position of the last kept digit: digits[0] has weight 10^exponent.
    const int keep = exponent + decimals + 1;  // number of digits kept
    if (keep >= static_cast<int>(digits.size())) return value;  // already short enough
    if (keep < 0) return std::copysign(0.0, value);
    std::string kept = digits.substr(0, static_cast<std::size_t>(keep));
    const char first = digits[static_cast<std::size_t>(keep)];
    const bool restNonZero = digits.find_first_not_of('0', static_cast<std::size_t>(keep) + 1) != std::string::npos;
    const bool lastOdd = !kept.empty() && ((kept.back() - '0') % 2 == 1);
    const bool up = first > '5' || (first == '5' && (restNonZero || lastOdd));
    // Build the rounded number text and read it back.
    std::string number = kept.empty() ? "0" : kept;
    if (up) {
        int i = static_cast<int>(number.size()) - 1;
        while (i >= 0 && number[static_cast<std::size_t>(i)] == '9') number[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) number.insert(0, "1"); else ++number[static_cast<std::size_t>(i)];
        if (kept.empty()) number = "1";
    }
    // number * 10^-(decimals)
    const std::string scaled = number + "e" + std::to_string(-decimals);
    double rounded = 0.0;
    std::from_chars(scaled.data(), scaled.data() + scaled.size(), rounded);
    return std::copysign(rounded, value);
}

double ThroughNumberText(double value) { return ReadLenient(NumberText(value)); }

}  // namespace varkan
