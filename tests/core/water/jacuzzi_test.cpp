// The whirlpool tub calculation against hand-worked cases (π = 3.14, 264.172 US gal per m³).
#include <gtest/gtest.h>

#include "core/common/errors.h"
#include "core/water/jacuzzi.h"

namespace varkan {
namespace {

struct TubCase {
    const char* name;
    Jacuzzi::Inputs in;
    Jacuzzi::Results expected;
};

TEST(Jacuzzi, WorkedCases) {
    const TubCase cases[] = {
        // V = 3.14 x 1 x 0.8 + 3.14 x 4 x 0.4 = 7.536 m³; A = 12.56 m²; P = 4.1867 -> 4;
        // N = 8.3733; pump 125.6 gpm; G = 1990.80019; filter 66.36 gpm.
        {"default tub", {2, 1.2, 0.8, 1}, {4, 12.56, 7.536, 1990.8002, 8.3733, 125.6, 66.36}},
        // V = 3.14 x 0.64 x 0.6 + 3.14 x 2.25 x 0.4 = 4.03176; A = 7.065; P = 2.355 -> 2;
        // N = 4.71; pump 70.65; G = 1065.07810; filter 35.50260.
        {"smaller tub", {1.5, 1, 0.6, 0.8}, {2, 7.065, 4.0318, 1065.0781, 4.71, 70.65, 35.5026}},
        {"all zero", {0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
        // A well deeper than the tub only reduces the volume: 3.14 x 2 + 3.14 x (1 - 2) = 3.14.
        {"H2 above H1", {1, 1, 2, 1}, {1, 3.14, 3.14, 829.5001, 2.0933, 31.4, 27.65}},
        // Radii are squared: a negative radius gives the tub of the positive one.
        {"negative radii", {-2, 1.2, 0.8, -1}, {4, 12.56, 7.536, 1990.8002, 8.3733, 125.6, 66.36}},
        // A = 3.14 x 0.0225 = 0.07065: an exact half at the fourth decimal goes to the even 0.0706;
        // P = 0.02355 -> 0; N = 0.0471; V = 0.07065 (no well) -> 0.0706; G = 18.66375 -> 18.6638.
        {"exact half", {0.15, 1, 0, 0}, {0, 0.0706, 0.0706, 18.6638, 0.0471, 0.7065, 0.6221}},
    };
    for (const TubCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Jacuzzi::Results r = Jacuzzi::Calculate(c.in);
        EXPECT_EQ(r.people, c.expected.people);
        EXPECT_EQ(r.area, c.expected.area);
        EXPECT_EQ(r.volume, c.expected.volume);
        EXPECT_EQ(r.gallons, c.expected.gallons);
        EXPECT_EQ(r.nozzles, c.expected.nozzles);
        EXPECT_EQ(r.jetPumpFlow, c.expected.jetPumpFlow);
        EXPECT_EQ(r.sandFilterFlow, c.expected.sandFilterFlow);
    }
}

TEST(Jacuzzi, FiguresBeyondTheDoubleRangeFail) {
    for (const Jacuzzi::Inputs in : {Jacuzzi::Inputs{1e200, 1, 0, 0}, Jacuzzi::Inputs{0, 1, 1e200, 1e200},
                                     Jacuzzi::Inputs{1e150, 1e300, 0, 0}}) {
        EXPECT_THROW(Jacuzzi::Calculate(in), Error);
    }
}

}  // namespace
}  // namespace varkan
