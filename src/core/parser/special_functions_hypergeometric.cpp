// Gauss hypergeometric function 2F1(a, b; c; x).
#include <cmath>

#include "core/parser/special_functions_internal.h"

namespace varkan::SpecialFunctions {

namespace {

bool IsNonPositiveInteger(double v) { return v <= 0.0 && v == std::trunc(v); }

// k! for a small whole k >= 0.
double Factorial(int k) {
    double f = 1.0;
    for (int j = 2; j <= k; ++j) f *= j;
    return f;
}

// A terminating sum 1 + Σ_(k=1..terms) Π (p+k−1)(q+k−1)/(k (c+k−1)) x.
double TerminatingSum(double p, double q, double c, double x, double terms) {
    detail::CheckOrder(terms);
    double sum = 1.0, r = 1.0;
    for (int k = 1; k <= static_cast<int>(terms); ++k) {
        r = r * (p + k - 1.0) * (q + k - 1.0) / (k * (c + k - 1.0)) * x;
        sum += r;
    }
    return sum;
}

}  // namespace

// HYGFX (Zhang & Jin 1996, "hypergeometric function F(a, b, c, x)"), tested in this
// order:
//  - "The hypergeometric series is divergent" when c is a negative integer, or when
//    1 − x < 1e-15 and c − a − b <= 0.
//  - Tolerance eps = 1e-15, or 1e-8 when x > 0.95 (the x as given).
//  - x = 0, a = 0 or b = 0: 1.
//  - x = 1: Gauss's sum Γ(c) Γ(c−a−b) / (Γ(c−a) Γ(c−b)) (A&S 15.1.20).
//  - x = −1 with c = 1 + a − b: Kummer's value √π 2^(−a) Γ(c) / (Γ(1 + a/2 − b) Γ(1/2 + a/2))
//    (A&S 15.1.21).
//  - a or b a negative integer: the terminating sum.
//  - c − a or c − b a non-positive integer: (1 − x)^(c−a−b) times the terminating sum of
//    F(c−a, c−b; c; x) (A&S 15.3.3).
//  - x < 0: Pfaff's transformation F(a, b; c; x) = (1−x)^(−a) F(a, c−b; c; x/(x−1))
//    (A&S 15.3.4), with a and b exchanged first when c > a, b < a and b > 0.
//  - x >= 0.75: in powers of 1 − x; when c − a − b is an integer m, the logarithmic forms
//    of A&S 15.3.10 .. 15.3.12 (ψ function, 2γ = 1.154431329803066), otherwise the
//    connection formula A&S 15.3.6; at most 250 terms, stopping when the change of the
//    sum is below eps of the sum.
//  - x < 0.75: Euler's transformation first when c > a, c < 2a, c > b and c < 2b, then
//    the direct series of at most 250 terms, stopping when |change| <= eps |sum|.
//  - "Warning! You should check the accuracy" when the last summation needed more than
//    120 terms.
// Γ is this module's Gamma; ψ is this module's Digamma, with reflection for arguments
// below 1/2. π = 3.141592653589793 as printed.
// Deviations:
//  - x = 1 takes Gauss's sum explicitly. The published test "1 − x = eps" never holds
//    there (eps is 1e-8 above x = 0.95), and x = 1 would fall through to the series in powers of 1 − x, which
//    either runs out of terms or takes ln 0.
//  - After a and b are exchanged for Pfaff's transformation, the final factor is (1 − x)^(−a) with the
//    exchanged a (the original b). The published routine keeps the original a, which
//    gives wrong values for c > a > b > 0 and x < 0.
//  - Every message is an error (the published routine prints it and returns).
//  - A terminating sum longer than kMaxOrder terms fails.
double HYGFX(double a, double b, double c, double x) {
    static constexpr double kPiRoutine = 3.141592653589793;
    static constexpr double kTwoGamma = 1.154431329803066;
    const bool l0 = c < 0.0 && c == std::trunc(c);
    const bool l1 = 1.0 - x < 1e-15 && c - a - b <= 0.0;
    const bool l2 = a < 0.0 && a == std::trunc(a);
    const bool l3 = b < 0.0 && b == std::trunc(b);
    const bool l4 = IsNonPositiveInteger(c - a);
    const bool l5 = IsNonPositiveInteger(c - b);
    if (l0 || l1) throw SpecialFunctionError(kDivergentMessage);
    const double eps = x > 0.95 ? 1e-8 : 1e-15;
    if (x == 0.0 || a == 0.0 || b == 0.0) return 1.0;
    if (x == 1.0) return Gamma(c) * Gamma(c - a - b) / (Gamma(c - a) * Gamma(c - b));
    if (1.0 + x <= eps && std::abs(c - a + b - 1.0) <= eps) {
        const double g0 = std::sqrt(kPiRoutine) * std::pow(2.0, -a);
        return g0 * Gamma(c) / (Gamma(1.0 + a / 2.0 - b) * Gamma(0.5 + 0.5 * a));
    }
    if (l2 || l3) return TerminatingSum(a, b, c, x, l3 ? std::abs(b) : std::abs(a));
    if (l4 || l5) {
        const double terms = l5 ? std::abs(c - b) : std::abs(c - a);
        return std::pow(1.0 - x, c - a - b) * TerminatingSum(c - a, c - b, c, x, terms);
    }

    const double x_given = x;
    if (x < 0.0) {
        x = x / (x - 1.0);
        if (c > a && b < a && b > 0.0) std::swap(a, b);
        b = c - b;
    }
    const double pfaff_a = a;  // the exponent of the final factor of Pfaff's transformation

    double hf = 0.0;
    int terms_used = 0;  // the counter of the last summation, as the warning reads it
    if (x >= 0.75) {
        const double cab = c - a - b;
        if (std::abs(cab - std::trunc(cab)) < 1e-15) {
            detail::CheckOrder(std::abs(std::trunc(cab)));
            int m = static_cast<int>(std::trunc(cab));
            const double ga = Gamma(a);
            const double gb = Gamma(b);
            const double gc = Gamma(c);
            const double gam = Gamma(a + m);
            const double gbm = Gamma(b + m);
            const double pa = detail::PsiReflected(a);
            const double pb = detail::PsiReflected(b);
            const double gm = m != 0 ? Factorial(std::abs(m) - 1) : 0.0;  // (|m| − 1)!
            const double rm = Factorial(std::abs(m));                      // |m|!
            const double log1mx = std::log(1.0 - x);
            double f0 = 1.0, r0 = 1.0, r1 = 1.0, sp0 = 0.0, sp = 0.0, f1, c0, c1;
            double previous = 0.0;
            if (m >= 0) {
                c0 = gm * gc / (gam * gbm);
                c1 = -gc * std::pow(x - 1.0, m) / (ga * gb * rm);
                for (int k = 1; k <= m - 1; ++k) {
                    r0 = r0 * (a + k - 1.0) * (b + k - 1.0) / (k * (k - 1.0 * m)) * (1.0 - x);
                    f0 += r0;
                }
                for (int k = 1; k <= m; ++k) sp0 += 1.0 / (a + k - 1.0) + 1.0 / (b + k - 1.0) - 1.0 / k;
                f1 = pa + pb + sp0 + kTwoGamma + log1mx;
                for (terms_used = 1; terms_used <= 250; ++terms_used) {
                    const int k = terms_used;
                    sp += (1.0 - a) / (k * (a + k - 1.0)) + (1.0 - b) / (k * (b + k - 1.0));
                    double sm = 0.0;
                    for (int j = 1; j <= m; ++j) {
                        sm += (1.0 - a) / ((j + k) * (a + j + k - 1.0)) + 1.0 / (b + j + k - 1.0);
                    }
                    const double rp = pa + pb + kTwoGamma + sp + sm + log1mx;
                    r1 = r1 * (a + m + k - 1.0) * (b + m + k - 1.0) / (k * (m + 1.0 * k)) * (1.0 - x);
                    f1 += r1 * rp;
                    if (std::abs(f1 - previous) < std::abs(f1) * eps) break;
                    previous = f1;
                }
            } else {
                m = -m;
                c0 = gm * gc / (ga * gb * std::pow(1.0 - x, m));
                c1 = -((m % 2 == 0) ? 1.0 : -1.0) * gc / (gam * gbm * rm);
                for (int k = 1; k <= m - 1; ++k) {
                    r0 = r0 * (a - m + k - 1.0) * (b - m + k - 1.0) / (k * (k - 1.0 * m)) * (1.0 - x);
                    f0 += r0;
                }
                for (int k = 1; k <= m; ++k) sp0 += 1.0 / k;
                f1 = pa + pb - sp0 + kTwoGamma + log1mx;
                for (terms_used = 1; terms_used <= 250; ++terms_used) {
                    const int k = terms_used;
                    sp += (1.0 - a) / (k * (a + k - 1.0)) + (1.0 - b) / (k * (b + k - 1.0));
                    double sm = 0.0;
                    for (int j = 1; j <= m; ++j) sm += 1.0 / (j + k);
                    const double rp = pa + pb + kTwoGamma + sp - sm + log1mx;
                    r1 = r1 * (a + k - 1.0) * (b + k - 1.0) / (k * (m + 1.0 * k)) * (1.0 - x);
                    f1 += r1 * rp;
                    if (std::abs(f1 - previous) < std::abs(f1) * eps) break;
                    previous = f1;
                }
            }
            hf = f0 * c0 + f1 * c1;
        } else {
            const double ga = Gamma(a);
            const double gb = Gamma(b);
            const double gc = Gamma(c);
            const double gca = Gamma(c - a);
            const double gcb = Gamma(c - b);
            const double gcab = Gamma(c - a - b);
            const double gabc = Gamma(a + b - c);
            const double c0 = gc * gcab / (gca * gcb);
            const double c1 = gc * gabc / (ga * gb) * std::pow(1.0 - x, c - a - b);
            double r0 = c0, r1 = c1, previous = 0.0;
            for (terms_used = 1; terms_used <= 250; ++terms_used) {
                const int k = terms_used;
                r0 = r0 * (a + k - 1.0) * (b + k - 1.0) / (k * (a + b - c + k)) * (1.0 - x);
                r1 = r1 * (c - a + k - 1.0) * (c - b + k - 1.0) / (k * (c - a - b + k)) * (1.0 - x);
                hf += r0 + r1;
                if (std::abs(hf - previous) < std::abs(hf) * eps) break;
                previous = hf;
            }
            hf += c0 + c1;
        }
    } else {
        double a0 = 1.0;
        if (c > a && c < 2.0 * a && c > b && c < 2.0 * b) {
            a0 = std::pow(1.0 - x, c - a - b);
            a = c - a;
            b = c - b;
        }
        hf = 1.0;
        double r = 1.0, previous = 0.0;
        for (terms_used = 1; terms_used <= 250; ++terms_used) {
            const int k = terms_used;
            r = r * (a + k - 1.0) * (b + k - 1.0) / (k * (c + k - 1.0)) * x;
            hf += r;
            if (std::abs(hf - previous) <= std::abs(hf) * eps) break;
            previous = hf;
        }
        hf *= a0;
    }
    if (x_given < 0.0) hf *= std::pow(1.0 - x_given, -pfaff_a);
    if (terms_used > 120) throw SpecialFunctionError(kAccuracyMessage);
    return hf;
}

// The catalogue rejects x > 1 before the series routine is asked.
double HypGeom(double a, double b, double c, double x) {
    if (x > 1.0) throw Error(ErrorCode::InvalidCall);
    return Checked(HYGFX(a, b, c, x));
}

}  // namespace varkan::SpecialFunctions
