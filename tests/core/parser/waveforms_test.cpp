// Waveform functions: values at the characteristic points of each wave (worked by hand from
// the wave's definition), snapping of rounding residues, and zero divisors.
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/common/errors.h"
#include "core/parser/expression_parser.h"
#include "core/parser/waveforms.h"
#include "support/parser_test_support.h"

namespace varkan {
namespace {

namespace SF = SpecialFunctions;

// Every value is computed while the array is built, before any SCOPED_TRACE names a case, so a
// call that throws ends the test without saying which one. The expected figures follow from the
// definitions: wexp(1.5,1,2) takes the fraction 0.5 of the period, times 2, giving e^-1, and
// wsteps(0.6,1,5) takes step 3 of 5 (0.6 x 5) over the 4 rises between levels, giving 0.75.
TEST(Waveforms, ValuesAtCharacteristicPoints) {
    struct Case { const char* name; double value, expected; } cases[] = {
        {"wtri(0,1)", SF::wtri(0, 1), -1}, {"wtri(0.25,1)", SF::wtri(0.25, 1), 0}, {"wtri(0.5,1)", SF::wtri(0.5, 1), 1},
        {"wtri(1.75,1)", SF::wtri(1.75, 1), 0}, {"wtri(-0.5,2)", SF::wtri(-0.5, 2), 0},
        {"wsqr(0.25,1)", SF::wsqr(0.25, 1), 1}, {"wsqr(0.75,1)", SF::wsqr(0.75, 1), -1}, {"wsqr(2.1,2)", SF::wsqr(2.1, 2), 1},
        {"wsaw(0.25,1)", SF::wsaw(0.25, 1), 0.5}, {"wsaw(0.75,1)", SF::wsaw(0.75, 1), -0.5}, {"wsaw(1,1)", SF::wsaw(1, 1), 0},
        {"wraise(1.25,1)", SF::wraise(1.25, 1), 0.25}, {"wraise(-0.25,1)", SF::wraise(-0.25, 1), 0.75},
        {"wparab(0.5,1)", SF::wparab(0.5, 1), 1}, {"wparab(0.25,1)", SF::wparab(0.25, 1), 0.25}, {"wparab(0,1)", SF::wparab(0, 1), 0},
        {"wrect(0.1,1,0.3)", SF::wrect(0.1, 1, 0.3), 1}, {"wrect(0.5,1,0.3)", SF::wrect(0.5, 1, 0.3), -1},
        {"wpulse(0.1,1,0.3)", SF::wpulse(0.1, 1, 0.3), 1}, {"wpulse(0.5,1,0.3)", SF::wpulse(0.5, 1, 0.3), 0},
        {"wpulse(1.1,1,0.3)", SF::wpulse(1.1, 1, 0.3), 1},
        // Trapezoid between -1 and 1 with edges of width c: -1 at 0, 0 at c/4, 1 at a quarter period.
        {"wtrapez(0,1,0.2)", SF::wtrapez(0, 1, 0.2), -1}, {"wtrapez(0.05,1,0.2)", SF::wtrapez(0.05, 1, 0.2), 0},
        {"wtrapez(0.25,1,0.2)", SF::wtrapez(0.25, 1, 0.2), 1},
        // wlin: a triangle from -1 at 0 up to 1 at the fraction c and back.
        {"wlin(0,1,0.5)", SF::wlin(0, 1, 0.5), -1}, {"wlin(0.25,1,0.5)", SF::wlin(0.25, 1, 0.5), 0},
        {"wlin(0.5,1,0.5)", SF::wlin(0.5, 1, 0.5), 1}, {"wlin(0.75,1,0.5)", SF::wlin(0.75, 1, 0.5), 0},
        {"wsteps(0.6,1,5)", SF::wsteps(0.6, 1, 5), 0.75}, {"wsteps(0.1,1,5)", SF::wsteps(0.1, 1, 5), 0},
        {"wsteps(0.99,1,5)", SF::wsteps(0.99, 1, 5), 1},
        {"wexp(1.5,1,2)", SF::wexp(1.5, 1, 2), std::exp(-1.0)}, {"wexp(0,1,2)", SF::wexp(0, 1, 2), 1},
        // e^-0.5 - e^-1.5 at a quarter period.
        {"wexpb(0.25,1,2)", SF::wexpb(0.25, 1, 2), 0.38340049956420363},
        {"wpulsef(0.25,1,2)", SF::wpulsef(0.25, 1, 2), 1 - 0.38340049956420363},
        // max(e^-0.5, cos(pi/4))
        {"wripple(0.25,1,2)", SF::wripple(0.25, 1, 2), 0.7071067811865476},
        {"wripple(0.75,1,0.1)", SF::wripple(0.75, 1, 0.1), std::exp(-0.075)},
        // -e^-0.5 sin(-pi/2)
        {"wring(0.25,1,2,1)", SF::wring(0.25, 1, 2, 1), 0.6065306597126334},
        {"wam(0.25,1,1,0)", SF::wam(0.25, 1, 1, 0), 1}, {"wam(0.25,1,0.25,0.5)", SF::wam(0.25, 1, 0.25, 0.5), 1 + 0.5 * std::sin(M_PI / 8)},
        {"wfm(0.25,1,1,0)", SF::wfm(0.25, 1, 1, 0), 1}, {"wfm(0.125,1,0.5,1)", SF::wfm(0.125, 1, 0.5, 1), std::sin(M_PI / 4 * (1 + std::sin(M_PI / 8)))},
    };
    // Compared through test::Near and not exact equality, since several expected values, such as
    // the wexpb constant, are typed-in decimals of a formula.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(test::Near(c.value, c.expected));
    }
}

// With index 0 the modulating term drops out, so wam and wfm must both reduce to the carrier
// sin(2π f t), whatever the modulation frequency (7 here).
TEST(Waveforms, ModulationWithIndexZeroIsTheCarrier) {
    for (double t : {0.013, 0.2, 0.77, 3.1}) {
        SCOPED_TRACE(t);
        // The carrier is built with the same 15-digit 2π that the residue test below shows the
        // routines use, so expected and computed values differ only by rounding.
        const double carrier = std::sin(6.28318530717958 * 3 * t);
        EXPECT_TRUE(test::Near(SF::wam(t, 3, 7, 0), carrier));
        EXPECT_TRUE(test::Near(SF::wfm(t, 3, 7, 0), carrier));
    }
}

TEST(Waveforms, SnappedFunctionsDropRoundingResidues) {
    // 0.525 / 0.7 is 0.75 minus one rounding step: the formula leaves -4.4E-16.
    EXPECT_EQ(SF::wtri(0.525, 0.7), 0.0);
    // 4.9 / 2.8 is the three-quarter point 1.75, where the triangle crosses 0 as in wtri(1.75,1)
    // above; exact 0.0 shows the residue is snapped at a second crossing too.
    EXPECT_EQ(SF::wtri(4.9, 2.8), 0.0);
    // wam is not snapped: sin(2 pi 0.5) with the 15-digit pi keeps its residue.
    const double residue = SF::wam(0.5, 1, 1, 0);
    // Non-zero but below 1e-14: the residue is only rounding, and it survives because wam is not
    // snapped.
    EXPECT_NE(residue, 0.0);
    EXPECT_LT(std::fabs(residue), 1e-14);
}

// A period of 0 divides by zero in every wave; wlin fails at c = 0 and at c = 1 because its rise
// or its fall then has no width; wsteps fails with a single step because the levels are spaced
// over steps − 1 rises; -1e308 as the exponent factor overflows the exponential.
TEST(Waveforms, ZeroDivisorsAndOverflowsFail) {
    const std::function<double()> faults[] = {
        [] { return SF::wtri(1, 0); },          [] { return SF::wsqr(1, 0); },
        [] { return SF::wsaw(1, 0); },          [] { return SF::wraise(1, 0); },
        [] { return SF::wparab(1, 0); },        [] { return SF::wrect(1, 0, 0.5); },
        [] { return SF::wpulse(1, 0, 0.5); },   [] { return SF::wtrapez(0.1, 1, 0); },
        [] { return SF::wlin(0.1, 1, 0); },     [] { return SF::wlin(0.1, 1, 1); },
        [] { return SF::wsteps(0.1, 1, 1); },   [] { return SF::wexp(0.5, 0, 1); },
        [] { return SF::wexp(0.5, 1, -1e308); }, [] { return SF::wring(1, 0, 1, 1); },
        [] { return SF::wripple(0.5, 0, 1); },  [] { return SF::wpulsef(0.5, 0, 1); },
        [] { return SF::wexpb(0.25, 1, -1e308); },
    };
    // The lambdas have no names, so the trace reports the index of the failing entry instead.
    int i = 0;
    for (const auto& fault : faults) {
        SCOPED_TRACE(i++);
        EXPECT_THROW(fault(), Error);
    }
}

// The same figures as the direct calls above, so an argument order swapped in the parser's
// dispatch shows as a wrong value.
TEST(Waveforms, EvaluatorPassesArgumentsInWrittenOrder) {
    // One parser serves every case, so each text is evaluated independently of the ones before it.
    ExpressionParser parser;
    struct Case { const char* text; double value; } cases[] = {
        {"wtri(0.5,1)", 1}, {"wsaw(0.25,1)", 0.5}, {"wrect(0.1,1,0.3)", 1}, {"wsteps(0.6,1,5)", 0.75},
        {"wring(0.25,1,2,1)", 0.6065306597126334}, {"wam(0.25,1,0.25,0.5)", 1 + 0.5 * std::sin(M_PI / 8)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(test::Near(test::Evaluate(parser, c.text), c.value));
    }
}

}  // namespace
}  // namespace varkan
