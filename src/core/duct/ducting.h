#pragma once
// Ducting: the numeric functions of the duct design tool.
//
// Stateless functions over doubles. The friction, velocity and velocity-pressure
// functions work in inch-pound units (cfm, inches, feet per minute, inches of water);
// the duct design window converts their results with duct/duct_units.h.
//
// Every function traps its own faults (a power of a negative number, a division by
// zero, an overflow, a gauge outside the table): it appends text 323 + " : " + the
// description to the run log and returns 0. No error ever reaches the caller.
#include <cstdint>

namespace varkan::Ducting {

// Circular equivalent diameter of an a x b rectangular duct (same unit as the sides),
// rounded half to even to 1 decimal. eqdiameter(254, 254) = 277.7.
double eqdiameter(double a, double b);

// Hydraulic diameter 2ab / (a + b) of an a x b rectangular duct, rounded to 1 decimal.
double hyddiameter(double a, double b);

// Recommended gauge of a circular duct for heating and general ventilation;
// diameter in millimetres. Zero and negative diameters take the smallest class.
double ventgauge(double diameterMm);

// Recommended gauge of a circular duct for industrial exhaust work; diameter in mm.
double exhaustgauge(double diameterMm);

// Thickness in inches of sheet-metal gauge 0 ... 36; any other gauge is a fault
// ("Sheet metal gauge should be an integer between 0 and 36") and gives 0.
double gaugethickness(std::int16_t gauge);

// Friction loss of a round duct in inches of water per 100 ft; flow in cfm, diameter in inches.
double ductfriction(double flowCfm, double diameterIn);

// Velocity pressure of standard air in inches of water; velocity in feet per minute.
double velpressure(double velocityFpm);

// Mean velocity in feet per minute; flow in cfm, diameter in inches.
double ductvelocity(double flowCfm, double diameterIn);

// The description logged for a gauge outside 0 ... 36.
inline constexpr const char* kGaugeRangeMessage = "Sheet metal gauge should be an integer between 0 and 36";

}  // namespace varkan::Ducting
