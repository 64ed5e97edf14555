// Sine and cosine integrals, Fresnel integrals and Airy functions.
#include <array>
#include <cmath>
#include <vector>

#include "core/parser/special_functions_internal.h"

namespace varkan::SpecialFunctions {

// CISIA (Zhang & Jin 1996, "cosine and sine integrals").
//  x = 0:        Ci = −1e300, Si = 0.
//  x <= 16:      Ci = γ + ln x + Σ (−1)^k x^(2k)/(2k (2k)!), Si = Σ (−1)^k x^(2k+1)/((2k+1)
//                (2k+1)!), each at most 40 terms, stopping when |term| < 1e-15 |sum|.
//  16 < x <= 32: through J_k(x/2), k = 0..m−1, m = Int(47.2 + 0.82x), by backward
//                recurrence from 0 and 1e-100 normalised by J0 + 2(J2 + J4 + ...) = 1, and
//                the sums G1 = Σ (x/4)^k J_k / (k! (2k+1)²), G2 = Σ (x/4)^k J_k / (k! (2k−1)²):
//                Ci = γ + ln x − x sin(x/2) G1 + 2 cos(x/2) G2 − 2 cos²(x/2),
//                Si = x cos(x/2) G1 + 2 sin(x/2) G2 − sin x.
//  x > 32:       asymptotic f = Σ_(k=0..9) (−1)^k (2k)!/x^(2k), g = Σ_(k=0..8) (−1)^k
//                (2k+1)!/x^(2k+1); Ci = (f sin x − g cos x)/x, Si = π/2 − (f cos x + g sin x)/x.
// Constants: π/2 = 1.570796326794897 as printed. Deviation: γ = 0.577215664901533 (the
// publication prints 0.5772156649015329).
// A negative x reaches the series and fails at ln x (Si of negative x is formed by the
// caller from its odd symmetry).
CosineSineIntegrals CISIA(double x) {
    static constexpr double kHalfPi = 1.570796326794897;
    const double el = detail::kEulerGammaBessel;
    const double eps = 1e-15;
    const double x2 = x * x;
    if (x == 0.0) return {-1e300, 0.0};
    if (x <= 16.0) {
        double xr = -0.25 * x2;
        double ci = el + CheckedLog(x) + xr;
        for (int k = 2; k <= 40; ++k) {
            xr = -0.5 * xr * (k - 1) / (k * k * (2.0 * k - 1)) * x2;
            ci += xr;
            if (std::abs(xr) < std::abs(ci) * eps) break;
        }
        xr = x;
        double si = x;
        for (int k = 1; k <= 40; ++k) {
            xr = -0.5 * xr * (2.0 * k - 1) / k / (4.0 * k * k + 4.0 * k + 1) * x2;
            si += xr;
            if (std::abs(xr) < std::abs(si) * eps) break;
        }
        return {ci, si};
    }
    if (x <= 32.0) {
        const int m = static_cast<int>(detail::Int(47.2 + 0.82 * x));
        std::vector<double> bj(m + 1, 0.0);  // bj[k] is J_(k−1)(x/2), k = 1..m
        double xa1 = 0.0, xa0 = 1e-100;
        for (int k = m; k >= 1; --k) {
            const double xa = 4.0 * k * xa0 / x - xa1;
            bj[k] = xa;
            xa1 = xa0;
            xa0 = xa;
        }
        double xs = bj[1];
        for (int k = 3; k <= m; k += 2) xs += 2.0 * bj[k];
        for (int k = 1; k <= m; ++k) bj[k] /= xs;
        double xr = 1.0;
        double xg1 = bj[1];
        for (int k = 2; k <= m; ++k) {
            xr = 0.25 * xr * (2.0 * k - 3.0) * (2.0 * k - 3.0) /
                 ((k - 1.0) * (2.0 * k - 1.0) * (2.0 * k - 1.0)) * x;
            xg1 += bj[k] * xr;
        }
        xr = 1.0;
        double xg2 = bj[1];
        for (int k = 2; k <= m; ++k) {
            xr = 0.25 * xr * (2.0 * k - 5.0) * (2.0 * k - 5.0) /
                 ((k - 1.0) * (2.0 * k - 3.0) * (2.0 * k - 3.0)) * x;
            xg2 += bj[k] * xr;
        }
        const double xcs = std::cos(x / 2.0);
        const double xss = std::sin(x / 2.0);
        return {el + std::log(x) - x * xss * xg1 + 2.0 * xcs * xg2 - 2.0 * xcs * xcs,
                x * xcs * xg1 + 2.0 * xss * xg2 - std::sin(x)};
    }
    double xr = 1.0;
    double xf = 1.0;
    for (int k = 1; k <= 9; ++k) {
        xr = -2.0 * xr * k * (2.0 * k - 1) / x2;
        xf += xr;
    }
    xr = 1.0 / x;
    double xg = xr;
    for (int k = 1; k <= 8; ++k) {
        xr = -2.0 * xr * (2.0 * k + 1) * k / x2;
        xg += xr;
    }
    return {xf * std::sin(x) / x - xg * std::cos(x) / x,
            kHalfPi - xf * std::cos(x) / x - xg * std::sin(x) / x};
}

double Si(double x) {
    const double si = CISIA(std::abs(x)).si;
    return Checked(x < 0.0 ? -si : si);
}

double Ci(double x) { return Checked(CISIA(x).ci); }

// FCS (Zhang & Jin 1996, "Fresnel integrals C(x) and S(x)"), on |x| with the sign of x
// given to both results; t = (π/2) x².
//  x = 0:          C = S = 0.
//  |x| < 2.5:      C = x Σ (−1)^k t^(2k)/((2k)! (4k+1)), S = x Σ (−1)^k t^(2k+1)/((2k+1)!
//                  (4k+3)), at most 50 terms each, stopping when |term| < 1e-15 |sum|.
//  2.5 <= |x| < 4.5: spherical Bessel functions j_k(t) by backward recurrence
//                  f_k = (2k+3)/t f_(k+1) − f_(k+2) from m = Int(42 + 1.75t); C and S from
//                  the even and odd sums, normalised by √(Σ (2k+1) f_k²), times |x|.
//  |x| >= 4.5:     asymptotic f = Σ_(k=0..20) r_k, g = Σ_(k=0..12) s_k; with the phase t
//                  reduced by 2π Int(t/2π): C = 1/2 + (f sin t − g cos t)/(π|x|),
//                  S = 1/2 − (f cos t + g sin t)/(π|x|).
// Constants as printed: π = 3.141592653589793.
// Deviations: the phase reduction is done in doubles (the published INT overflows a
// 32-bit integer above t ≈ 1.3e10); where t itself overflows (|x| > 1e154) the
// correction terms are far below the last digit and C = S = ±1/2.
FresnelIntegrals FCS(double x) {
    static constexpr double kPiRoutine = 3.141592653589793;
    const double eps = 1e-15;
    const double xa = std::abs(x);
    const double px = kPiRoutine * xa;
    const double t = 0.5 * px * xa;
    const double t2 = t * t;
    double c, s;
    if (xa == 0.0) {
        c = 0.0;
        s = 0.0;
    } else if (xa < 2.5) {
        double r = xa;
        c = r;
        for (int k = 1; k <= 50; ++k) {
            r = -0.5 * r * (4.0 * k - 3.0) / k / (2.0 * k - 1.0) / (4.0 * k + 1.0) * t2;
            c += r;
            if (std::abs(r) < std::abs(c) * eps) break;
        }
        s = xa * t / 3.0;
        r = s;
        for (int k = 1; k <= 50; ++k) {
            r = -0.5 * r * (4.0 * k - 1.0) / k / (2.0 * k + 1.0) / (4.0 * k + 3.0) * t2;
            s += r;
            if (std::abs(r) < std::abs(s) * eps) break;
        }
    } else if (xa < 4.5) {
        const int m = static_cast<int>(detail::Int(42.0 + 1.75 * t));
        double su = 0.0, f1 = 0.0, f0 = 1e-100;
        c = 0.0;
        s = 0.0;
        for (int k = m; k >= 0; --k) {
            const double f = (2.0 * k + 3.0) * f0 / t - f1;
            if (k % 2 == 0) {
                c += f;
            } else {
                s += f;
            }
            su += (2.0 * k + 1.0) * f * f;
            f1 = f0;
            f0 = f;
        }
        const double q = std::sqrt(su);
        c = c * xa / q;
        s = s * xa / q;
    } else if (!std::isfinite(t2)) {
        c = 0.5;
        s = 0.5;
    } else {
        double r = 1.0;
        double f = 1.0;
        for (int k = 1; k <= 20; ++k) {
            r = -0.25 * r * (4.0 * k - 1.0) * (4.0 * k - 3.0) / t2;
            f += r;
        }
        r = 1.0 / (px * xa);
        double g = r;
        for (int k = 1; k <= 12; ++k) {
            r = -0.25 * r * (4.0 * k + 1.0) * (4.0 * k - 1.0) / t2;
            g += r;
        }
        const double t0 = t - std::trunc(t / (2.0 * kPiRoutine)) * 2.0 * kPiRoutine;
        c = 0.5 + (f * std::sin(t0) - g * std::cos(t0)) / px;
        s = 0.5 - (f * std::cos(t0) + g * std::sin(t0)) / px;
    }
    if (x < 0.0) {
        c = -c;
        s = -s;
    }
    return {c, s};
}

double fresnels(double x) { return Checked(FCS(x).s); }
double fresnelc(double x) { return Checked(FCS(x).c); }

// AIRYB (Zhang & Jin 1996, "Airy functions and their derivatives").
//  x = 0:   Ai = 0.355028053887817, Bi = 0.6149266274460014.
//  0 < x <= 5 and −8 <= x < 0: Ai = c1 f − c2 g, Bi = √3 (c1 f + c2 g) with
//           f = Σ 3^k (1/3)_k x^(3k)/(3k)!, g = Σ 3^k (2/3)_k x^(3k+1)/(3k+1)! (A&S 10.4.2),
//           at most 40 terms each, stopping when |term| < 1e-15 |sum|.
//  beyond:  asymptotic expansions (A&S 10.4.59 .. 10.4.67) with u_0 = 1,
//           u_k = u_(k−1) (6k−5)(6k−3)(6k−1) / (216 k (2k−1)), v_k = −(6k+1)/(6k−1) u_k, and
//           KM = 14 terms for |x| < 6, Int(24.5 − |x|) for 6 <= |x| <= 15, 10 above.
// The derivative values of the published routine are not formed (nothing here uses
// them).
// Constants as printed: c1 = 0.355028053887817, c2 = 0.258819403792807,
// √3 = 1.732050807568877, 1/√π = 0.5641895835477563, π = 3.141592653589793.
// Deviations: the values at x = 0 are the ones quoted above (the publication forms Bi(0)
// as the product √3 c1); for x > 5, Bi is formed with e^ζ instead of dividing by
// e^(−ζ), which would pass through subnormal numbers just below the overflow of Bi.
AiryValues AIRYB(double x) {
    static constexpr double kPiRoutine = 3.141592653589793;
    static constexpr double c1 = 0.355028053887817;
    static constexpr double c2 = 0.258819403792807;
    static constexpr double sr3 = 1.732050807568877;
    static constexpr double rp = 0.5641895835477563;
    const double eps = 1e-15;
    if (x == 0.0) return {0.355028053887817, 0.6149266274460014};
    const double xa = std::abs(x);
    const double xq = std::sqrt(xa);
    const double xm = x > 0.0 ? 5.0 : 8.0;
    if (xa <= xm) {
        double fx = 1.0, r = 1.0;
        for (int k = 1; k <= 40; ++k) {
            r = r * x / (3.0 * k) * x / (3.0 * k - 1.0) * x;
            fx += r;
            if (std::abs(r) < std::abs(fx) * eps) break;
        }
        double gx = x;
        r = x;
        for (int k = 1; k <= 40; ++k) {
            r = r * x / (3.0 * k) * x / (3.0 * k + 1.0) * x;
            gx += r;
            if (std::abs(r) < std::abs(gx) * eps) break;
        }
        return {c1 * fx - c2 * gx, sr3 * (c1 * fx + c2 * gx)};
    }
    const double xe = xa * xq / 1.5;
    const double xr1 = 1.0 / xe;
    const double xar = 1.0 / xq;
    const double xf = std::sqrt(xar);
    std::array<double, 41> ck{};
    double r = 1.0;
    for (int k = 1; k <= 40; ++k) {
        r = r * (6.0 * k - 1.0) / 216.0 * (6.0 * k - 3.0) / k * (6.0 * k - 5.0) / (2.0 * k - 1.0);
        ck[k] = r;
    }
    int km = 10;
    if (xa < 6.0) {
        km = 14;
    } else if (xa <= 15.0) {
        km = static_cast<int>(24.5 - xa);
    }
    if (x > 0.0) {
        double sai = 1.0;
        r = 1.0;
        for (int k = 1; k <= km; ++k) {
            r = -r * xr1;
            sai += ck[k] * r;
        }
        double sbi = 1.0;
        r = 1.0;
        for (int k = 1; k <= km; ++k) {
            r = r * xr1;
            sbi += ck[k] * r;
        }
        return {0.5 * rp * xf * std::exp(-xe) * sai, rp * xf * std::exp(xe) * sbi};
    }
    const double xcs = std::cos(xe + kPiRoutine / 4.0);
    const double xss = std::sin(xe + kPiRoutine / 4.0);
    double ssa = 0.0;
    r = 1.0;
    const double xr2 = 1.0 / (xe * xe);
    for (int k = 1; k <= km; ++k) {
        r = -r * xr2;
        ssa += ck[2 * k] * r;
    }
    const double xsa = 1.0 + ssa;
    double ssb = ck[1] * xr1;
    r = xr1;
    for (int k = 1; k <= km; ++k) {
        r = -r * xr2;
        ssb += ck[2 * k + 1] * r;
    }
    return {rp * xf * (xss * xsa - xcs * ssb), rp * xf * (xcs * xsa + xss * ssb)};
}

double AiryA(double x) { return Checked(AIRYB(x).ai); }
double AiryB(double x) { return Checked(AIRYB(x).bi); }

}  // namespace varkan::SpecialFunctions
