#include "core/water/pipe_sizing.h"

#include <iterator>

#include "core/common/checked.h"
#include "core/common/numbers.h"
#include "core/pumps/pipes.h"
#include "core/water/watermod.h"

namespace varkan::PipeSizing {

// Water supply fixture units, cold / hot / total, one fixture per line.
const std::array<StandardFixture, kStandardFixtureCount> kStandardFixtures = {{
    {703, {10, 0, 10}},         //  1 Water closet, flush valve, 1 1/4 in., public
    {707, {5, 0, 5}},           //  2 Water closet with gravity tank, public
    {711, {10, 0, 10}},         //  3 Urinal, flush valve, 1 in., public
    {715, {5, 0, 5}},           //  4 Urinal, flush valve, 3/4 in., public
    {719, {3, 0, 3}},           //  5 Urinal, gravity tank, public
    {723, {1.5, 1.5, 2}},       //  6 Lavatory, public
    {727, {3, 3, 4}},           //  7 Bathtub, public
    {731, {3, 3, 4}},           //  8 Shower head, public
    {735, {2.25, 2.25, 3}},     //  9 Sink, office
    {739, {3, 3, 4}},           // 10 Kitchen sink, hotel, restaurant
    {447, {0.25, 0, 0.25}},     // 11 Drinking fountain
    {743, {6, 0, 6}},           // 12 Water closet, flush valve, 1 1/4 in., private
    {747, {2.2, 0, 2.2}},       // 13 Water closet with gravity tank, private
    {751, {0.5, 0.5, 0.7}},     // 14 Lavatory, private
    {755, {1, 1, 1.4}},         // 15 Bathtub, private
    {759, {1, 1, 1.4}},         // 16 Shower head, private
    {763, {1, 1, 1.4}},         // 17 Kitchen sink, private
    {767, {1, 1, 1.4}},         // 18 Laundry sink, private
    {771, {6, 3, 8}},           // 19 Complete bathroom, flush valve, private
    {775, {2.7, 1.5, 3.6}},     // 20 Complete bathroom, gravity tank, private
    {779, {0, 1.4, 1.4}},       // 21 Dish washing machine, private
    {783, {1, 1, 1.4}},         // 22 Laundry machine, automatic, 3.6 kg, private
    {787, {2.25, 2.25, 3}},     // 23 Laundry machine, automatic, 3.6 kg, public
    {791, {3, 3, 4}},           // 24 Laundry machine, automatic, 7.3 kg, public
}};

FixtureUnits SumFixtureUnits(std::span<const FixtureCount> rows) {
    FixtureUnits sum;
    for (const FixtureCount& row : rows) {
        sum.cold = CheckedAdd(sum.cold, CheckedMul(row.units.cold, row.count));
        sum.hot = CheckedAdd(sum.hot, CheckedMul(row.units.hot, row.count));
        sum.total = CheckedAdd(sum.total, CheckedMul(row.units.total, row.count));
    }
    return sum;
}

Demand PeakDemand(double fixtureUnits, bool flushValves) {
    const double gpm = FixtureUnitFlow(ThroughNumberText(fixtureUnits), flushValves ? kFlushValveCurve : kFlushTankCurve);
    return {gpm, ThroughNumberText(gpm) * kLitresPerSecondPerGpm};
}

Evaluation Evaluate(double litresPerSecond, double diameterMm, double roughness) {
    const double q = ThroughNumberText(litresPerSecond);
    const double metres = diameterMm / 1000;
    const double v = ThroughNumberText(CheckedDiv(CheckedMul(CheckedMul(q, 1000), kFourOverPi), CheckedMul(diameterMm, diameterMm)));
    const double re = ThroughNumberText(ReynoldsNumber(v, metres, kWaterViscosity));
    const double f = ThroughNumberText(ColebrookFriction(re, roughness, metres));
    const double h = ThroughNumberText(CheckedMul(DarcyHeadLoss(f, metres, v), kPsiPer100FtPerMetrePerMetre));
    return {RoundHalfEven(v, 4), RoundHalfEven(re, 0), RoundHalfEven(f, 4), RoundHalfEven(h, 4)};
}

double InsideDiameter(int pipeType, int size) { return PipeInnerDiameter(pipeType, size); }

Sizing SizePipe(double litresPerSecond, int pipeType, double roughness, double designLoss) {
    Sizing result;
    for (int size = 1; size <= kOutOfRange; ++size) {
        result.size = size;
        result.diameter = InsideDiameter(pipeType, size);
        if (result.diameter <= 0) continue;
        result.shown = Evaluate(litresPerSecond, result.diameter, roughness);
        if (size < kOutOfRange && designLoss >= result.shown->headLoss) break;
    }
    return result;
}

int SurfaceOfPipeType(int pipeType) {
    constexpr int kCopper = 1, kPlastic = 2, kGalvanisedSteel = 7;
    constexpr int kSurface[] = {
        kGalvanisedSteel,  //  1 Steel pipes, ANSI Schedule 40
        kPlastic,          //  2 PVC and CPVC pipes, Schedule 40
        kPlastic,          //  3 PEX SDR9, AWWA C904
        kGalvanisedSteel,  //  4 Steel pipes, DIN 2440
        kGalvanisedSteel,  //  5 Steel pipes, DIN 2441
        kPlastic,          //  6 PEX-AL-PEX, ASTM F1281
        kPlastic,          //  7 PP-R, DIN 8077/78, 20 bar
        kPlastic,          //  8 PP-R, DIN 8077/78, 25 bar
        kCopper,           //  9 Seamless copper tube type K, ASTM B 88
        kCopper,           // 10 type L
        kCopper,           // 11 type M
    };
    if (pipeType < 1 || pipeType > static_cast<int>(std::size(kSurface))) return 0;
    return kSurface[pipeType - 1];
}

VelocityBand BandOf(double velocity) {
    if (velocity > 1.2) return VelocityBand::Fast;
    if (velocity > 0.3) return VelocityBand::Moderate;
    return VelocityBand::Slow;
}

}  // namespace varkan::PipeSizing
