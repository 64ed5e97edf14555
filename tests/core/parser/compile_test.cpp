// Compiling: error numbers, messages and positions of the scan, the limits, and the shape
// of the expression table (ET_Dump).
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/parser/expression_parser.h"
#include "support/parser_test_support.h"

namespace varkan {
namespace {

using Dump = std::vector<std::vector<std::string>>;

using test::ExpectCompileErrors;

TEST(Compile, MissingArguments) {
    ExpectCompileErrors({
        {"", 8, "missing argument", 0},
        {"()", 8, "missing argument", 2},
        {"1+", 8, "missing argument", 2},
        {"*2", 8, "missing argument", 1},
        {"2*-3", 8, "missing argument", 3},   // a sign right after an operator
        {"2^-1", 8, "missing argument", 3},
        {"x>-1", 8, "missing argument", 3},
        {"max(5)", 8, "missing argument", 6},  // a list function needs two arguments
        {"root(8)", 8, "missing argument", 7},
        {"clip(1,2)", 8, "missing argument", 9},
        {"max[1,2]", 8, "missing argument", 8},  // the argument count follows parentheses only
        {"< =", 8, "missing argument", 1},
        {"a< =b", 8, "missing argument", 4},   // a blank splits "<=" into two comparisons
        {"a<=>b", 8, "missing argument", 4},
    });
}

TEST(Compile, BracketsBarsAndSeparators) {
    ExpectCompileErrors({
        {"(1+2", 11, "Not enough closing brackets", 1},
        {"max(1,2", 11, "Not enough closing brackets", 1},
        {"(1+2))", 9, "Too many arguments at pos: 6", 6},
        {") (", 9, "Too many arguments at pos: 1", 1},
        {"1,2", 9, "Too many arguments at pos: 2", 2},
        {"max(1,2),3", 9, "Too many arguments at pos: 9", 9},
        {"mod(1,2,3)", 9, "Too many arguments at pos: 8", 8},
        {"sin(1,2)", 9, "Too many arguments at pos: 6", 6},
        {"|x", 4, "abs symbols |.| mismatch", 1},
        {"|1|+|", 4, "abs symbols |.| mismatch", 1},
        {"2|x|", 5, "Syntax error at pos: 2", 2},  // the first bar is taken as closing
    });
}

TEST(Compile, SyntaxErrorsAndUnknownNames) {
    ExpectCompileErrors({
        {"2(3)", 5, "Syntax error at pos: 2", 2},
        {"(1)2", 5, "Syntax error at pos: 4", 4},
        {"(1)x", 5, "Syntax error at pos: 4", 4},
        {"(1).5", 5, "Syntax error at pos: 4", 4},
        {"5!3", 5, "Syntax error at pos: 3", 3},
        {"|x|2", 5, "Syntax error at pos: 4", 4},
        {"a<<b", 5, "Syntax error at pos: 3", 3},
        {"a==b", 5, "Syntax error at pos: 3", 3},
        {"a><b", 5, "Syntax error at pos: 3", 3},
        {"foo(1)", 6, "Function < foo > unknown at pos: 1", 1},
        {"2+bar (x)", 6, "Function < bar > unknown at pos: 4", 4},
        {"a$(1)", 6, "Function < a$ > unknown at pos: 1", 1},  // a "$" in a value is no placeholder
        {"2a", 12, "Syntax error: 2a", 2},
        {"2min+1", 12, "Syntax error: 2min", 5},
        {"Pi+1", 19, "Constant unknown: Pi", 3},
        {"12d+1", 21, "Wrong DMS format", 4},
        // Positions count characters, not bytes: "µ" is one character.
        {"5\xC2\xB5s+(1)2", 5, "Syntax error at pos: 8", 8},
        {"\xC2\xB5(1)", 6, "Function < \xC2\xB5 > unknown at pos: 1", 1},
        // Positions count in the trimmed text.
        {"   2*-3  ", 8, "missing argument", 3},
    });
}

std::string Repeat(const std::string& piece, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += piece;
    return s;
}

TEST(Compile, LimitsOfRowsVariablesArgumentsAndOpenCalls) {
    ExpressionParser parser;
    // 198 rows compile; the character that creates the 199th fails.
    EXPECT_TRUE(parser.StoreExpression("1" + Repeat("+1", 198)));
    EXPECT_DOUBLE_EQ(parser.Eval(), 199);
    ExpectCompileErrors({{"1" + Repeat("+1", 199), 20, "Too many operations", 1}});

    // 100 variables; the 101st fails.
    std::string hundred = "v1";
    for (int i = 2; i <= 100; ++i) hundred += "+v" + std::to_string(i);
    EXPECT_TRUE(parser.StoreExpression(hundred));
    EXPECT_EQ(parser.VarTop(), 100);
    const std::string tooMany = hundred + "+v101";
    ExpectCompileErrors({{tooMany, 1, "too many variables", static_cast<int>(tooMany.size())}});

    // 20 arguments of a list function; 21 fail at the opening bracket.
    std::string twenty = "max(1";
    for (int i = 2; i <= 20; ++i) twenty += "," + std::to_string(i);
    EXPECT_TRUE(parser.StoreExpression(twenty + ")"));
    EXPECT_DOUBLE_EQ(parser.Eval(), 20);
    ExpectCompileErrors({{twenty + ",21)", 9, "Too many arguments at pos: 4", 4}});

    // 20 multi-argument calls open at once (each in the first argument of the one around it;
    // a call is done with as soon as its last separator is read); a 21st is refused in order.
    auto nested = [](int depth) { return Repeat("max(", depth) + "2" + Repeat(",1)", depth); };
    EXPECT_TRUE(parser.StoreExpression(nested(20)));
    EXPECT_DOUBLE_EQ(parser.Eval(), 2);
    EXPECT_TRUE(parser.StoreExpression(Repeat("max(1,", 30) + "2" + Repeat(")", 30)));
    ExpectCompileErrors({{nested(21), 20, "Too many operations", 1}});
}

// Row i of the dump without its first, empty column.
std::vector<std::string> DumpRow(const Dump& dump, std::size_t i) {
    return std::vector<std::string>(dump.at(i).begin() + 1, dump.at(i).end());
}

TEST(Compile, DumpTitlesAndLoneOperands) {
    ExpressionParser parser;
    ASSERT_TRUE(parser.StoreExpression("5"));
    Dump dump = parser.ET_Dump();
    ASSERT_EQ(dump.size(), 2u);
    EXPECT_EQ(dump[0], (std::vector<std::string>{"", "Fun", "ArgTop", "A1 Idx", "Arg1 Name", "Arg1 Value", "A2 Idx",
                                                 "Arg2 Name", "Arg2 Value", "ArgOf", "ArgIdx", "Value", "PriLvl",
                                                 "PosInExpr", "PriIdx", "Cond"}));
    EXPECT_EQ(dump[1][0], "");
    //        Fun  ArgTop A1  Name Value A2  Name Value ArgOf ArgIdx Value PriLvl Pos PriIdx Cond
    EXPECT_EQ(DumpRow(dump, 1), (std::vector<std::string>{"+", "2", "0", "", "0", "0", "", "5", "0", "0", "0", "1", "1", "1", "0"}));
    EXPECT_DOUBLE_EQ(parser.Eval(), 5);
    EXPECT_EQ(parser.ET_Dump()[1][11], "5");  // the row's value after evaluation

    ASSERT_TRUE(parser.StoreExpression("-5"));
    dump = parser.ET_Dump();
    ASSERT_EQ(dump.size(), 2u);
    EXPECT_EQ(DumpRow(dump, 1), (std::vector<std::string>{"-", "2", "0", "", "0", "0", "", "5", "0", "0", "0", "2", "1", "1", "0"}));
    EXPECT_DOUBLE_EQ(parser.Eval(), -5);
}

TEST(Compile, ChainedComparisonBindsLast) {
    ExpressionParser parser;
    ASSERT_TRUE(parser.StoreExpression("a<b<c"));
    const Dump dump = parser.ET_Dump();
    ASSERT_EQ(dump.size(), 4u);
    //                                               Fun  ArgTop A1   Name Value A2   Name Value ArgOf ArgIdx Value PriLvl Pos PriIdx Cond
    EXPECT_EQ(DumpRow(dump, 1), (std::vector<std::string>{"<", "2", "1", "a", "0", "2", "b", "0", "2", "1", "0", "1", "2", "1", "0"}));
    EXPECT_EQ(DumpRow(dump, 2), (std::vector<std::string>{"*", "2", "0", "", "0", "0", "", "0", "0", "0", "0", "-7", "4", "3", "0"}));
    EXPECT_EQ(DumpRow(dump, 3), (std::vector<std::string>{"<", "2", "2", "b", "0", "3", "c", "0", "2", "2", "0", "1", "4", "2", "0"}));
    // (a<b)*(b<c)
    struct Case { double a, b, c, value; } cases[] = {{1, 2, 3, 1}, {1, 3, 2, 0}, {2, 1, 3, 0}, {1, 1, 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << "<" << c.b << "<" << c.c);
        parser.Variable("a", c.a);
        parser.Variable("b", c.b);
        parser.Variable("c", c.c);
        EXPECT_DOUBLE_EQ(parser.Eval(), c.value);
    }
    // Only adjacent comparisons chain: a<b+c<d is ((a<b+c)<d), which is 1 here, while the chained
    // reading (a<b+c)*(b+c<d) would be 0.
    ASSERT_TRUE(parser.StoreExpression("a<b+c<d"));
    parser.Variable("a", 1);
    parser.Variable("b", 1);
    parser.Variable("c", 1);
    parser.Variable("d", 2);
    EXPECT_DOUBLE_EQ(parser.Eval(), 1);
}

TEST(Compile, MultiArgumentCallIsMergedIntoOneRow) {
    ExpressionParser parser;
    ASSERT_TRUE(parser.StoreExpression("max(1,2,3)"));
    Dump dump = parser.ET_Dump();
    ASSERT_EQ(dump.size(), 3u);
    //                                               Fun      ArgTop A1  Name Value A2  Name Value ArgOf ArgIdx Value PriLvl Pos PriIdx Cond
    EXPECT_EQ(DumpRow(dump, 1), (std::vector<std::string>{"max", "3", "0", "", "1", "0", "", "2", "0", "0", "0", "10", "4", "2", "0"}));
    EXPECT_EQ(DumpRow(dump, 2), (std::vector<std::string>{"@Right", "2", "0", "", "2", "0", "", "3", "1", "3", "0", "10", "4", "1", "0"}));
    EXPECT_DOUBLE_EQ(parser.Eval(), 3);
    dump = parser.ET_Dump();
    EXPECT_EQ(dump[2][11], "3");  // "@Right" delivered its slot 2 into slot 3 of the max row
    EXPECT_EQ(dump[1][11], "3");

    // Arguments that are expressions themselves, in every position.
    struct Case { const char* text; double value; } cases[] = {
        {"max(1,2+x,3)", 4.5}, {"max(1,2,3+x)", 5.5}, {"max(x*4,2,3)", 10}, {"min(4,3,2,1)", 1},
        {"sum(1,2,3,4,5)", 15}, {"max(1,mod(7,4),2)", 3}, {"clip(x,1,2)", 2}, {"clip(x-2,1,2)", 1},
        {"wam(0.25,1,1,x-2.5)", 1}, {"max(1,2,3)*2+1", 7}, {"1+max(1,2,3)*2", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(parser.StoreExpression(c.text)) << parser.ErrorDescription();
        EXPECT_DOUBLE_EQ(parser.Eval1(2.5), c.value);
    }
}

TEST(Compile, ComparisonFactorGuardsTheOtherFactor) {
    ExpressionParser parser;
    ASSERT_TRUE(parser.StoreExpression("(x>=0)*sqr(x)"));
    const Dump dump = parser.ET_Dump();
    ASSERT_EQ(dump.size(), 4u);
    EXPECT_EQ(dump[1][1], ">=");
    EXPECT_EQ(dump[1][12], "111");  // the comparison is moved before everything else
    EXPECT_EQ(dump[3][1], "sqr");
    EXPECT_EQ(dump[3][15], "1");    // sqr runs only when row 1 is not 0
    EXPECT_EQ(dump[2][15], "0");
}

TEST(Compile, BlanksImplicitMultiplicationAndNames) {
    ExpressionParser parser;
    auto dumpWithoutPositions = [&](const std::string& text) {
        EXPECT_TRUE(parser.StoreExpression(text)) << text;
        Dump dump = parser.ET_Dump();
        for (auto& row : dump) row.erase(row.begin() + 13);
        return dump;
    };
    // Blanks never separate anything.
    EXPECT_EQ(dumpWithoutPositions("sin (x)"), dumpWithoutPositions("sin(x)"));
    EXPECT_EQ(dumpWithoutPositions("s in(x)"), dumpWithoutPositions("sin(x)"));
    // A number before x, y or z multiplies.
    EXPECT_EQ(dumpWithoutPositions("2x"), dumpWithoutPositions("2*x"));
    EXPECT_EQ(dumpWithoutPositions("1.5e2y"), dumpWithoutPositions("1.5e2*y"));

    struct Case { const char* text; double value; } cases[] = {
        {"1 2", 12}, {"2x", 6}, {"2 x", 6}, {"5%3", 0.53}, {"50%", 0.5}, {"50%+1", 1.5}, {"x2+1", 1},
        {"X+x", 6}, {"2^3^2", 64}, {"8-3-2", 3}, {"16/4/2", 2}, {"2+3*4^2", 50}, {"-2^2", -4},
        {"-x+1", -2}, {"(-x)^2", 9}, {"2*(-3)", -6}, {"|x-5|", 2}, {"|x|*|x-5|", 6}, {"||x-5|-1|", 1},
        {"1e-1+1E+1", 10.1}, {"5!+1", 121}, {"sin(x-3)+cos(x-3)", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(parser.StoreExpression(c.text)) << parser.ErrorDescription();
        parser.Variable("x", 3);
        EXPECT_TRUE(test::Near(parser.Eval(), c.value));
    }
    ASSERT_TRUE(parser.StoreExpression("x2+X2*Speed-speed"));
    EXPECT_EQ(parser.VarTop(), 2);
    EXPECT_EQ(parser.VarName(1), "x2");
    EXPECT_EQ(parser.VarName(2), "Speed");  // as first written
}

TEST(Compile, StoredTextIsTrimmedAndAFailedCompileIsRemembered) {
    ExpressionParser parser;
    EXPECT_TRUE(parser.StoreExpression("  1+2  "));
    EXPECT_EQ(parser.Expression(), "1+2");
    EXPECT_EQ(parser.ErrorID(), 0);
    EXPECT_EQ(parser.ErrorDescription(), "");
    EXPECT_FALSE(parser.StoreExpression("2*-3"));
    EXPECT_EQ(parser.Expression(), "2*-3");
    try {
        parser.Eval();
        ADD_FAILURE() << "evaluated after a failed compile";
    } catch (const ExpressionParserError& e) {
        EXPECT_EQ(e.number(), 1001);
        EXPECT_EQ(e.source(), "ExpressionParser");
        EXPECT_EQ(e.description(), "missing argument");
    }
    // The table shows the rows the scan made before the error, with the operands it stored.
    const Dump dump = parser.ET_Dump();
    ASSERT_EQ(dump.size(), 2u);
    EXPECT_EQ(dump[1][1] + " " + dump[1][5], "* 2");
    // A new compile clears the error.
    EXPECT_TRUE(parser.StoreExpression("x"));
    EXPECT_EQ(parser.ErrorID(), 0);
    EXPECT_EQ(parser.ErrorDescription(), "");
}

// Every error the evaluator raises, in compiling or in evaluating, has a message of its own
// number with every placeholder filled.
TEST(Compile, EveryErrorRaisedHasAFilledMessage) {
    std::string manyVariables = "v1";
    for (int i = 2; i <= 101; ++i) manyVariables += "+v" + std::to_string(i);
    const std::string failing[] = {"|x", "2+*3", "foo(1)", "1)", "2*-3", "sin(1,2)", "(1", "sqr(-1)",
                                   "mod(7,0)", "1/0", "#foo", "3a", "1e999", "1d2m3", "fact(200)",
                                   "max(1,1/0)", manyVariables};
    std::set<int> numbers;
    for (const std::string& text : failing) {
        SCOPED_TRACE(text.substr(0, 40));
        ExpressionParser parser;
        bool failed = !parser.StoreExpression(text);
        if (!failed) {
            try {
                parser.Eval();
            } catch (const ExpressionParserError&) {
                failed = true;
            }
        }
        ASSERT_TRUE(failed);
        const int id = parser.ErrorID();
        EXPECT_GE(id, 1);
        EXPECT_LE(id, 50);
        EXPECT_FALSE(ExpressionParser::ErrorMessage(id).empty()) << "error " << id;
        EXPECT_FALSE(parser.ErrorDescription().empty()) << "error " << id;
        EXPECT_EQ(parser.ErrorDescription().find('$'), std::string::npos) << parser.ErrorDescription();
        numbers.insert(id);
    }
    EXPECT_GE(numbers.size(), 10u);  // the table reaches many different errors, not one
    // Placeholders are filled in turn; a "$" inside a value stays as it is.
    EXPECT_EQ(ExpressionParser::FormatError(15, {"mod", "7", "0", "4"}), "Evaluation error < mod(7, 0) > at pos: 4");
    EXPECT_EQ(ExpressionParser::FormatError(6, {"a$", "1"}), "Function < a$ > unknown at pos: 1");
}

}  // namespace
}  // namespace varkan
