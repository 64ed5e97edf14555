#pragma once
// What every operator and function of the catalogue computes. A fault (division by zero,
// a domain error, an argument that must be a whole number and is not, an overflow) throws
// varkan::Error; the evaluator turns it into its evaluation error for the row.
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

// Evaluates function `code` on its argument values a[0 .. count-1]. Any code of the
// catalogue; the non-finite result check is the caller's.
double EvaluateFunction(FunCode code, const double* a, int count, EvaluationContext& context);

// Integer arguments: the value rounded to the nearest whole number (halves to even); an
// argument further than 5E-14 from it is a fault.
double RequireInteger(double a);

// "/": a2 = 0 is a fault (0/0 included).
inline double DivideOperator(double a, double b) {
    if (b == 0.0) throw Error(ErrorCode::DivisionByZero);
    return a / b;
}

// "^": 0^0 and a negative base with a fractional exponent are faults.
inline double PowerOperator(double a, double b) {
    if (a == 0.0 && b == 0.0) throw Error(ErrorCode::InvalidCall);
    if (a < 0.0 && b != std::trunc(b)) throw Error(ErrorCode::InvalidCall);
    return std::pow(a, b);
}

}  // namespace varkan
