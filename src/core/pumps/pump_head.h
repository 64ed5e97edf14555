#pragma once
// Pump head and net positive suction head available (NPSHa) of a water pump.
//
// Pump head: the head losses of the circuit (piping, equipment, mechanical room, two heat
// exchangers, air valve, other), summed and multiplied by a safety factor.
//
// NPSHa = 10.33 − suction lift − suction flow resistance − altitude loss − vapour head
//         − safety margin                                            (all in m of water)
// 10.33 m is the atmospheric head at sea level (101.325 kPa ÷ (1000 kg/m³ × 9.81 m/s²));
// the atmosphere loses about 1.1 m of water head per 1000 m of altitude; the vapour
// pressure head of water follows the table of VapourHead.
#include <span>

#include "core/pumps/length_units.h"

namespace varkan::PumpHead {

// The head-loss boxes come in metres and feet, converted by the factors of length_units.h.
// Head in m of water to psi, as the tool has always rounded it (1 m = 1.422 psi).
inline constexpr double kPsiPerMetre = 1.4;

// Not rounded (the partner box shows up to 15 significant digits). Overflow beyond the
// double range.
double FeetFromMetres(double metres);
double MetresFromFeet(double feet);

struct Total {
    double metres = 0;  // 3 decimals
    double feet = 0;    // 3 decimals, from the rounded metres
    double psi = 0;     // from the rounded metres, not rounded
};

// Σ losses × safety factor. Overflow beyond the double range.
Total TotalHead(std::span<const double> lossesMetres, double safetyFactor);

inline constexpr double kSeaLevelHead = 10.33;        // m of water
inline constexpr double kAltitudeLossPerKm = 1.1;     // m of water per 1000 m of altitude

// Loss of atmospheric head at the altitude in m, rounded to 4 decimals.
double AltitudeLoss(double altitude);

// Vapour pressure head of water in m at the temperature in °C, rounded to 4 decimals: the
// straight lines between the points (0, 0), (30, 0.4), (40, 0.8), (50, 1.3), (60, 2.0),
// (70, 3.2), (80, 4.8), (90, 7.1); the first line extends below 0 °C; above 90 °C the
// table ends and the head is 0.
double VapourHead(double temperature);

struct NpshInputs {
    double suctionHeight = 0;   // maximum suction lift, m
    double flowResistance = 0;  // sum of the suction line's flow resistance, m of water
    double altitudeLoss = 0;    // m (AltitudeLoss)
    double vapourHead = 0;      // m (VapourHead)
    double safetyMargin = 0;    // m
};

// NPSH available in m, rounded to 4 decimals. Overflow beyond the double range.
double Npsh(const NpshInputs& in);

}  // namespace varkan::PumpHead
