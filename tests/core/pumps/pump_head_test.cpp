// Pump head and NPSH available, against hand-worked figures.
#include <vector>

#include <gtest/gtest.h>

#include "core/common/errors.h"
#include "core/pumps/pump_head.h"

namespace varkan {
namespace {

// Conversions are plain products, feet = metres × 3.281 and metres = feet × 0.3047, with no
// rounding applied.
TEST(PumpHead, UnitBoxesConvertWithoutRounding) {
    EXPECT_EQ(PumpHead::FeetFromMetres(10), 32.81);
    EXPECT_EQ(PumpHead::FeetFromMetres(0.123456), 0.123456 * 3.281);
    EXPECT_EQ(PumpHead::MetresFromFeet(10), 3.047);  // 0.3047 m per ft, not 0.3048
    EXPECT_EQ(PumpHead::MetresFromFeet(-1), -0.3047);
    // 1E308 × 3.281 exceeds the largest double, so the call throws Error instead of returning
    // infinity.
    EXPECT_THROW(PumpHead::FeetFromMetres(1e308), Error);
}

TEST(PumpHead, TotalHeadWithTheSafetyFactor) {
    const struct {
        const char* name;
        std::vector<double> losses;
        double factor;
        PumpHead::Total total;
    } cases[] = {
        // 10 x 1.1 = 11 m; 11 x 3.281 = 36.091 ft; 11 x 1.4 = 15.4 psi.
        {"10 m with 1.10", {10, 0, 0, 0, 0, 0, 0}, 1.1, {11, 36.091, 15.4}},
        {"nothing", {0, 0, 0, 0, 0, 0, 0}, 1.1, {0, 0, 0}},
        // Σ = 1+2+...+7 = 28; x 1.25 = 35; 35 x 3.281 = 114.835; x 1.4 = 49.
        {"seven rows", {1, 2, 3, 4, 5, 6, 7}, 1.25, {35, 114.835, 49}},
        // 1.2345 x 1 = 1.2345 -> 1.234 (half to even); 1.234 x 3.281 = 4.048754 -> 4.049;
        // psi from the rounded metres: 1.234 x 1.4 = 1.7276.
        {"half to even", {1.2345, 0, 0, 0, 0, 0, 0}, 1, {1.234, 4.049, 1.234 * 1.4}},
        {"factor 0", {5, 5, 0, 0, 0, 0, 0}, 0, {0, 0, 0}},
        {"negative loss", {-2, 0, 0, 0, 0, 0, 0}, 1.1, {-2.2, -7.218, -2.2 * 1.4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Metres are the sum of losses times the factor, rounded to three decimals half to even.
        // Feet are computed from those rounded metres, and psi is metres × 1.4.
        const PumpHead::Total t = PumpHead::TotalHead(c.losses, c.factor);
        EXPECT_EQ(t.metres, c.total.metres);
        EXPECT_EQ(t.feet, c.total.feet);
        // Psi is compared with DOUBLE_EQ because × 1.4 is not exact in binary; metres and feet are
        // compared exactly.
        EXPECT_DOUBLE_EQ(t.psi, c.total.psi);
    }
    // The losses add up to 2E308, which overflows; the next line's product of 1E300 × 1E300
    // overflows as well.
    EXPECT_THROW(PumpHead::TotalHead(std::vector<double>{1e308, 1e308}, 1), Error);
    EXPECT_THROW(PumpHead::TotalHead(std::vector<double>{1e300}, 1e300), Error);
}

TEST(PumpHead, AltitudeLossOf1Point1MetrePerKilometre) {
    // Loss = altitude × 1.1 / 1000, so 123 m → 0.1353 and negative altitudes give negative losses.
    const double cases[][2] = {{2000, 2.2}, {1500, 1.65}, {0, 0}, {-500, -0.55}, {123, 0.1353}, {1, 0.0011}};
    for (const auto& [altitude, loss] : cases) EXPECT_EQ(PumpHead::AltitudeLoss(altitude), loss) << altitude;
    EXPECT_THROW(PumpHead::AltitudeLoss(1.7e308), Error);
}

TEST(PumpHead, VapourHeadFollowsTheTableLineByLine) {
    const double cases[][2] = {
        {0, 0},     {30, 0.4},  {30, 0.4},  {35, 0.6},  {40, 0.8},   {45, 1.05}, {50, 1.3},
        {55, 1.65}, {60, 2},    {65, 2.6},  {70, 3.2},  {75, 4},     {80, 4.8},  {85, 5.95},
        {90, 7.1},  {90.5, 0},  {91, 0},    {200, 0},   {-15, -0.2}, {15, 0.2},  {-300, -4},
        // 1/3 °C: 0.4/30 x 1/3 = 0.004444 -> 0.0044; 89.99: 4.8 + 0.23 x 9.99 = 7.0977.
        {1.0 / 3, 0.0044}, {89.99, 7.0977},
    };
    // Linear between the breakpoints every 5 °C from 0 to 90, rounded to four decimals. Zero is
    // returned above 90 °C, and the first segment is extended below 0: −15 → −0.2 and −300 → −4.
    for (const auto& [t, head] : cases) EXPECT_EQ(PumpHead::VapourHead(t), head) << t << " °C";
}

TEST(PumpHead, NpshAvailable) {
    const struct {
        const char* name;
        PumpHead::NpshInputs in;
        double npsh;
    } cases[] = {
        {"defaults", {0, 0, 2.2, 0.4, 0.5}, 7.23},
        {"suction lift", {3, 1.5, 1.65, 0.6, 0.5}, 3.08},
        {"sea level, cold water", {0, 0, 0, 0, 0}, 10.33},
        {"negative: cavitation", {8, 2, 2.2, 7.1, 0.5}, -9.47},
        {"four decimals", {0.00001, 0.000004, 0, 0, 0}, 10.33},
    };
    // NPSH = 10.33 − the sum of the five inputs. For the defaults case: 10.33 − 2.2 − 0.4 − 0.5 =
    // 7.23. For the cavitation case: 10.33 − 8 − 2 − 2.2 − 7.1 − 0.5 = −9.47.
    for (const auto& c : cases) EXPECT_EQ(PumpHead::Npsh(c.in), c.npsh) << c.name;
    // 10.33 + 2E308 overflows, so Error is thrown rather than infinity.
    EXPECT_THROW(PumpHead::Npsh({-1e308, 0, 0, 0, -1e308}), Error);
}

}  // namespace
}  // namespace varkan
