// Hot water tank sizing against the demand table as printed in the ASHRAE Handbook and
// hand-worked cases.
#include <gtest/gtest.h>

#include <vector>

#include "core/common/errors.h"
#include "core/water/hot_water.h"

namespace varkan {
namespace {

using HotWater::HotWaterDemandTable;

TEST(HotWaterDemandTable, CellsAsPrintedAndZeroOutsideThePrintedPart) {
    const struct {
        int fixture, building;
        double gph;
    } cells[] = {
        {1, 1, 2},   {1, 9, 2},     // first row, both ends
        {2, 2, 0},   {2, 6, 30},    // bathtubs: none in offices, 30 in gymnasiums
        {3, 7, 125}, {5, 3, 0},     // hotel dishwashers; no public basins in a private residence
        {8, 4, 225}, {8, 7, 75},    // showers
        {9, 3, 15},  {10, 5, 28},
        {11, 8, 600}, {11, 7, 0},   // Hubbard baths only in hospitals
        {14, 8, 400}, {17, 8, 20}, {17, 9, 0},  // last printed row
        {0, 1, 0},   {1, 0, 0},     // list headings
        {18, 8, 0},  {20, 10, 0},   // rows and columns beyond the printed part
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(testing::Message() << "fixture " << c.fixture << ", building " << c.building);
        EXPECT_EQ(HotWaterDemandTable(c.fixture, c.building), c.gph);
        EXPECT_EQ(HotWater::IsDefined(c.fixture, c.building), c.gph != 0);
    }
    for (const auto& [fixture, building] : {std::pair{-1, 1}, std::pair{21, 1}, std::pair{1, -1}, std::pair{1, 11}}) {
        EXPECT_THROW(HotWaterDemandTable(fixture, building), Error) << fixture << ", " << building;
    }
}

// Rows 11 to 17 are the therapy fixtures of hospitals; rows 1 to 10 are all found in hospitals too.
TEST(HotWaterDemandTable, TherapyFixturesAreDefinedOnlyInHospitals) {
    constexpr int kHospital = 8;
    for (int fixture = 1; fixture <= HotWater::kFixtureKinds; ++fixture) {
        EXPECT_TRUE(HotWater::IsDefined(fixture, kHospital)) << fixture;
        for (int building = 1; building <= HotWater::kBuildingTypes; ++building) {
            if (building != kHospital && fixture >= 11)
                EXPECT_FALSE(HotWater::IsDefined(fixture, building)) << fixture << " in " << building;
        }
    }
}

TEST(HotWaterFactors, ByBuildingTypeAndNoneOutsideTheList) {
    const struct {
        int building;
        double demand, storage;
    } rows[] = {{1, 0.3, 1.25}, {2, 0.3, 2}, {3, 0.3, 0.7}, {4, 0.4, 1}, {5, 0.3, 0.9},
                {6, 0.4, 1},    {7, 0.25, 0.8}, {8, 0.25, 0.6}, {9, 0.4, 1}};
    for (const auto& r : rows) {
        const auto f = HotWater::FactorsOf(r.building);
        ASSERT_TRUE(f) << r.building;
        EXPECT_EQ(f->demand, r.demand) << r.building;
        EXPECT_EQ(f->storage, r.storage) << r.building;
    }
    for (int building : {-1, 0, 10}) EXPECT_FALSE(HotWater::FactorsOf(building)) << building;
}

struct SizingCase {
    const char* name;
    std::vector<HotWater::FixtureRow> rows;
    HotWater::Factors factors;
    HotWater::Results expected;
};

TEST(HotWaterSizing, WorkedCases) {
    const SizingCase cases[] = {
        // Apartment house: 10 private basins (2), bathtubs (20), showers (30), kitchen sinks (10):
        // 20 + 200 + 300 + 100 = 620 GPH; × 0.3 = 186 GPH; × 1.25 = 232.5 gal; 186 × 499.8 = 92962.8 BTU/h.
        {"apartment house", {{2, 10}, {20, 10}, {30, 10}, {10, 10}}, {0.3, 1.25}, {620, 620, 186, 186, 232.5, 92962.8}},
        // Hospital: one Hubbard bath and two showers: 600 + 150 = 750; × 0.25 = 187.5; × 0.6 = 112.5;
        // 187.5 × 499.8 = 93712.5.
        {"hospital", {{600, 1}, {75, 2}}, {0.25, 0.6}, {750, 750, 187.5, 187.5, 112.5, 93712.5}},
        {"no fixtures", {{0, 0}, {0, 0}}, {0.4, 1}, {0, 0, 0, 0, 0, 0}},
        // A negative quantity counts against the others: 30 × 3 − 20 = 70; 70 × 0.4 = 28; 28 × 499.8 = 13994.4.
        {"negative quantity", {{30, 3}, {20, -1}}, {0.4, 1}, {70, 70, 28, 28, 28, 13994.4}},
    };
    for (const SizingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const HotWater::Results r = HotWater::Calculate(c.rows, c.factors);
        EXPECT_DOUBLE_EQ(r.totalDemand, c.expected.totalDemand);
        EXPECT_DOUBLE_EQ(r.possibleMaximum, c.expected.possibleMaximum);
        EXPECT_DOUBLE_EQ(r.probableMaximum, c.expected.probableMaximum);
        EXPECT_DOUBLE_EQ(r.heaterCapacity, c.expected.heaterCapacity);
        EXPECT_DOUBLE_EQ(r.storageVolume, c.expected.storageVolume);
        EXPECT_DOUBLE_EQ(r.heatingPower, c.expected.heatingPower);
    }
}

TEST(HotWaterSizing, FiguresBeyondTheDoubleRangeFail) {
    const std::vector<std::vector<HotWater::FixtureRow>> inputs = {
        {{1e200, 1e200}},                 // one product overflows
        {{1e308, 1}, {1e308, 1}},         // the sum overflows
        {{1e307, 1}},                     // only the heating power overflows: 3E+306 × 499.8
    };
    for (const auto& rows : inputs) EXPECT_THROW(HotWater::Calculate(rows, {0.3, 1.25}), Error);
}

}  // namespace
}  // namespace varkan
