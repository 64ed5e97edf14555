#pragma once
// The data behind the Pipes tables, one printed row per line (pipe_tables.cpp). Only
// pipes.cpp reads it; everything else reads the tables that LoadPipeData fills.
#include <array>
#include <string_view>

namespace varkan::pipe_data {

inline constexpr int kSurfaceCount = 17;
inline constexpr int kStandardCount = 11;
inline constexpr int kSizeCount = 22;
inline constexpr int kLiquidCount = 146;
inline constexpr int kWaterCount = 20;
inline constexpr int kFittingCount = 25;

// Absolute roughness of pipe surfaces 1 ... 17, m.
extern const double kRoughness[kSurfaceCount];

// Nominal size 1 ... 22: its name and the inside diameter in mm in standards 1 ... 11
// (0 where the standard does not make the size).
struct SizeRow {
    std::string_view name;
    std::array<double, kStandardCount> insideDiameter;
};
extern const SizeRow kSizes[kSizeCount];

// Liquid 1 ... 146: kinematic viscosity (cSt), temperature (°C) and density (kg/m³) at two
// data points; 0 = not given.
struct LiquidRow {
    double viscosity1, temperature1, density1;
    double viscosity2, temperature2, density2;
};
extern const LiquidRow kLiquids[kLiquidCount];

// Kinematic viscosity of water at 5, 10, ... 100 °C, cSt.
extern const double kWaterViscosity[kWaterCount];

// Loss coefficient K of fittings 1 ... 25.
extern const double kFittingK[kFittingCount];

}  // namespace varkan::pipe_data
