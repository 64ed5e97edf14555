#pragma once
// Helpers shared by the evaluator tests.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/parser/expression_parser.h"

namespace varkan::test {

// Compiles and evaluates; fails the test (returning NaN) when either step fails.
inline double Evaluate(ExpressionParser& parser, const std::string& text) {
    if (!parser.StoreExpression(text)) {
        ADD_FAILURE() << "does not compile: " << parser.ErrorDescription();
        return std::nan("");
    }
    try {
        return parser.Eval();
    } catch (const ExpressionParserError& e) {
        ADD_FAILURE() << "evaluation failed: " << e.what();
        return std::nan("");
    }
}

// Relative closeness for values written to 15 significant digits.
inline ::testing::AssertionResult Near(double actual, double expected, double relative = 1e-13) {
    const double tolerance = relative * std::max(1.0, std::fabs(expected));
    if (std::fabs(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "value " << actual << ", expected " << expected;
}

// An expression that fails, with the error number, message and position it must report.
struct ErrorCase {
    std::string text;
    int id;
    std::string description;
    int pos;
};

inline void ExpectErrorFields(const ExpressionParser& parser, const ErrorCase& c) {
    EXPECT_EQ(parser.ErrorID(), c.id);
    EXPECT_EQ(parser.ErrorDescription(), c.description);
    EXPECT_EQ(parser.ErrorPos(), c.pos);
}

// Each text fails to compile with its error.
inline void ExpectCompileErrors(const std::vector<ErrorCase>& cases) {
    ExpressionParser parser;
    for (const auto& c : cases) {
        SCOPED_TRACE("expression: \"" + c.text + "\"");
        EXPECT_FALSE(parser.StoreExpression(c.text));
        ExpectErrorFields(parser, c);
    }
}

// Each text compiles and, with x set, fails to evaluate with its error raised as number 1001.
inline void ExpectEvaluationErrors(const std::vector<ErrorCase>& cases, double x = 0) {
    ExpressionParser parser;
    for (const auto& c : cases) {
        SCOPED_TRACE("expression: \"" + c.text + "\"");
        ASSERT_TRUE(parser.StoreExpression(c.text)) << parser.ErrorDescription();
        parser.Variable("x", x);
        try {
            parser.Eval();
            ADD_FAILURE() << "no evaluation error";
        } catch (const ExpressionParserError& e) {
            EXPECT_EQ(e.number(), 1001);
            EXPECT_EQ(e.source(), "ExpressionParser");
            EXPECT_EQ(e.description(), c.description);
        }
        ExpectErrorFields(parser, c);
    }
}

}  // namespace varkan::test
