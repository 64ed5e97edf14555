/*
 * Checks the water-supply helpers: the peak flow a count of fixture units draws on the flush valve
 * and flush tank demand curves, the Reynolds number, the Darcy head loss per metre and the
 * Colebrook friction factor. A shared fixture switches the language to English and captures the
 * log, because a failing call returns 0 and reports itself only through logged lines whose
 * standard part follows the language. The friction factor is checked against a long-double Newton
 * solution of the same equation, with a tolerance derived from where the tool's own search stops.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/common/texts.h"
#include "support/run_log_capture.h"
#include "core/water/watermod.h"

namespace varkan {
namespace {

using Lines = std::vector<std::string>;

// Error lines are checked in English.
class WatermodTest : public ::testing::Test {
protected:
    void SetUp() override { CurrentLanguage = English; }
    void TearDown() override { CurrentLanguage = saved_; }
    // Collects the lines logged during the test; lines() reads them and clear() empties them
    // between calls.
    test::RunLogCapture log_;

private:
    // Initialised when the fixture is built, before SetUp switches to English, so TearDown puts
    // back the language the test found.
    std::int16_t saved_ = CurrentLanguage;
};

// --- FixtureUnitFlow -------------------------------------------------------------------

struct DemandCase {
    const char* name;
    double units;
    // 1 picks the flush valve curve; every other value, 0, 7 and -1 included, picks the flush tank
    // curve.
    std::int16_t curve;
    double flow;
    // A tolerance of 0 makes EXPECT_NEAR demand the exact value, as for zero units and points off
    // the curve.
    double tolerance;
};

// The first segments run on below 0 unchanged, so −5 units gives −5 + 15 = 10 on the valve curve
// and −5 on the tank curve. Above 4000 units both curves give 0.
TEST_F(WatermodTest, FixtureUnitFlowAtTheCurveEndsAndJoints) {
    const DemandCase cases[] = {
        {"zero units, valve", 0, 1, 0, 0},
        {"zero units, tank", 0, 2, 0, 0},
        {"10 units, valve: U + 15", 10, 1, 25, 1e-12},
        {"10 units, tank: U", 10, 2, 10, 1e-12},
        {"15 units, tank: after the step down", 15, 2, 14.727, 0.0005},
        {"15 units, valve: continuous at 30", 15, 1, 30, 0.01},
        {"500 units, valve", 500, 1, 165, 1e-9},
        {"500 units, tank", 500, 2, 150, 1e-9},
        {"999 units, tank", 999, 2, 239.82, 1e-9},
        {"1000 units, tank: after the step up", 1000, 2, 260, 1e-9},
        {"4000 units, valve: last point of the curve", 4000, 1, 560, 1e-9},
        {"4000 units, tank: last point of the curve", 4000, 2, 560, 1e-9},
        {"4000.5 units, valve: off the curve", 4000.5, 1, 0, 0},
        {"4000.5 units, tank: off the curve", 4000.5, 2, 0, 0},
        {"-5 units, valve: first segment", -5, 1, 10, 1e-12},
        {"-5 units, tank: first segment", -5, 2, -5, 1e-12},
        {"selector 0 is the tank curve", 10, 0, 10, 1e-12},
        {"selector 7 is the tank curve", 500, 7, 150, 1e-9},
        {"selector -1 is the tank curve", 1000, -1, 260, 1e-9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " (U=" << c.units << ", curve " << c.curve << ")");
        EXPECT_NEAR(FixtureUnitFlow(c.units, c.curve), c.flow, c.tolerance);
    }
    // None of these inputs, negative or off the curve, is treated as an error.
    EXPECT_TRUE(log_.lines().empty());
}

// Each joint between two straight segments, approached from below and taken at the joint.
// The flush valve curve is continuous to within 0.01 gpm at every joint, and so is the
// flush tank curve except for its steps at 15, 80 and 1000 units.
TEST_F(WatermodTest, FixtureUnitFlowJointsAreContinuousWithin0Point01Gpm) {
    const struct { double units; std::int16_t curve; } joints[] = {
        {15, 1}, {50, 1}, {120, 1}, {250, 1}, {500, 1}, {1000, 1}, {1500, 1},
        {160, 2}, {250, 2}, {500, 2},
    };
    for (const auto& j : joints) {
        SCOPED_TRACE(testing::Message() << "U=" << j.units << ", curve " << j.curve);
        // nextafter towards 0 gives the largest double below the joint, so this compares the lower
        // segment's end against the upper segment's start.
        const double below = FixtureUnitFlow(std::nextafter(j.units, 0.0), j.curve);
        EXPECT_NEAR(FixtureUnitFlow(j.units, j.curve), below, 0.01);
    }
}

TEST_F(WatermodTest, FixtureUnitFlowTankCurveStepsAt15And80And1000Units) {
    // Each step is a jump larger than the 0.01 gpm allowed at the other joints: down from 15 to
    // 14.73 and from 44.27 to 42, then up from 240 to 260.
    const struct { double units, below, at; } steps[] = {
        {15, 15, 14.73},
        {80, 44.27, 42},
        {1000, 240, 260},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << "U=" << s.units);
        EXPECT_NEAR(FixtureUnitFlow(std::nextafter(s.units, 0.0), kFlushTankCurve), s.below, 0.005);
        EXPECT_NEAR(FixtureUnitFlow(s.units, kFlushTankCurve), s.at, 0.005);
    }
}

TEST_F(WatermodTest, FixtureUnitFlowCurvesMeetFrom1500Units) {
    for (double units : {1500.0, 2222.0, 3999.0, 4000.0}) {
        SCOPED_TRACE(units);
        // From 1500 units the two curves are the same line, 0.1 U + 160; for example, 2222 units
        // give 382.2 gpm and 4000 give 560.
        EXPECT_DOUBLE_EQ(FixtureUnitFlow(units, kFlushValveCurve), FixtureUnitFlow(units, kFlushTankCurve));
        EXPECT_NEAR(FixtureUnitFlow(units, kFlushValveCurve), 0.1 * units + 160, 1e-9);
    }
}

TEST_F(WatermodTest, FixtureUnitFlowTrapsANaNInput) {
    EXPECT_EQ(FixtureUnitFlow(std::numeric_limits<double>::quiet_NaN(), kFlushValveCurve), 0.0);
    // A NaN logs a single standard line, with no lead line naming the function as the failures
    // below have.
    EXPECT_EQ(log_.lines(), Lines{"Error:  : Invalid procedure call or argument"});
}

// --- ReynoldsNumber and DarcyHeadLoss --------------------------------------------------

TEST_F(WatermodTest, ReynoldsNumberIsVelocityTimesDiameterOverViscosity) {
    // Water at 1 m/s in a 50 mm pipe, 1.13 mm²/s: 0.05 / 1.13e-6 = 44247.787...
    EXPECT_NEAR(ReynoldsNumber(1, 0.05, 1.13e-6), 44247.78761, 1e-5);
    // 2.5 × 0.1 ÷ 1e-6 = 250000.
    EXPECT_NEAR(ReynoldsNumber(2.5, 0.1, 1e-6), 250000, 1e-6);
    // Zero velocity gives 0 without logging; only a zero viscosity counts as a failure.
    EXPECT_EQ(ReynoldsNumber(0, 0.05, 1e-6), 0.0);
    EXPECT_TRUE(log_.lines().empty());
}

// The loss per metre of pipe is f × v² ÷ (D × 2 × 9.81), so doubling v quadruples it.
TEST_F(WatermodTest, DarcyHeadLossIsFrictionTimesVelocityHead) {
    // 0.02 × 1² / (0.05 × 2 × 9.81) = 0.0203874 m per m.
    EXPECT_NEAR(DarcyHeadLoss(0.02, 0.05, 1), 0.02039, 5e-6);
    // 0.03 × 2² / (0.1 × 19.62) = 0.0611621 m per m.
    EXPECT_NEAR(DarcyHeadLoss(0.03, 0.1, 2), 0.0611621, 1e-7);
    EXPECT_TRUE(log_.lines().empty());
}

struct FailureCase {
    const char* name;
    // A plain function pointer; the captureless lambdas in the cases convert to it.
    double (*call)();
    Lines lines;
};

// Each failure returns 0 and logs two lines: a lead line naming the function, then "Error:" with
// the standard message. Reynolds numbers of 1, 0.5 and 0.001 make the friction search run out of
// passes, while 10 still gets the laminar 64/Re in the regime test.
TEST_F(WatermodTest, FailuresLogTheLeadLineThenTheStandardLineAndGiveZero) {
    const FailureCase cases[] = {
        {"Reynolds number, zero viscosity", [] { return ReynoldsNumber(1, 0.05, 0); },
         {"Error at Reynold function", "Error:  : Division by zero"}},
        {"head loss, zero diameter", [] { return DarcyHeadLoss(0.02, 0, 1); },
         {"Error at Darcy head loss function", "Error:  : Division by zero"}},
        {"friction, zero diameter", [] { return ColebrookFriction(1e5, 0.000046, 0); },
         {"Error at colebrook function", "Error:  : Division by zero"}},
        {"friction, negative Re: logarithm of a negative number",
         [] { return ColebrookFriction(-5000, 0.000046, 0.05); },
         {"Error at colebrook function", "Error:  : Invalid procedure call or argument"}},
        {"friction, Re 1: the search runs out of passes", [] { return ColebrookFriction(1, 0.000046, 0.05); },
         {"Error at colebrook function", "Error:  : Error at colebrook function. can not calculate friction factor."}},
        {"friction, Re 0.5", [] { return ColebrookFriction(0.5, 0.000046, 0.05); },
         {"Error at colebrook function", "Error:  : Error at colebrook function. can not calculate friction factor."}},
        {"friction, Re 0.001, smooth pipe", [] { return ColebrookFriction(0.001, 0, 0.05); },
         {"Error at colebrook function", "Error:  : Error at colebrook function. can not calculate friction factor."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case so it compares only its own lines.
        log_.clear();
        EXPECT_EQ(c.call(), 0.0);
        EXPECT_EQ(log_.lines(), c.lines);
    }
}

TEST_F(WatermodTest, StandardErrorLineFollowsTheLanguage) {
    // Only the standard line follows the language. The lead line stays in English, and the second
    // line begins with text 323 in French.
    CurrentLanguage = French;
    EXPECT_EQ(ReynoldsNumber(1, 1, 0), 0.0);
    // ASSERT ends the test before indexing [1] if fewer lines were logged.
    ASSERT_EQ(log_.lines().size(), 2u);
    EXPECT_EQ(log_.lines()[0], "Error at Reynold function");
    EXPECT_EQ(log_.lines()[1], Text(323, French) + " : Division by zero");
}

// --- ColebrookFriction -----------------------------------------------------------------

// Reference: the Colebrook equation as this tool writes it (roughness term e/D ÷ 3.72),
//     1/√f = −2 log10( r/3.72 + 2.51/(Re √f) ),   r = e/D,
// solved to full precision by Newton's method in y = 1/√f, started from y = 8 (f ≈ 0.016).
// g(y) = y + 2 log10(r/3.72 + 2.51 y/Re) is increasing and concave, so Newton converges.
long double ColebrookRoot(long double reynolds, long double relativeRoughness) {
    const long double ln10 = std::log(10.0L);
    long double y = 8.0L;
    for (int i = 0; i < 100; ++i) {
        // a is the argument of the logarithm, r/3.72 + 2.51 y/Re, and stays positive for positive
        // Re and r ≥ 0.
        const long double a = relativeRoughness / 3.72L + 2.51L * y / reynolds;
        const long double g = y + 2.0L * std::log(a) / ln10;
        // This is g'(y) = 1 + (2/ln 10)(2.51/Re)/a; it exceeds 1 for positive Re, so the Newton
        // step never divides by 0.
        const long double slope = 1.0L + 2.0L / ln10 * (2.51L / reynolds) / a;
        const long double next = y - g / slope;
        // Stops once a step changes y by less than 1e-16 of y; otherwise the loop ends after 100
        // passes with the last iterate.
        if (std::fabs(next - y) < 1e-16L * y) {
            y = next;
            break;
        }
        y = next;
    }
    // Converts back from y = 1/√f to f.
    return 1.0L / (y * y);
}

// The search stops when its step has been halved to 0.1 / 2^14 (the first halving at or
// below 0.00001); the root was then straddled by x ± 0.1 / 2^13, so it lies within
// 0.1 / 2^13 = 0.0000122 of the value found.
constexpr double kSearchTolerance = 0.1 / 8192.0;

// The reference is checked by putting f back into the equation: the residual must vanish to 1e-12
// for Re from 4000 to 1e8 and roughness ratios from 0 to 0.05.
TEST_F(WatermodTest, ColebrookReferenceSolvesItsEquation) {
    for (double re : {4000.0, 1e5, 1e8}) {
        for (double r : {0.0, 1e-4, 0.05}) {
            const long double f = ColebrookRoot(re, r);
            const long double residual = 1.0L / std::sqrt(f) + 2.0L * std::log10(r / 3.72L + 2.51L / (re * std::sqrt(f)));
            EXPECT_NEAR(static_cast<double>(residual), 0.0, 1e-12) << "Re " << re << ", e/D " << r;
        }
    }
    // Smooth pipe at Re = 1e5: the Moody chart reads about 0.018.
    EXPECT_NEAR(static_cast<double>(ColebrookRoot(1e5, 0)), 0.018, 0.0005);
}

TEST_F(WatermodTest, ColebrookFrictionAgreesWithTheColebrookEquationInTurbulentFlow) {
    // 12 Reynolds numbers by 10 roughness ratios gives 120 points, all at or above 4000, where the
    // regime test shows the tool gives the pure Colebrook value.
    const double reynolds[] = {4000, 4001, 6000, 1e4, 3e4, 1e5, 3e5, 1e6, 3e6, 1e7, 3e7, 1e8};
    const double relativeRoughness[] = {0, 1e-6, 1e-5, 1e-4, 5e-4, 1e-3, 5e-3, 0.01, 0.02, 0.05};
    const double diameter = 0.05;  // m; only e/D matters
    for (double re : reynolds) {
        for (double r : relativeRoughness) {
            SCOPED_TRACE(testing::Message() << "Re " << re << ", e/D " << r);
            const double expected = static_cast<double>(ColebrookRoot(re, r));
            // The roughness passed is r × D, so e/D is the ratio r that the reference used.
            EXPECT_NEAR(ColebrookFriction(re, r * diameter, diameter), expected, kSearchTolerance);
        }
    }
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(WatermodTest, ColebrookFrictionWorkedExample) {
    // Re 100000, e 0.046 mm (commercial steel), D 50 mm: about 0.02189.
    EXPECT_NEAR(ColebrookFriction(100000, 0.000046, 0.05), 0.02189, 0.000005);
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(WatermodTest, ColebrookFrictionByRegime) {
    // A zero Reynolds number returns 0 before the roughness ratio is formed, so even D = 0 logs
    // nothing.
    EXPECT_EQ(ColebrookFriction(0, 0.000046, 0.05), 0.0);
    EXPECT_EQ(ColebrookFriction(0, 0, 0), 0.0);  // Re = 0 returns before anything is divided
    for (double e : {0.0, 0.0000015, 0.000046, 0.0025}) {
        for (double d : {0.0127, 0.05, 0.3}) {
            SCOPED_TRACE(testing::Message() << "e " << e << ", D " << d);
            // Laminar: 64/Re whatever the pipe.
            EXPECT_DOUBLE_EQ(ColebrookFriction(1000, e, d), 0.064);
            EXPECT_DOUBLE_EQ(ColebrookFriction(2099.9, e, d), 64 / 2099.9);
            EXPECT_DOUBLE_EQ(ColebrookFriction(2100, e, d), 64.0 / 2100);
            EXPECT_DOUBLE_EQ(ColebrookFriction(10, e, d), 6.4);
            // Blend: 1000/1900 of the laminar value at 3000 plus 900/1900 of the Colebrook one.
            const double colebrook3000 = static_cast<double>(ColebrookRoot(3000, e / d));
            // The checks at 2100, 3000 and 4000 fit laminar weight (4000 − Re)/1900 and Colebrook
            // weight (Re − 2100)/1900, which at 3000 are 1000/1900 and 900/1900. Only the
            // Colebrook part carries search error, so the tolerance shrinks by its weight.
            EXPECT_NEAR(ColebrookFriction(3000, e, d), 64.0 / 3000 * 1000 / 1900 + colebrook3000 * 900 / 1900,
                        kSearchTolerance * 900 / 1900);
            // At 4000 the blend has reached the Colebrook value.
            EXPECT_NEAR(ColebrookFriction(4000, e, d), static_cast<double>(ColebrookRoot(4000, e / d)),
                        kSearchTolerance);
        }
    }
    // The whole laminar, blend and turbulent range is computed without a logged line.
    EXPECT_TRUE(log_.lines().empty());
}

}  // namespace
}  // namespace varkan
