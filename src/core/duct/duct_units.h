#pragma once
// Unit conversions of the duct design tool: every factor between the inch-pound
// values that Ducting computes and the SI values the window shows beside them.
// Each conversion is checked: a result beyond the double range throws Overflow
// (the caller's trap logs it), it never shows as infinity.

namespace varkan::DuctUnits {

// Lengths.
inline constexpr double kMillimetresPerInch = 25.4;  // exact (international inch, 1959)
inline constexpr double kMetresPerFoot = 0.3048;     // exact (international foot, 1959)
// Feet per metre as the tool shows duct lengths: 1 / 0.3048 = 3.28084, to 4 significant digits.
inline constexpr double kFeetPerMetre = 3.281;

// Air flow. 1 cfm = 0.3048^3 m3/min = 0.028316847 m3/min.
inline constexpr double kCubicMetresPerHourPerCfm = 1.69901;  // 0.028316847 x 60 = 1.6990108
inline constexpr double kLitresPerSecondPerCfm = 0.47195;     // 28.316847 / 60 = 0.4719474

// Velocity. 1 m/s = 60 / 0.3048 fpm = 196.8504 fpm.
inline constexpr double kFpmPerMetrePerSecond = 196.85;

// Pressure. One inch of water at 4 degC: 0.0254 m x 999.972 kg/m3 x 9.80665 m/s2 = 249.082 Pa;
// one inch of water is 25.4 mm of water.
inline constexpr double kPascalsPerInchOfWater = 249.082;
inline constexpr double kMillimetresOfWaterPerInchOfWater = kMillimetresPerInch;

// Friction gradient: in. of water per 100 ft to Pa per metre and mm of water per metre.
inline constexpr double kMetresPer100Feet = 100.0 * kMetresPerFoot;  // 30.48 m
inline constexpr double kPascalsPerMetrePerInWgPer100Ft =
    kPascalsPerInchOfWater / kMetresPer100Feet;  // 249.082 / 30.48 = 8.17198
inline constexpr double kMmWgPerMetrePerInWgPer100Ft =
    kMillimetresOfWaterPerInchOfWater / kMetresPer100Feet;  // 25.4 / 30.48 = 0.833333

double InchesFromMillimetres(double millimetres);
double MillimetresFromInches(double inches);
double FeetFromMetres(double metres);
double MetresFromFeet(double feet);
double CubicMetresPerHourFromCfm(double cfm);
double LitresPerSecondFromCfm(double cfm);
double MetresPerSecondFromFpm(double fpm);
double PascalsFromInchesOfWater(double inchesOfWater);

// Friction gradient in in. of water per 100 ft, as Pa/m and mm of water per metre.
double PascalsPerMetreFromInWgPer100Ft(double inWgPer100Ft);
double MmWgPerMetreFromInWgPer100Ft(double inWgPer100Ft);

// Pressure loss over a duct length, from the gradient in in. of water per 100 ft.
double LossInWgOverFeet(double inWgPer100Ft, double lengthFeet);
double LossPascalsOverMetres(double inWgPer100Ft, double lengthMetres);
double LossMmWgOverMetres(double inWgPer100Ft, double lengthMetres);

// The equivalent-diameter pair converts the diameter through the number text of a
// thousand times it (15 significant digits), so binary noise below the micrometre
// never reaches the partner box. Unrounded; the window rounds for display.
double EquivalentInchesFromMillimetres(double millimetres);
double EquivalentMillimetresFromInches(double inches);

// (value x 100, rounded half to even to 4 decimals) / 100: the six-decimal display of
// flows, velocities and friction gradients, judged on the hundredfold value.
double RoundHundredfoldTo4(double value);

}  // namespace varkan::DuctUnits
