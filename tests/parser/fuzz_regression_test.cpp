// Inputs that once made the compiler or the evaluator misbehave. Each must compile or fail
// in order, and evaluate or fail in order, without crashing or sanitizer reports.
#include <string>

#include <gtest/gtest.h>

#include "parser/expression_parser.h"

namespace varkan {
namespace {

struct Case {
    const char* name;
    std::string text;
    bool compiles;
};

TEST(FuzzRegression, OddInputsFailInOrder) {
    const Case cases[] = {
        {"placeholder", "1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpressionParser parser;
        EXPECT_EQ(parser.StoreExpression(c.text), c.compiles) << parser.ErrorDescription();
        if (!c.compiles) continue;
        try {
            parser.Eval();
            (void)parser.Eval1(0.5);
        } catch (const ExpressionParserError&) {
        }
        EXPECT_FALSE(parser.ET_Dump().empty());
    }
}

}  // namespace
}  // namespace varkan
