// Unit conversions of the duct design tool, checked against the definitions of the
// units (international inch and foot, standard gravity, water at 4 degC).
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "core/common/errors.h"
#include "core/common/numbers.h"
#include "core/duct/duct_units.h"

namespace varkan::DuctUnits {
namespace {

constexpr double kFoot = 0.3048;                      // m
constexpr double kCubicFoot = kFoot * kFoot * kFoot;  // m3
constexpr double kInchOfWater = 0.0254 * 999.972 * 9.80665;  // Pa, water at 4 degC

struct ConversionCase {
    const char* name;
    std::function<double(double)> convert;
    double input;
    double expected;        // from the unit definitions
    double relativeError;   // the factor's printed precision
};

TEST(DuctUnits, ConversionsMatchUnitDefinitions) {
    const std::vector<ConversionCase> cases = {
        {"inches from mm", InchesFromMillimetres, 254, 10, 1e-15},
        {"mm from inches", MillimetresFromInches, 12, 304.8, 1e-15},
        {"metres from feet", MetresFromFeet, 200, 200 * kFoot, 1e-15},
        {"feet from metres (4 digits)", FeetFromMetres, 61, 61 / kFoot, 1e-4},
        {"m3/h from cfm", CubicMetresPerHourFromCfm, 100, 100 * kCubicFoot * 60, 1e-5},
        {"litre/s from cfm", LitresPerSecondFromCfm, 100, 100 * kCubicFoot * 1000 / 60, 1e-5},
        {"m/s from fpm", MetresPerSecondFromFpm, 196.85, 196.85 * kFoot / 60, 1e-5},
        {"Pa from in. of water", PascalsFromInchesOfWater, 1, kInchOfWater, 1e-6},
        {"Pa/m from in. of water per 100 ft", PascalsPerMetreFromInWgPer100Ft, 1,
         kInchOfWater / (100 * kFoot), 1e-6},
        {"mm of water per m from in. of water per 100 ft", MmWgPerMetreFromInWgPer100Ft, 1,
         25.4 / (100 * kFoot), 1e-12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << ": " << c.input);
        EXPECT_NEAR(c.convert(c.input), c.expected, c.relativeError * std::fabs(c.expected));
    }
}

TEST(DuctUnits, LossOverDuctLength) {
    // 0.5 in. of water per 100 ft over 200 ft is 1 in. of water = 249.08 Pa = 25.4 mm of water;
    // 200 ft = 60.96 m.
    EXPECT_DOUBLE_EQ(LossInWgOverFeet(0.5, 200), 1.0);
    EXPECT_NEAR(LossPascalsOverMetres(0.5, 60.96), kInchOfWater, 1e-6 * kInchOfWater);
    EXPECT_NEAR(LossMmWgOverMetres(0.5, 60.96), 25.4, 1e-12);
    EXPECT_EQ(LossInWgOverFeet(0.5, 0), 0.0);
}

// The air-flow boxes for 100 cfm show 169.901 m3/h and 47.195 litre/s.
TEST(DuctUnits, AirFlowDisplayOf100Cfm) {
    EXPECT_EQ(NumberText(RoundHundredfoldTo4(CubicMetresPerHourFromCfm(100))), "169.901");
    EXPECT_EQ(NumberText(RoundHundredfoldTo4(LitresPerSecondFromCfm(100))), "47.195");
    EXPECT_EQ(NumberText(RoundHundredfoldTo4(CubicMetresPerHourFromCfm(1))), "1.69901");
}

TEST(DuctUnits, RoundHundredfoldTo4KeepsSixDecimalsHalvesToEven) {
    const struct {
        double value, expected;
    } cases[] = {
        {154.39734908329254, 154.397349},
        {0.0000125, 0.000012},  // hundredfold 0.00125 -> 0.0012
        {0.0000375, 0.000038},  // hundredfold 0.00375 -> 0.0038
        {-0.0000375, -0.000038},
        {0.0000145, 0.000014},  // hundredfold 0.00145 -> 0.0014
        // The hundredfold of 1.35e-05 is 0.0013499999999999999, below the half.
        {0.0000135, 0.000013},
        {0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value);
        EXPECT_DOUBLE_EQ(RoundHundredfoldTo4(c.value), c.expected);
    }
}

TEST(DuctUnits, EquivalentDiameterPairRoundTrips) {
    // 277.7 mm = 10.9331 in; 10.9 in = 276.86 mm.
    EXPECT_DOUBLE_EQ(RoundHalfEven(EquivalentInchesFromMillimetres(277.7), 3), 10.933);
    EXPECT_DOUBLE_EQ(RoundHalfEven(EquivalentMillimetresFromInches(10.9), 2), 276.86);
    // 0.1 + 0.2 carries binary noise (0.30000000000000004); the number text of its
    // thousandfold drops it, so the conversion sees exactly 0.3.
    EXPECT_EQ(EquivalentInchesFromMillimetres(0.1 + 0.2), InchesFromMillimetres(0.3));
    EXPECT_NE(InchesFromMillimetres(0.1 + 0.2), InchesFromMillimetres(0.3));
    EXPECT_EQ(EquivalentMillimetresFromInches(0.1 + 0.2), MillimetresFromInches(0.3));
}

TEST(DuctUnits, ResultsBeyondTheRangeThrowOverflow) {
    const std::vector<std::function<double()>> calls = {
        [] { return MillimetresFromInches(1e308); },
        [] { return CubicMetresPerHourFromCfm(1.5e308); },
        [] { return PascalsFromInchesOfWater(1e307); },
        [] { return LossPascalsOverMetres(1e200, 1e200); },
        [] { return EquivalentInchesFromMillimetres(1e306); },
        [] { return RoundHundredfoldTo4(1e307); },
    };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "call " << i);
        try {
            calls[i]();
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.code(), ErrorCode::Overflow);
        }
    }
}

}  // namespace
}  // namespace varkan::DuctUnits
