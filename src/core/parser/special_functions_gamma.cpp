// Error function, gamma function (with decimal exponent), log-gamma, digamma, beta and
// Riemann zeta.
#include <array>
#include <cmath>
#include <limits>

#include "core/parser/special_functions_internal.h"

namespace varkan::SpecialFunctions {

using detail::Int;
using detail::kPi;

// Error function.
//  x <= 2: erf(x) = (2/√π) e^(−x²) x Σ t_k, t_0 = 1, t_k = t_(k−1) 2x²/(2k + 1)
//          (Abramowitz & Stegun 7.1.6), ended after the first term below 1e-15 or when
//          the divisor 2k + 1 would pass 400.
//  x > 2:  continued fraction for the complement (A&S 7.1.14) through the convergents
//          A_i/B_i, A_i = A_(i−1) r_i + i A_(i−2), B_i likewise, r_i = x (i odd) or 2x
//          (i even); erf(x) = 1 − 2 e^(−x²) / ((2x + m) √π) with m = A_i/B_i, ended when
//          two successive m differ by less than 1e-15 or i passes 400.
// Below about x = −11 the series cannot reach its tolerance within 400 in the divisor
// (its terms still grow there) and would return a wrong value or overflow; there the
// odd symmetry erf(x) = −erf(−x) is used instead.
double Erf(double x) {
    const double sqrt_pi = std::sqrt(kPi);
    if (x <= 2.0) {
        const double two_x2 = 2.0 * x * x;
        double term = 1.0;
        double sum = 1.0;
        bool converged = false;
        for (int k = 1; 2 * k + 1 <= 400; ++k) {
            term = term * two_x2 / (2 * k + 1);
            sum += term;
            if (term < 1e-15) {
                converged = true;
                break;
            }
        }
        if (!converged && x < 0.0) return -Erf(-x);
        return Checked(2.0 / sqrt_pi * std::exp(-x * x) * x * sum);
    }
    const double weight = std::exp(-x * x);
    if (weight == 0.0) return 1.0;  // the complement is below the smallest double
    // Convergents A_i/B_i; both are rescaled together when they grow large, which
    // leaves their ratio unchanged.
    double a_prev = 1.0, a = 0.0;  // A_(i−2), A_(i−1)
    double b_prev = 0.0, b = 1.0;  // B_(i−2), B_(i−1)
    double m = 0.0;
    for (int i = 1; i <= 400; ++i) {
        const double r = (i % 2 == 1) ? x : 2.0 * x;
        const double a_next = a * r + i * a_prev;
        const double b_next = b * r + i * b_prev;
        a_prev = a;
        a = a_next;
        b_prev = b;
        b = b_next;
        if (std::abs(b) > 1e150) {
            a_prev *= 1e-150;
            a *= 1e-150;
            b_prev *= 1e-150;
            b *= 1e-150;
        }
        const double m_next = a / b;
        const bool settled = i > 1 && std::abs(m_next - m) < 1e-15;
        m = m_next;
        if (settled) break;
    }
    return Checked(1.0 - 2.0 * weight / ((2.0 * x + m) * sqrt_pi));
}

// Γ(x) with a decimal exponent, by the Lanczos approximation with g = 607/128 and
// 15 coefficients (C. Lanczos, "A precision approximation of the gamma function",
// SIAM J. Numer. Anal. B 1 (1964); coefficient set for g = 607/128 as tabulated by
// P. Godfrey, rounded to 15 significant digits):
//   s = (c0 + Σ c_i/(y + i)) √(2π) / e^g with y = x − 1,
//   b = (y + 0.5) ln((y + g + 0.5)/e) / ln 10, exponent Int(b), mantissa 10^(b − Int(b)) s,
// then normalised to 1 <= mantissa < 10. Meaningful for x > 0.
// e in ln((y + g + 0.5)/e) is exp(1).
DecimalGamma GammaDecimal(double x) {
    static constexpr double kG = 607.0 / 128.0;
    static constexpr std::array<double, 15> kC = {
        0.999999999999997,    57.1562356658629,      -59.5979603554755,
        14.1360979747417,     -0.49191381609762,     3.39946499848119e-5,
        4.65236289270486e-5,  -9.83744753048796e-5,  1.58088703224912e-4,
        -2.10264441724105e-4, 2.17439618115213e-4,   -1.64318106536764e-4,
        8.44182239838528e-5,  -2.61908384015814e-5,  3.68991826595316e-6,
    };
    const double y = x - 1.0;
    // y + 1 is taken as x itself: rounding y = x − 1 would cost about 1e-16/x of
    // relative accuracy in the dominant term for small x.
    double series = kC[0] + CheckedDiv(kC[1], x);
    for (int i = 2; i < 15; ++i) series += CheckedDiv(kC[i], y + i);
    const double s = series * std::sqrt(6.28318530717959) / std::exp(kG);
    const double ln10 = std::log(10.0);
    const double b = (y + 0.5) * CheckedLog((y + kG + 0.5) / std::exp(1.0)) / ln10;
    DecimalGamma result{std::pow(10.0, b - Int(b)) * s, Int(b)};
    const double k = Int(CheckedLog(result.mantissa) / ln10);
    result.mantissa *= std::pow(10.0, -k);
    result.exponent += k;
    return result;
}

// Γ(x): the decimal-exponent gamma of x for x > 0; for x < 0 the reflection
// Γ(x) = −π / (x' sin(πx') Γ(x')) with x' = |x|, formed on mantissa and exponent.
double Gamma(double x) {
    if (x <= 0.0 && x == std::floor(x)) throw Error(ErrorCode::DivisionByZero);
    if (x > 0.0) {
        const DecimalGamma g = GammaDecimal(x);
        return Checked(g.mantissa * std::pow(10.0, g.exponent));
    }
    const double ax = std::abs(x);
    const DecimalGamma g = GammaDecimal(ax);
    const double v = CheckedDiv(-kPi, g.mantissa * std::sin(ax * kPi) * ax);
    const double k = Int(CheckedLog(std::abs(v)) / std::log(10.0));
    const double mantissa = v * std::pow(10.0, -k);
    const double exponent = k - g.exponent;
    // Split the power when it leaves the double range on its own (the product may not).
    if (exponent < -300.0) {
        return Checked(mantissa * std::pow(10.0, exponent + 300.0) * 1e-300);
    }
    return Checked(mantissa * std::pow(10.0, exponent));
}

// ln Γ(x) = ln m + e ln 10 from the decimal-exponent gamma; x > 0 only.
double Gammaln(double x) {
    if (!(x > 0.0)) throw Error(ErrorCode::InvalidCall);
    const DecimalGamma g = GammaDecimal(x);
    return Checked(std::log(g.mantissa) + g.exponent * std::log(10.0));
}

// Digamma ψ(x) by the asymptotic expansion (A&S 6.3.18)
//   ψ(z + 1) = ln z + 1/(2z) − Σ_(k=1..11) B_2k / (2k z^(2k)),
// with z = x − 1 for x > 8 and z = x + 7 otherwise, the latter brought back by
// ψ(x) = ψ(x + 8) − Σ_(j=0..7) 1/(x + j) (A&S 6.3.6). 0 and the negative integers down
// to −7 divide by zero; x <= −7 fails at the logarithm of z.
// Deviation: for −7 < x < −2, z = x + 7 is too small for the expansion (the error grows
// to about 2e-2 at x = −5.5), so the recurrence is carried on further, until the
// expansion is taken at z >= 7; the failures stay as described.
double Digamma(double x) {
    // Bernoulli numbers B_2 .. B_22 as numerator / denominator.
    static constexpr std::array<std::array<double, 2>, 11> kBernoulli = {{
        {1, 6}, {-1, 30}, {1, 42}, {-1, 30}, {5, 66}, {-691, 2730}, {7, 6},
        {-3617, 510}, {43867, 798}, {-174611, 330}, {854513, 138},
    }};
    double z = x > 8.0 ? x - 1.0 : x + 7.0;
    CheckedLog(z);
    int shift = x > 8.0 ? 0 : 8;  // ψ(x) = ψ(x + shift) − Σ_(j<shift) 1/(x + j)
    if (x < -2.0) {
        shift = static_cast<int>(std::ceil(8.0 - x));
        z = x + shift - 1.0;
    }
    double psi = CheckedLog(z) + CheckedDiv(1.0, 2.0 * z);
    double z_power = 1.0;
    const double z2 = z * z;
    for (int k = 1; k <= 11; ++k) {
        z_power *= z2;
        psi -= kBernoulli[k - 1][0] / (kBernoulli[k - 1][1] * 2.0 * k * z_power);
    }
    for (int j = 0; j < shift; ++j) psi -= CheckedDiv(1.0, x + j);
    return Checked(psi);
}

// B(a, b) = exp(ln Γ(a) + ln Γ(b) − ln Γ(a + b)).
double Beta(double a, double b) {
    return Checked(std::exp(Gammaln(a) + Gammaln(b) - Gammaln(a + b)));
}

// Riemann zeta by the globally convergent alternating series (H. Hasse, 1930):
//   ζ(s) = Σ_(n≥0) 2^(−(n+1)) Σ_(k=0..n) (−1)^k C(n, k) (k + 1)^(−s)  /  (1 − 2^(1−s)),
// binomials built incrementally, ended after the first outer term below 1e-16 in
// magnitude or after n = 1000.
double Zeta(double s) {
    const double divisor = 1.0 - std::pow(2.0, 1.0 - s);
    if (divisor == 0.0) throw Error(ErrorCode::DivisionByZero);
    double sum = 0.0;
    double half_power = 1.0;
    for (int n = 0; n <= 1000; ++n) {
        half_power *= 0.5;
        double inner = 0.0;
        double binomial = 1.0;
        for (int k = 0; k <= n; ++k) {
            if (k > 0) binomial = binomial * (n - k + 1) / k;
            const double term = binomial * std::pow(k + 1.0, -s);
            inner += (k % 2 == 0) ? term : -term;
        }
        const double outer = Checked(half_power * inner);
        sum += outer;
        if (std::abs(outer) < 1e-16) break;
    }
    return Checked(sum / divisor);
}

}  // namespace varkan::SpecialFunctions
