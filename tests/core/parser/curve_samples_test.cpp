// The plot's sampling through EvalMulti with gaps where the evaluation fails, and the
// tick positions of its axes. Expected values are computed here from the functions'
// definitions (std::sqrt, std::log, the square wave's half periods), not by the parser.
#include "core/parser/curve_samples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "support/curve_expectations.h"
#include "core/parser/expression_parser.h"

namespace varkan {
namespace {

constexpr std::optional<double> kGap = std::nullopt;

struct SampleCase {
    const char* name;
    const char* expression;
    double from;
    double to;
    int intervals;
    std::vector<double> x;
    std::vector<std::optional<double>> y;
};

TEST(SampleCurveTest, ValuesAndGapsAtEvenlySpacedPoints) {
    const std::vector<SampleCase> cases = {
        // Square wave of period 2: 1 in the first half of each period, -1 in the second.
        {"square wave", "wsqr(x,2)", 0, 4, 8, {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4}, {1, 1, -1, -1, 1, 1, -1, -1, 1}},
        {"root fails left of zero", "sqr(x)", -1, 1, 4, {-1, -0.5, 0, 0.5, 1},
         {kGap, kGap, 0.0, std::sqrt(0.5), 1.0}},
        {"one pole in the middle", "1/(x-2)", 0, 4, 4, {0, 1, 2, 3, 4}, {-0.5, -1.0, kGap, 1.0, 0.5}},
        {"logarithm up to and including zero fails", "ln(t)", -2, 2, 4, {-2, -1, 0, 1, 2},
         {kGap, kGap, kGap, 0.0, std::log(2.0)}},
        {"descending range", "x^2", 3, -3, 3, {3, 1, -1, -3}, {9.0, 1.0, 1.0, 9.0}},
        {"failure at both ends only", "sqr(1-x^2)", -2, 2, 4, {-2, -1, 0, 1, 2}, {kGap, 0.0, 1.0, 0.0, kGap}},
        {"every point fails", "sqr(-1-x^2)", 0, 1, 2, {0, 0.5, 1}, {kGap, kGap, kGap}},
        {"a single interval", "2*y", 1, 5, 1, {1, 5}, {2.0, 10.0}},
    };
    for (const SampleCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.expression);
        ExpressionParser parser;
        ASSERT_TRUE(parser.StoreExpression(c.expression)) << parser.ErrorDescription();
        const std::vector<CurvePoint> points = SampleCurve(parser, c.from, c.to, c.intervals);
        ASSERT_EQ(points.size(), c.x.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            SCOPED_TRACE("point " + std::to_string(i));
            EXPECT_DOUBLE_EQ(points[i].x, c.x[i]);
            ASSERT_EQ(points[i].y.has_value(), c.y[i].has_value());
            if (c.y[i]) { EXPECT_NEAR(*points[i].y, *c.y[i], 1e-14); }
        }
    }
}

// Several hundred points with a failing half: every point on the failing side is a gap
// and every other point carries its own value (the halving finds each failure).
TEST(SampleCurveTest, ManyPointsWithAFailingRegion) {
    ExpressionParser parser;
    ASSERT_TRUE(parser.StoreExpression("sqr(x)"));
    const std::vector<CurvePoint> points = SampleCurve(parser, -1, 1, 300);
    ASSERT_EQ(points.size(), 301u);
    EXPECT_EQ(test::ExpectSquareRootWithGapsLeftOfZero(points), 150);
    EXPECT_EQ(points.front().x, -1.0);
    EXPECT_EQ(points.back().x, 1.0);
}

// Isolated failures scattered through the range: 1/(x - int(x)) fails at every whole x
// and nowhere else.
TEST(SampleCurveTest, ScatteredSingleFailures) {
    ExpressionParser parser;
    ASSERT_TRUE(parser.StoreExpression("1/(x-int(x))"));
    const std::vector<CurvePoint> points = SampleCurve(parser, -4, 4, 32);  // steps of 0.25
    ASSERT_EQ(points.size(), 33u);
    int gaps = 0;
    for (const CurvePoint& p : points) {
        SCOPED_TRACE("x = " + std::to_string(p.x));
        const double fraction = p.x - std::floor(p.x);
        if (fraction == 0.0) {
            EXPECT_FALSE(p.y.has_value());
            ++gaps;
        } else {
            ASSERT_TRUE(p.y.has_value());
            EXPECT_DOUBLE_EQ(*p.y, 1.0 / fraction);
        }
    }
    EXPECT_EQ(gaps, 9);
}

TEST(SampleCurveTest, NothingUnlessExactlyOneVariableAndOneInterval) {
    struct Case {
        const char* expression;
        int intervals;
    };
    for (const Case& c : {Case{"2+3", 10}, Case{"x+y", 10}, Case{"x+1", 0}}) {
        SCOPED_TRACE(std::string(c.expression) + " with " + std::to_string(c.intervals) + " intervals");
        ExpressionParser parser;
        parser.StoreExpression(c.expression);
        EXPECT_TRUE(SampleCurve(parser, 0, 10, c.intervals).empty());
    }
}

// After a failed compile the variable is known but nothing evaluates: all gaps, no zeros.
TEST(SampleCurveTest, FailedCompileGivesOnlyGaps) {
    ExpressionParser parser;
    ASSERT_FALSE(parser.StoreExpression("x+"));
    const std::vector<CurvePoint> points = SampleCurve(parser, 0, 10, 10);
    ASSERT_EQ(points.size(), 11u);
    for (const CurvePoint& p : points) EXPECT_FALSE(p.y.has_value()) << "x = " << p.x;
}

TEST(SampleCurveTest, EndsAreExactAndHugeRangesStayFinite) {
    ExpressionParser parser;
    ASSERT_TRUE(parser.StoreExpression("x"));
    std::vector<CurvePoint> points = SampleCurve(parser, 0.1, 0.7, 3);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points.front().x, 0.1);
    EXPECT_EQ(points.back().x, 0.7);
    const double big = std::numeric_limits<double>::max();
    points = SampleCurve(parser, -big, big, 4);
    ASSERT_EQ(points.size(), 5u);
    for (const CurvePoint& p : points) EXPECT_TRUE(std::isfinite(p.x)) << p.x;
    EXPECT_EQ(points[2].x, 0.0);
}

struct TickCase {
    const char* name;
    double lo;
    double hi;
    int maxTicks;
    std::vector<double> ticks;
};

TEST(AxisTicksTest, StepsOfOneTwoOrFiveTimesAPowerOfTen) {
    const std::vector<TickCase> cases = {
        {"0 to 10", 0, 10, 5, {0, 2, 4, 6, 8, 10}},
        {"0 to 4", 0, 4, 5, {0, 1, 2, 3, 4}},
        {"-1 to 1", -1, 1, 4, {-1, -0.5, 0, 0.5, 1}},
        {"ends between ticks", -1.1, 1.1, 4, {-1, 0, 1}},
        {"small values", 0.1, 0.95, 4, {0.5}},
        {"tenths", 0, 1, 10, {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0}},
        {"large values", 1000, 5000, 4, {1000, 2000, 3000, 4000, 5000}},
        {"negative range", -250, -50, 4, {-250, -200, -150, -100, -50}},
        {"zero width", 5, 5, 4, {5}},
        {"reversed", 3, 1, 4, {}},
        {"not finite", 0, std::numeric_limits<double>::infinity(), 4, {}},
        {"width overflows", -std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), 4, {}},
    };
    for (const TickCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> ticks = AxisTicks(c.lo, c.hi, c.maxTicks);
        ASSERT_EQ(ticks.size(), c.ticks.size());
        for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], c.ticks[i], 1e-12) << "tick " << i;
    }
}

// Over many ranges: the ticks lie in the range, are evenly spaced by a step of 1, 2 or 5
// times a power of ten, and number between 2 and maxTicks + 1.
TEST(AxisTicksTest, PropertiesOverManyRanges) {
    for (double lo : {-7.3, -0.004, 0.0, 1.0, 12345.0}) {
        for (double width : {0.001, 0.37, 1.0, 9.99, 250.0, 1e6}) {
            for (int maxTicks : {5, 8}) {
                const double hi = lo + width;
                SCOPED_TRACE(std::to_string(lo) + " to " + std::to_string(hi) + ", " + std::to_string(maxTicks));
                const std::vector<double> ticks = AxisTicks(lo, hi, maxTicks);
                ASSERT_GE(ticks.size(), 2u);
                EXPECT_LE(ticks.size(), static_cast<std::size_t>(maxTicks) + 1);
                const double step = ticks[1] - ticks[0];
                const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
                EXPECT_TRUE(std::abs(mantissa - 1) < 1e-6 || std::abs(mantissa - 2) < 1e-6 ||
                            std::abs(mantissa - 5) < 1e-6)
                    << "step " << step;
                for (std::size_t i = 0; i < ticks.size(); ++i) {
                    EXPECT_GE(ticks[i], lo - step * 1e-6);
                    EXPECT_LE(ticks[i], hi + step * 1e-6);
                    if (i > 0) { EXPECT_NEAR(ticks[i] - ticks[i - 1], step, step * 1e-6); }
                }
                EXPECT_LT(ticks.front() - step, lo);  // no tick was left out at either end
                EXPECT_GT(ticks.back() + step, hi);
            }
        }
    }
}

}  // namespace
}  // namespace varkan
