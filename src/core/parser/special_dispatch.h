#pragma once
// The one place where the evaluator hands a row to the special-function routines: the
// catalogue entries marked "special" (error function, gamma family, zeta, exponential,
// sine/cosine and Fresnel integrals, Airy and Bessel functions, incomplete gamma and beta,
// hypergeometric series, elliptic integrals, orthogonal polynomials), plus Gammaln and Erf
// where DPoisson, CPoisson and CNorm use them.
//
// The arguments arrive in the order the user writes them, already prepared by the evaluator:
//   PolyLe, PolyHe, PolyLa, PolyCh (x, n): n rounded to a whole number (integer-argument rule);
//   elli1, elli2 (k, phi): phi converted to radians from the current angle unit;
//   HypGeom (a, b, c, x): x > 1 already rejected.
// A failure throws varkan::Error; the evaluator reports it as its evaluation error of the row.
#include <span>

#include "core/parser/catalogue.h"

namespace varkan {

double EvaluateSpecial(FunCode code, std::span<const double> args);

}  // namespace varkan
