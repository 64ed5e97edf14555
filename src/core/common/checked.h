#pragma once
// Checked arithmetic. IEEE arithmetic never fails (x/0 is infinity, sqrt(-1) is NaN),
// but a calculation must stop with an error line instead of showing such a value.
// Each helper throws varkan::Error with the classic error number.
#include <cmath>

#include "core/common/errors.h"

namespace varkan {

// Throws Overflow for an infinity and InvalidCall for a NaN; returns x otherwise.
double Checked(double x);

// a / b: DivisionByZero when b is 0 (also for 0/0), Overflow when the quotient is infinite.
double CheckedDiv(double a, double b);

// a ^ b: InvalidCall for a negative base with a fractional exponent,
// DivisionByZero for 0 to a negative power, Overflow when the result is infinite.
double CheckedPow(double a, double b);

// Square root: InvalidCall below 0.
double CheckedSqrt(double x);

// Natural logarithm: InvalidCall at or below 0.
double CheckedLog(double x);

// log10: InvalidCall at or below 0.
double CheckedLog10(double x);

// Sums and products that overflow throw Overflow.
inline double CheckedAdd(double a, double b) { return Checked(a + b); }
inline double CheckedSub(double a, double b) { return Checked(a - b); }
inline double CheckedMul(double a, double b) { return Checked(a * b); }

}  // namespace varkan
