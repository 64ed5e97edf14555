/*
 * Computes each figure of the duct tool and stores it in out as soon as it is rounded, so an
 * Overflow thrown midway leaves the earlier figures set. Velocity is rounded before it feeds the
 * velocity pressure and the SI velocity. The friction gradient feeds every friction and loss
 * figure unrounded.
 */
#include "core/duct/duct_design.h"

#include "core/common/numbers.h"
#include "core/duct/duct_units.h"
#include "core/duct/ducting.h"

namespace varkan::DuctDesign {

using namespace DuctUnits;

void Calculate(const Inputs& in, Results& out) {
    const double velocity = RoundHundredfoldTo4(Ducting::ductvelocity(in.flowCfm, in.diameterIn));  // fpm
    const double friction = Ducting::ductfriction(in.flowCfm, in.diameterIn);  // in. of water per 100 ft
    out.ventGauge = Ducting::ventgauge(in.diameterMm);
    out.exhaustGauge = Ducting::exhaustgauge(in.diameterMm);
    out.frictionInWgPer100Ft = RoundHundredfoldTo4(friction);
    out.frictionPaPerM = RoundHalfEven(PascalsPerMetreFromInWgPer100Ft(friction), 6);
    out.frictionMmWgPerM = RoundHalfEven(MmWgPerMetreFromInWgPer100Ft(friction), 6);
    // The inch-pound loss uses lengthFt and the SI losses use lengthM. Nothing here derives one
    // length from the other.
    out.lossInWg = RoundHalfEven(LossInWgOverFeet(friction, in.lengthFt), 6);
    out.lossPa = RoundHalfEven(LossPascalsOverMetres(friction, in.lengthM), 6);
    out.lossMmWg = RoundHalfEven(LossMmWgOverMetres(friction, in.lengthM), 6);
    // Velocity is computed first but stored only here, in display order, so it stays empty if any
    // friction or loss figure throws.
    out.velocityFpm = velocity;
    const double pressure = Ducting::velpressure(velocity);  // in. of water
    out.velocityPressureInWg = RoundHalfEven(pressure, 6);
    out.velocityMs = RoundHalfEven(MetresPerSecondFromFpm(velocity), 6);
    out.velocityPressurePa = RoundHalfEven(PascalsFromInchesOfWater(pressure), 6);
}

}  // namespace varkan::DuctDesign
