#pragma once
// What every operator and function of the catalogue computes. A fault (division by zero,
// a domain error, an argument that must be a whole number and is not, an overflow) throws
// varkan::Error; the evaluator turns it into its evaluation error for the row. A result that
// is not finite is the caller's to check.
//
// The operators and the most used functions are evaluated inline here, so that the
// evaluator's loop dispatches on them without a call; every other code goes to
// EvaluateOtherFunction in functions.cpp. Each code is handled in exactly one of the two.
#include <cmath>
#include <cstdint>

#include "common/errors.h"
#include "parser/catalogue.h"

namespace varkan {

// π as the 15-digit decimal 3.14159265358979, used throughout the evaluator.
inline constexpr double kParserPi = 3.14159265358979;

struct EvaluationContext {
    double angleFactor = 1.0;          // radians per unit of the current angle unit
    std::uint64_t* random = nullptr;   // state of Rnd's generator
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

inline double Truth(bool b) { return b ? 1.0 : 0.0; }

// True for the functions whose value depends on the angle unit of the moment of evaluation.
inline bool DependsOnAngleUnit(FunCode code) {
    using F = FunCode;
    switch (code) {
        case F::Atn: case F::Atan: case F::Sin: case F::Cos: case F::Tan: case F::Csc: case F::Sec:
        case F::Cot: case F::Asin: case F::Acos: case F::Acsc: case F::Asec: case F::Acot: case F::Rad:
        case F::Deg: case F::Grad: case F::Elli1: case F::Elli2:
            return true;
        default:
            return false;
    }
}

// Evaluates function `code` on its argument values a[0 .. count-1] (any code of the catalogue).
[[gnu::always_inline]] inline double EvaluateFunction(FunCode code, const double* a, int count,
                                                      EvaluationContext& context) {
    using F = FunCode;
    const double f = context.angleFactor;
    switch (code) {
        case F::Add: return a[0] + a[1];
        case F::Sub: return a[0] - a[1];
        case F::Mul: return a[0] * a[1];
        case F::Div: return DivideOperator(a[0], a[1]);
        case F::Pow: return PowerOperator(a[0], a[1]);
        case F::Percent: return a[0] / 100;
        case F::Eq: return Truth(a[0] == a[1]);
        case F::Ne: return Truth(a[0] != a[1]);
        case F::Lt: return Truth(a[0] < a[1]);
        case F::Le: case F::LeAlt: return Truth(a[0] <= a[1]);   // "=<" is "<="
        case F::Gt: return Truth(a[0] > a[1]);
        case F::Ge: case F::GeAlt: return Truth(a[0] >= a[1]);   // "=>" is ">="
        case F::Right: return a[1];
        case F::Step: return Truth(a[0] >= a[1]);
        case F::Abs: return std::fabs(a[0]);
        case F::Neg: return -a[0];
        case F::Not: return Truth(a[0] == 0);
        case F::Sgn: return a[0] < 0 ? -1 : a[0] > 0 ? 1 : 0;
        case F::Fix: return std::trunc(a[0]);
        case F::Int: return std::floor(a[0]);
        // Trigonometric functions take their argument in the current angle unit; inverse
        // ones give their result in it.
        case F::Sin: return std::sin(a[0] * f);
        case F::Cos: return std::cos(a[0] * f);
        case F::Tan: return std::tan(a[0] * f);
        case F::Atn: case F::Atan: return std::atan(a[0]) / f;
        // Hyperbolic functions through the library routines, which keep full precision near 0
        // and give tanh of large arguments without the overflow of e^a.
        case F::Sinh: return std::sinh(a[0]);
        case F::Cosh: return std::cosh(a[0]);
        case F::Tanh: return std::tanh(a[0]);
        case F::Exp: return std::exp(a[0]);
        case F::Ln: case F::Log: {  // both are the natural logarithm
            if (!(a[0] > 0.0)) throw Error(ErrorCode::InvalidCall);
            return std::log(a[0]);
        }
        case F::Sqr: {
            if (a[0] < 0.0) throw Error(ErrorCode::InvalidCall);
            return std::sqrt(a[0]);
        }
        case F::Max: {
            double m = a[0];
            for (int i = 1; i < count; ++i) m = a[i] > m ? a[i] : m;
            return m;
        }
        case F::Min: {
            double m = a[0];
            for (int i = 1; i < count; ++i) m = a[i] < m ? a[i] : m;
            return m;
        }
        case F::Sum: case F::Mean: {
            double sum = 0;
            for (int i = 0; i < count; ++i) sum += a[i];
            return code == F::Sum ? sum : sum / count;
        }
        default: return EvaluateOtherFunction(code, a, count, context);
    }
}

}  // namespace varkan
