#pragma once

namespace varkan {

// The value at x of the straight line through (x1, y1) and (x2, y2); extrapolates
// outside [x1, x2]; the points may come in either order. x1 == x2 throws DivisionByZero.
double Interpolate(double x1, double y1, double x2, double y2, double x);

}  // namespace varkan
