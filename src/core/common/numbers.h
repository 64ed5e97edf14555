#pragma once
// Numbers in text. Every number a window reads from or writes to a text box goes
// through these routines; they use "." as the decimal point whatever the process
// locale is (no strtod/printf/iostreams, which follow LC_NUMERIC).
// The three readings take UTF-8 text; Persian digits (U+06F0..U+06F9), Arabic-Indic
// digits (U+0660..U+0669) and the Arabic decimal separator U+066B, as a Persian or
// Arabic keyboard types them, read as the ASCII digits and ".". Number texts the
// program writes use ASCII digits only.
#include <cstdint>
#include <string>
#include <string_view>

namespace varkan {

// Lenient reading: the number at the start of the text (leading blanks skipped),
// 0 when there is none ("12abc" -> 12, "abc" -> 0, "" -> 0).
// A magnitude beyond the double range throws Overflow; a tiny one reads as 0.
double ReadLenient(std::string_view text);

// Strict reading: the whole text (blanks around it allowed) must be a number,
// otherwise TypeMismatch; a magnitude beyond the double range throws Overflow.
double ReadStrict(std::string_view text);

// Integer reading: the strict reading rounded half to even to a 16-bit integer;
// Overflow outside -32768 ... 32767.
std::int16_t ReadInteger(std::string_view text);

// Rounds half to even to a 16-bit integer; Overflow outside the range.
std::int16_t ToInteger(double value);

// Number text: shortest decimal form with up to 15 significant digits, "." as the
// decimal point, no separators; exponent form ("1E-05", "1.5E+20") below 1E-4 and
// from 1E+15 on. Negative zero is written "0".
std::string NumberText(double value);

// Rounds to n decimals (0 <= n <= 15), halves to the even digit. The half is judged
// on the decimal digits of the value as it is written (2.675 -> 2.68, 0.125 -> 0.12),
// which is what a user looking at the number expects.
double RoundHalfEven(double value, int decimals);

// True when the text is a number by the strict reading.
bool IsNumber(std::string_view text);

// The value as its number text reads back (15 significant digits): binary noise beyond
// what a box can show is dropped before a value goes on to a partner box.
double ThroughNumberText(double value);

}  // namespace varkan
