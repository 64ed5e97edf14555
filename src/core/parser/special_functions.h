#pragma once
// SpecialFunctions: the special functions of the expression evaluator's catalogue.
//
// Two levels live here:
//  - catalogue functions, one per name the user writes (Erf, Gamma, BesselJ, elli1, ...),
//    taking the arguments in the order the user writes them;
//  - the numerical routines behind them, most of them ports of the routines of
//    S. Zhang and J. Jin, "Computation of Special Functions", Wiley 1996 (JY01A, JYNB,
//    IK01A, IKNA, MSTA1, MSTA2, CISIA, FCS, AIRYB, INCOG, INCOB, HYGFX, ELIT).
//    Each port carries its provenance and deviations in the .cpp file that holds it.
//
// No function here returns NaN or an infinity as a value. A pole, an arithmetic fault
// (division by zero, logarithm or square root of an unsuitable argument, overflow),
// a convergence failure or a routine's message throws: varkan::Error for arithmetic
// faults, SpecialFunctionError (a varkan::Error) for the routines' own messages.
// The evaluator turns either into the evaluation error of the failing row.
//
// All code is Qt-free and keeps no state between calls.
#include <string>
#include <vector>

#include "core/common/errors.h"

namespace varkan::SpecialFunctions {

// The messages the published routines print when they refuse to compute.
inline constexpr const char* kTooLargeMessage = "a and/or x too large";
inline constexpr const char* kDivergentMessage = "The hypergeometric series is divergent";
inline constexpr const char* kAccuracyMessage = "Warning! You should check the accuracy";
inline constexpr const char* kNoConvergenceMessage = "The series does not converge";
inline constexpr const char* kOrderTooLargeMessage = "The order is too large";

// A routine refused its arguments (one of the messages above). The error number is
// InvalidCall; what() is the message.
class SpecialFunctionError : public Error {
public:
    explicit SpecialFunctionError(const std::string& message)
        : Error(ErrorCode::InvalidCall, message) {}
};

// The largest order or term count an argument may ask for (Bessel orders, polynomial
// degrees, terminating hypergeometric sums). Larger requests fail instead of running
// for an unbounded time or allocating unbounded arrays.
inline constexpr double kMaxOrder = 100000;

// ---------------------------------------------------------------- catalogue functions

// Error function, gamma family, zeta (special_functions_gamma.cpp).
double Erf(double x);
double Gamma(double x);     // fails at 0 and the negative integers, and on overflow
double Gammaln(double x);   // ln Γ(x) for x > 0; fails for x <= 0
double Digamma(double x);   // ψ(x); the catalogue's Psi is the same function
double Beta(double a, double b);
double Zeta(double s);      // fails at s = 1

// Exponential integrals (special_functions_expint.cpp).
double Ei(double x);           // 0 for x <= 0
double Ein(double x, double n);  // E_n(x)

// Incomplete gamma and beta functions (special_functions_incomplete.cpp).
double GammaI(double a, double x);           // upper incomplete Γ(a, x)
double BetaI(double x, double a, double b);  // regularised I_x(a, b)

// Gauss hypergeometric function 2F1(a, b; c; x) (special_functions_hypergeometric.cpp).
double HypGeom(double a, double b, double c, double x);

// Sine/cosine integrals, Fresnel integrals, Airy functions (special_functions_airy.cpp).
double Si(double x);
double Ci(double x);
double fresnels(double x);
double fresnelc(double x);
double AiryA(double x);
double AiryB(double x);

// Bessel functions (special_functions_bessel.cpp). n selects the order: n > 1 is
// rounded to the nearest integer N; otherwise the order is 0 for n = 0 and 1 for
// every other n <= 1.
double BesselJ(double x, double n);
double BesselY(double x, double n);
double BesselI(double x, double n);
double BesselK(double x, double n);

// Orthogonal polynomials (special_functions_polynomials.cpp); n is a whole number
// (the evaluator has checked and rounded it).
double PolyLe(double x, double n);  // Legendre P_n
double PolyHe(double x, double n);  // Hermite H_n (physicists')
double PolyLa(double x, double n);  // n! L_n, the unnormalised Laguerre polynomial
double PolyCh(double x, double n);  // Chebyshev T_n

// Incomplete elliptic integrals (special_functions_elliptic.cpp); phi in radians.
double elli1(double k, double phi);  // F(phi, k)
double elli2(double k, double phi);  // E(phi, k)

// ---------------------------------------------------------------- numerical routines

// Γ(x) as mantissa × 10^exponent (1 <= mantissa < 10), so that large values do not
// overflow before the caller combines them. Lanczos approximation, g = 607/128.
struct DecimalGamma {
    double mantissa;
    double exponent;
};
DecimalGamma GammaDecimal(double x);

// JY01A: J0, J1, Y0, Y1 of x >= 0.
struct BesselJY01 {
    double j0, j1, y0, y1;
};
BesselJY01 JY01A(double x);

// JYNB: J_k(x) and Y_k(x) for k = 0..n (x >= 0, n >= 0). Orders above
// highest_computed keep J = 0 (they are below 1e-200); Y is computed up to n.
struct BesselArrays {
    std::vector<double> first;   // J_k or I_k
    std::vector<double> second;  // Y_k or K_k
    int highest_computed;
};
BesselArrays JYNB(int n, double x);

// IK01A: I0, I1, K0, K1 of x >= 0.
struct BesselIK01 {
    double i0, i1, k0, k1;
};
BesselIK01 IK01A(double x);

// IKNA: I_k(x) and K_k(x) for k = 0..n (x >= 0, n >= 0).
BesselArrays IKNA(int n, double x);

// Starting orders of the backward recurrences: MSTA1 so that the magnitude of J_n(x)
// is about 10^-mp, MSTA2 so that J_n(x) comes out with mp significant digits.
int MSTA1(double x, int mp);
int MSTA2(double x, int n, int mp);

// CISIA: Ci(x) and Si(x) for x >= 0.
struct CosineSineIntegrals {
    double ci, si;
};
CosineSineIntegrals CISIA(double x);

// FCS: Fresnel C(x) and S(x).
struct FresnelIntegrals {
    double c, s;
};
FresnelIntegrals FCS(double x);

// AIRYB: Ai and Bi.
struct AiryValues {
    double ai, bi;
};
AiryValues AIRYB(double x);

// INCOG: the upper incomplete gamma function Γ(a, x).
double INCOG(double a, double x);

// INCOB: regularised incomplete beta I_x(a, b).
double INCOB(double a, double b, double x);

// HYGFX: 2F1(a, b; c; x) for x <= 1.
double HYGFX(double a, double b, double c, double x);

// ELIT: F(phi, k) and E(phi, k) with phi in degrees.
struct EllipticIntegrals {
    double f, e;
};
EllipticIntegrals ELIT(double k, double phi_degrees);

}  // namespace varkan::SpecialFunctions
