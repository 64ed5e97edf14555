#pragma once
// Helpers shared by the special-function files; not part of the module's interface.
#include <cmath>

#include "core/common/checked.h"
#include "core/parser/special_functions.h"

namespace varkan::SpecialFunctions::detail {

// π as this module's own formulas use it: the 15-digit decimal. The ported routines
// keep the constants their publication prints (stated in each routine).
inline constexpr double kPi = 3.14159265358979;

// Euler's constant in the two 15-digit forms the formulas quote.
inline constexpr double kEulerGamma = 0.577215664901532;
inline constexpr double kEulerGammaBessel = 0.577215664901533;

// Int(x): the largest whole number not above x.
inline double Int(double x) { return std::floor(x); }

// Order selection of the Bessel catalogue functions: n > 1 is rounded to the nearest
// whole number (halves to even); 0 stays 0; every other n <= 1 is order 1.
double BesselOrder(double n);

// Fails with kOrderTooLargeMessage when a count taken from an argument exceeds
// kMaxOrder.
void CheckOrder(double n);

// ψ(x) for any x that is not a pole: the module's Digamma for x >= 0.5 and the
// reflection ψ(x) = ψ(1 − x) − π cot(πx) below (used inside HYGFX).
double PsiReflected(double x);

}  // namespace varkan::SpecialFunctions::detail
