// Operand reading: constants, numbers, numbers with unit suffixes, degree-minute-second
// angles and names, and the number test the compiler scans with.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/parser/expression_parser.h"
#include "core/parser/operand.h"
#include "support/parser_test_support.h"

namespace varkan {
namespace {

using test::Near;

// Clock callback that always returns 0, so any date or time constant read through Read gives a
// fixed value.
double NoClock() { return 0.0; }

// Both unit suffixes and degree-minute-second angles are read unless a test passes false. The
// OptionsSwitchUnitsAndAnglesOff test turns each one off.
OperandResult Read(std::string_view text, bool units = true, bool angles = true) {
    return ReadOperand(text, units, angles, NoClock);
}

// As the cases show, a number needs at least one digit and at most one point, with an optional e
// or E exponent. The exponent may carry a sign but must end in digits, so "1e+" fails. A leading
// sign, spaces, hex, "d" as exponent, a comma or trailing letters all make the text a non-number.
TEST(OperandReading, NumberTestAcceptsDigitsOnePointAndAnExponent) {
    struct Case { const char* text; bool number; } cases[] = {
        {"12", true}, {"1.5", true}, {".5", true}, {"5.", true}, {"1e5", true}, {"1E+3", true},
        {"2.5e-3", true}, {"007", true},
        {"", false}, {".", false}, {"1.2.3", false}, {"1,5", false}, {"1d2", false}, {"1D2", false},
        {"e5", false}, {"1e", false}, {"1e+", false}, {"1E5.5", false}, {"+1", false}, {"-1", false},
        {" 1", false}, {"1 ", false}, {"0x1F", false}, {"12a", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsNumberText(c.text), c.number);
    }
}

TEST(OperandReading, ValuesOfConstantsNumbersUnitsAndAngles) {
    constexpr double pi = 3.14159265358979;
    struct Case { const char* text; double value; } cases[] = {
        // Constants: "pi" in any case, otherwise name + "#" with the exact letter case.
        {"pi", pi}, {"PI", pi}, {"pi#", pi}, {"PI#", pi}, {"pi2#", pi / 2}, {"pi3#", pi / 3},
        {"pi4#", pi / 4}, {"e#", 2.71828182845905}, {"eu#", 0.577215664901533}, {"phi#", 1.61803398874989},
        {"g#", 9.80665}, {"G#", 6.672e-11}, {"R#", 8.31451}, {"eps#", 8.854187817e-12},
        {"mu#", 1.2566370614e-6}, {"c#", 299792458}, {"q#", 1.60217733e-19}, {"me#", 9.1093897e-31},
        {"mp#", 1.6726231e-27}, {"mn#", 1.6749286e-27}, {"K#", 1.380658e-23}, {"h#", 6.6260755e-34},
        {"A#", 6.0221367e23},
        // Plain numbers.
        {"1e5", 100000}, {"1E+3", 1000}, {".5", 0.5}, {"5.", 5}, {"2.5e-3", 0.0025},
        // Numbers with a unit: the suffix scales only, "g" is grams to kilograms.
        {"3km", 3000}, {"5mm", 0.005}, {"2kg", 2}, {"750g", 0.75}, {"10ms", 0.01}, {"1.5kHz", 1500},
        {"2bar", 2}, {"30s", 30}, {"5m", 5}, {"2uF", 2e-6}, {"2\xC2\xB5s", 2e-6}, {"3MOhm", 3e6},
        {"4nF", 4e-9}, {"7pF", 7e-12}, {"2GW", 2e9}, {"1TS", 1e12}, {"3cm", 0.03}, {"100Pa", 100},
        {"1e3mV", 1}, {"2.5E-3kV", 2.5}, {"90rad", 90}, {"1Nm", 1}, {"8ohm", 8},
        // Degree-minute-second angles in decimal degrees; 60 minutes or seconds are accepted.
        {"12d30m", 12.5}, {"12d30m15s", 12 + 30.0 / 60 + 15.0 / 3600}, {"12d60m60s", 13 + 1.0 / 60},
        {"0d0m36s", 0.01}, {"1.5d0m", 1.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each text must come back as a value, never a name or failure, and the error number is
        // printed when it does not. For example, "12d60m60s" is 12 + 60/60 + 60/3600 = 13.01666….
        const OperandResult r = Read(c.text);
        ASSERT_EQ(r.kind, OperandResult::Value) << "error " << r.error;
        EXPECT_TRUE(Near(r.value, c.value, 1e-15));
    }
}

// None of these start with a digit, so no number, unit or angle reading applies. "e5m" and "kg"
// still come back as names rather than as a scaled number.
TEST(OperandReading, NamesAreLettersDigitsAndUnderscores) {
    // Texts that look partly like angles or units but are none of them.
    for (const char* text : {"x", "x2", "_tmp", "Speed", "e", "pi_2", "dx", "speed", "d1", "ds", "md",
                             "e5m", "E1V", "m", "s", "kg"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Read(text).kind, OperandResult::Name);
    }
}

// The error number picks the kind of failure. 19 is an unknown constant, with the text before "#"
// as placeholder, so "#" alone gives "". 21 is a bad angle, with an empty placeholder. 12 is a
// syntax error, with the whole text as placeholder. Overflow such as "1e999", or "1e300Tm" scaled
// by 1e12, also gives 12.
TEST(OperandReading, FailuresGiveTheirErrorNumberAndPlaceholder) {
    struct Case { const char* text; int error; const char* placeholder; } cases[] = {
        {"Pi", 19, "Pi"}, {"Pi#", 19, "Pi"}, {"pI", 19, "pI"}, {"xyz#", 19, "xyz"}, {"#", 19, ""}, {"date#x", 12, "date#x"},
        {"12d", 21, ""}, {"12d61m", 21, ""}, {"12d30m61s", 21, ""}, {"12d30m15", 21, ""},
        {"12d30m15s2", 21, ""}, {"12d30s", 21, ""}, {"1.5d", 21, ""},
        {"2min", 12, "2min"}, {"2h", 12, "2h"}, {"2a", 12, "2a"}, {"a.b", 12, "a.b"}, {"x$", 12, "x$"},
        {"3km2", 12, "3km2"}, {"1e999", 12, "1e999"}, {"1e300Tm", 12, "1e300Tm"}, {".m", 12, ".m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const OperandResult r = Read(c.text);
        ASSERT_EQ(r.kind, OperandResult::Failure);
        EXPECT_EQ(r.error, c.error);
        EXPECT_EQ(r.placeholder, c.placeholder);
    }
}

TEST(OperandReading, OptionsSwitchUnitsAndAnglesOff) {
    EXPECT_EQ(Read("3km", false, true).kind, OperandResult::Failure);
    EXPECT_EQ(Read("3km", false, true).error, 12);
    EXPECT_EQ(Read("12d30m", true, false).error, 12);
    // With angles off, "12d" is just unreadable text, so it gets the syntax error 12 rather than
    // 21.
    EXPECT_EQ(Read("12d", true, false).error, 12);  // no angle reading, so no "Wrong DMS format"
    // The compiler passes its options through.
    ExpressionParser parser;
    // The options stay set on the parser across later StoreExpression calls. Re-enabling units at
    // 153 is needed for "3km" to compile to 3000 at 157.
    parser.OpUnitConv(false);
    EXPECT_FALSE(parser.StoreExpression("3km"));
    EXPECT_EQ(parser.ErrorDescription(), "Syntax error: 3km");
    parser.OpUnitConv(true);
    parser.OpDMSConv(false);
    EXPECT_FALSE(parser.StoreExpression("12d30m+1"));
    EXPECT_EQ(parser.ErrorID(), 12);
    EXPECT_TRUE(parser.StoreExpression("3km"));
    EXPECT_EQ(parser.Eval(), 3000);
}

TEST(OperandReading, DateAndTimeConstantsReadTheClockAtCompileTime) {
    // 29 February 2024, 18:00.
    double now = 45351.75;
    ExpressionParser parser;
    parser.SetClock([&now] { return now; });
    struct Case { const char* text; double value; } cases[] = {
        {"DATE#", 45351}, {"date#", 45351}, {"TIME#", 0.75}, {"Time#", 0.75}, {"NOW#", 45351.75}, {"now#", 45351.75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(parser.StoreExpression(c.text));
        // The clock is zeroed between compile and Eval, so a value read again at evaluation would
        // show up as 0. It is restored before the next compile.
        now = 0;  // evaluation uses the value stored at compile time
        EXPECT_DOUBLE_EQ(parser.Eval(), c.value);
        now = 45351.75;
    }
}

TEST(OperandReading, CompileTellsWhetherItReadTheClock) {
    ExpressionParser parser;
    parser.SetClock([] { return 45351.75; });
    // One parser in turn, so that each compile must forget what the one before it read.
    struct Case { const char* text; bool readsClock; } cases[] = {
        {"N O W#", true}, {"now", false}, {"2*d ate#+x", true}, {"x+1", false}, {"t i m e #", true},
        {"g#*pi", false}, {"max(1,sqr(Date#))", true}, {"rnd(1)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(parser.StoreExpression(c.text)) << parser.ErrorDescription();
        // ReadsClock reports only on the most recent StoreExpression. It is true when a date or
        // time constant appeared anywhere in it, including nested inside function calls.
        EXPECT_EQ(parser.ReadsClock(), c.readsClock);
    }
}

}  // namespace
}  // namespace varkan
