// Inputs that once made the evaluator misbehave (found by fuzz/fuzz_evaluator, or while
// reviewing its reports). Each must compile and then evaluate or fail in order: a clean
// evaluation error, no crash, no sanitizer report, no endless loop.
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "core/parser/expression_parser.h"

namespace varkan {
namespace {

struct Case {
    const char* name;
    std::string text;
    double x;             // value of variable 1
    bool evaluates;       // false: an evaluation error
    double value;         // when it evaluates
};

TEST(FuzzRegression, OddArgumentsFailInOrder) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        // dec of a NaN argument converted NaN to an integer (undefined behaviour).
        {"dec of NaN", "dec(n1)", nan, false, 0},
        {"dec of infinity as a variable", "dec(n1)", std::numeric_limits<double>::infinity(), false, 0},
        // CBinom with a huge count and a huge n never left its loop.
        {"CBinom with huge counts", "CBinom(1e300,1e300,0.5)", 0, false, 0},
        {"CBinom with a count past n", "CBinom(5,3,0.5)", 0, false, 0},
        {"CBinom in range", "CBinom(2,3,n1)", 0.5, true, 0.75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpressionParser parser;
        ASSERT_TRUE(parser.StoreExpression(c.text)) << parser.ErrorDescription();
        parser.VarValue(1, c.x);
        if (c.evaluates) {
            EXPECT_DOUBLE_EQ(parser.Eval(), c.value);
        } else {
            EXPECT_THROW(parser.Eval(), ExpressionParserError);
            EXPECT_NE(parser.ErrorID(), 0);
        }
    }
}

}  // namespace
}  // namespace varkan
