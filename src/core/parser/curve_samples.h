#pragma once
// Sampling an expression of one variable for a plot, and the tick marks of a plot axis.
// Qt-free, so the sampling and its gaps are tested without a window.
#include <optional>
#include <vector>

namespace varkan {

class ExpressionParser;

// One sample: the variable's value and, when the evaluation there succeeded, the result.
// A point without a result is a gap in the curve, never a zero.
struct CurvePoint {
    double x = 0.0;
    std::optional<double> y;
};

// Evaluates the expression stored in the parser at intervals + 1 evenly spaced values of
// its one variable, from `from` to `to` (both ends included exactly), through EvalMulti.
// A batch whose evaluation fails is split in halves until the failing points stand alone;
// they, and results that are not finite, become gaps. Returns nothing when the stored
// expression does not have exactly one variable or intervals < 1.
// After a failed compile every point is a gap. Like EvalMulti, it leaves the variable at the last value it was given.
std::vector<CurvePoint> SampleCurve(ExpressionParser& parser, double from, double to, int intervals);

// Tick positions on an axis from lo to hi (lo <= hi): multiples of a step of 1, 2 or 5
// times a power of ten, chosen so that at most maxTicks + 1 ticks fall inside the range.
// A range of zero width gives the one value; a range that is not finite gives nothing.
std::vector<double> AxisTicks(double lo, double hi, int maxTicks);

}  // namespace varkan
