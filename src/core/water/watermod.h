#pragma once
// Water hydraulics shared by the domestic water pipe sizing and the pipeline head-loss
// calculators: probable peak demand of fixture units, Reynolds number, Darcy friction
// factor and Darcy-Weisbach head loss.
//
// Every function traps its own run-time errors: a failure appends the function's lead line
// (if it has one) and the standard error line, text 323 + " : " + description, to the run
// log, and the function returns 0. Nothing ever throws out of these functions.
#include <cstdint>

namespace varkan {

// Curve selectors of FixtureUnitFlow. Any selector other than 1 picks the flush tank curve.
inline constexpr std::int16_t kFlushValveCurve = 1;
inline constexpr std::int16_t kFlushTankCurve = 2;

// Probable peak demand in US gallons per minute of `fixtureUnits` water supply fixture
// units on the flush valve curve (selector 1) or the flush tank curve (any other selector).
// 0 for 0 units and above 4000 units; negative units are not rejected (first segment).
double FixtureUnitFlow(double fixtureUnits, std::int16_t curve) noexcept;

// velocity × diameter ÷ kinematic viscosity (callers pass m/s, m, m²/s).
// Lead line on failure: "Error at Reynold function".
double ReynoldsNumber(double velocity, double diameter, double viscosity) noexcept;

// Darcy friction factor for Reynolds number `reynolds` and absolute roughness `roughness`
// in a pipe of inside diameter `diameter` (same length unit). 0 for Re = 0 (nothing logged);
// laminar 64/Re below 2100, the Colebrook root above 4000, a straight blend in between.
// Lead line on failure: "Error at colebrook function"; the result is then 0.
double ColebrookFriction(double reynolds, double roughness, double diameter) noexcept;

// Darcy-Weisbach head loss in metres of head per metre of pipe:
// friction × velocity² ÷ (diameter × 2 × 9.81), diameter in m, velocity in m/s.
// Lead line on failure: "Error at Darcy head loss function".
double DarcyHeadLoss(double friction, double diameter, double velocity) noexcept;

}  // namespace varkan
