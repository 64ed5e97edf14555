#pragma once
// Operand reading: what the text of one operand collected by the compiler means.
//
//   operand  = constant | number-with-unit | number | dms-angle | name
//   constant = const-name "#" | "pi" (any letter case)
//   number   = digits ["." digits] [("E"|"e") ["+"|"-"] digits]   (".5" reads as 0.5)
//   number-with-unit = number-part [prefix] unit     ("3km", "1.5kHz", "750g")
//   dms-angle = degrees "d" [minutes "m" [seconds "s"]]             ("12d30m15s")
//   name     = (letter | "_") {letter | "_" | digit}
//
// The first reading that fits wins, in the order constant, number with unit (when unit
// suffixes are enabled), number, angle (when angles are enabled), name.
#include <functional>
#include <span>
#include <string_view>

#include "core/parser/parser_errors.h"

namespace varkan {

struct OperandResult {
    enum Kind { Value, Name, Failure } kind = Failure;
    double value = 0.0;             // Value
    int error = 0;                  // Failure: kSyntaxErrorIn, kUnknownConstant or kWrongDmsFormat
    std::string_view placeholder;   // Failure: the text for the message's "$" (a view of the input)
    bool readsClock = false;        // Value: a constant of the clock (DATE, TIME, NOW)
};

// The number test: digits with at most one decimal point and an optional exponent part;
// a text with "," or the letter d (either case) is not a number; the empty text is not.
bool IsNumberText(std::string_view text);

// Reads one operand (without a leading sign). nowSerial gives the current date and time as
// a date serial; it is called only for the constants DATE, TIME and NOW.
OperandResult ReadOperand(std::string_view text, bool unitConversion, bool dmsConversion,
                          const std::function<double()>& nowSerial);

struct NamedConstant {
    std::string_view name;
    double value;
    std::string_view meaning;
};

// The constants written as name + "#" (DATE, TIME and NOW, which depend on the clock, are
// not in this table).
std::span<const NamedConstant> Constants();

}  // namespace varkan
