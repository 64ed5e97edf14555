// Incomplete gamma and regularised incomplete beta functions.
#include <array>
#include <cmath>

#include "core/parser/special_functions_internal.h"

namespace varkan::SpecialFunctions {

// INCOG (Zhang & Jin 1996, "incomplete gamma functions γ(a,x), Γ(a,x), P(a,x)").
//  a ln x − x > 700 or a > 170: "a and/or x too large".
//  x = 0:        Γ(a, 0) = Γ(a).
//  x <= 1 + a:   γ(a, x) = x^a e^(−x) Σ_(k≥0) x^k / (a (a+1) ... (a+k)) (A&S 6.5.29), at
//                most 60 further terms, stopping when |term/sum| < 1e-15;
//                Γ(a, x) = Γ(a) − γ(a, x).
//  x > 1 + a:    Γ(a, x) = x^a e^(−x) / (x + T_1), T_k = (k − a)/(1 + k/(x + T_(k+1))),
//                T_61 = 0, evaluated from k = 60 down (A&S 6.5.31).
// Γ(a) is this module's Gamma (decimal exponent, reflection for a < 0).
// Deviations: only Γ(a, x) is formed (γ and P are not needed here), so that Γ(a, x) of
// x > 1 + a does not fail at a pole of Γ(a). The published routine stops the program
// on its message; here it is an error. x = 0 is taken before the size test, whose
// logarithm it would fail.
double INCOG(double a, double x) {
    if (x == 0.0) {
        if (a > 170.0) throw SpecialFunctionError(kTooLargeMessage);
        return Gamma(a);
    }
    const double xam = -x + a * CheckedLog(x);
    if (xam > 700.0 || a > 170.0) throw SpecialFunctionError(kTooLargeMessage);
    if (x <= 1.0 + a) {
        double s = CheckedDiv(1.0, a);
        double r = s;
        for (int k = 1; k <= 60; ++k) {
            r = r * x / (a + k);
            s += r;
            if (std::abs(r / s) < 1e-15) break;
        }
        return Gamma(a) - std::exp(xam) * s;
    }
    double t0 = 0.0;
    for (int k = 60; k >= 1; --k) t0 = (k - a) / (1.0 + k / (x + t0));
    return std::exp(xam) / (x + t0);
}

double GammaI(double a, double x) { return Checked(INCOG(a, x)); }

// INCOB (Zhang & Jin 1996, "incomplete beta function I_x(a, b)").
//  x <= (a+1)/(a+b+2): I_x(a, b) = x^a (1−x)^b / (a B(a, b)) / (1 + d1/(1 + d2/(1 + ... d20)))
//     with d_2m = m (b−m) x / ((a+2m−1)(a+2m)), d_2m+1 = −(a+m)(a+b+m) x / ((a+2m)(a+2m+1))
//     (A&S 26.5.8), exactly 20 levels evaluated from the bottom;
//  otherwise I_x(a, b) = 1 − I_(1−x)(b, a) by the same fraction.
// B(a, b) is this module's Beta.
double INCOB(double a, double b, double x) {
    const double s0 = (a + 1.0) / (a + b + 2.0);
    const double bt = Beta(a, b);
    // The fraction for parameters (p, q) at the point y.
    auto fraction = [](double p, double q, double y) {
        std::array<double, 21> d{};  // d[1] .. d[20]
        for (int k = 1; k <= 10; ++k) {
            d[2 * k] = k * (q - k) * y / (p + 2.0 * k) / (p + 2.0 * k - 1.0);
        }
        for (int k = 0; k <= 9; ++k) {
            d[2 * k + 1] = -(p + k) * (p + q + k) * y / (p + 2.0 * k + 1.0) / (p + 2.0 * k);
        }
        double t = 0.0;
        for (int k = 20; k >= 1; --k) t = d[k] / (1.0 + t);
        return 1.0 / (1.0 + t);
    };
    if (x <= s0) {
        return CheckedPow(x, a) * CheckedPow(1.0 - x, b) / (a * bt) * fraction(a, b, x);
    }
    return 1.0 - CheckedPow(1.0 - x, b) * CheckedPow(x, a) / (b * bt) * fraction(b, a, 1.0 - x);
}

double BetaI(double x, double a, double b) { return Checked(INCOB(a, b, x)); }

}  // namespace varkan::SpecialFunctions
