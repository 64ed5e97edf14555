/*
 * Computes a two-level circular tub's volume, surface, bathers, nozzles and pump and filter flows
 * from four dimensions, keeping every figure unrounded until Results is filled.
 */
#include "core/water/jacuzzi.h"

#include "core/common/checked.h"
#include "core/common/numbers.h"

namespace varkan::Jacuzzi {

Results Calculate(const Inputs& in) {
    const double basin = CheckedMul(kPi, CheckedMul(in.r1, in.r1));  // π R1², the water surface
    const double well = CheckedMul(kPi, CheckedMul(in.r2, in.r2));   // π R2²
    const double volume = CheckedAdd(CheckedMul(well, in.h2), CheckedMul(basin, CheckedSub(in.h1, in.h2)));
    const double gallons = CheckedMul(kGallonsPerCubicMetre, volume);
    const double people = basin / kSquareMetresPerBather;
    const double nozzles = kNozzlesPerBather * people;
    const double jetPumpFlow = CheckedMul(kGpmPerNozzle, nozzles);

    Results r;
    // Example: R1 2, R2 1, H1 1 and H2 0.5 give a surface of 12.56 m², a volume of 7.85 m³ and
    // 4.19 bathers, shown as 4.
    r.people = RoundHalfEven(people, 0);
    r.area = RoundHalfEven(basin, 4);
    r.volume = RoundHalfEven(volume, 4);
    r.gallons = RoundHalfEven(gallons, 4);
    r.nozzles = RoundHalfEven(nozzles, 4);
    r.jetPumpFlow = RoundHalfEven(jetPumpFlow, 4);
    r.sandFilterFlow = RoundHalfEven(gallons / kTurnoverMinutes, 4);
    return r;
}

}  // namespace varkan::Jacuzzi
