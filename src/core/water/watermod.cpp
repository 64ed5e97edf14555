#include "core/water/watermod.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "core/common/checked.h"
#include "core/common/errors.h"
#include "core/common/runlog.h"
#include "core/common/trap.h"

namespace varkan {
namespace {

// Runs body and returns its value; on an error logs `leadLine` (when not empty), then the
// standard error line (text 323 + " : " + description), and returns 0.
template <class Body>
double Trapped(std::string_view leadLine, Body&& body) noexcept {
    return TrapWithOrZero(
        [leadLine](std::string_view description) {
            if (!leadLine.empty()) AppendRunLog(leadLine);
            return ErrorLineText(ErrorLine::PrefixColon, description);
        },
        std::forward<Body>(body));
}

// --- Probable demand of fixture units -------------------------------------------------
// Hunter's curves of probable peak demand (R. B. Hunter, "Methods of Estimating Loads in
// Plumbing Systems", NBS Building Materials and Structures Report BMS65, 1940), in the
// form the plumbing codes tabulate them (demand in gpm against water supply fixture
// units, e.g. the International Plumbing Code, Appendix E, Table E103.3(3)), fitted by
// one straight line per segment: flow = slope × U + constant for U below `below`.
// Rows are tested in order; the last one takes everything up to 4000 units.
struct DemandSegment {
    double below;
    double slope;
    double constant;
};

constexpr double kMaxFixtureUnits = 4000.0;  // the curves end here; above it the demand is 0
constexpr double kToEnd = std::numeric_limits<double>::infinity();

// Systems with flush valves. Continuous to within 0.01 gpm at every joint.
constexpr DemandSegment kFlushValveDemand[] = {
    {15,     1,      15},
    {50,     0.5714, 21.42},
    {120,    0.3571, 32.14},
    {250,    0.1923, 51.92},
    {500,    0.26,   35},
    {1000,   0.164,  83},
    {1500,   0.126,  121},
    {kToEnd, 0.1,    160},  // 1500 <= U <= 4000
};

// Systems with flush tanks. The fit steps at 15 (15 -> 14.73), 80 (44.27 -> 42) and
// 1000 (240 -> 260) units; it meets the flush valve curve from 1500 units on.
constexpr DemandSegment kFlushTankDemand[] = {
    {15,     1,        0},
    {80,     0.454545, 7.909},
    {160,    0.25,     22},
    {250,    0.14444,  38.8888},
    {500,    0.3,      0},
    {1000,   0.18,     60},
    {kToEnd, 0.1,      160},  // 1000 <= U <= 4000
};

template <std::size_t N>
double Demand(const DemandSegment (&curve)[N], double units) {
    for (const DemandSegment& segment : curve) {
        if (units < segment.below) return Checked(segment.slope * units + segment.constant);
    }
    throw Error(ErrorCode::InvalidCall);  // only a NaN gets past the last row
}

// --- Colebrook friction factor ---------------------------------------------------------
// Colebrook equation (C. F. Colebrook, "Turbulent flow in pipes, with particular reference
// to the transition region between the smooth and rough pipe laws", J. Inst. Civil Eng. 11,
// 1939), written as a residual in the trial friction factor x:
//     F(x) = 1/√x + 2 log10( e/D / 3.72 + 2.51 / (Re √x) ).
// The roughness term divides by 3.72 (Colebrook's paper has 3.7), the constant of the
// handbook form this tool has always used, so that its friction factors stay the same.
// log10 is ln(argument) / ln(10). A trial point at or below 0 fails in the checked root
// or division; a negative argument of the logarithm fails in the checked logarithm.
double ColebrookResidual(double x, double reynolds, double roughness, double diameter) {
    const double root = CheckedSqrt(x);
    const double argument = CheckedDiv(CheckedDiv(roughness, diameter), 3.72) +
                            CheckedDiv(2.51, CheckedMul(reynolds, root));
    return CheckedDiv(1.0, root) + 2.0 * CheckedLog(argument) / std::log(10.0);
}

// Error 1001: the step search used up its passes without closing in on the root.
constexpr ErrorCode kFrictionNotFound = static_cast<ErrorCode>(1001);
constexpr int kMaxSearchPasses = 100;
constexpr double kSmallestStep = 0.00001;

// Bracketing step search for the root of the Colebrook residual, from x = 1 with step 0.1.
// While both trial points x ± step lie on one side of the root, x moves to the one whose
// residual is smaller in magnitude; once they straddle it (or one is the root), the step is
// halved. The search ends when the step is at most 0.00001: the root then lies within two
// steps (about 0.0000122) of x. It fails after 100 passes, which happens when the root
// lies far above 1 (Re of about 1 and below). Returns 0 at once for Re = 0.
double ColebrookSearch(double reynolds, double roughness, double diameter) {
    double x = 1.0;
    double step = 0.1;
    int passes = 0;
    while (passes < kMaxSearchPasses && step > kSmallestStep) {
        ++passes;
        const double above = x + step;
        const double below = x - step;
        if (reynolds == 0.0) return 0.0;
        const double residualAbove = ColebrookResidual(above, reynolds, roughness, diameter);
        const double residualBelow = ColebrookResidual(below, reynolds, roughness, diameter);
        if (residualAbove * residualBelow > 0.0) {
            x = std::fabs(residualAbove) > std::fabs(residualBelow) ? below : above;
        } else {
            step /= 2.0;
        }
        if (passes == kMaxSearchPasses)
            throw Error(kFrictionNotFound, "Error at colebrook function. can not calculate friction factor.");
    }
    return x;
}

constexpr double kLaminarLimit = 2100.0;    // below: Hagen-Poiseuille, f = 64/Re
constexpr double kTurbulentLimit = 4000.0;  // above: Colebrook
constexpr double kGravity = 9.81;           // m/s²

}  // namespace

double FixtureUnitFlow(double fixtureUnits, std::int16_t curve) noexcept {
    return Trapped("", [&] {
        if (fixtureUnits == 0.0 || fixtureUnits > kMaxFixtureUnits) return 0.0;
        return curve == kFlushValveCurve ? Demand(kFlushValveDemand, fixtureUnits)
                                         : Demand(kFlushTankDemand, fixtureUnits);
    });
}

double ReynoldsNumber(double velocity, double diameter, double viscosity) noexcept {
    return Trapped("Error at Reynold function",
                   [&] { return CheckedDiv(CheckedMul(velocity, diameter), viscosity); });
}

double ColebrookFriction(double reynolds, double roughness, double diameter) noexcept {
    return Trapped("Error at colebrook function", [&] {
        // The search runs for laminar flow too, so that its failure gives 0 there as well.
        const double colebrook = ColebrookSearch(reynolds, roughness, diameter);
        if (reynolds == 0.0) return 0.0;
        const double laminar = CheckedDiv(64.0, reynolds);
        if (reynolds < kLaminarLimit) return laminar;
        if (reynolds > kTurbulentLimit) return colebrook;
        // Straight line from the laminar value at 2100 to the Colebrook value at 4000
        // (1900 = 4000 - 2100).
        return laminar * (kTurbulentLimit - reynolds) / 1900.0 + colebrook * (reynolds - kLaminarLimit) / 1900.0;
    });
}

double DarcyHeadLoss(double friction, double diameter, double velocity) noexcept {
    return Trapped("Error at Darcy head loss function", [&] {
        return CheckedDiv(CheckedMul(friction, CheckedMul(velocity, velocity)), diameter * 2.0 * kGravity);
    });
}

}  // namespace varkan
