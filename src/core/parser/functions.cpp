#include "core/parser/functions.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <ctime>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>

#include "core/common/checked.h"
#include "core/common/numbers.h"
#include "core/parser/date_serial.h"
#include "core/parser/special_dispatch.h"
#include "core/parser/waveforms.h"

namespace varkan {
namespace {

namespace SF = SpecialFunctions;

constexpr double kPi = kParserPi;

[[noreturn]] void Invalid() { throw Error(ErrorCode::InvalidCall); }
[[noreturn]] void Overflow() { throw Error(ErrorCode::Overflow); }

bool True(double a) { return a != 0.0; }

// Rounds to the nearest 32-bit integer, halves to even; Overflow outside the range.
std::int64_t ToInt32(double a) {
    const double r = std::nearbyint(a);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) Overflow();
    return static_cast<std::int64_t>(r);
}

// Arcsine and arccosine in radians through the arctangent, exact at ±1.
double AsinRadians(double a) {
    if (a == 1.0 || a == -1.0) return (a > 0 ? 1 : -1) * kPi / 2;
    return std::atan(a / CheckedSqrt(1 - a * a));
}

double AcosRadians(double a) {
    if (a == 1.0) return 0.0;
    if (a == -1.0) return kPi;
    return std::atan(-a / CheckedSqrt(1 - a * a)) + 2 * std::atan(1.0);
}

double Factorial(double a) {
    const double n = RequireInteger(a);
    if (n < 0) Invalid();
    if (n > 170) Overflow();  // 171! exceeds the double range
    double product = 1;
    for (int i = 2; i <= static_cast<int>(n); ++i) product *= i;
    return product;
}

// Fractional part rounded to the digits a 15-digit number has after the point.
double FractionalPart(double a) {
    if (a == 0.0 || !std::isfinite(a)) Invalid();  // log10 of 0; no digits to count
    const double fraction = a - std::trunc(a);
    const double decimals = 15 - (std::floor(std::log10(std::fabs(a))) + 1);
    if (decimals > 15) return fraction;  // a tiny argument is its own fraction
    if (decimals < 0) return 0.0;        // no decimals left: the fraction rounds to 0
    return RoundHalfEven(fraction, static_cast<int>(decimals));
}

// A fresh generator state from the system's entropy source and the clock, never 0.
std::uint64_t RandomSeed() {
    const std::uint64_t seed = (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^
                               static_cast<std::uint64_t>(std::time(nullptr)) ^ 0x9E3779B97F4A7C15ull;
    return seed == 0 ? 1 : seed;
}

double Random(std::uint64_t* state) {
    // xorshift64* (S. Vigna, "An experimental exploration of Marsaglia's xorshift
    // generators, scrambled", 2016); the top 24 bits make a single-precision value in [0, 1).
    // State 0 means not seeded yet: seeding costs tens of microseconds, which a parser that
    // never draws a random number should not pay when it is constructed.
    if (*state == 0) *state = RandomSeed();
    std::uint64_t x = *state;
    x ^= x >> 12;
    x ^= x << 25;
    x ^= x >> 27;
    *state = x;
    const std::uint64_t bits = (x * 0x2545F4914F6CDD1Dull) >> 40;
    return static_cast<float>(bits) / 16777216.0f;
}

double Root(double x, double n) {
    const double N = std::floor(n);
    if (N == 0) Invalid();
    if (std::fmod(N, 2.0) == 0) {
        if (x < 0) Invalid();
        return CheckedPow(x, 1 / N);
    }
    return (x < 0 ? -1 : 1) * CheckedPow(std::fabs(x), 1 / N);
}

double Modulo(double a, double b) {
    const double A = std::floor(std::fabs(a)), B = std::floor(std::fabs(b));
    if (B == 0) throw Error(ErrorCode::DivisionByZero);
    const double r = std::nearbyint(A - B * std::floor(A / B));
    return a >= 0 ? r : B - r;
}

double RoundTo(double x, double d) {
    const double p = Checked(std::pow(10.0, RequireInteger(d)));
    const double t = Checked(x * p);
    const double f = std::floor(t);
    return CheckedDiv(t - f > 0.5 ? f + 1 : f, p);
}

// Binomial coefficient, built as n (n-1)/2 (n-2)/3 ... over the smaller of k and n-k.
double Comb(double n, double k) {
    n = RequireInteger(n);
    k = RequireInteger(k);
    if (n < 0 || k < 0) Invalid();
    if (n < 1 || k < 1 || n < k) return 0;
    if (n == k) return 1;
    const double kk = std::floor(n / 2) >= k ? k : n - k;
    double r = n;
    for (double i = 2; i <= kk; ++i) {
        r = r * (n - i + 1) / i;
        if (std::isinf(r)) Overflow();  // also bounds the loop
    }
    return r;
}

double Perm(double n, double k) {
    n = RequireInteger(n);
    k = RequireInteger(k);
    if (n < 0 || k < 0) Invalid();
    if (n < 1 || k < 1 || n < k) return 0;
    double r = n;
    for (double i = 1; i < k; ++i) {
        r *= n - i;
        if (std::isinf(r)) Overflow();  // also bounds the loop
    }
    return r;
}

double Special(FunCode code, std::initializer_list<double> args) {
    return EvaluateSpecial(code, std::span<const double>(args.begin(), args.size()));
}

double DPoisson(double k, double lambda) {
    k = RequireInteger(k);
    return Checked(std::exp(k * CheckedLog(lambda) - lambda - Special(FunCode::Gammaln, {k + 1})));
}

// Sum of DPoisson(i, λ) for i = 1..k. Terms far below the mode (λ - 40√λ) are exactly 0 in
// double precision (Chernoff bound e^-800) and past the mode they only decrease, so the sum
// starts there and stops at the first term past the mode that underflows to 0; a sum that
// would need more than a million terms is refused.
double CPoisson(double k, double lambda) {
    k = RequireInteger(k);
    const double start = std::max(1.0, std::floor(lambda - 40 * std::sqrt(lambda)));
    double sum = 0;
    long terms = 0;
    for (double i = start; i <= k; ++i) {
        if (++terms > 1000000) Invalid();
        const double term = DPoisson(i, lambda);
        sum += term;
        if (term == 0 && i > lambda) break;
    }
    return sum;
}

double DBinom(double k, double n, double p) {
    k = RequireInteger(k);
    n = RequireInteger(n);
    return Comb(n, n - k) * CheckedPow(p, k) * CheckedPow(1 - p, n - k);
}

// Sum of DBinom(i, n, p) for i = 1..k; past i = n a term fails (Comb of a negative count). A
// sum that would need more than a million terms is refused.
double CBinom(double k, double n, double p) {
    k = RequireInteger(k);
    if (k > 1e6) Invalid();
    double sum = 0;
    for (double i = 1; i <= k; ++i) sum = CheckedAdd(sum, DBinom(i, n, p));
    return sum;
}

double Gcd(const double* a, int count) {
    std::int64_t g = 0;
    for (int i = 0; i < count; ++i) {
        const double v = RequireInteger(a[i]);
        if (v < 0) Invalid();
        std::int64_t b = ToInt32(v);
        if (i == 0) {
            g = b;
            continue;
        }
        std::int64_t x = g;
        while (b != 0) {
            const std::int64_t t = x % b;
            x = b;
            b = t;
        }
        g = x;
    }
    return static_cast<double>(g);
}

double Lcm(const double* a, int count) {
    std::int64_t l = 0;
    for (int i = 0; i < count; ++i) {
        if (a[i] < 0) Invalid();
        const std::int64_t b = ToInt32(a[i]);
        if (i == 0) {
            l = b;
            continue;
        }
        std::int64_t x = l, y = b;
        while (y != 0) {
            const std::int64_t t = x % y;
            x = y;
            y = t;
        }
        if (x == 0) throw Error(ErrorCode::DivisionByZero);  // lcm(0, 0)
        l = l * b / x;  // both below 2^31: the product fits in 64 bits
        if (l > 2147483647) Overflow();
    }
    return static_cast<double>(l);
}

double Mean(const double* a, int n) {
    double sum = 0;
    for (int i = 0; i < n; ++i) sum += a[i];
    return sum / n;
}

double VarianceP(const double* a, int n) {
    const double mean = Mean(a, n);
    double sum = 0;
    for (int i = 0; i < n; ++i) sum += (a[i] - mean) * (a[i] - mean);
    return sum / n;
}

double Date(double serial, int DateParts::*part) { return SplitDateSerial(serial).*part; }

}  // namespace

double RequireInteger(double a) {
    const double r = std::nearbyint(a);
    if (!(std::fabs(r - a) <= 5e-14)) Invalid();
    return r;
}

double EvaluateOtherFunction(FunCode code, const double* a, int count, EvaluationContext& context) {
    const double f = context.angleFactor;
    using F = FunCode;
    switch (code) {
        // Operators
        case F::IntDiv: {
            const std::int64_t x = ToInt32(a[0]), y = ToInt32(a[1]);
            if (y == 0) throw Error(ErrorCode::DivisionByZero);
            const std::int64_t q = x / y;  // truncates towards zero
            if (q > 2147483647) Overflow();
            return static_cast<double>(q);
        }
        case F::FactorialOp: return Factorial(a[0]);

        // One argument
        case F::Csc: return CheckedDiv(1, std::sin(ToRadians(a[0], f)));
        case F::Sec: return CheckedDiv(1, std::cos(ToRadians(a[0], f)));
        case F::Cot: return CheckedDiv(1, std::tan(ToRadians(a[0], f)));
        case F::Asin: return FromRadians(AsinRadians(a[0]), f);
        case F::Acos: return FromRadians(AcosRadians(a[0]), f);
        case F::Acsc: return FromRadians(AsinRadians(CheckedDiv(1, a[0])), f);
        case F::Asec: return FromRadians(AcosRadians(CheckedDiv(1, a[0])), f);
        case F::Acot: return FromRadians(kPi / 2 - std::atan(a[0]), f);
        // Hyperbolic functions through the library routines (see functions.h).
        case F::Asinh: return std::asinh(a[0]);
        case F::Acosh: return std::acosh(a[0]);
        case F::Atanh: return std::atanh(a[0]);
        case F::Csch: return CheckedDiv(1, std::sinh(a[0]));
        case F::Sech: return CheckedDiv(1, std::cosh(a[0]));
        case F::Coth: return CheckedDiv(1, std::tanh(a[0]));
        case F::Acsch: return std::asinh(CheckedDiv(1, a[0]));
        case F::Asech: return std::acosh(CheckedDiv(1, a[0]));
        case F::Acoth: return std::atanh(CheckedDiv(1, a[0]));
        case F::Cbr: return (a[0] < 0 ? -1 : a[0] > 0 ? 1 : 0) * std::pow(std::fabs(a[0]), 1.0 / 3);
        case F::Dec: return FractionalPart(a[0]);
        case F::Rnd: return Random(context.random) * a[0];
        case F::Fact: return Factorial(a[0]);
        case F::Rad: return a[0] / f;
        case F::Deg: return a[0] * (kPi / 180) / f;
        case F::Grad: return a[0] * (kPi / 200) / f;
        case F::Year: return Date(a[0], &DateParts::year);
        case F::Month: return Date(a[0], &DateParts::month);
        case F::Day: return Date(a[0], &DateParts::day);
        case F::Hour: return Date(a[0], &DateParts::hour);
        case F::Minute: return Date(a[0], &DateParts::minute);
        case F::Second: return Date(a[0], &DateParts::second);

        // Two arguments
        case F::Root: return Root(a[0], a[1]);
        case F::Mod: return Modulo(a[0], a[1]);
        case F::Round: return RoundTo(a[0], a[1]);
        case F::LogN: return CheckedDiv(CheckedLog(a[0]), CheckedLog(a[1]));
        case F::Comb: return Comb(a[0], a[1]);
        case F::Perm: return Perm(a[0], a[1]);
        case F::And: return Truth(True(a[0]) && True(a[1]));
        case F::Or: return Truth(True(a[0]) || True(a[1]));
        case F::Xor: return Truth(True(a[0]) != True(a[1]));
        case F::Nand: return Truth(!(True(a[0]) && True(a[1])));
        case F::Nor: return Truth(!(True(a[0]) || True(a[1])));
        case F::NXor: return Truth(True(a[0]) == True(a[1]));
        case F::DPoisson: return DPoisson(a[0], a[1]);
        case F::CPoisson: return CPoisson(a[0], a[1]);
        case F::PolyLe: case F::PolyHe: case F::PolyCh: case F::PolyLa:
            return Special(code, {a[0], RequireInteger(a[1])});
        case F::Elli1: case F::Elli2:
            return Special(code, {a[0], a[1] * f});
        case F::Wtri: return SF::wtri(a[0], a[1]);
        case F::Wsqr: return SF::wsqr(a[0], a[1]);
        case F::Wsaw: return SF::wsaw(a[0], a[1]);
        case F::Wraise: return SF::wraise(a[0], a[1]);
        case F::Wparab: return SF::wparab(a[0], a[1]);

        // Three arguments
        case F::DNorm: {
            const double d = a[0] - a[1];
            return CheckedDiv(CheckedDiv(std::exp(-CheckedDiv(d * d, 2 * a[2] * a[2])), std::sqrt(6.28318530717958)), a[2]);
        }
        case F::CNorm:
            return (1 + Special(FunCode::Erf, {CheckedDiv(a[0] - a[1], std::sqrt(2.0) * a[2])})) / 2;
        case F::DBinom: return DBinom(a[0], a[1], a[2]);
        case F::CBinom: return CBinom(a[0], a[1], a[2]);
        case F::Clip:
            if (a[1] > a[2]) Invalid();
            return a[0] < a[1] ? a[1] : a[0] > a[2] ? a[2] : a[0];
        case F::DateSerial: return DateSerialOf(ToInteger(a[0]), ToInteger(a[1]), ToInteger(a[2]));
        case F::TimeSerial: return TimeSerialOf(ToInteger(a[0]), ToInteger(a[1]), ToInteger(a[2]));
        case F::Wrect: return SF::wrect(a[0], a[1], a[2]);
        case F::Wtrapez: return SF::wtrapez(a[0], a[1], a[2]);
        case F::Wlin: return SF::wlin(a[0], a[1], a[2]);
        case F::Wpulse: return SF::wpulse(a[0], a[1], a[2]);
        case F::Wsteps: return SF::wsteps(a[0], a[1], a[2]);
        case F::Wexp: return SF::wexp(a[0], a[1], a[2]);
        case F::Wexpb: return SF::wexpb(a[0], a[1], a[2]);
        case F::Wpulsef: return SF::wpulsef(a[0], a[1], a[2]);
        case F::Wripple: return SF::wripple(a[0], a[1], a[2]);

        // Four arguments
        case F::HypGeom:
            if (a[3] > 1) Invalid();
            return Special(code, {a[0], a[1], a[2], a[3]});
        case F::Wring: return SF::wring(a[0], a[1], a[2], a[3]);
        case F::Wam: return SF::wam(a[0], a[1], a[2], a[3]);
        case F::Wfm: return SF::wfm(a[0], a[1], a[2], a[3]);

        // Two to twenty arguments
        case F::MeanQ: {
            double sum = 0;
            for (int i = 0; i < count; ++i) sum += a[i] * a[i];
            return std::sqrt(sum / count);
        }
        case F::MeanG: {
            double product = 1;
            for (int i = 0; i < count; ++i) product = CheckedMul(product, CheckedPow(a[i], 1.0 / count));
            return product;
        }
        case F::VarP: return VarianceP(a, count);
        case F::Var: return VarianceP(a, count) * count / (count - 1);
        case F::StDevP: return std::sqrt(VarianceP(a, count));
        case F::StDev: return std::sqrt(VarianceP(a, count) * count / (count - 1));
        case F::Gcd: case F::Mcd: return Gcd(a, count);
        case F::Lcm: case F::Mcm: return Lcm(a, count);

        default: {
            const CatalogueEntry* entry = EntryOf(code);
            if (entry != nullptr && entry->special)
                return EvaluateSpecial(code, std::span<const double>(a, static_cast<std::size_t>(count)));
            throw std::logic_error("no evaluation rule for function code " + std::to_string(static_cast<int>(code)));
        }
    }
}

}  // namespace varkan
