// Tests of the special functions, called directly (without the evaluator): failures,
// robustness, and identities between the functions across the branches of their
// methods. The reference values are checked through the evaluator
// (special_functions_eval_test.cpp).
//
// Expected values come from outside the code: closed forms, identities between the
// functions, and independent methods (power series).
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/common/numbers.h"
#include "core/parser/catalogue.h"
#include "core/parser/special_dispatch.h"
#include "core/parser/special_functions.h"

namespace varkan::SpecialFunctions {
namespace {

constexpr double kPi = 3.141592653589793;

// ------------------------------------------------------------------ failures

// Runs f and returns the description of the error it throws, or the value it returned.
std::string FailureOf(const std::function<double()>& f) {
    try {
        const double value = f();
        return "returned " + NumberText(value);
    } catch (const Error& e) {
        return e.what();
    }
}

TEST(SpecialFunctionsFailures, RoutineMessagesAreErrors) {
    struct Case {
        const char* what;
        std::function<double()> call;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"GammaI(171, 1): a > 170", [] { return GammaI(171, 1); }, kTooLargeMessage},
        {"GammaI(10, 1e6)... a ln x - x is small, GammaI(300, 400): a > 170",
         [] { return GammaI(300, 400); }, kTooLargeMessage},
        {"GammaI(171, 0): a > 170 at x = 0", [] { return GammaI(171, 0); }, kTooLargeMessage},
        {"HypGeom(1,1,-2,0.5): c a negative integer", [] { return HypGeom(1, 1, -2, 0.5); },
         kDivergentMessage},
        {"HypGeom(1,1,2,1): c - a - b = 0 at x = 1", [] { return HypGeom(1, 1, 2, 1); },
         kDivergentMessage},
        {"HypGeom(1,2,2.5,1): c - a - b < 0 at x = 1", [] { return HypGeom(1, 2, 2.5, 1); },
         kDivergentMessage},
        {"HypGeom(10,10,1.1,0.7): about 205 terms", [] { return HypGeom(10, 10, 1.1, 0.7); },
         kAccuracyMessage},
        {"BesselJ(1, 200000): order beyond the limit", [] { return BesselJ(1, 200000); },
         kOrderTooLargeMessage},
        {"PolyLe(0.5, 1e9): degree beyond the limit", [] { return PolyLe(0.5, 1e9); },
         kOrderTooLargeMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FailureOf(c.call), c.message);
    }
}

TEST(SpecialFunctionsFailures, PolesFaultsAndOverflowsFail) {
    struct Case {
        const char* what;
        std::function<double()> call;
    };
    const std::vector<Case> cases = {
        {"Gamma(0)", [] { return Gamma(0); }},
        {"Gamma(-2)", [] { return Gamma(-2); }},
        {"Gamma(172) overflows", [] { return Gamma(172); }},
        {"Gammaln(0)", [] { return Gammaln(0); }},
        {"Gammaln(-1.5)", [] { return Gammaln(-1.5); }},
        {"Digamma(0)", [] { return Digamma(0); }},
        {"Digamma(-3)", [] { return Digamma(-3); }},
        {"Digamma(-7)", [] { return Digamma(-7); }},
        {"Digamma(-7.5)", [] { return Digamma(-7.5); }},
        {"Beta(0, 2)", [] { return Beta(0, 2); }},
        {"Zeta(1)", [] { return Zeta(1); }},
        {"Zeta(-4.5) overflows in the binomial sums", [] { return Zeta(-4.5); }},
        {"Ci(-1) logarithm", [] { return Ci(-1); }},
        {"Ci(-50) logarithm", [] { return Ci(-50); }},
        {"BesselY(-2, 0)", [] { return BesselY(-2, 0); }},
        {"BesselK(-2, 3)", [] { return BesselK(-2, 3); }},
        {"BesselY(1e-3, 200) overflows", [] { return BesselY(1e-3, 200); }},
        {"GammaI(2, -1) logarithm", [] { return GammaI(2, -1); }},
        {"BetaI(-0.5, 0.5, 2) power of a negative base", [] { return BetaI(-0.5, 0.5, 2); }},
        {"BetaI(0.5, 0, 2)", [] { return BetaI(0.5, 0, 2); }},
        {"HypGeom(1,1,2,1.5): x > 1", [] { return HypGeom(1, 1, 2, 1.5); }},
        {"elli1(1.5, 0.5): square root of 1 - k^2", [] { return elli1(1.5, 0.5); }},
        {"elli2(-1.01, 0.5)", [] { return elli2(-1.01, 0.5); }},
        {"Ei(710) overflows", [] { return Ei(720); }},
        {"PolyHe(10, 400) overflows", [] { return PolyHe(10, 400); }},
        {"AiryB(120) overflows", [] { return AiryB(120); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(c.call(), Error);
    }
}

// No function returns NaN or an infinity as a value: over a grid of arguments that
// reaches every branch and the extremes, each special row of the catalogue (through the
// evaluator's dispatch) returns a finite number or throws.
TEST(SpecialFunctionsFailures, NoNaNOrInfinityIsEverReturned) {
    const std::vector<double> grid = {-1e300, -1e20, -700, -100, -30, -12.5, -8, -7, -5.5,
                                      -3,     -2,    -1,   -0.5, -1e-200, 0,   1e-300, 1e-120,
                                      1e-20,  0.3,   0.75, 0.96, 1,       1.5, 2,      2.5,
                                      4.5,    9,     12,   16,   18,      32,  35,     50,
                                      170.5,  171,   172,  400,  709,     710, 1e20,   1e300};
    const std::vector<double> ordinary = {0.5, 1.5, 2.25, 0.3};
    int values = 0;
    for (const CatalogueEntry& entry : varkan::Catalogue()) {
        if (!entry.special) continue;
        const int arity = entry.arguments;
        // Every combination for one and two arguments; for three and four, every
        // argument in turn over the grid with the others at ordinary values.
        std::vector<std::vector<double>> calls;
        if (arity == 1) {
            for (double a : grid) calls.push_back({a});
        } else if (arity == 2) {
            for (double a : grid)
                for (double b : grid) calls.push_back({a, b});
        } else {
            for (int which = 0; which < arity; ++which) {
                for (double a : grid) {
                    std::vector<double> call(ordinary.begin(), ordinary.begin() + arity);
                    call[which] = a;
                    calls.push_back(call);
                }
            }
        }
        for (const std::vector<double>& call : calls) {
            try {
                const double v = EvaluateSpecial(entry.code, call);
                ++values;
                if (!std::isfinite(v)) {
                    std::string text = std::string(entry.name) + "(";
                    for (double a : call) text += NumberText(a) + ",";
                    ADD_FAILURE() << text << ") returned " << v;
                }
            } catch (const Error&) {
                // an orderly failure
            }
        }
    }
    EXPECT_GT(values, 0);
    // Inputs that once reached undefined behaviour (integer overflow in the logarithmic
    // hypergeometric sums, a float-to-int conversion out of range).
    const std::vector<std::pair<FunCode, std::vector<double>>> once_failed = {
        {FunCode::HypGeom, {-98383.999999981359, 2.2142018061691106e-52, -536870911.20784312,
                            -3.1201017333362605e+304}},
        {FunCode::HypGeom, {0.5, 1.5, 100000.5 + 2, 0.9}},
        {FunCode::AiryA, {-1e300}},
        {FunCode::PolyLe, {0.5, -1e300}},
    };
    for (const auto& [code, call] : once_failed) {
        try {
            EXPECT_TRUE(std::isfinite(EvaluateSpecial(code, call)));
        } catch (const Error&) {
        }
    }
}

// ------------------------------------------------------------------ identities

// Relative difference, or absolute where the expected value is 0.
double Difference(double result, double expected) {
    return expected == 0 ? std::abs(result) : std::abs(result / expected - 1.0);
}

TEST(SpecialFunctionsIdentities, ErfIsOddIncludingFarOutOnTheNegativeSide) {
    for (double x : {0.01, 0.7, 1.9, 2.0, 2.2, 3.0, 5.0, 6.0, 10.0, 12.0, 30.0, 100.0, 1e10}) {
        SCOPED_TRACE(x);
        EXPECT_NEAR(Erf(-x), -Erf(x), 1e-14);
    }
    EXPECT_EQ(Erf(-1e300), -1.0);
    EXPECT_EQ(Erf(1e300), 1.0);
}

TEST(SpecialFunctionsIdentities, GammaFamilyAgrees) {
    // Γ(x + 1) = x Γ(x) on both sides of 0 and across the reflection.
    for (double x : {-10.3, -3.7, -1.5, -0.5, 0.001, 0.5, 1.5, 7.25, 50.5, 150.2}) {
        SCOPED_TRACE(x);
        EXPECT_LT(Difference(Gamma(x + 1), x * Gamma(x)), 2e-12);
    }
    // ln Γ agrees with Γ, and Γ(n) = (n − 1)!.
    double factorial = 1;
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE(n);
        EXPECT_LT(Difference(Gamma(n), factorial), 1e-13);
        if (n > 2) EXPECT_LT(Difference(Gammaln(n), std::log(factorial)), 1e-13);
        factorial *= n;
    }
    // B(a, b) = Γ(a) Γ(b) / Γ(a + b).
    for (auto [a, b] : std::vector<std::pair<double, double>>{{2, 3}, {0.3, 4.5}, {12, 0.75}}) {
        EXPECT_LT(Difference(Beta(a, b), Gamma(a) * Gamma(b) / Gamma(a + b)), 1e-12);
    }
    // Reflection ψ(x) = ψ(1 − x) − π cot(πx) (A&S 6.3.7) down to just above −7, where the
    // expansion would be taken at small z without the extended recurrence.
    for (double x : {-6.9, -6.5, -5.5, -4.3, -3.7, -2.2, -0.3}) {
        SCOPED_TRACE(x);
        EXPECT_LT(Difference(Digamma(x), Digamma(1 - x) - kPi / std::tan(kPi * x)), 1e-13);
    }
    // ψ(x + 1) = ψ(x) + 1/x, also across the change of method at x = 8.
    for (double x : {-1.5, 0.25, 1.0, 7.5, 7.9, 8.0, 8.5, 20.0}) {
        SCOPED_TRACE(x);
        EXPECT_NEAR(Digamma(x + 1), Digamma(x) + 1 / x, 1e-13);
    }
}

TEST(SpecialFunctionsIdentities, ZetaClosedForms) {
    EXPECT_LT(Difference(Zeta(2), kPi * kPi / 6), 1e-14);
    EXPECT_LT(Difference(Zeta(4), std::pow(kPi, 4) / 90), 1e-14);
    EXPECT_LT(Difference(Zeta(-1), -1.0 / 12), 1e-14);
    EXPECT_LT(Difference(Zeta(-3), 1.0 / 120), 1e-12);
    EXPECT_DOUBLE_EQ(Zeta(0), -0.5);
}

TEST(SpecialFunctionsIdentities, ExponentialIntegralsRecurrence) {
    // n E_(n+1)(x) = e^(−x) − x E_n(x) (A&S 5.1.14), over the series and the fraction.
    for (double x : {0.05, 0.5, 1.0, 1.2, 3.0, 10.0}) {
        for (int n = 1; n <= 6; ++n) {
            SCOPED_TRACE(testing::Message() << "x = " << x << ", n = " << n);
            EXPECT_LT(Difference(n * Ein(x, n + 1), std::exp(-x) - x * Ein(x, n)), 1e-12);
        }
    }
    // E_n(0) = 1/(n − 1), E_0(x) = e^(−x)/x, and the arguments yielding 0.
    EXPECT_DOUBLE_EQ(Ein(0, 5), 0.25);
    EXPECT_DOUBLE_EQ(Ein(2, 0), std::exp(-2.0) / 2);
    EXPECT_EQ(Ein(-1, 2), 0);
    EXPECT_EQ(Ein(2, -1), 0);
    EXPECT_EQ(Ein(0, 1), 0);
    EXPECT_EQ(Ei(-1), 0);
    EXPECT_EQ(Ei(0), 0);
    // Ei below 1e-30 is ln x + γ.
    EXPECT_DOUBLE_EQ(Ei(1e-35), std::log(1e-35) + 0.577215664901532);
}

// J_n and I_n by their power series (A&S 9.1.10, 9.6.10): an independent method for the
// recurrences of JYNB and IKNA at moderate x.
double BesselSeries(double x, int n, double sign) {
    double term = 1;
    for (int k = 1; k <= n; ++k) term *= x / 2 / k;
    double sum = term;
    for (int k = 1; k < 200; ++k) {
        term *= sign * (x / 2) * (x / 2) / (k * (n + k));
        sum += term;
        if (std::abs(term) < 1e-18 * std::abs(sum)) break;
    }
    return sum;
}

TEST(SpecialFunctionsIdentities, BesselRecurrencesMatchTheSeries) {
    for (double x : {0.001, 0.1, 1.0, 2.5, 4.0}) {
        for (int n : {2, 3, 5, 8, 13, 21, 40}) {
            SCOPED_TRACE(testing::Message() << "x = " << x << ", n = " << n);
            EXPECT_LT(Difference(BesselJ(x, n), BesselSeries(x, n, -1)), 1e-12);
            EXPECT_LT(Difference(BesselI(x, n), BesselSeries(x, n, 1)), 1e-12);
        }
    }
}

TEST(SpecialFunctionsIdentities, BesselWronskians) {
    // J_(n+1) Y_n − J_n Y_(n+1) = 2/(πx) and I_n K_(n+1) + I_(n+1) K_n = 1/x (A&S 9.1.16,
    // 9.6.15), over the series, the Hankel expansions and both recurrences.
    for (double x : {0.3, 2.5, 9.0, 12.5, 20.0, 40.0, 60.0}) {
        for (int n : {0, 2, 5, 12, 30}) {
            SCOPED_TRACE(testing::Message() << "x = " << x << ", n = " << n);
            const double jy = BesselJ(x, n + 1) * BesselY(x, n) - BesselJ(x, n) * BesselY(x, n + 1);
            EXPECT_LT(Difference(jy, 2 / (kPi * x)), 1e-9);
            const double ik = BesselI(x, n) * BesselK(x, n + 1) + BesselI(x, n + 1) * BesselK(x, n);
            EXPECT_LT(Difference(ik, 1 / x), 1e-7);
        }
    }
}

TEST(SpecialFunctionsIdentities, BesselOrderSelectionAndParity) {
    const double x = 2.5;
    EXPECT_EQ(BesselJ(x, 0.5), BesselJ(x, 1));
    EXPECT_EQ(BesselJ(x, -3), BesselJ(x, 1));
    EXPECT_EQ(BesselY(x, 0.999), BesselY(x, 1));
    EXPECT_EQ(BesselJ(x, 1.4), BesselJ(x, 1));
    EXPECT_EQ(BesselJ(x, 1.6), BesselJ(x, 2));
    EXPECT_EQ(BesselI(x, 3.2), BesselI(x, 3));
    EXPECT_EQ(BesselK(x, 2.5), BesselK(x, 2));  // halves go to the even order
    EXPECT_EQ(BesselJ(-x, 0), BesselJ(x, 0));
    EXPECT_EQ(BesselJ(-x, 3), -BesselJ(x, 3));
    EXPECT_EQ(BesselI(-x, 1), -BesselI(x, 1));
    EXPECT_EQ(BesselI(-x, 4), BesselI(x, 4));
    // Orders far above x: J is 0 below 1e-200, Y and K grow until they overflow.
    EXPECT_EQ(BesselJ(1, 500), 0);
    EXPECT_EQ(BesselJ(0, 5), 0);
    EXPECT_EQ(BesselY(0, 5), -1e300);
    EXPECT_EQ(BesselK(0, 5), 1e300);
    EXPECT_EQ(BesselI(0, 0), 1);
}

TEST(SpecialFunctionsIdentities, IncompleteGammaAndBetaClosedForms) {
    // Γ(n, x) = (n − 1)! e^(−x) Σ_(k<n) x^k/k! (A&S 6.5.13), on both sides of x = 1 + a.
    for (int n = 1; n <= 6; ++n) {
        for (double x : {0.2, 1.0, n + 0.5, n + 1.5, 12.0}) {
            double sum = 0, term = 1, factorial = 1;
            for (int k = 0; k < n; ++k) {
                sum += term;
                term *= x / (k + 1);
                if (k > 0) factorial *= k;
            }
            SCOPED_TRACE(testing::Message() << "n = " << n << ", x = " << x);
            EXPECT_LT(Difference(GammaI(n, x), factorial * std::exp(-x) * sum), 1e-12);
        }
    }
    // I_x(a, b) for whole a, b: Σ_(j=a..a+b−1) C(a+b−1, j) x^j (1−x)^(a+b−1−j)
    // (A&S 26.5.7), on both sides of the switch point.
    for (int a = 1; a <= 5; ++a) {
        for (int b = 1; b <= 5; ++b) {
            for (double x : {0.1, 0.35, 0.5, 0.8, 0.97}) {
                const int n = a + b - 1;
                double expected = 0;
                for (int j = a; j <= n; ++j) {
                    double binomial = 1;
                    for (int i = 1; i <= j; ++i) binomial = binomial * (n - j + i) / i;
                    expected += binomial * std::pow(x, j) * std::pow(1 - x, n - j);
                }
                SCOPED_TRACE(testing::Message() << "a = " << a << ", b = " << b << ", x = " << x);
                EXPECT_NEAR(BetaI(x, a, b), expected, 1e-13);
            }
        }
    }
}

TEST(SpecialFunctionsIdentities, HypergeometricClosedForms) {
    // Closed forms (A&S 15.1.3 .. 15.1.8) over every branch: direct series, Euler's
    // transformation, x >= 0.75 with integer and non-integer c − a − b, x < 0 with and
    // without the exchange of a and b, and Gauss's sum at x = 1.
    struct Case {
        double a, b, c, x, expected;
    };
    const std::vector<Case> cases = {
        {1, 1, 2, 0.3, -std::log(0.7) / 0.3},
        {1, 1, 2, 0.9, -std::log(0.1) / 0.9},
        {1, 1, 2, -0.4, std::log(1.4) / 0.4},
        {1, 1, 2, -5, std::log(6.0) / 5},
        {0.5, 1, 1.5, -0.64, std::atan(0.8) / 0.8},
        {0.5, 1, 1.5, -4, std::atan(2.0) / 2},
        {0.5, 0.5, 1.5, 0.36, std::asin(0.6) / 0.6},
        {0.5, 0.5, 1.5, 0.81, std::asin(0.9) / 0.9},
        {0.7, 2.2, 2.2, 0.5, std::pow(0.5, -0.7)},
        {0.7, 2.2, 2.2, 0.8, std::pow(0.2, -0.7)},
        {2.2, 0.7, 0.7, -0.6, std::pow(1.6, -2.2)},
        {0.7, 1.3, 1.3, -0.6, std::pow(1.6, -0.7)},  // c > a, b < a... is not met: no swap
        {1.3, 0.7, 0.7, -0.6, std::pow(1.6, -1.3)},
        {1, 0.5, 1.5, 1.0 / 3.0, std::atanh(std::sqrt(1.0 / 3.0)) / std::sqrt(1.0 / 3.0)},
        {0.5, 1, 1.5, 0.9, std::atanh(std::sqrt(0.9)) / std::sqrt(0.9)},
        {0.5, 0.5, 2, 1, 4 / kPi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "HypGeom(" << c.a << ", " << c.b << ", " << c.c
                                        << ", " << c.x << ")");
        EXPECT_LT(Difference(HypGeom(c.a, c.b, c.c, c.x), c.expected), 1e-12);
    }
}

TEST(SpecialFunctionsIdentities, HypergeometricIsSymmetricInAAndB) {
    // 2F1 is symmetric in a and b. For x < 0 with c > a > b > 0 the routine exchanges
    // a and b before Pfaff's transformation; the final factor must follow the exchange.
    struct Case {
        double a, b, c, x;
    };
    const std::vector<Case> cases = {
        {1.25, 0.5, 3, -0.2}, {2.5, 1.5, 4, -0.7}, {1.8, 0.3, 2.6, -3}, {0.9, 0.4, 1.2, -0.95},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "HypGeom(" << c.a << ", " << c.b << ", " << c.c
                                        << ", " << c.x << ")");
        EXPECT_LT(Difference(HypGeom(c.a, c.b, c.c, c.x), HypGeom(c.b, c.a, c.c, c.x)), 1e-12);
    }
}

TEST(SpecialFunctionsIdentities, EllipticIntegrals) {
    // k = 0: F = E = φ; k = 1: F = ln((1 + sin φ)/cos φ), E = sin φ.
    for (double phi : {0.1, 0.7, 1.3, 1.5}) {
        SCOPED_TRACE(phi);
        EXPECT_NEAR(elli1(0, phi), phi, 1e-14);
        EXPECT_NEAR(elli2(0, phi), phi, 1e-14);
        EXPECT_NEAR(elli1(1, phi), std::log((1 + std::sin(phi)) / std::cos(phi)), 1e-12);
        EXPECT_NEAR(elli2(1, phi), std::sin(phi), 1e-14);
    }
    // Past π/2 the phase keeps to the right branch: F(π − φ) = 2K − F(φ), with K the
    // complete integral at φ = 90° (A&S 17.4.3).
    const double quarter_turn = 90 * (3.14159265358979 / 180);
    for (double k : {0.3, 0.8, 0.99}) {
        const double big_k = elli1(k, quarter_turn);
        const double big_e = elli2(k, quarter_turn);
        for (double phi : {0.4, 1.0, 1.4}) {
            SCOPED_TRACE(testing::Message() << "k = " << k << ", phi = " << phi);
            EXPECT_NEAR(elli1(k, kPi - phi), 2 * big_k - elli1(k, phi), 1e-12);
            EXPECT_NEAR(elli2(k, kPi - phi), 2 * big_e - elli2(k, phi), 1e-12);
            // Odd in φ, and each half turn adds 2K and 2E.
            EXPECT_NEAR(elli1(k, -phi), -elli1(k, phi), 1e-14);
            EXPECT_NEAR(elli2(k, -phi), -elli2(k, phi), 1e-14);
            EXPECT_NEAR(elli1(k, phi + 2 * kPi), elli1(k, phi) + 4 * big_k, 1e-12);
            EXPECT_NEAR(elli2(k, phi - kPi), elli2(k, phi) - 2 * big_e, 1e-12);
        }
    }
    // The complete integral of the first kind by the AGM (A&S 17.6): K = π / (2 AGM(1, k')).
    const double k = 0.6, k_prime = std::sqrt(1 - k * k);
    double a = 1, b = k_prime;
    for (int i = 0; i < 10; ++i) {
        const double next_a = (a + b) / 2;
        b = std::sqrt(a * b);
        a = next_a;
    }
    EXPECT_NEAR(elli1(k, quarter_turn), kPi / (2 * a), 1e-13);
    // k = 1 at 90°: the fixed values.
    EXPECT_EQ(elli1(1, quarter_turn), 1e300);
    EXPECT_EQ(elli2(1, quarter_turn), 1);
}

TEST(SpecialFunctionsIdentities, OrthogonalPolynomialsClosedForms) {
    for (double x : {-1.3, -0.4, 0.0, 0.25, 0.9, 2.0}) {
        SCOPED_TRACE(x);
        EXPECT_NEAR(PolyLe(x, 3), (5 * x * x * x - 3 * x) / 2, 1e-13);
        EXPECT_NEAR(PolyLe(x, 4), (35 * std::pow(x, 4) - 30 * x * x + 3) / 8, 1e-13);
        EXPECT_NEAR(PolyHe(x, 3), 8 * x * x * x - 12 * x, 1e-12);
        EXPECT_NEAR(PolyHe(x, 4), 16 * std::pow(x, 4) - 48 * x * x + 12, 1e-12);
        EXPECT_NEAR(PolyLa(x, 3), -x * x * x + 9 * x * x - 18 * x + 6, 1e-12);
        EXPECT_NEAR(PolyCh(x, 4), 8 * std::pow(x, 4) - 8 * x * x + 1, 1e-12);
    }
    // T_n(cos θ) = cos(nθ).
    for (int n : {2, 7, 30}) {
        EXPECT_NEAR(PolyCh(std::cos(0.3), n), std::cos(n * 0.3), 1e-12);
    }
    // The degree rules below 1.
    EXPECT_EQ(PolyLe(0.3, 0), 1);
    EXPECT_EQ(PolyHe(0.3, -2), 1);
    EXPECT_EQ(PolyLa(0.3, -1), 1);
    EXPECT_EQ(PolyCh(0.3, 1), 0.3);
    EXPECT_EQ(PolyCh(0.3, -1), 0);
}

TEST(SpecialFunctionsIdentities, OddIntegralsAndAiryLimits) {
    for (double x : {0.3, 2.4, 3.0, 5.0, 20.0, 40.0}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(Si(-x), -Si(x));
        EXPECT_EQ(fresnels(-x), -fresnels(x));
        EXPECT_EQ(fresnelc(-x), -fresnelc(x));
    }
    // Far out the Fresnel integrals settle at 1/2 and Si at π/2.
    EXPECT_NEAR(fresnelc(1e8), 0.5, 1e-8);
    EXPECT_EQ(fresnels(1e200), 0.5);
    EXPECT_NEAR(Si(1e6), kPi / 2, 1e-6);
    // Ai decays and Bi grows; Ai underflows to 0 far out.
    EXPECT_EQ(AiryA(300), 0);
    EXPECT_GT(AiryB(100), 1e280);
}

// MSTA1(x, mp) is the order m where the envelope of J_m(x) has fallen to about 10^(−mp):
// far above x, J_m(x) ≈ (x/2)^m / m! (A&S 9.1.7). MSTA2 starts at or above the requested
// order (its accuracy shows in the recurrence tests above).
TEST(SpecialFunctionsRoutines, StartingOrders) {
    for (double x : {0.5, 1.0, 5.0, 20.0}) {
        SCOPED_TRACE(x);
        const int m = MSTA1(x, 200);
        EXPECT_GT(m, x);
        const double log10_j = (m * std::log(x / 2) - std::lgamma(m + 1.0)) / std::log(10.0);
        EXPECT_NEAR(log10_j, -200, 5);
        for (int n : {2, 10, 60}) EXPECT_GE(MSTA2(x, n, 15), n);
    }
}

}  // namespace
}  // namespace varkan::SpecialFunctions
