// Pipe sizing by fixture units. Expected figures come from the demand curves by hand and
// from an independent computation of the velocity, Reynolds number and Colebrook root
// (steel DIN 2440 pipe, galvanised surface 0.15 mm, water 1.13 mm²/s).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/common/errors.h"
#include "core/common/texts.h"
#include "core/pumps/pipes.h"
#include "core/water/pipe_sizing.h"
#include "support/run_log_capture.h"

namespace varkan::PipeSizing {
namespace {

constexpr int kAnsiSchedule40 = 1, kPvcSchedule40 = 2, kDin2440 = 4, kCopperL = 10;
constexpr double kGalvanised = 0.00015;

class PipeSizingTest : public ::testing::Test {
protected:
    void SetUp() override {
        CurrentLanguage = English;
        LoadPipeData();
    }
    void TearDown() override { CurrentLanguage = saved_; }
    test::RunLogCapture log_;

private:
    std::int16_t saved_ = CurrentLanguage;
};

const FixtureUnits& UnitsOf(int row) { return kStandardFixtures.at(static_cast<std::size_t>(row - 1)).units; }

TEST_F(PipeSizingTest, FixtureUnitsAddUpPerWaterAndCount) {
    const struct {
        const char* name;
        std::vector<FixtureCount> rows;
        FixtureUnits sum;
    } cases[] = {
        {"no fixtures", {}, {0, 0, 0}},
        {"ten public gravity tank closets", {{UnitsOf(2), 10}}, {50, 0, 50}},
        {"2 public lavatories and 3 private tubs", {{UnitsOf(6), 2}, {UnitsOf(15), 3}}, {6, 6, 8.2}},
        {"a private dish washer needs hot water only", {{UnitsOf(21), 4}}, {0, 5.6, 5.6}},
        {"drinking fountains and a count of 0", {{UnitsOf(11), 3}, {UnitsOf(1), 0}}, {0.75, 0, 0.75}},
        {"negative counts are not refused", {{UnitsOf(7), -1}}, {-3, -3, -4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FixtureUnits sum = SumFixtureUnits(c.rows);
        EXPECT_DOUBLE_EQ(sum.cold, c.sum.cold);
        EXPECT_DOUBLE_EQ(sum.hot, c.sum.hot);
        EXPECT_NEAR(sum.total, c.sum.total, 1e-12);
    }
    const std::vector<FixtureCount> huge = {{{1e300, 0, 0}, 1e300}};
    EXPECT_THROW(SumFixtureUnits(huge), Error);
}

TEST_F(PipeSizingTest, StandardFixturesAreTheTwentyFourRowsInListOrder) {
    // Row 11 is the drinking fountain of the pump window's fixture kinds; the rest run in
    // steps of 4 text numbers from 703.
    for (int row = 1; row <= kStandardFixtureCount; ++row) {
        const int expected = row == 11 ? 447 : row < 11 ? 703 + 4 * (row - 1) : 743 + 4 * (row - 12);
        EXPECT_EQ(kStandardFixtures[static_cast<std::size_t>(row - 1)].text, expected) << "row " << row;
        const FixtureUnits& u = UnitsOf(row);
        EXPECT_LE(std::max(u.cold, u.hot), u.total) << "row " << row;  // the total covers either water
    }
}

TEST_F(PipeSizingTest, PeakDemandOnEitherCurveInGpmAndLitresPerSecond) {
    const struct {
        const char* name;
        double units;
        bool valves;
        double gpm, lps;
    } cases[] = {
        {"50 units, flush tanks", 50, false, 30.63625, 1.93008375},
        {"50 units, flush valves", 50, true, 49.995, 3.149685},
        {"no units", 0, false, 0, 0},
        {"10 units, flush tanks: flow equals units", 10, false, 10, 0.63},
        {"above the curves", 4001, true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Demand d = PeakDemand(c.units, c.valves);
        EXPECT_NEAR(d.gpm, c.gpm, 1e-12);
        EXPECT_NEAR(d.litresPerSecond, c.lps, 1e-12);
    }
}

TEST_F(PipeSizingTest, EvaluatesVelocityReynoldsFrictionAndHeadLossAsShown) {
    const double q = PeakDemand(50, false).litresPerSecond;
    const struct {
        const char* name;
        double diameter;
        Evaluation expected;
    } cases[] = {
        {"1 1/2 in. DIN 2440", 41.8, {1.4073, 52058, 0.0296, 3.1481}},
        {"1 1/4 in. DIN 2440", 35.9, {1.9079, 60614, 0.0304, 6.92}},
        {"6 in. DIN 2440", 155.4, {0.1018, 14003, 0.03, 0.0045}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Evaluation e = Evaluate(q, c.diameter, kGalvanised);
        EXPECT_DOUBLE_EQ(e.velocity, c.expected.velocity);
        EXPECT_DOUBLE_EQ(e.reynolds, c.expected.reynolds);
        EXPECT_DOUBLE_EQ(e.friction, c.expected.friction);
        EXPECT_DOUBLE_EQ(e.headLoss, c.expected.headLoss);
    }
    // No flow: a Reynolds number of 0 gives friction 0 without an error line.
    const Evaluation still = Evaluate(0, 41.8, kGalvanised);
    EXPECT_EQ(still.velocity + still.reynolds + still.friction + still.headLoss, 0.0);
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(PipeSizingTest, SizeSearchEndsOnTheSmallestMadeSizeWithinTheDesignLoss) {
    const double q50 = PeakDemand(50, false).litresPerSecond;
    const struct {
        const char* name;
        double lps;
        int pipeType;
        double designLoss;
        int size;
        double diameter;
        double velocity, headLoss;  // figures shown; -1: none shown
    } cases[] = {
        // 1 1/4 in. loses 6.92 psi/100 ft and is passed over.
        {"50 units, DIN 2440, 6 psi", q50, kDin2440, 6, 9, 41.8, 1.4073, 3.1481},
        {"50 units, DIN 2440, exactly the loss of 1 1/4 in.", q50, kDin2440, 6.92, 8, 35.9, 1.9079, 6.92},
        {"50 units, DIN 2440, just below it", q50, kDin2440, 6.9199, 9, 41.8, 1.4073, 3.1481},
        {"no flow, ANSI schedule 40: the first size", 0, kAnsiSchedule40, 6, 1, 6.858, 0, 0},
        {"no flow, PVC: the first size PVC is made in", 0, kPvcSchedule40, 6, 4, 15.7988, 0, 0},
        {"no flow, copper type L", 0, kCopperL, 6, 2, 8.763, 0, 0},
        // Nothing is within a design loss of 0: the search ends on "Out of range", which
        // shows the 12 in. figures where the standard makes 12 in. pipe ...
        {"design loss 0, ANSI schedule 40", q50, kAnsiSchedule40, 0, kOutOfRange, 303.276, 0.0267, 0.0002},
        // ... and otherwise diameter 0 beside the figures of the largest size tried (6 in.).
        {"design loss 0, DIN 2440", q50, kDin2440, 0, kOutOfRange, 0, 0.1018, 0.0045},
        {"negative design loss", q50, kDin2440, -1, kOutOfRange, 0, 0.1018, 0.0045},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Sizing s = SizePipe(c.lps, c.pipeType, kGalvanised, c.designLoss);
        EXPECT_EQ(s.size, c.size);
        EXPECT_DOUBLE_EQ(s.diameter, c.diameter);
        ASSERT_TRUE(s.shown.has_value());
        EXPECT_DOUBLE_EQ(s.shown->velocity, c.velocity);
        EXPECT_DOUBLE_EQ(s.shown->headLoss, c.headLoss);
    }
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(PipeSizingTest, SizeListEntriesOutsideTheTablesAreRefused) {
    EXPECT_THROW(SizePipe(1, 0, kGalvanised, 6), Error);  // "Please select" as pipe type
    EXPECT_THROW(InsideDiameter(kDin2440, 0), Error);
    EXPECT_DOUBLE_EQ(InsideDiameter(kDin2440, 5), 0.0);  // DIN 2440 makes no 5/8 in. pipe
    EXPECT_DOUBLE_EQ(InsideDiameter(kDin2440, 9), 41.8);
}

TEST_F(PipeSizingTest, EachPipeStandardTakesTheSurfaceOfItsMaterial) {
    const struct {
        int pipeType, surface;
    } cases[] = {{0, 0},  {1, 7}, {2, 2}, {3, 2}, {4, 7}, {5, 7},  {6, 2},
                 {7, 2},  {8, 2}, {9, 1}, {10, 1}, {11, 1}, {12, 0}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pipeType);
        EXPECT_EQ(SurfaceOfPipeType(c.pipeType), c.surface);
        if (c.surface == 0) continue;
        // The pair named alike in the pipe data: steel with galvanised steel, and so on.
        const std::string surface = RoughnessName(c.surface), pipe = PipeMaterialName(c.pipeType);
        EXPECT_TRUE((c.surface == 7) == (pipe.find("Steel") != std::string::npos)) << pipe << " / " << surface;
    }
}

TEST_F(PipeSizingTest, VelocityBandsMeetAt0Point3And1Point2) {
    const struct {
        double velocity;
        VelocityBand band;
    } cases[] = {{0, VelocityBand::Slow},        {0.3, VelocityBand::Slow},  {0.3001, VelocityBand::Moderate},
                 {1.2, VelocityBand::Moderate},  {1.2001, VelocityBand::Fast}, {-2, VelocityBand::Slow}};
    for (const auto& c : cases) EXPECT_EQ(BandOf(c.velocity), c.band) << c.velocity;
}

}  // namespace
}  // namespace varkan::PipeSizing
