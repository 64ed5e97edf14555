/*
 * Converts lengths between feet and metres and works out a building's water supply figures from
 * plain input structs, mostly through checked arithmetic. No state is shared, so the functions can
 * be called in any order.
 */
#include "core/water/pump_tank.h"

#include "core/common/checked.h"
#include "core/common/numbers.h"

namespace varkan::PumpTank {

double FeetOfMetres(double metres) { return RoundHalfEven(CheckedMul(metres, kFeetPerMetre), 4); }
double MetresOfFeet(double feet) { return RoundHalfEven(CheckedMul(feet, kMetresPerFoot), 4); }

// Example: a city pressure of 50 psi, a fixture pressure of 8 psi, a meter loss of 2 psi, 20 ft of
// rise and 100 ft of piping give a margin of 50 − 8 − 2 − 8.68 = 31.32 psi over a 150 ft run, so
// the loss is 3132 ÷ 150 = 20.88 psi per 100 ft.
double PipingPressureLoss(const DirectConnection& in) {
    // 0.434 psi per ft, taken as 434 ÷ 1000 so that whole feet give exact thousandths.
    const double staticHead = CheckedMul(in.elevationFt, 434) / 1000;
    const double margin = CheckedSub(CheckedSub(CheckedSub(in.cityPressure, in.fixturePressure), in.meterLoss), staticHead);
    const double run = CheckedMul(in.pipingLengthFt, kFittingAllowance);
    return RoundHalfEven(CheckedDiv(CheckedMul(margin, 100), run), 4);
}

// Halves go to even: 20.88 gives 21, 20.5 gives 20 and 21.5 gives 22.
double DesignLossForSizing(double pipingLoss) { return RoundHalfEven(pipingLoss, 0); }

StorageAndHead MainTankAndHead(const TankInputs& in) {
    StorageAndHead r;
    r.mainTankLitres = CheckedMul(in.people, in.consumption);
    const double frictionPsi = CheckedMul(CheckedMul(in.pipingLengthFt, in.designLoss), kFittingAllowance) / 100;
    const double head = ThroughNumberText(
        CheckedAdd(CheckedMul(CheckedAdd(in.fixturePressure, frictionPsi), kFeetOfWaterPerPsi), in.elevationFt));
    r.headM = RoundHalfEven(CheckedMul(head, kMetresPerFoot), 2);
    r.headFt = RoundHalfEven(head, 2);
    return r;
}

Flows PumpFlows(const TankInputs& in, bool roofTank) {
    Flows r;
    if (roofTank) {
        const double litresPerDay = CheckedMul(in.consumption, in.people);
        r.pumpGpm = CheckedDiv(CheckedMul(litresPerDay, kGallonsPerLitre), CheckedMul(in.pumpHours, 60));
        r.interimGallons = CheckedMul(ThroughNumberText(r.pumpGpm), kInterimTankMinutes);
    } else {
        r.pumpGpm = in.buildingFlowGpm;
    }
    // Roof tank example: 2000 L a day pumped in 4 hours gives 528 ÷ 240 = 2.2 gpm, a 22 gal
    // interim tank and an 11 gal expansion tank.
    r.expansionGallons = CheckedMul(ThroughNumberText(r.pumpGpm), kExpansionTankMinutes);
    return r;
}

}  // namespace varkan::PumpTank
