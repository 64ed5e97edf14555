#include "core/parser/curve_samples.h"

#include <cmath>
#include <cstddef>

#include "core/parser/expression_parser.h"

namespace varkan {
namespace {

// Evaluates points [first, last) of the curve in one EvalMulti call; when that call fails,
// evaluates each half on its own, so only the points that fail by themselves become gaps.
// Each failing point costs about log2(count) calls, each good batch one.
void EvaluateBatch(ExpressionParser& parser, std::vector<CurvePoint>& points, std::size_t first, std::size_t last) {
    std::vector<double> values(1 + last - first);  // element 0 is not used by EvalMulti
    for (std::size_t i = first; i < last; ++i) values[1 + i - first] = points[i].x;
    try {
        const std::vector<double> results = parser.EvalMulti(values, 1);
        for (std::size_t i = first; i < last; ++i) {
            const double y = results[1 + i - first];
            if (std::isfinite(y)) points[i].y = y;
        }
    } catch (const ExpressionParserError&) {
        if (last - first == 1) return;  // this point fails: a gap
        const std::size_t middle = first + (last - first) / 2;
        EvaluateBatch(parser, points, first, middle);
        EvaluateBatch(parser, points, middle, last);
    }
}

}  // namespace

std::vector<CurvePoint> SampleCurve(ExpressionParser& parser, double from, double to, int intervals) {
    if (parser.VarTop() != 1 || intervals < 1) return {};
    std::vector<CurvePoint> points(static_cast<std::size_t>(intervals) + 1);
    for (int i = 0; i <= intervals; ++i)  // std::lerp is exact at both ends and never overflows
        points[static_cast<std::size_t>(i)].x = std::lerp(from, to, static_cast<double>(i) / intervals);
    EvaluateBatch(parser, points, 0, points.size());
    return points;
}

std::vector<double> AxisTicks(double lo, double hi, int maxTicks) {
    if (!std::isfinite(lo) || !std::isfinite(hi) || hi < lo || maxTicks < 1) return {};
    if (hi == lo) return {lo};
    const double span = hi - lo;
    if (!std::isfinite(span)) return {};
    // The step: the smallest of 1, 2, 5 or 10 times a power of ten that is not below span / maxTicks.
    const double raw = span / maxTicks;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double normalised = raw / magnitude;
    const double factor = normalised <= 1.0 ? 1.0 : normalised <= 2.0 ? 2.0 : normalised <= 5.0 ? 5.0 : 10.0;
    const double step = factor * magnitude;
    // A small tolerance keeps ends that are themselves multiples of the step, such as 0 and 10.
    constexpr double kTolerance = 1e-9;
    const double firstIndex = std::ceil(lo / step - kTolerance);
    const double lastIndex = std::floor(hi / step + kTolerance);
    std::vector<double> ticks;
    for (double k = firstIndex; k <= lastIndex && ticks.size() <= static_cast<std::size_t>(maxTicks); k += 1.0) {
        const double tick = k * step;
        ticks.push_back(k == 0.0 ? 0.0 : tick);
    }
    return ticks;
}

}  // namespace varkan
