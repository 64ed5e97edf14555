#include "core/water/hot_water.h"

#include "core/common/checked.h"
#include "core/common/errors.h"

namespace varkan::HotWater {
namespace {

// ASHRAE Handbook, Service Water Heating: hot water demand per fixture, GPH at 140 °F.
// One printed row per fixture kind; columns are the building types in list order.
constexpr double kDemand[kFixtureKinds][kBuildingTypes] = {
    //  Apart-  Office  Private  School  Club  Gymna-  Hotel  Hospital  Industrial
    //  ment            resid.                 sium                     and plant
    {2, 2, 2, 2, 2, 2, 2, 2, 2},                // 1 Basins, private lavatory
    {20, 0, 20, 0, 20, 30, 20, 20, 0},          // 2 Bathtubs
    {15, 0, 15, 60, 100, 0, 125, 100, 60},      // 3 Dishwashers
    {10, 20, 10, 20, 20, 0, 30, 20, 20},        // 4 Kitchen sink
    {4, 6, 0, 15, 6, 8, 8, 6, 12},              // 5 Basins, public lavatory
    {3, 0, 3, 3, 3, 12, 3, 3, 12},              // 6 Foot basins
    {5, 10, 5, 10, 10, 0, 10, 10, 0},           // 7 Pantry sink
    {30, 30, 30, 225, 150, 225, 75, 75, 225},   // 8 Showers
    {20, 20, 15, 20, 20, 0, 30, 20, 20},        // 9 Slop sinks
    {20, 0, 20, 0, 28, 0, 28, 28, 0},           // 10 Laundry, stationary tubs
    {0, 0, 0, 0, 0, 0, 0, 600, 0},              // 11 Hubbard baths
    {0, 0, 0, 0, 0, 0, 0, 100, 0},              // 12 Leg baths
    {0, 0, 0, 0, 0, 0, 0, 35, 0},               // 13 Arm baths
    {0, 0, 0, 0, 0, 0, 0, 400, 0},              // 14 Hydrotherapeutic showers
    {0, 0, 0, 0, 0, 0, 0, 10, 0},               // 15 Semicircular wash sinks
    {0, 0, 0, 0, 0, 0, 0, 165, 0},              // 16 Continuous-flow baths
    {0, 0, 0, 0, 0, 0, 0, 20, 0},               // 17 Circular wash sinks
};

// Same source: demand factor and storage capacity factor per building type.
constexpr Factors kFactors[kBuildingTypes] = {
    {0.3, 1.25},  // Apartment house
    {0.3, 2},     // Office building
    {0.3, 0.7},   // Private residence
    {0.4, 1},     // School
    {0.3, 0.9},   // Club
    {0.4, 1},     // Gymnasium
    {0.25, 0.8},  // Hotel
    {0.25, 0.6},  // Hospital
    {0.4, 1},     // Industrial and plant
};

constexpr int kTableRows = 21;
constexpr int kTableColumns = 11;

}  // namespace

double HotWaterDemandTable(int fixture, int building) {
    if (fixture < 0 || fixture >= kTableRows || building < 0 || building >= kTableColumns)
        throw Error(ErrorCode::SubscriptOutOfRange);
    if (fixture < 1 || fixture > kFixtureKinds || building < 1 || building > kBuildingTypes) return 0.0;
    return kDemand[fixture - 1][building - 1];
}

bool IsDefined(int fixture, int building) { return HotWaterDemandTable(fixture, building) != 0.0; }

std::optional<Factors> FactorsOf(int building) {
    if (building < 1 || building > kBuildingTypes) return std::nullopt;
    return kFactors[building - 1];
}

Results Calculate(std::span<const FixtureRow> rows, const Factors& factors) {
    double total = 0.0;
    for (const FixtureRow& row : rows) total = CheckedAdd(total, CheckedMul(row.quantity, row.demand));
    Results r;
    r.totalDemand = total;
    r.possibleMaximum = total;
    r.probableMaximum = CheckedMul(r.possibleMaximum, factors.demand);
    r.heaterCapacity = r.probableMaximum;
    r.storageVolume = CheckedMul(r.probableMaximum, factors.storage);
    r.heatingPower = CheckedMul(r.heaterCapacity, kBtuPerHourPerGph);
    return r;
}

}  // namespace varkan::HotWater
