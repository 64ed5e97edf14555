#pragma once
// Whirlpool tub (Jacuzzi) sizing: a circular tub of two stacked cylinders, an upper basin
// of radius R1 (the seating ring) above a deeper central well of radius R2.
//
//   volume        V = π R2² H2 + π R1² (H1 − H2)          m³   (H1 full depth, H2 well depth)
//   surface       A = π R1²                                m²
//   US gallons    G = 264.172 V                            (1 m³ = 264.172 US gal)
//   sand filter   G / 30                                   gpm  (the whole volume turned over in 30 min)
//   bathers       P = A / 3                                (one bather per 3 m² of water surface)
//   jet nozzles   N = 2 P                                  (two per bather, from the unrounded P)
//   jet pump      15 N                                     gpm  (15 gpm per nozzle)
// π is taken as 3.14, the value the tool has always used, so its figures match the
// designers' worked sheets. No input is validated: a well deeper than the tub (H2 > H1)
// simply reduces the volume, negative radii are squared.
namespace varkan::Jacuzzi {

struct Inputs {
    double r1 = 0.0;  // radius of the upper basin, m
    double h1 = 0.0;  // full water depth, m
    double h2 = 0.0;  // depth of the central well below the seat ledge, m
    double r2 = 0.0;  // radius of the central well, m
};

// Results rounded as the window shows them: people to a whole number, the rest to
// 4 decimals, halves to the even neighbour.
struct Results {
    double people = 0.0;          // bathers
    double area = 0.0;            // water surface, m²
    double volume = 0.0;          // m³
    double gallons = 0.0;         // US gallons
    double nozzles = 0.0;         // jet nozzles
    double jetPumpFlow = 0.0;     // gpm
    double sandFilterFlow = 0.0;  // gpm
};

inline constexpr double kPi = 3.14;
inline constexpr double kGallonsPerCubicMetre = 264.172;  // 1 m³ / 3.785411784 L per US gal
inline constexpr double kTurnoverMinutes = 30.0;
inline constexpr double kSquareMetresPerBather = 3.0;
inline constexpr double kNozzlesPerBather = 2.0;
inline constexpr double kGpmPerNozzle = 15.0;

// Throws Overflow when a figure leaves the double range (a huge radius), so the caller's
// trap logs one line and shows nothing half-done.
Results Calculate(const Inputs& in);

}  // namespace varkan::Jacuzzi
