#pragma once
// What every operator and function of the catalogue computes. A fault (division by zero,
// a domain error, an argument that must be a whole number and is not, an overflow) throws
// varkan::Error; the evaluator turns it into its evaluation error for the row. A result that
// is not finite is the caller's to check.
//
// The operators and the most used functions are evaluated inline here (the table
// VARKAN_INLINE_OPERATIONS), so that the evaluator's loop dispatches on them without a call;
// every other code goes to EvaluateOtherFunction in functions.cpp. Each code is handled in
// exactly one of the two.
#include <cmath>
#include <cstdint>

#include "core/common/errors.h"
#include "core/parser/catalogue.h"

namespace varkan {

// π as the 15-digit decimal 3.14159265358979, used throughout the evaluator.
inline constexpr double kParserPi = 3.14159265358979;

struct EvaluationContext {
    double angleFactor = 1.0;          // radians per unit of the current angle unit
    std::uint64_t* random = nullptr;   // state of Rnd's generator, 0 until seeded
};

// Integer arguments: the value rounded to the nearest whole number (halves to even); an
// argument further than 5E-14 from it is a fault.
double RequireInteger(double a);

// Every code not handled inline below.
double EvaluateOtherFunction(FunCode code, const double* a, int count, EvaluationContext& context);

// "/": a2 = 0 is a fault (0/0 included).
inline double DivideOperator(double a, double b) {
    if (b == 0.0) throw Error(ErrorCode::DivisionByZero);
    return a / b;
}

// "^": 0^0 and a negative base with a fractional exponent are faults. A square is computed
// as a product, which is exact to the last bit like pow and several times faster.
inline double PowerOperator(double a, double b) {
    if (b == 2.0) return a * a;
    if (a == 0.0 && b == 0.0) throw Error(ErrorCode::InvalidCall);
    if (a < 0.0 && b != std::trunc(b)) throw Error(ErrorCode::InvalidCall);
    return std::pow(a, b);
}

// An angle in the current unit in radians, and one in radians in the current unit, for the
// factor f (radians per unit). In radians f is 1 and is not applied: the same value, without a
// multiplication or a division on the way.
inline double ToRadians(double a, double f) { return f == 1.0 ? a : a * f; }
inline double FromRadians(double a, double f) { return f == 1.0 ? a : a / f; }

inline double Truth(bool b) { return b ? 1.0 : 0.0; }

inline double NaturalLog(double a) {
    if (!(a > 0.0)) throw Error(ErrorCode::InvalidCall);
    return std::log(a);
}

inline double SquareRoot(double a) {
    if (a < 0.0) throw Error(ErrorCode::InvalidCall);
    return std::sqrt(a);
}

inline double MaxOf(const double* a, int count) {
    double m = a[0];
    for (int i = 1; i < count; ++i) m = a[i] > m ? a[i] : m;
    return m;
}

inline double MinOf(const double* a, int count) {
    double m = a[0];
    for (int i = 1; i < count; ++i) m = a[i] < m ? a[i] : m;
    return m;
}

inline double SumOf(const double* a, int count) {
    double sum = 0;
    for (int i = 0; i < count; ++i) sum += a[i];
    return sum;
}

// The inline operations: X(code, value), the value an expression of the arguments a[],
// their number count() and the angle factor f(). Trigonometric functions take their argument in
// the current angle unit and inverse ones give their result in it; the hyperbolic functions
// use the library routines, which keep full precision near 0 and give tanh of large
// arguments without the overflow of e^a.
#define VARKAN_INLINE_OPERATIONS(X)                     \
    X(Add, a[0] + a[1])                                 \
    X(Sub, a[0] - a[1])                                 \
    X(Mul, a[0] * a[1])                                 \
    X(Div, DivideOperator(a[0], a[1]))                  \
    X(Pow, PowerOperator(a[0], a[1]))                   \
    X(Percent, a[0] / 100)                              \
    X(Eq, Truth(a[0] == a[1]))                          \
    X(Ne, Truth(a[0] != a[1]))                          \
    X(Lt, Truth(a[0] < a[1]))                           \
    X(Le, Truth(a[0] <= a[1]))                          \
    X(LeAlt, Truth(a[0] <= a[1]))  /* "=<" is "<=" */   \
    X(Gt, Truth(a[0] > a[1]))                           \
    X(Ge, Truth(a[0] >= a[1]))                          \
    X(GeAlt, Truth(a[0] >= a[1]))  /* "=>" is ">=" */   \
    X(Right, a[1])                                      \
    X(Step, Truth(a[0] >= a[1]))                        \
    X(Abs, std::fabs(a[0]))                             \
    X(Neg, -a[0])                                       \
    X(Not, Truth(a[0] == 0))                            \
    X(Sgn, a[0] < 0 ? -1.0 : a[0] > 0 ? 1.0 : 0.0)      \
    X(Fix, std::trunc(a[0]))                            \
    X(Int, std::floor(a[0]))                            \
    X(Sin, std::sin(ToRadians(a[0], f())))              \
    X(Cos, std::cos(ToRadians(a[0], f())))              \
    X(Tan, std::tan(ToRadians(a[0], f())))              \
    X(Atn, FromRadians(std::atan(a[0]), f()))           \
    X(Atan, FromRadians(std::atan(a[0]), f()))          \
    X(Sinh, std::sinh(a[0]))                            \
    X(Cosh, std::cosh(a[0]))                            \
    X(Tanh, std::tanh(a[0]))                            \
    X(Exp, std::exp(a[0]))                              \
    X(Ln, NaturalLog(a[0]))                             \
    X(Log, NaturalLog(a[0]))  /* natural, like Ln */    \
    X(Sqr, SquareRoot(a[0]))                            \
    X(Max, MaxOf(a, count()))                             \
    X(Min, MinOf(a, count()))                             \
    X(Sum, SumOf(a, count()))                             \
    X(Mean, SumOf(a, count()) / count())

// Dense numbering of the inline operations, so that the evaluator's switch is a plain jump
// table; Other stands for every other code.
enum class InlineOp : std::uint8_t {
#define VARKAN_OP_ENUMERATOR(code, value) code,
    VARKAN_INLINE_OPERATIONS(VARKAN_OP_ENUMERATOR)
#undef VARKAN_OP_ENUMERATOR
    Other
};

inline InlineOp InlineOpOf(FunCode code) {
    switch (code) {
#define VARKAN_OP_CASE(name, value) \
    case FunCode::name: return InlineOp::name;
        VARKAN_INLINE_OPERATIONS(VARKAN_OP_CASE)
#undef VARKAN_OP_CASE
        default: return InlineOp::Other;
    }
}

// Evaluates function `code` (whose inline operation is op) on its argument values
// a[0 .. count-1]. The argument count and the angle factor are read only by the operations that
// use them.
template <class Count>
[[gnu::always_inline]] inline double EvaluateInline(InlineOp op, FunCode code, const double* a, Count count,
                                                    EvaluationContext& context) {
    auto f = [&context] { return context.angleFactor; };
    switch (op) {
#define VARKAN_OP_EVALUATE(name, value) \
    case InlineOp::name: return value;
        VARKAN_INLINE_OPERATIONS(VARKAN_OP_EVALUATE)
#undef VARKAN_OP_EVALUATE
        case InlineOp::Other: return EvaluateOtherFunction(code, a, count(), context);
    }
    __builtin_unreachable();
}

// Evaluates function `code` on its argument values a[0 .. count-1] (any code of the catalogue).
inline double EvaluateFunction(FunCode code, const double* a, int count, EvaluationContext& context) {
    return EvaluateInline(InlineOpOf(code), code, a, [count] { return count; }, context);
}

}  // namespace varkan
