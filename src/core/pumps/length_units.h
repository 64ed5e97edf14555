#pragma once
// The length factors of the pump and pipeline calculators, the ones the tools have always
// printed on their sheets: 1 m = 3.281 ft, and back 1 ft = 0.3047 m (not 0.3048, so a figure
// typed in one unit shows in the other as on the designers' older sheets).
namespace varkan::PumpUnits {

inline constexpr double kFeetPerMetre = 3.281;
inline constexpr double kMetresPerFoot = 0.3047;

}  // namespace varkan::PumpUnits
