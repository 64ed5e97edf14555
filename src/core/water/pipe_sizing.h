#pragma once
// Domestic water pipe sizing by fixture units: the water supply fixture units of a
// building's fixtures are summed for the cold, hot and total water pipes, each sum is
// turned into a probable peak demand on Hunter's curve (FixtureUnitFlow), and each pipe
// takes the smallest nominal size of the chosen pipe standard whose Darcy-Weisbach friction
// loss does not exceed the design loss.
//
//   velocity     V = Q × 1000 × 1.274 ÷ D²          m/s   (Q in L/s, D in mm; 1.274 = 4/π rounded)
//   Reynolds     Re = V × D ÷ ν                      ν = 1.13 × 10⁻⁶ m²/s (water at about 15 °C)
//   friction     f = Colebrook(Re, ε, D)
//   head loss    h = f × V² ÷ (2 g D) × 44           psi per 100 ft (1 m/m = 100 ft/100 ft of
//                                                    water = 43.35 psi/100 ft; the tool has
//                                                    always used 44)
// Every intermediate figure goes on as its 15-digit number text, as the window shows it.
#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace varkan::PipeSizing {

// Water supply fixture units of one fixture: cold, hot and total water.
struct FixtureUnits {
    double cold = 0.0;
    double hot = 0.0;
    double total = 0.0;
};

// Standard fixtures 1 ... 24 (after the National Standard Plumbing Code and the Uniform
// Plumbing Code tables of water supply fixture units, public and private use): the text
// number of the fixture's name and its fixture units.
struct StandardFixture {
    int text;
    FixtureUnits units;
};
inline constexpr int kStandardFixtureCount = 24;
inline constexpr int kFixtureRows = 30;  // 24 standard fixtures and 6 custom ones
extern const std::array<StandardFixture, kStandardFixtureCount> kStandardFixtures;

// One fixture row of the form: the fixture units of one fixture and how many there are.
struct FixtureCount {
    FixtureUnits units;
    double count = 0.0;
};
// Σ units × count for cold, hot and total water. Throws Overflow past the double range.
FixtureUnits SumFixtureUnits(std::span<const FixtureCount> rows);

inline constexpr double kLitresPerSecondPerGpm = 0.063;  // 3.785 L/min ÷ 60, rounded as the tool shows it
inline constexpr double kWaterViscosity = 1.13e-6;       // m²/s
inline constexpr double kPsiPer100FtPerMetrePerMetre = 44.0;
inline constexpr double kFourOverPi = 1.274;

// Probable peak demand of a number of fixture units: US gpm and L/s.
struct Demand {
    double gpm = 0.0;
    double litresPerSecond = 0.0;
};
Demand PeakDemand(double fixtureUnits, bool flushValves);

// The figures of one pipe, rounded as shown: velocity, friction factor and head loss to
// 4 decimals, Reynolds number to a whole number.
struct Evaluation {
    double velocity = 0.0;   // m/s
    double reynolds = 0.0;
    double friction = 0.0;
    double headLoss = 0.0;   // psi per 100 ft
};
// A pipe of inside diameter `diameterMm` (> 0) carrying `litresPerSecond`, absolute
// roughness `roughness` in m. Failures of the hydraulics functions are logged by them and
// give 0 figures; arithmetic past the double range throws Overflow.
Evaluation Evaluate(double litresPerSecond, double diameterMm, double roughness);

// Entries of a size list: 1 ... 17 the offered nominal sizes ("1/8 in.-6" to "10 in.-250"),
// 18 "Out of range" (whose diameter is that of the next size, 12 in., where the standard
// makes it).
inline constexpr int kOfferedSizes = 17;
inline constexpr int kOutOfRange = 18;

// Inside diameter in mm of size entry `size` in pipe standard `pipeType` (0 where the
// standard does not make it). Throws SubscriptOutOfRange for an entry 0 or past the tables.
double InsideDiameter(int pipeType, int size);

// The result of a size search: the entry the list ends on, its inside diameter, and the
// figures of the last size evaluated that the standard makes (none when no size was made).
struct Sizing {
    int size = kOutOfRange;
    double diameter = 0.0;
    std::optional<Evaluation> shown;
};
// Tries the sizes from the smallest up and stops on the first one that the standard makes
// and whose head loss, rounded as shown, does not exceed `designLoss` (psi per 100 ft);
// velocity plays no part. When none does, the search ends on kOutOfRange.
Sizing SizePipe(double litresPerSecond, int pipeType, double roughness, double designLoss);

// The pipe surface (entry of the surface table) that goes with a pipe standard 1 ... 11:
// galvanised steel for the steel pipes, plastic for PVC, PEX and PP-R, new copper for the
// copper tubes; 0 for any other entry.
int SurfaceOfPipeType(int pipeType);

// Velocity bands of the velocity box: above 1.2 m/s too fast (noise, erosion), from 0.3 to
// 1.2 m/s moderate, at or below 0.3 m/s slow.
enum class VelocityBand { Slow, Moderate, Fast };
VelocityBand BandOf(double velocity);

}  // namespace varkan::PipeSizing
