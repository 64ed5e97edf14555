// Bessel functions J, Y, I, K of integer order.
#include <array>
#include <cmath>
#include <vector>

#include "core/parser/special_functions_internal.h"

namespace varkan::SpecialFunctions {

namespace {

// Rescaling of backward recurrences: started from 1e-100, the values may grow past the
// double range before they are normalised; the whole set is then scaled down, which
// leaves the normalised result unchanged.
constexpr double kRescaleAbove = 1e250;
constexpr double kRescaleFactor = 1e-250;

// Hankel's asymptotic expansion of J_ν and Y_ν, ν = 0 and 1, as JY01A holds it:
// P = 1 + Σ p_k x^(−2k), Q = q_0/x + Σ q_k x^(−2k−1), with
// J = √(2/(πx)) (P cos t − Q sin t), Y = √(2/(πx)) (P sin t + Q cos t).
struct HankelPair {
    double j, y;
};

HankelPair Hankel(double x, double phase, double q0, const std::array<double, 12>& p,
                  const std::array<double, 12>& q, int terms, double two_over_pi) {
    double big_p = 1.0;
    double big_q = q0 / x;
    for (int k = 1; k <= terms; ++k) {
        big_p += p[k - 1] * std::pow(x, -2.0 * k);
        big_q += q[k - 1] * std::pow(x, -2.0 * k - 1.0);
    }
    const double amplitude = std::sqrt(two_over_pi / x);
    return {amplitude * (big_p * std::cos(phase) - big_q * std::sin(phase)),
            amplitude * (big_p * std::sin(phase) + big_q * std::cos(phase))};
}

// ENVJ(n, x) = 0.5 log10(6.28 n) − n log10(1.36 x / n): the decimal exponent of the
// envelope of J_n(x) (Zhang & Jin, helper of MSTA1 and MSTA2).
double ENVJ(double n, double x) {
    return 0.5 * std::log10(6.28 * n) - n * std::log10(1.36 * x / n);
}

// The secant search shared by MSTA1 and MSTA2: the whole n where ENVJ(n, x) = target,
// starting from n0 and n0 + 5, each new n truncated toward zero, at most 20 steps.
// Kept in doubles so that no argument can overflow an integer; a step that cannot be
// taken (equal function values, or n leaving the positive numbers) ends the search.
double SecantOrder(double x, double n0, double target) {
    double f0 = ENVJ(n0, x) - target;
    double n1 = n0 + 5.0;
    double f1 = ENVJ(n1, x) - target;
    double nn = n1;
    for (int it = 1; it <= 20; ++it) {
        const double step = (n1 - n0) / (1.0 - f0 / f1);
        if (!std::isfinite(step)) break;
        nn = std::trunc(n1 - step);
        if (nn < 1.0) {
            nn = 1.0;
            break;
        }
        const double f = ENVJ(nn, x) - target;
        if (std::abs(nn - n1) < 1.0) break;
        n0 = n1;
        f0 = f1;
        n1 = nn;
        f1 = f;
    }
    return nn;
}

// The search result as an int. Orders that large never arise from an order within
// kMaxOrder (J recurs backward only for x <= n/0.9, I only below the overflow of I0),
// but the bound keeps the conversion defined for any x.
int ClampOrder(double order) {
    return order > 2.0 * kMaxOrder ? static_cast<int>(2.0 * kMaxOrder)
                                   : static_cast<int>(order);
}

// The backward recurrence of JYNB (sign −1, for J) and IKNA (sign +1, for I):
// f_k = 2(k + 1)/x f_(k+1) + sign f_(k+2) for k = m..0 from f_(m+2) = 0, f_(m+1) = 1e-100.
// The starting order m is MSTA1(x, 200); when that is below n the recurrence fills only
// up to m, otherwise it starts at MSTA2(x, n, 15) (Zhang & Jin). f_k is stored in
// values[k] for k up to the highest order filled, which is returned with f_0 and f_1
// in the scale of the stored values.
struct RecurrenceEnd {
    double f0, f1;
    int highest;
};

RecurrenceEnd BackwardRecurrence(int n, double x, double sign, std::vector<double>& values) {
    int start = MSTA1(x, 200);
    int highest = n;
    if (start < n) {
        highest = start;
    } else {
        start = MSTA2(x, n, 15);
    }
    double f2 = 0.0, f1 = 1e-100, f = 0.0;
    for (int k = start; k >= 0; --k) {
        f = 2.0 * (k + 1.0) / x * f1 + sign * f2;
        if (k <= highest) values[k] = f;
        f2 = f1;
        f1 = f;
        if (std::abs(f) > kRescaleAbove) {
            f *= kRescaleFactor;
            f1 *= kRescaleFactor;
            f2 *= kRescaleFactor;
            for (int j = k; j <= highest; ++j) values[j] *= kRescaleFactor;
        }
    }
    return {f, f2, highest};
}

}  // namespace

namespace detail {

double BesselOrder(double n) {
    if (n > 1.0) {
        const double order = std::nearbyint(n);
        CheckOrder(order);
        return order;
    }
    return n == 0.0 ? 0.0 : 1.0;
}

}  // namespace detail

// MSTA1 (Zhang & Jin 1996): starting order for backward recurrence such that the
// magnitude of J_n(x) at that order is about 10^(−mp). Secant search on ENVJ − mp from
// n0 = Int(1.1|x|) + 1 and n0 + 5.
// Deviation: integers kept in doubles (no overflow for any x); a degenerate secant
// step ends the search.
int MSTA1(double x, int mp) {
    const double a0 = std::abs(x);
    return ClampOrder(SecantOrder(a0, std::floor(1.1 * a0) + 1.0, mp));
}

// MSTA2 (Zhang & Jin 1996): starting order for backward recurrence such that J_n(x)
// comes out with mp significant digits. When ENVJ(n, |x|) <= mp/2 the target is mp and
// the search starts at Int(1.1|x|) + 1, otherwise the target is mp/2 + ENVJ(n, |x|) and
// the search starts at n. The result is returned plus 10.
// Deviations as MSTA1.
int MSTA2(double x, int n, int mp) {
    const double a0 = std::abs(x);
    const double hmp = 0.5 * mp;
    const double ejn = ENVJ(n, a0);
    double target, n0;
    if (ejn <= hmp) {
        target = mp;
        n0 = std::floor(1.1 * a0) + 1.0;
    } else {
        target = hmp + ejn;
        n0 = n;
    }
    return ClampOrder(SecantOrder(a0, n0, target) + 10.0);
}

// JY01A (Zhang & Jin 1996, "Bessel functions J0, J1, Y0, Y1 and their derivatives").
//  x = 0:   J0 = 1, J1 = 0, Y0 = Y1 = −1e300.
//  x <= 12: power series of at most 30 terms after the first (a term is added, then the
//           sum stops once |term| < 1e-15 |sum|); Y0 = (2/π)[(ln(x/2) + γ) J0 − S0],
//           Y1 = (2/π)[(ln(x/2) + γ) J1 − 1/x − (x/4) S1] with the harmonic-number sums
//           S0, S1.
//  x > 12:  Hankel's asymptotic expansions with 12 table entries for x < 35, 10 for
//           35 <= x < 50 and 8 above; phases x − π/4, x − 3π/4; amplitude √(2/(πx)).
// Constants as printed: π = 3.141592653589793, 2/π = 0.63661977236758.
// Deviations: γ = 0.577215664901533 (the publication prints 0.5772156649015329); the
// derivatives are not formed; x < 0 is not accepted (the callers use the symmetry of J).
BesselJY01 JY01A(double x) {
    static constexpr double kPiRoutine = 3.141592653589793;
    static constexpr double kTwoOverPi = 0.63661977236758;
    // Hankel coefficients (Zhang & Jin, JY01A tables A, B, A1, B1).
    static constexpr std::array<double, 12> kA = {
        -.7031250000000000e-01, .1121520996093750e+00,  -.5725014209747314e+00,
        .6074042001273483e+01,  -.1100171402692467e+03, .3038090510922384e+04,
        -.1188384262567832e+06, .6252951493434797e+07,  -.4259392165047669e+09,
        .3646840080706556e+11,  -.3833534661393944e+13, .4854014686852901e+15};
    static constexpr std::array<double, 12> kB = {
        .7324218750000000e-01,  -.2271080017089844e+00, .1727727502584457e+01,
        -.2438052969955606e+02, .5513358961220206e+03,  -.1825775547429318e+05,
        .8328593040162893e+06,  -.5006958953198893e+08, .3836255180230433e+10,
        -.3649010818849833e+12, .4218971570284096e+14,  -.5827244631566907e+16};
    static constexpr std::array<double, 12> kA1 = {
        .1171875000000000e+00,  -.1441955566406250e+00, .6765925884246826e+00,
        -.6883914268109947e+01, .1215978918765359e+03,  -.3302272294480852e+04,
        .1276412726461746e+06,  -.6656367718817688e+07, .4502786003050393e+09,
        -.3833857520742790e+11, .4011838599133198e+13,  -.5060568503314727e+15};
    static constexpr std::array<double, 12> kB1 = {
        -.1025390625000000e+00, .2775764465332031e+00,  -.1993531733751297e+01,
        .2724882731126854e+02,  -.6038440767050702e+03, .1971837591223663e+05,
        -.8902978767070678e+06, .5310411010968522e+08,  -.4043620325107754e+10,
        .3827011346598605e+12,  -.4406481417852278e+14, .6065091351222699e+16};

    if (x == 0.0) return {1.0, 0.0, -1e300, -1e300};
    const double x2 = x * x;
    if (x <= 12.0) {
        double j0 = 1.0, r = 1.0;
        for (int k = 1; k <= 30; ++k) {
            r = -0.25 * r * x2 / (k * k);
            j0 += r;
            if (std::abs(r) < std::abs(j0) * 1e-15) break;
        }
        double j1 = 1.0;
        r = 1.0;
        for (int k = 1; k <= 30; ++k) {
            r = -0.25 * r * x2 / (k * (k + 1.0));
            j1 += r;
            if (std::abs(r) < std::abs(j1) * 1e-15) break;
        }
        j1 *= 0.5 * x;
        const double ec = std::log(x / 2.0) + detail::kEulerGammaBessel;
        double cs0 = 0.0, w0 = 0.0, r0 = 1.0;
        for (int k = 1; k <= 30; ++k) {
            w0 += 1.0 / k;
            r0 = -0.25 * r0 / (k * k) * x2;
            r = r0 * w0;
            cs0 += r;
            if (std::abs(r) < std::abs(cs0) * 1e-15) break;
        }
        const double y0 = kTwoOverPi * (ec * j0 - cs0);
        double cs1 = 1.0, w1 = 0.0, r1 = 1.0;
        for (int k = 1; k <= 30; ++k) {
            w1 += 1.0 / k;
            r1 = -0.25 * r1 / (k * (k + 1.0)) * x2;
            r = r1 * (2.0 * w1 + 1.0 / (k + 1.0));
            cs1 += r;
            if (std::abs(r) < std::abs(cs1) * 1e-15) break;
        }
        const double y1 = kTwoOverPi * (ec * j1 - 1.0 / x - 0.25 * x * cs1);
        return {j0, j1, y0, y1};
    }
    int terms = 12;
    if (x >= 35.0) terms = 10;
    if (x >= 50.0) terms = 8;
    const HankelPair order0 = Hankel(x, x - 0.25 * kPiRoutine, -0.125, kA, kB, terms, kTwoOverPi);
    const HankelPair order1 = Hankel(x, x - 0.75 * kPiRoutine, 0.375, kA1, kB1, terms, kTwoOverPi);
    return {order0.j, order1.j, order0.y, order1.y};
}

// JYNB in the form these functions use (the structure of Zhang & Jin's JYNA with JY01A
// for the orders 0 and 1):
//  x < 1e-100: every J_k = 0 except J0 = 1, every Y_k = −1e300.
//  J0, J1, Y0, Y1 from JY01A. For n < Int(0.9x) forward recurrence
//  J_k = 2(k − 1)/x J_(k−1) − J_(k−2); otherwise backward recurrence
//  f_k = 2(k + 1)/x f_(k+1) − f_(k+2) from f_(m+2) = 0, f_(m+1) = 1e-100, m chosen by
//  MSTA1/MSTA2, normalised by J0 or J1, whichever is larger in magnitude.
//  Y_k by forward recurrence Y_k = 2(k − 1)/x Y_(k−1) − Y_(k−2).
// Deviations from the published JYNB: it forms J0, J1, Y0, Y1 from the backward
// recurrence and the Neumann sum and uses a 4-term Hankel expansion above x = 300;
// here JY01A supplies them. Y is carried up to n even where J stops at the MSTA1
// order (the published routine leaves those Y unset). The backward recurrence is
// rescaled when it nears the double range.
BesselArrays JYNB(int n, double x) {
    BesselArrays r{std::vector<double>(n + 1, 0.0), std::vector<double>(n + 1, 0.0), n};
    std::vector<double>& bj = r.first;
    std::vector<double>& by = r.second;
    if (x < 1e-100) {
        bj[0] = 1.0;
        for (double& y : by) y = -1e300;
        return r;
    }
    const BesselJY01 low = JY01A(x);
    bj[0] = low.j0;
    by[0] = low.y0;
    if (n >= 1) {
        bj[1] = low.j1;
        by[1] = low.y1;
    }
    if (n <= 1) return r;
    if (n < detail::Int(0.9 * x)) {
        for (int k = 2; k <= n; ++k) bj[k] = 2.0 * (k - 1.0) / x * bj[k - 1] - bj[k - 2];
    } else {
        const RecurrenceEnd end = BackwardRecurrence(n, x, -1.0, bj);
        r.highest_computed = end.highest;
        const double cs = std::abs(low.j0) > std::abs(low.j1) ? CheckedDiv(low.j0, end.f0)
                                                              : CheckedDiv(low.j1, end.f1);
        for (int k = 0; k <= end.highest; ++k) bj[k] *= cs;
    }
    for (int k = 2; k <= n; ++k) by[k] = 2.0 * (k - 1.0) / x * by[k - 1] - by[k - 2];
    return r;
}

// IK01A (Zhang & Jin 1996, "modified Bessel functions I0, I1, K0, K1 and their
// derivatives").
//  x = 0:   I0 = 1, I1 = 0, K0 = K1 = 1e300.
//  I0, I1:  power series (at most 50 terms after the first, stop when |term/sum| <
//           1e-15) for x <= 18; above, I = e^x/√(2πx) (1 + Σ c_k x^(−k)) with 12, 9 or 7
//           table entries for x < 35, 35 <= x < 50, x >= 50.
//  K0:      series −(ln(x/2) + γ) I0 + Σ H_k (x²/4)^k/(k!)² for x <= 9 (at most 50 terms,
//           stop when the relative change is below 1e-15); above,
//           K0 = (1 + Σ_(k=1..8) A1_k x^(−2k)) / (2x I0).
//  K1 from the Wronskian K1 = (1/x − I1 K0)/I0.
// Constants as printed: π = 3.141592653589793, γ = 0.5772156649015329.
// Deviations: the derivatives are not formed; x < 0 is not accepted.
BesselIK01 IK01A(double x) {
    static constexpr double kPiRoutine = 3.141592653589793;
    static constexpr double kEulerRoutine = 0.5772156649015329;
    // Asymptotic coefficients (Zhang & Jin, IK01A tables A, B, A1).
    static constexpr std::array<double, 12> kA = {
        0.125,            7.03125e-2,       7.32421875e-2,    1.1215209960938e-1,
        2.2710800170898e-1, 5.7250142097473e-1, 1.7277275025845e0, 6.0740420012735e0,
        2.4380529699556e01, 1.1001714026925e02, 5.5133589612202e02, 3.0380905109224e03};
    static constexpr std::array<double, 12> kB = {
        -0.375,            -1.171875e-1,       -1.025390625e-1,    -1.4419555664063e-1,
        -2.7757644653320e-1, -6.7659258842468e-1, -1.9935317337513e0, -6.8839142681099e0,
        -2.7248827311269e01, -1.2159789187654e02, -6.0384407670507e02, -3.3022722944809e03};
    static constexpr std::array<double, 8> kA1 = {
        0.125,            0.2109375,        1.0986328125,     1.1775970458984e01,
        2.1461706161499e02, 5.9511522710323e03, 2.3347645606175e05, 1.2312234987631e07};

    if (x == 0.0) return {1.0, 0.0, 1e300, 1e300};
    const double x2 = x * x;
    double i0, i1;
    if (x <= 18.0) {
        i0 = 1.0;
        double r = 1.0;
        for (int k = 1; k <= 50; ++k) {
            r = 0.25 * r * x2 / (k * k);
            i0 += r;
            if (std::abs(r / i0) < 1e-15) break;
        }
        i1 = 1.0;
        r = 1.0;
        for (int k = 1; k <= 50; ++k) {
            r = 0.25 * r * x2 / (k * (k + 1.0));
            i1 += r;
            if (std::abs(r / i1) < 1e-15) break;
        }
        i1 *= 0.5 * x;
    } else {
        int terms = 12;
        if (x >= 35.0) terms = 9;
        if (x >= 50.0) terms = 7;
        const double ca = std::exp(x) / std::sqrt(2.0 * kPiRoutine * x);
        const double xr = 1.0 / x;
        i0 = 1.0;
        i1 = 1.0;
        for (int k = 1; k <= terms; ++k) {
            i0 += kA[k - 1] * std::pow(xr, k);
            i1 += kB[k - 1] * std::pow(xr, k);
        }
        i0 *= ca;
        i1 *= ca;
    }
    double k0;
    if (x <= 9.0) {
        const double ct = -(std::log(x / 2.0) + kEulerRoutine);
        double sum = 0.0, previous = 0.0, w0 = 0.0, r = 1.0;
        for (int k = 1; k <= 50; ++k) {
            w0 += 1.0 / k;
            r = 0.25 * r / (k * k) * x2;
            sum += r * (w0 + ct);
            if (std::abs((sum - previous) / sum) < 1e-15) break;
            previous = sum;
        }
        k0 = sum + ct;
    } else {
        const double xr2 = 1.0 / x2;
        double sum = 1.0;
        for (int k = 1; k <= 8; ++k) sum += kA1[k - 1] * std::pow(xr2, k);
        k0 = 0.5 / x * sum / i0;
    }
    const double k1 = (1.0 / x - i1 * k0) / i0;
    return {i0, i1, k0, k1};
}

// IKNA in the form these functions use (Zhang & Jin 1996, "modified Bessel functions
// I_n, K_n and their derivatives"):
//  x <= 1e-100: every I_k = 0 except I0 = 1, every K_k = 1e300.
//  I0, I1, K0, K1 from IK01A; I_k by backward recurrence f_k = 2(k + 1)/x f_(k+1) +
//  f_(k+2) from the MSTA1/MSTA2 starting order, scaled to IK01A's I0; K_k by forward
//  recurrence K_k = K_(k−2) + 2(k − 1)/x K_(k−1).
// Deviations: the published routine recurs upward for I when x > 40 and n < Int(x/4);
// here the backward recurrence serves every x. K is carried up to n even where I stops
// at the MSTA1 order. The backward recurrence is rescaled when it nears the double
// range. Derivatives are not formed.
BesselArrays IKNA(int n, double x) {
    BesselArrays r{std::vector<double>(n + 1, 0.0), std::vector<double>(n + 1, 0.0), n};
    std::vector<double>& bi = r.first;
    std::vector<double>& bk = r.second;
    if (x <= 1e-100) {
        bi[0] = 1.0;
        for (double& k : bk) k = 1e300;
        return r;
    }
    const BesselIK01 low = IK01A(x);
    bi[0] = Checked(low.i0);
    bk[0] = low.k0;
    if (n >= 1) {
        bi[1] = low.i1;
        bk[1] = low.k1;
    }
    if (n <= 1) return r;
    const RecurrenceEnd end = BackwardRecurrence(n, x, 1.0, bi);
    r.highest_computed = end.highest;
    const double s0 = CheckedDiv(low.i0, end.f0);
    for (int k = 0; k <= end.highest; ++k) bi[k] *= s0;
    for (int k = 2; k <= n; ++k) bk[k] = bk[k - 2] + 2.0 * (k - 1.0) / x * bk[k - 1];
    return r;
}

namespace {

// The value of order `order` (0, 1 or N >= 2) of the routine pair: the order-0/1
// routine for orders 0 and 1, the array routine otherwise.
enum class Kind { J, Y, I, K };

double BesselValue(Kind kind, double x, double n) {
    if (!std::isfinite(x)) throw Error(ErrorCode::InvalidCall);
    const double order = detail::BesselOrder(n);
    const int N = static_cast<int>(order);
    // J and I of negative x by their parity, J_N(−x) = (−1)^N J_N(x); Y and K are not
    // real there.
    double sign = 1.0;
    if (x < 0.0) {
        if (kind == Kind::Y || kind == Kind::K) throw Error(ErrorCode::InvalidCall);
        if (N % 2 == 1) sign = -1.0;
        x = -x;
    }
    double value;
    if (kind == Kind::J || kind == Kind::Y) {
        if (N <= 1) {
            const BesselJY01 v = JY01A(x);
            value = kind == Kind::J ? (N == 0 ? v.j0 : v.j1) : (N == 0 ? v.y0 : v.y1);
        } else {
            const BesselArrays a = JYNB(N, x);
            value = kind == Kind::J ? a.first[N] : a.second[N];
        }
    } else {
        if (N <= 1) {
            const BesselIK01 v = IK01A(x);
            Checked(v.i0);
            value = kind == Kind::I ? (N == 0 ? v.i0 : v.i1) : (N == 0 ? v.k0 : v.k1);
        } else {
            const BesselArrays a = IKNA(N, x);
            value = kind == Kind::I ? a.first[N] : a.second[N];
        }
    }
    return Checked(sign * value);
}

}  // namespace

double BesselJ(double x, double n) { return BesselValue(Kind::J, x, n); }
double BesselY(double x, double n) { return BesselValue(Kind::Y, x, n); }
double BesselI(double x, double n) { return BesselValue(Kind::I, x, n); }
double BesselK(double x, double n) { return BesselValue(Kind::K, x, n); }

}  // namespace varkan::SpecialFunctions
