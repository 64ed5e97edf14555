// The program's own signal definitions, written exactly as the formulas of waveforms.h
// describe them; 2π and π are the 15-digit decimals the evaluator uses everywhere.
#include "core/parser/waveforms.h"

#include <algorithm>
#include <cmath>

#include "core/common/checked.h"

namespace varkan::SpecialFunctions {
namespace {

// The 15-digit π and 2π used by every waveform below; kTwoPi equals 2 · kPi to the last digit.
constexpr double kPi = 3.14159265358979;
constexpr double kTwoPi = 6.28318530717958;
// Results with magnitude below this are returned as 0 by Snapped.
constexpr double kSnap = 5e-14;

// Floor, not truncation: Int(−0.5) is −1, which keeps each period the same shape for negative t.
double Int(double v) { return std::floor(v); }

// Checks the result for overflow; snapped functions drop residues below 5E-14.
double Snapped(double v) {
    v = Checked(v);
    return std::fabs(v) < kSnap ? 0.0 : v;
}

// e^(a Int(x) - a t / T): the decay restarting at every period.
double PeriodicDecay(double t, double T, double a, double x) {
    // Equals e^(−a · frac(x)) when x = t/T: 1 at each period start, falling towards e^(−a); e.g. a
    // = 2, x = 1.5 gives e^(2 − 3) = e^(−1).
    return std::exp(a * Int(x) - CheckedDiv(a * t, T));
}

// e^(a Int(x + 0.5) - a (x + 0.5)): the same restarting at every half period.
double HalfPeriodDecay(double a, double x) {
    return std::exp(a * Int(x + 0.5) - a * (x + 0.5));
}

}  // namespace

double wtri(double t, double T) {
    const double x = CheckedDiv(t, T);
    // Triangle from −1 at whole x to +1 at half x; e.g. x = 0.25 gives 4 · 0.25 − 1 = 0.
    return Snapped(4 * std::fabs(Int(x + 0.5) - x) - 1);
}

double wsqr(double t, double T) {
    const double x = CheckedDiv(t, T);
    // +1 for the first half of each period (x = 0.3: 0 − 0 + 1) and −1 for the second (x = 0.7: 0
    // − 2 + 1).
    return Snapped(2 * Int(x) - 2 * Int(x + 0.5) + 1);
}

double wsaw(double t, double T) {
    const double x = CheckedDiv(t, T);
    return Snapped(CheckedDiv(2 * t, T) - 2 * Int(x + 0.5));
}

double wraise(double t, double T) {
    const double x = CheckedDiv(t, T);
    return Snapped(x - Int(x));
}

double wparab(double t, double T) {
    const double x = CheckedDiv(t, T);
    const double d = 2 * std::fabs(Int(x + 0.5) - x);
    return Snapped(d * d);
}

double wrect(double t, double T, double c) {
    const double x = CheckedDiv(t, T);
    // For 0 < c < 1, +1 while frac(x) < c and −1 after; e.g. c = 0.3, x = 0.2 gives 0 + 2 − 1 = 1.
    return Snapped(2 * Int(x) - 2 * Int(x - c) - 1);
}

double wpulse(double t, double T, double c) {
    const double x = CheckedDiv(t, T);
    return Snapped(Int(x) - Int(x - c));
}

double wtrapez(double t, double T, double c) {
    const double x = CheckedDiv(t, T);
    const double a = 2 * std::fabs(Int(x + 0.5) - x);
    const double b = std::fabs(2 * Int(x - CheckedDiv(c, 2 * T) + 0.5) + CheckedDiv(c - 2 * t, T));
    return Snapped(CheckedDiv(a - b, c));
}

double wlin(double t, double T, double c) {
    const double x = CheckedDiv(t, T);
    const double h = Int(x - c), l = Int(-c), k = Int(x);
    const double numerator = k * (2 * t - T) + h * (2 * c * T + T - 2 * t) + T * h * h - T * l * l -
                             l * (2 * c + 1) * T - T * k * k + c * (c * T - T - 2 * t);
    // The denominator is zero for c = 0 or c = 1.
    return Snapped(CheckedDiv(numerator, T * c * (1 - c)));
}

double wsteps(double t, double T, double n) {
    const double x = CheckedDiv(t, T);
    // Int(n x) − n Int(x) counts the steps passed in the current period; e.g. n = 4, x = 0.6 gives
    // 2/3. n = 1 divides by zero.
    return Snapped(CheckedDiv(Int(CheckedDiv(t * n, T)) - n * Int(x), n - 1));
}

double wexp(double t, double T, double a) {
    const double x = CheckedDiv(t, T);
    return Snapped(PeriodicDecay(t, T, a, x));
}

double wexpb(double t, double T, double a) {
    const double x = CheckedDiv(t, T);
    return Snapped(PeriodicDecay(t, T, a, x) - HalfPeriodDecay(a, x));
}

double wpulsef(double t, double T, double a) {
    const double x = CheckedDiv(t, T);
    // The first three terms give 1 in the first half period and 0 in the second; unlike the
    // snapped shapes, small results are kept.
    return Checked(Int(x) - Int(x + 0.5) + 1 - (PeriodicDecay(t, T, a, x) - HalfPeriodDecay(a, x)));
}

double wripple(double t, double T, double a) {
    const double x = CheckedDiv(t, T);
    return Checked(std::max(PeriodicDecay(t, T, a, x), std::fabs(std::cos(CheckedDiv(kPi * t, T)))));
}

double wring(double t, double T, double a, double f) {
    const double x = CheckedDiv(t, T);
    // Since −sin(−θ) = sin θ, this is a sine of f cycles per period restarting at each period,
    // damped by the periodic decay.
    return Checked(-PeriodicDecay(t, T, a, x) *
                   std::sin(kTwoPi * f * Int(x) - CheckedDiv(kTwoPi * f * t, T)));
}

double wam(double t, double fo, double fm, double m) {
    return Checked((1 + m * std::sin(kTwoPi * fm * t)) * std::sin(kTwoPi * fo * t));
}

double wfm(double t, double fo, double fm, double m) {
    return Checked(std::sin(kTwoPi * fo * t * (1 + m * std::sin(kTwoPi * fm * t))));
}

}  // namespace varkan::SpecialFunctions
