// Ducting: duct diameters, gauges, friction, velocity and velocity pressure.
// Expected values come from the handbook formulas worked by hand, the United States
// Standard Gauge fractions, and Darcy-Weisbach with the Colebrook friction factor.
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/common/texts.h"
#include "core/duct/ducting.h"
#include "support/run_log_capture.h"

namespace varkan::Ducting {
namespace {

// Runs each test in English so the logged prefix is text 323 "Error: ".
class DuctingTest : public ::testing::Test {
protected:
    void SetUp() override { CurrentLanguage = English; }
    void TearDown() override { CurrentLanguage = saved_; }

private:
    std::int16_t saved_ = CurrentLanguage;
};

const std::string kFunctionErrorPrefix = "Error:  : ";  // text 323 + " : "
const char* const kGaugeMessage = "Sheet metal gauge should be an integer between 0 and 36";

struct DiameterCase {
    const char* name;
    std::function<double(double, double)> function;
    double a, b;
    double expected;
};

TEST_F(DuctingTest, RectangularDuctDiameters) {
    const std::vector<DiameterCase> cases = {
        // 1.3 (254 x 254)^0.625 / 508^0.25 = 277.664
        {"eqdiameter square 254 mm", eqdiameter, 254, 254, 277.7},
        // 1.3 (10 x 10)^0.625 / 20^0.25 = 10.9317
        {"eqdiameter square 10 in", eqdiameter, 10, 10, 10.9},
        // 1.3 (200 x 400)^0.625 / 600^0.25 = 304.675
        {"eqdiameter 200 x 400", eqdiameter, 200, 400, 304.7},
        {"eqdiameter sides swapped", eqdiameter, 400, 200, 304.7},
        {"hyddiameter square equals side", hyddiameter, 254, 254, 254},
        // 2 x 200 x 400 / 600 = 266.667
        {"hyddiameter 200 x 400", hyddiameter, 200, 400, 266.7},
        // Rounding to 1 decimal takes halves to the even digit.
        {"hyddiameter 0.25 rounds down to even", hyddiameter, 0.25, 0.25, 0.2},
        {"hyddiameter 0.35 rounds up to even", hyddiameter, 0.35, 0.35, 0.4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << ": a=" << c.a << " b=" << c.b);
        test::RunLogCapture log;
        EXPECT_DOUBLE_EQ(c.function(c.a, c.b), c.expected);
        EXPECT_TRUE(log.lines().empty());
    }
}

struct FaultCase {
    const char* name;
    std::function<double()> call;
    const char* description;
};

// Each function traps its own fault: one run-log line text 323 + " : " + description, result 0.
TEST_F(DuctingTest, FaultsLogOneLineAndGiveZero) {
    const std::vector<FaultCase> cases = {
        {"eqdiameter of a zero duct", [] { return eqdiameter(0, 0); }, "Division by zero"},
        {"hyddiameter of a zero duct", [] { return hyddiameter(0, 0); }, "Division by zero"},
        {"hyddiameter with a + b = 0", [] { return hyddiameter(5, -5); }, "Division by zero"},
        {"eqdiameter of a negative area", [] { return eqdiameter(-10, 10); },
         "Invalid procedure call or argument"},
        {"eqdiameter of sides beyond the range", [] { return eqdiameter(1e200, 1e200); }, "Overflow"},
        {"ductfriction at zero diameter", [] { return ductfriction(100, 0); }, "Division by zero"},
        {"ductfriction of a negative flow", [] { return ductfriction(-100, 10); },
         "Invalid procedure call or argument"},
        {"ductvelocity at zero diameter", [] { return ductvelocity(100, 0); }, "Division by zero"},
        {"velpressure beyond the range", [] { return velpressure(1e300); }, "Overflow"},
        {"ventgauge of NaN", [] { return ventgauge(std::nan("")); }, "Invalid procedure call or argument"},
        {"gauge 37", [] { return gaugethickness(37); }, kGaugeMessage},
        {"gauge -1", [] { return gaugethickness(-1); }, kGaugeMessage},
        {"gauge 32767", [] { return gaugethickness(32767); }, kGaugeMessage},
        {"gauge -32768", [] { return gaugethickness(-32768); }, kGaugeMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::RunLogCapture log;
        double result = -1.0;
        EXPECT_NO_THROW(result = c.call());
        EXPECT_EQ(result, 0.0);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0], kFunctionErrorPrefix + c.description);
    }
}

struct GaugeCase {
    const char* name;
    std::function<double(double)> function;
    double diameterMm;
    double expected;
};

// A diameter exactly on a class bound takes the next (heavier) class.
TEST_F(DuctingTest, RecommendedGaugesOnBothSidesOfEachBound) {
    const std::vector<GaugeCase> cases = {
        {"vent 19 in exactly", ventgauge, 482.6, 24},
        {"vent just below 19 in", ventgauge, 482.5, 26},
        {"vent zero", ventgauge, 0, 26},
        {"vent negative", ventgauge, -500, 26},
        {"vent design duct 277.7 mm", ventgauge, 277.7, 26},
        {"vent just below 29 in", ventgauge, 736.5, 24},
        {"vent 29 in", ventgauge, 736.6, 22},
        {"vent just below 39 in", ventgauge, 990.5, 22},
        {"vent 39 in", ventgauge, 990.6, 20},
        {"vent just below 49 in", ventgauge, 1244.5, 20},
        {"vent 49 in", ventgauge, 1244.6, 18},
        {"vent 100 in", ventgauge, 2540, 18},
        {"exhaust 9 in exactly", exhaustgauge, 228.6, 22},
        {"exhaust just below 9 in", exhaustgauge, 228.5, 24},
        {"exhaust zero", exhaustgauge, 0, 24},
        {"exhaust design duct 277.7 mm", exhaustgauge, 277.7, 22},
        {"exhaust just below 14 in", exhaustgauge, 355.5, 22},
        {"exhaust 14 in", exhaustgauge, 355.6, 20},
        {"exhaust just below 20 in", exhaustgauge, 507.9, 20},
        {"exhaust 20 in", exhaustgauge, 508, 18},
        {"exhaust just below 30 in", exhaustgauge, 761.9, 18},
        {"exhaust 30 in", exhaustgauge, 762, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << ": " << c.diameterMm << " mm");
        test::RunLogCapture log;
        EXPECT_EQ(c.function(c.diameterMm), c.expected);
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST_F(DuctingTest, GaugeThicknessOfTableEnds) {
    const struct {
        std::int16_t gauge;
        double inches;
    } cases[] = {{0, 0.312}, {22, 0.0312}, {26, 0.0187}, {36, 0.007}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "gauge " << c.gauge);
        EXPECT_DOUBLE_EQ(gaugethickness(c.gauge), c.inches);
    }
}

// Every entry against the exact United States Standard Gauge fraction (1893): the
// printed table shortens the fractions, so each entry lies within 2 % of its fraction,
// and thicknesses fall as the gauge number rises.
TEST_F(DuctingTest, GaugeThicknessFollowsStandardGaugeFractions) {
    const double fraction[37] = {
        5.0 / 16,    9.0 / 32,    17.0 / 64,   1.0 / 4,     15.0 / 64,   7.0 / 32,   13.0 / 64,  3.0 / 16,
        11.0 / 64,   5.0 / 32,    9.0 / 64,    1.0 / 8,     7.0 / 64,    3.0 / 32,   5.0 / 64,   9.0 / 128,
        1.0 / 16,    9.0 / 160,   1.0 / 20,    7.0 / 160,   3.0 / 80,    11.0 / 320, 1.0 / 32,   9.0 / 320,
        1.0 / 40,    7.0 / 320,   3.0 / 160,   11.0 / 640,  1.0 / 64,    9.0 / 640,  1.0 / 80,   7.0 / 640,
        13.0 / 1280, 3.0 / 320,   11.0 / 1280, 5.0 / 640,   9.0 / 1280,
    };
    test::RunLogCapture log;
    double previous = 1.0;
    for (std::int16_t gauge = 0; gauge <= 36; ++gauge) {
        SCOPED_TRACE(testing::Message() << "gauge " << gauge);
        const double inches = gaugethickness(gauge);
        EXPECT_NEAR(inches, fraction[gauge], 0.02 * fraction[gauge]);
        EXPECT_LT(inches, previous);
        previous = inches;
    }
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(DuctingTest, VelocityAndVelocityPressure) {
    const struct {
        const char* name;
        double actual, expected, tolerance;
    } cases[] = {
        // 576 x 100 / (10.9^2 x 3.14) = 154.397
        {"velocity 100 cfm in 10.9 in", ductvelocity(100, 10.9), 154.4, 0.01},
        // 24 in: d^2 = 576, so V = q / 3.14
        {"velocity 314 cfm in 24 in", ductvelocity(314, 24), 100.0, 1e-12},
        {"velocity of no flow", ductvelocity(0, 12), 0.0, 0.0},
        {"velocity pressure at 4005 fpm", velpressure(4005), 1.0, 1e-15},
        {"velocity pressure at 8010 fpm", velpressure(8010), 4.0, 1e-15},
        {"velocity pressure of a reversed flow", velpressure(-4005), 1.0, 1e-15},
        {"velocity pressure at rest", velpressure(0), 0.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.actual, c.expected, c.tolerance);
    }
}

// The fit's coefficient and exponents: q^1.9 / d^5.02 scaled by 0.109136.
TEST_F(DuctingTest, FrictionPowerLaw) {
    EXPECT_DOUBLE_EQ(ductfriction(1, 1), 0.109136);
    EXPECT_DOUBLE_EQ(ductfriction(200, 12) / ductfriction(100, 12), std::pow(2.0, 1.9));
    EXPECT_DOUBLE_EQ(ductfriction(500, 20) / ductfriction(500, 10), std::pow(2.0, -5.02));
    EXPECT_EQ(ductfriction(0, 10), 0.0);
}

// Darcy-Weisbach with the Colebrook friction factor for standard air (0.075 lb/ft3,
// 1.2e-5 lb/(ft s)) in galvanized steel (roughness 0.0003 ft), in. of water per 100 ft.
double DarcyColebrookInWgPer100Ft(double cfm, double inches) {
    const double pi = 3.141592653589793;
    const double d = inches / 12.0;
    const double v = cfm / 60.0 / (pi * d * d / 4.0);
    const double reynolds = 0.075 * v * d / 1.2e-5;
    double f = 0.02;
    for (int i = 0; i < 100; ++i) {
        f = std::pow(-2.0 * std::log10(0.0003 / d / 3.7 + 2.51 / (reynolds * std::sqrt(f))), -2.0);
    }
    const double lbfPerFt2 = f * (100.0 / d) * 0.075 * v * v / (2.0 * 32.174);
    return lbfPerFt2 / 5.2023;  // 1 in. of water = 5.2023 lbf/ft2
}

TEST_F(DuctingTest, FrictionAgreesWithDarcyColebrook) {
    const struct {
        double cfm, inches;
    } cases[] = {{100, 6}, {100, 10.9}, {1000, 14}, {5000, 30}, {20000, 48}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cfm << " cfm in " << c.inches << " in");
        const double reference = DarcyColebrookInWgPer100Ft(c.cfm, c.inches);
        EXPECT_NEAR(ductfriction(c.cfm, c.inches), reference, 0.10 * reference);
    }
}

}  // namespace
}  // namespace varkan::Ducting
