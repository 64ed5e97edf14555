#include "core/duct/ducting.h"

#include <array>
#include <limits>

#include "core/common/checked.h"
#include "core/common/errors.h"
#include "core/common/numbers.h"
#include "core/common/trap.h"
#include "core/duct/duct_units.h"

namespace varkan::Ducting {
namespace {

// Runs one computation under the module's trap: a fault becomes the line
// text 323 + " : " + description, and the result 0.
template <class Compute>
double Guarded(Compute&& compute) noexcept {
    return TrapOrZero(ErrorLine::PrefixColon, std::forward<Compute>(compute));
}

// A gauge outside the table is the application's own error number 111.
constexpr ErrorCode kGaugeOutOfRange = static_cast<ErrorCode>(111);

// One diameter class of a recommended-gauge table: the class applies while the
// diameter in inches is below `belowInches` (a diameter on a bound takes the next row).
struct GaugeClass {
    double belowInches;
    double gauge;
};
constexpr double kAbove = std::numeric_limits<double>::infinity();

// Recommended galvanized-steel gauges of round ducts by diameter, in five diameter
// classes, after the round-duct gauge tables of the HVAC sheet-metal construction
// standards (SMACNA HVAC Duct Construction Standards; ASHRAE Handbook, Duct
// Construction): light low-pressure work for heating and general ventilation, heavier
// sheet for industrial exhaust, which carries dust and runs under higher suction.
//                                             diameter x (in)   gauge
constexpr std::array<GaugeClass, 5> kVentilationGauges{{
    {19.0, 26.0},   //        x < 19      26
    {29.0, 24.0},   //  19 <= x < 29      24
    {39.0, 22.0},   //  29 <= x < 39      22
    {49.0, 20.0},   //  39 <= x < 49      20
    {kAbove, 18.0}, //  49 <= x           18
}};
constexpr std::array<GaugeClass, 5> kExhaustGauges{{
    {9.0, 24.0},    //        x < 9       24
    {14.0, 22.0},   //   9 <= x < 14      22
    {20.0, 20.0},   //  14 <= x < 20      20
    {30.0, 18.0},   //  20 <= x < 30      18
    {kAbove, 16.0}, //  30 <= x           16
}};

// Thickness in inches of sheet-metal gauges 0 ... 36: the United States Standard Gauge
// for sheet and plate iron and steel (Act of Congress of 3 March 1893), whose exact
// values are fractions of an inch (gauge 26 = 3/160 in = 0.01875 in), shortened to
// three or four significant digits as sheet-metal tables print them.
constexpr std::array<double, 37> kGaugeThicknessInches{
    0.312,   //  0   5/16
    0.281,   //  1   9/32
    0.265,   //  2  17/64
    0.25,    //  3   1/4
    0.234,   //  4  15/64
    0.2187,  //  5   7/32
    0.203,   //  6  13/64
    0.1875,  //  7   3/16
    0.172,   //  8  11/64
    0.156,   //  9   5/32
    0.14,    // 10   9/64
    0.125,   // 11   1/8
    0.109,   // 12   7/64
    0.0937,  // 13   3/32
    0.078,   // 14   5/64
    0.07,    // 15   9/128
    0.0625,  // 16   1/16
    0.056,   // 17   9/160
    0.05,    // 18   1/20
    0.0437,  // 19   7/160
    0.0375,  // 20   3/80
    0.0343,  // 21  11/320
    0.0312,  // 22   1/32
    0.028,   // 23   9/320
    0.025,   // 24   1/40
    0.0218,  // 25   7/320
    0.0187,  // 26   3/160
    0.017,   // 27  11/640
    0.0156,  // 28   1/64
    0.014,   // 29   9/640
    0.0125,  // 30   1/80
    0.0109,  // 31   7/640
    0.01,    // 32  13/1280
    0.0093,  // 33   3/320
    0.0085,  // 34  11/1280
    0.0078,  // 35   5/640
    0.007,   // 36   9/1280
};

double LookUpGauge(const std::array<GaugeClass, 5>& classes, double diameterMm) {
    const double inches = DuctUnits::InchesFromMillimetres(diameterMm);
    for (const GaugeClass& row : classes) {
        if (inches < row.belowInches) return row.gauge;
    }
    return classes.back().gauge;  // not reached: the last bound is +infinity
}

}  // namespace

// Circular equivalent of a rectangular duct of equal length, flow and friction:
// De = 1.30 (ab)^0.625 / (a + b)^0.25 (Huebscher 1948; ASHRAE Handbook -
// Fundamentals, Duct Design chapter, circular equivalent of rectangular ducts).
double eqdiameter(double a, double b) {
    return Guarded([=] {
        const double numerator = CheckedMul(1.3, CheckedPow(CheckedMul(a, b), 0.625));
        const double denominator = CheckedPow(CheckedAdd(a, b), 0.25);
        return RoundHalfEven(CheckedDiv(numerator, denominator), 1);
    });
}

// Dh = 4 A / P = 4ab / (2(a + b)) = 2ab / (a + b).
double hyddiameter(double a, double b) {
    return Guarded([=] {
        const double twiceArea = CheckedMul(CheckedMul(2.0, a), b);
        return RoundHalfEven(CheckedDiv(twiceArea, CheckedAdd(a, b)), 1);
    });
}

double ventgauge(double diameterMm) {
    return Guarded([=] { return LookUpGauge(kVentilationGauges, diameterMm); });
}

double exhaustgauge(double diameterMm) {
    return Guarded([=] { return LookUpGauge(kExhaustGauges, diameterMm); });
}

double gaugethickness(std::int16_t gauge) {
    return Guarded([=] {
        if (gauge < 0 || gauge >= static_cast<int>(kGaugeThicknessInches.size())) {
            throw Error(kGaugeOutOfRange, kGaugeRangeMessage);
        }
        return kGaugeThicknessInches[static_cast<std::size_t>(gauge)];
    });
}

// Friction loss of standard air (0.075 lb/ft3) in clean round galvanized steel duct:
// dp = 0.109136 q^1.9 / d^5.02 in. of water per 100 ft, q in cfm, d in inches.
// A power-law fit of the ASHRAE Handbook - Fundamentals friction chart for round
// galvanized steel ducts (itself Darcy-Weisbach with the Colebrook friction factor).
double ductfriction(double flowCfm, double diameterIn) {
    return Guarded([=] {
        return CheckedDiv(CheckedMul(0.109136, CheckedPow(flowCfm, 1.9)), CheckedPow(diameterIn, 5.02));
    });
}

// Velocity pressure of standard air: pv = (V / 4005)^2 in. of water, V in fpm
// (ASHRAE Handbook - Fundamentals: V = 1097 sqrt(pv / rho), and 1097 / sqrt(0.075) = 4005).
double velpressure(double velocityFpm) {
    return Guarded([=] { return CheckedPow(CheckedDiv(velocityFpm, 4005.0), 2.0); });
}

// V = q / A with A = (pi d^2 / 4) / 144 ft2 for d in inches, so V = 576 q / (pi d^2)
// (576 = 4 x 144 in2 per ft2). The area takes 3.14 for pi, so velocities come out
// 0.05 % above the exact value.
double ductvelocity(double flowCfm, double diameterIn) {
    return Guarded([=] {
        return CheckedDiv(CheckedMul(flowCfm, 576.0), CheckedMul(CheckedPow(diameterIn, 2.0), 3.14));
    });
}

}  // namespace varkan::Ducting
