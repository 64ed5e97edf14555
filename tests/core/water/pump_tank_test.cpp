// The water supply figures of a building, worked by hand: a six-storey block with the top
// lavatory 30 ft up and a 200 ft longest run.
#include <gtest/gtest.h>

#include "core/common/errors.h"
#include "core/water/pump_tank.h"

namespace varkan::PumpTank {
namespace {

// The expected loss is the spare pressure per 100 ft of run taken 1.5 times. For the first case,
// 45 − 8 − 5 − 13.02 = 18.98 psi, and × 100 ÷ 300 = 6.32667, held to four decimals as 6.3267.
TEST(PumpTankTest, PipingLossSpreadsTheSparePressureOverTheRun) {
    const struct {
        const char* name;
        DirectConnection in;
        double loss, forSizing;
    } cases[] = {
        // (45 − 8 − 5 − 30 × 0.434) × 100 ÷ (200 × 1.5) = 18.98 ÷ 3
        {"45 psi main, lavatory, 5 psi meter", {45, 8, 5, 30, 200}, 6.3267, 6},
        // (20 − 8 − 5 − 13.02) × 100 ÷ 300: the city pressure does not suffice
        {"20 psi main: negative margin", {20, 8, 5, 30, 200}, -2.0067, -2},
        {"flat building, no meter", {50, 20, 0, 0, 100}, 20, 20},
        // 6.5 and 7.5 psi/100 ft: halves go to the even whole number
        {"6.5 rounds down", {45, 25.5, 0, 0, 200}, 6.5, 6},
        {"7.5 rounds up", {45, 22.5, 0, 0, 200}, 7.5, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(PipingPressureLoss(c.in), c.loss);
        // A negative loss keeps its sign through the whole-number rounding: −2.0067 becomes −2,
        // not 0.
        EXPECT_DOUBLE_EQ(DesignLossForSizing(PipingPressureLoss(c.in)), c.forSizing);
    }
    try {
        // A run of 0 ft puts 0 in the divisor. If no Error is thrown the test fails, and the
        // caught Error must carry the division-by-zero code.
        PipingPressureLoss({45, 8, 5, 30, 0});
        ADD_FAILURE() << "a piping length of 0 must fail";
    } catch (const Error& e) {
        EXPECT_EQ(e.code(), ErrorCode::DivisionByZero);
    }
}

TEST(PumpTankTest, TankPumpAndExpansionTankForBothTankArrangements) {
    // Designated initializers must name the members in their declared order, so reordering
    // TankInputs stops this line from compiling.
    const TankInputs block{.people = 5, .consumption = 150, .pumpHours = 8, .buildingFlowGpm = 6,
                           .designLoss = 6, .fixturePressure = 8, .pipingLengthFt = 200, .elevationFt = 30};
    // (8 + 200 × 6 × 1.5 ÷ 100) × 2.306 + 30 = 89.956 ft = 27.4096 m
    const StorageAndHead sh = MainTankAndHead(block);
    // 5 people × 150 = 750 litres. The heads are kept to two decimals: 89.956 → 89.96 ft and
    // 27.4096 → 27.41 m.
    EXPECT_DOUBLE_EQ(sh.mainTankLitres, 750);
    EXPECT_DOUBLE_EQ(sh.headFt, 89.96);
    EXPECT_DOUBLE_EQ(sh.headM, 27.41);

    const struct {
        const char* name;
        bool roof;
        Flows expected;
    } cases[] = {
        // 750 L × 0.264 ÷ 480 min
        {"roof tank: the day's water within the pump hours", true, {0.4125, 2.0625, 4.125}},
        {"ground tank: the building's peak flow", false, {6, 30, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In both arrangements the expansion figure is five times the pump flow (2.0625 = 5 ×
        // 0.4125, 30 = 5 × 6). The roof tank's 198 gal spread over 480 min gives 0.4125 gpm.
        const Flows f = PumpFlows(block, c.roof);
        EXPECT_DOUBLE_EQ(f.pumpGpm, c.expected.pumpGpm);
        EXPECT_DOUBLE_EQ(f.expansionGallons, c.expected.expansionGallons);
        EXPECT_DOUBLE_EQ(f.interimGallons, c.expected.interimGallons);
    }

    TankInputs noHours = block;
    noHours.pumpHours = 0;
    // The roof arrangement divides by the pump hours, so 0 hours fails.
    EXPECT_THROW(PumpFlows(noHours, true), Error);
    EXPECT_DOUBLE_EQ(PumpFlows(noHours, false).pumpGpm, 6);  // a ground tank needs no pump hours
    TankInputs huge = block;
    huge.people = 1e300;
    huge.consumption = 1e300;
    // 1e300 × 1e300 overflows the double range in the tank volume and must raise Error.
    EXPECT_THROW(MainTankAndHead(huge), Error);
}

TEST(PumpTankTest, MetresAndFeetRoundedToFourDecimals) {
    const struct {
        double value, feetOf, metresOf;
    } cases[] = {{10, 32.81, 3.047}, {1.23456, 4.0506, 0.3762}, {0, 0, 0}, {-3, -9.843, -0.9141}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // 10 m × 3.281 = 32.81 ft and 10 ft × 0.3047 = 3.047 m. Likewise 1.23456 gives 4.05059 →
        // 4.0506 ft and 0.37617 → 0.3762 m, and negative values keep their sign.
        EXPECT_DOUBLE_EQ(FeetOfMetres(c.value), c.feetOf);
        EXPECT_DOUBLE_EQ(MetresOfFeet(c.value), c.metresOf);
    }
}

}  // namespace
}  // namespace varkan::PumpTank
