// Exponential integrals Ei(x) and E_n(x).
#include <cmath>

#include "core/parser/special_functions_internal.h"

namespace varkan::SpecialFunctions {

using detail::kEulerGamma;

// Exponential integral Ei(x) (principal value), γ = 0.577215664901532:
//  x <= 0:              0 (no value is computed);
//  0 < x < 1e-30:       ln x + γ;
//  x > −ln(1e-15):      asymptotic series Ei = e^x (1 + Σ t_i) / x, t_i = t_(i−1) i/x
//                       (A&S 5.1.51), i = 1..100, ended when t_i < 1e-15, or when t_i
//                       stops falling (then t_(i−1) is removed again);
//  otherwise:           Ei = γ + ln x + Σ_(i≥1) x^i / (i i!) (A&S 5.1.10), ended when a
//                       term falls below 1e-15 of the sum or after i = 100.
// e^x is formed as e^(x/2) · (...) · e^(x/2), so that near the top of the double range a
// representable result does not fail on an intermediate overflow of e^x.
double Ei(double x) {
    if (x <= 0.0) return 0.0;
    if (x < 1e-30) return std::log(x) + kEulerGamma;
    if (x > -std::log(1e-15)) {
        double sum = 0.0;
        double term = 1.0;  // t_0
        for (int i = 1; i <= 100; ++i) {
            const double next = term * i / x;
            if (next < 1e-15) break;
            if (next >= term) {
                sum -= term;
                break;
            }
            sum += next;
            term = next;
        }
        const double half = std::exp(x / 2.0);
        return Checked(half * ((1.0 + sum) / x) * half);
    }
    const double sum_start = kEulerGamma + std::log(x);
    double series = 0.0;
    double power_over_factorial = 1.0;  // x^i / i!
    for (int i = 1; i <= 100; ++i) {
        power_over_factorial *= x / i;
        const double term = power_over_factorial / i;
        series += term;
        if (term < 1e-15 * std::abs(sum_start + series)) break;
    }
    return Checked(sum_start + series);
}

// Generalised exponential integral E_n(x) = ∫_1^∞ e^(−xt) / t^n dt, with m = n − 1
// rounded to the nearest whole number (the order used is m + 1), γ = 0.577215664901532:
//  n < 0, x < 0, or x = 0 with n = 0 or 1: 0 (no value is computed);
//  n = 0: e^(−x)/x;  x = 0: 1/m;
//  x > 1: continued fraction (A&S 5.1.22) by the modified Lentz method;
//  x <= 1: power series (A&S 5.1.12), with the term i = m holding ψ(m + 1).
// No convergence within 100 steps fails.
double Ein(double x, double n) {
    const double m = std::nearbyint(n - 1.0);
    const double order = m + 1.0;
    if (n < 0.0 || x < 0.0 || (x == 0.0 && (order == 0.0 || order == 1.0))) return 0.0;
    if (order == 0.0) return Checked(std::exp(-x) / x);
    if (x == 0.0) return 1.0 / m;
    if (x > 1.0) {
        double b = x + order;
        double c = 1e30;
        double d = 1.0 / b;
        double h = d;
        for (int i = 1; i <= 100; ++i) {
            const double a = -i * (m + i);
            b += 2.0;
            d = CheckedDiv(1.0, a * d + b);
            c = b + CheckedDiv(a, c);
            const double delta = c * d;
            h *= delta;
            if (std::abs(delta - 1.0) < 1e-15) return Checked(h * std::exp(-x));
        }
        throw SpecialFunctionError(kNoConvergenceMessage);
    }
    double sum = (m != 0.0) ? 1.0 / m : -std::log(x) - kEulerGamma;
    double f = 1.0;
    for (int i = 1; i <= 100; ++i) {
        f = -f * x / i;
        double term;
        if (i != m) {
            term = -f / (i - m);
        } else {
            double psi = -kEulerGamma;
            for (int j = 1; j <= m; ++j) psi += 1.0 / j;
            term = f * (-std::log(x) + psi);
        }
        sum += term;
        if (std::abs(term) < std::abs(sum) * 1e-15) return Checked(sum);
    }
    throw SpecialFunctionError(kNoConvergenceMessage);
}

}  // namespace varkan::SpecialFunctions
