/*
 * Converts head between metres and feet, sums circuit losses with a safety factor, and computes
 * NPSHa as the sea-level head minus the suction-side losses. Every sum and product goes through
 * the Checked helpers, which throw Overflow beyond the double range. Results are rounded half-even
 * to the decimals the window shows. AltitudeLoss and VapourHead supply two of the inputs that Npsh
 * subtracts.
 */
#include "core/pumps/pump_head.h"

#include <cstddef>
#include <iterator>

#include "core/common/checked.h"
#include "core/common/interpolate.h"
#include "core/common/numbers.h"

namespace varkan::PumpHead {

double FeetFromMetres(double metres) { return CheckedMul(metres, PumpUnits::kFeetPerMetre); }
double MetresFromFeet(double feet) { return CheckedMul(feet, PumpUnits::kMetresPerFoot); }

Total TotalHead(std::span<const double> lossesMetres, double safetyFactor) {
    double sum = 0;
    for (double loss : lossesMetres) sum = CheckedAdd(sum, loss);
    Total t;
    // Feet and psi derive from the rounded metres: losses summing to 12.34567 with factor 1 give
    // 12.346 m, and the feet are computed from 12.346.
    t.metres = RoundHalfEven(CheckedMul(sum, safetyFactor), 3);
    t.feet = RoundHalfEven(CheckedMul(t.metres, PumpUnits::kFeetPerMetre), 3);
    t.psi = CheckedMul(t.metres, kPsiPerMetre);
    return t;
}

double AltitudeLoss(double altitude) {
    // For example, 500 m of altitude gives 550 ÷ 1000 = 0.55 m.
    return RoundHalfEven(CheckedMul(altitude, kAltitudeLossPerKm) / 1000, 4);
}

namespace {

struct Point {
    double temperature;  // °C
    double head;         // m
};

// Vapour pressure of water as head, m (steam tables, rounded as on the tool's sheets).
constexpr Point kVapourHead[] = {{0, 0},     {30, 0.4},  {40, 0.8},  {50, 1.3},
                                 {60, 2.0},  {70, 3.2},  {80, 4.8},  {90, 7.1}};

}  // namespace

double VapourHead(double temperature) {
    constexpr auto kLast = std::size(kVapourHead) - 1;
    if (temperature > kVapourHead[kLast].temperature) return 0;
    // Example: at 35 °C the loop steps past 30 and stops at 40, so it uses the segment (30,
    // 0.4)–(40, 0.8) and gives 0.6. Exactly 90 °C stops at the last segment and gives 7.1.
    std::size_t upper = 1;  // the segment (upper-1, upper); the first one extends below 0 °C
    while (upper < kLast && temperature > kVapourHead[upper].temperature) ++upper;
    const Point a = kVapourHead[upper - 1], b = kVapourHead[upper];
    return RoundHalfEven(Interpolate(a.temperature, a.head, b.temperature, b.head, temperature), 4);
}

double Npsh(const NpshInputs& in) {
    double head = kSeaLevelHead;
    // The losses are subtracted one at a time from 10.33, so any single step that overflows
    // throws.
    for (double loss : {in.suctionHeight, in.flowResistance, in.altitudeLoss, in.vapourHead, in.safetyMargin})
        head = CheckedSub(head, loss);
    return RoundHalfEven(head, 4);
}

}  // namespace varkan::PumpHead
