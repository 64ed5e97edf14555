#pragma once
// Domestic hot water heater and storage tank sizing by the fixture-demand method.
//
// Each fixture kind has an hourly hot water demand (US gallons per hour, GPH) that depends
// on the kind of building. The demands of the fixtures times their quantities give the
// possible maximum demand; the building's demand factor gives the probable maximum demand,
// which is the heater (or coil) capacity; the storage capacity factor gives the storage tank
// volume; and the heating power is the heater capacity times 499.8 BTU/h per GPH
// (8.33 lb per US gallon × 60 °F temperature rise × 1 BTU per lb °F = 499.8).
//
// Source of the demands and factors: ASHRAE Handbook, Service Water Heating chapter, table
// "Hot Water Demand per Fixture for Various Types of Buildings" (gallons of water per hour
// per fixture, at a final temperature of 140 °F).
#include <array>
#include <optional>
#include <span>

namespace varkan::HotWater {

inline constexpr int kFixtureKinds = 17;   // fixture rows 1 to 17
inline constexpr int kBuildingTypes = 9;   // building columns 1 to 9
inline constexpr int kFixtureRows = 10;    // the window's ten fixture rows

// The demand table, 21 fixture rows (0 to 20) × 11 building columns (0 to 10): demand in
// GPH of one fixture of kind k (entry k of the fixture lists) in a building of type b
// (entry b of the building type list). Only rows 1 to 17 and columns 1 to 9 hold values;
// every other cell, and every fixture a building type does not have, is 0.
// Indexes outside 0..20 and 0..10 throw SubscriptOutOfRange.
double HotWaterDemandTable(int fixture, int building);

// A demand of 0 means the fixture is not defined for that building type.
bool IsDefined(int fixture, int building);

struct Factors {
    double demand;   // probable / possible maximum demand
    double storage;  // storage tank volume / probable maximum demand (hours of storage)
};
// The factors of building types 1 to 9; none for any other entry.
std::optional<Factors> FactorsOf(int building);

// One fixture row as the window holds it: demand of one fixture (GPH) and quantity.
struct FixtureRow {
    double demand = 0.0;
    double quantity = 0.0;
};

struct Results {
    double totalDemand = 0.0;     // sum of demand × quantity, GPH
    double possibleMaximum = 0.0; // GPH, equal to the total
    double probableMaximum = 0.0; // GPH
    double heaterCapacity = 0.0;  // GPH, equal to the probable maximum
    double storageVolume = 0.0;   // US gallons
    double heatingPower = 0.0;    // BTU/h
};

// 8.33 lb/gal × 60 °F rise × 1 BTU/(lb °F) = 499.8 BTU/h per GPH, written as the tool
// has always written it (4.998 × 100).
inline constexpr double kBtuPerHourPerGph = 4.998 * 100;

// Full precision, nothing rounded. Throws Overflow when a figure leaves the double range.
Results Calculate(std::span<const FixtureRow> rows, const Factors& factors);

}  // namespace varkan::HotWater
