// Evaluation: the operator and function catalogue, angle units, conditional skipping,
// the integer-argument rule, error messages, variables and the three Eval forms.
#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/common/errors.h"
#include "core/parser/expression_parser.h"
#include "core/parser/native_code.h"
#include "core/parser/special_dispatch.h"
#include "support/parser_test_support.h"

namespace varkan {
namespace {

using test::Evaluate;
using test::Near;

// It has fifteen significant digits, so expectations built from it rely on Near rather than exact
// equality. The acot(1) expectation below equals kPi15 / 2 - atan(1) = 1.570796326794895 -
// 0.7853981633974483 = 0.7853981633974467.
constexpr double kPi15 = 3.14159265358979;  // the evaluator's π

struct ValueCase {
    const char* text;
    double value;
};

// One parser serves every case, so each StoreExpression replaces the previous expression. The
// angle unit, set once before the loop, stays in force for all of them.
void ExpectValues(const std::vector<ValueCase>& cases, const char* angleUnit = "RAD") {
    ExpressionParser parser;
    parser.AngleUnit(angleUnit);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + angleUnit);
        EXPECT_TRUE(Near(Evaluate(parser, c.text), c.value));
    }
}

// ^ groups left to right: 2^3^2 is (2^3)^2 = 64, not 2^9 = 512. The unary minus applies after the
// power, so -2^2 is -4. The backslash rows pin down fractional operands and negative quotients:
// -7\2 and 7\(-2) both give -3. 170! is the largest factorial a double holds, and 171! fails
// further down. Both spellings of <= and >= are accepted.
TEST(Evaluate, Operators) {
    ExpectValues({
        {"2+3*4", 14}, {"(2+3)*4", 20}, {"2^3^2", 64}, {"-2^2", -4}, {"2^(-1)", 0.5}, {"(-2)^3", -8},
        {"7\\2", 3}, {"7.5\\2", 4}, {"6.5\\2", 3}, {"-7\\2", -3}, {"7\\(-2)", -3}, {"50%", 0.5},
        {"5!", 120}, {"0!", 1}, {"170!", 7.257415615307994e306}, {"1/4", 0.25},
        {"3=3", 1}, {"3=4", 0}, {"3<>4", 1}, {"3<>3", 0}, {"3<4", 1}, {"4<3", 0}, {"3<=3", 1}, {"3=<3", 1},
        {"4<=3", 0}, {"4>3", 1}, {"3>4", 0}, {"3>=3", 1}, {"3=>3", 1}, {"2>=3", 0}, {"|-2.5|", 2.5},
    });
}

// These rows set the conventions. fix(-2.5) is -2 while int(-2.5) is -3. dec keeps its argument's
// sign (dec(-2.75) is -0.75). cbr takes real cube roots of negatives, and sgn(0) is 0. Very small
// and very large arguments such as sinh(1e-8) and tanh(800) must come out without loss or
// overflow.
TEST(Evaluate, OneArgumentFunctions) {
    // Reference values: Abramowitz & Stegun tables and the identities named beside them.
    ExpectValues({
        {"abs(-3)", 3}, {"neg(3)", -3}, {"atn(1)", 0.7853981633974483}, {"atan(1)", 0.7853981633974483},
        {"sin(1)", 0.8414709848078965}, {"cos(1)", 0.5403023058681398}, {"tan(1)", 1.5574077246549023},
        {"csc(1)", 1.1883951057781212}, {"sec(1)", 1.8508157176809255}, {"cot(1)", 0.6420926159343306},
        {"asin(0.5)", 0.5235987755982989}, {"asin(1)", kPi15 / 2}, {"asin(-1)", -kPi15 / 2},
        {"acos(0.5)", 1.0471975511965979}, {"acos(1)", 0}, {"acos(-1)", kPi15},
        {"acsc(2)", 0.5235987755982989}, {"asec(2)", 1.0471975511965979}, {"acot(1)", 0.7853981633974467},
        {"sinh(1)", 1.1752011936438014}, {"cosh(1)", 1.5430806348152437}, {"tanh(1)", 0.7615941559557649},
        {"sinh(1e-8)", 1.0000000000000000e-8}, {"tanh(800)", 1}, {"asinh(-1e9)", -21.416413017506358},
        {"asinh(1)", 0.881373587019543}, {"acosh(2)", 1.3169578969248166}, {"atanh(0.5)", 0.5493061443340549},
        {"csch(1)", 0.8509181282393216}, {"sech(1)", 0.6480542736638855}, {"coth(1)", 1.3130352854993312},
        {"acsch(1)", 0.881373587019543}, {"asech(0.5)", 1.3169578969248166}, {"acoth(2)", 0.5493061443340549},
        {"exp(1)", 2.718281828459045}, {"ln(10)", 2.302585092994046}, {"log(e#)", 1}, {"sqr(2)", 1.4142135623730951},
        {"cbr(-27)", -3}, {"cbr(8)", 2}, {"cbr(0)", 0}, {"fix(-2.5)", -2}, {"fix(2.5)", 2}, {"int(-2.5)", -3},
        {"int(2.5)", 2}, {"dec(12.345)", 0.345}, {"dec(-2.75)", -0.75}, {"dec(1e-20)", 1e-20}, {"dec(1e16)", 0},
        {"sgn(-3)", -1}, {"sgn(0)", 0}, {"sgn(2)", 1}, {"fact(5)", 120}, {"fact(0)", 1}, {"not(0)", 1},
        {"not(5)", 0}, {"rnd(0)", 0},
    });
}

// rad, deg and grad read their argument in the unit their name gives and return it in the current
// unit. In DEG, rad(pi) is 180 and grad(100) is 90. In GRAD, deg(90) is 100. In RAD, deg(180) and
// grad(200) are both π.
TEST(Evaluate, AngleUnits) {
    ExpectValues({{"sin(30)", 0.5}, {"atn(1)", 45}, {"acot(1)", 45}, {"rad(pi)", 180}, {"deg(90)", 90},
                  {"grad(100)", 90}, {"asin(1)", 90}, {"acos(0)", 90}, {"cos(60)", 0.5}, {"tan(45)", 1}},
                 "DEG");
    ExpectValues({{"deg(180)", kPi15}, {"grad(200)", kPi15}, {"rad(1)", 1}, {"sin(pi/6)", 0.5}}, "RAD");
    ExpectValues({{"sin(100)", 1}, {"asin(1)", 100}, {"deg(90)", 100}, {"rad(pi)", 200}}, "GRAD");

    // The setter ignores case and leaves the unit as it was for an unknown name, and the getter
    // reports the upper-case form.
    ExpressionParser parser;
    EXPECT_EQ(parser.AngleUnit(), "RAD");
    parser.AngleUnit("deg");
    EXPECT_EQ(parser.AngleUnit(), "DEG");
    parser.AngleUnit("degrees");  // unknown: nothing changes
    EXPECT_EQ(parser.AngleUnit(), "DEG");
    parser.AngleUnit("Grad");
    EXPECT_EQ(parser.AngleUnit(), "GRAD");
    parser.AngleUnit("rad");
    EXPECT_EQ(parser.AngleUnit(), "RAD");
}

// Fractional arguments are taken as their whole parts here: root(27,3.7) is the cube root 3, and
// mod(7.9,3.9) is 7 mod 3 = 1. For a positive divisor mod gives a value in (0, divisor], so
// mod(-6,3) is 3, not 0, and mod(-7,3) is 2. A negative degree gives the reciprocal root:
// root(4,-2) is 1/2. The logical functions treat any non-zero argument as true, and step(x,a) is 1
// once x reaches a.
TEST(Evaluate, TwoArgumentFunctions) {
    ExpectValues({
        {"root(8,3)", 2}, {"root(-8,3)", -2}, {"root(16,4)", 2}, {"root(27,3.7)", 3}, {"root(4,-2)", 0.5},
        {"mod(7,3)", 1}, {"mod(-7,3)", 2}, {"mod(-6,3)", 3}, {"mod(7.9,3.9)", 1}, {"mod(7,-3)", 1},
        {"round(2.5,0)", 2}, {"round(-2.5,0)", -3}, {"round(2.51,0)", 3}, {"round(1234.5678,-2)", 1200},
        {"round(1.23456,2)", 1.23}, {"logn(8,2)", 3}, {"logn(100,10)", 2},
        {"comb(5,2)", 10}, {"comb(5,0)", 0}, {"comb(5,5)", 1}, {"comb(5,3)", 10}, {"comb(3,5)", 0},
        {"comb(50,25)", 126410606437752}, {"perm(5,2)", 20}, {"perm(5,0)", 0}, {"perm(5,5)", 120},
        {"and(2,3)", 1}, {"and(2,0)", 0}, {"or(0,0)", 0}, {"or(0,-1)", 1}, {"xor(1,1)", 0}, {"xor(1,0)", 1},
        {"nand(1,1)", 0}, {"nand(0,1)", 1}, {"nor(0,0)", 1}, {"nor(1,0)", 0}, {"nxor(0,0)", 1}, {"nxor(1,0)", 0},
        {"step(1,1)", 1}, {"step(0.5,1)", 0}, {"step(2,1)", 1},
    });
}

// cbinom sums the terms from 1 up to its first argument, so cbinom(2,3,0.5) is 0.375 + 0.375 =
// 0.75. var and stdev divide by n - 1, varp and stdevp by n: the squared deviations of 1..4 sum to
// 5, giving 5/3 and 1.25. gcd(0,0) and lcm(0,5) are 0, while lcm(0,0) fails below.
TEST(Evaluate, ThreeFourAndListFunctions) {
    ExpectValues({
        {"dnorm(0,0,1)", 0.3989422804014327}, {"dnorm(1,1,2)", 0.19947114020071635},
        {"dbinom(1,2,0.5)", 0.5}, {"dbinom(1,3,0.5)", 0.375}, {"dbinom(2,2,0.5)", 0}, {"cbinom(1,2,0.5)", 0.5},
        {"cbinom(2,3,0.5)", 0.75}, {"clip(5,3,1+7)", 5}, {"clip(2,3,8)", 3}, {"clip(9,3,8)", 8}, {"clip(3,3,3)", 3},
        {"max(3,1,2)", 3}, {"min(3,1,2)", 1}, {"sum(1,2,3.5)", 6.5}, {"mean(1,2,3,4)", 2.5},
        {"meanq(3,4)", 3.5355339059327378}, {"meang(2,8)", 4}, {"var(1,2,3,4)", 5.0 / 3},
        {"varp(1,2,3,4)", 1.25}, {"stdev(1,2,3,4)", 1.2909944487358056}, {"stdevp(1,2,3,4)", 1.118033988749895},
        {"gcd(12,18,8)", 2}, {"gcd(5,0)", 5}, {"gcd(0,0)", 0}, {"mcd(12,18)", 6}, {"lcm(4,6)", 12},
        {"lcm(4,6,10)", 60}, {"lcm(0,5)", 0}, {"mcm(3,5)", 15}, {"lcm(65536,32768)", 65536},
    });
}

// Month 13 of 2024 is 45292 + 366 = 45658, because 2024 is a leap year. timeserial(0,90,0) is
// 90/1440 = 0.0625 of a day. Splitting rounds to the whole second first, so 0.999999999 is already
// day 31 and 10:59:59.6 reads as 11:00:00.
TEST(Evaluate, DateSerialFunctions) {
    // 45351 is 29 February 2024 (1 January 2024 is day 45292 of the serial count from
    // 30 December 1899, plus 31 days of January and 28 of February).
    ExpectValues({
        {"dateserial(2024,2,29)", 45351}, {"dateserial(2024,13,1)", 45658}, {"dateserial(2024,3,0)", 45351},
        {"dateserial(1900,1,1)", 2}, {"dateserial(1899,12,30)", 0}, {"timeserial(18,0,0)", 0.75},
        {"timeserial(0,90,0)", 0.0625}, {"year(45351.75)", 2024}, {"month(45351.75)", 2}, {"day(45351.75)", 29},
        {"hour(45351.75)", 18}, {"minute(45351.75)", 0}, {"second(0.5+1/86400)", 1}, {"year(0)", 1899},
        {"month(0)", 12}, {"day(0)", 30}, {"day(-1.25)", 29}, {"hour(-1.25)", 6}, {"day(0.999999999)", 31},
        {"minute(timeserial(10,59,59.6))", 0}, {"hour(timeserial(10,59,59.6))", 11},
    });
}

using test::ExpectEvaluationErrors;

// Each row gives the text, the ErrorID, the message and the error position. Operators fail with
// ErrorID 16 (the postfix ! with 14) at the operator's 1-based position, and the message shows the
// operands as computed. In 2+1e308+1e308 the first sum rounds to 1E+308, so the second + at
// position 8 overflows. Numbers print with up to 15 significant digits and an E exponent, as in
// 0.333333333333333 and 1E+300.
TEST(Evaluate, ErrorsOfOperators) {
    ExpectEvaluationErrors({
        {"1/0", 16, "Evaluation error < 1 / 0 > at pos: 2", 2},
        {"0/0", 16, "Evaluation error < 0 / 0 > at pos: 2", 2},
        {"0^0", 16, "Evaluation error < 0 ^ 0 > at pos: 2", 2},
        {"(-8)^(1/3)", 16, "Evaluation error < -8 ^ 0.333333333333333 > at pos: 5", 5},
        {"0^(-1)", 16, "Evaluation error < 0 ^ -1 > at pos: 2", 2},
        {"1+7\\(x-x)", 16, "Evaluation error < 7 \\ 0 > at pos: 4", 4},
        {"3e9\\2", 16, "Evaluation error < 3000000000 \\ 2 > at pos: 4", 4},
        {"1e300*1e300", 16, "Evaluation error < 1E+300 * 1E+300 > at pos: 6", 6},
        {"2+1e308+1e308", 16, "Evaluation error < 1E+308 + 1E+308 > at pos: 8", 8},
        {"2.5!", 14, "Evaluation error < !(2.5) > at pos: 4", 4},
        {"(0-3)!", 14, "Evaluation error < !(-3) > at pos: 6", 6},
        {"171!", 14, "Evaluation error < !(171) > at pos: 4", 4},
    });
}

// Functions fail at their opening parenthesis with the name as written (Ln, Clip). ErrorID is 14
// for one argument, 15 for two shown as (a, b), and 17 for three or more joined by commas without
// spaces. An unassigned x is 0, hence Ln(0). In the last row max succeeds, and the error sits at
// sum's parenthesis, 15.
TEST(Evaluate, ErrorsOfFunctionsNameTheirArguments) {
    ExpectEvaluationErrors({
        {"sqr(-4)", 14, "Evaluation error < sqr(-4) > at pos: 4", 4},
        {"2*Ln(x)", 14, "Evaluation error < Ln(0) > at pos: 5", 5},
        {"1+log(-1)", 14, "Evaluation error < log(-1) > at pos: 6", 6},
        {"asin(2)", 14, "Evaluation error < asin(2) > at pos: 5", 5},
        {"acos(-1.5)", 14, "Evaluation error < acos(-1.5) > at pos: 5", 5},
        {"acsc(0)", 14, "Evaluation error < acsc(0) > at pos: 5", 5},
        {"csc(0)", 14, "Evaluation error < csc(0) > at pos: 4", 4},
        {"cot(0)", 14, "Evaluation error < cot(0) > at pos: 4", 4},
        {"acosh(0.5)", 14, "Evaluation error < acosh(0.5) > at pos: 6", 6},
        {"atanh(1)", 14, "Evaluation error < atanh(1) > at pos: 6", 6},
        {"exp(710)", 14, "Evaluation error < exp(710) > at pos: 4", 4},
        {"sinh(1000)", 14, "Evaluation error < sinh(1000) > at pos: 5", 5},
        {"dec(0)", 14, "Evaluation error < dec(0) > at pos: 4", 4},
        {"fact(2.5)", 14, "Evaluation error < fact(2.5) > at pos: 5", 5},
        {"fact(-1)", 14, "Evaluation error < fact(-1) > at pos: 5", 5},
        {"year(3e6)", 14, "Evaluation error < year(3000000) > at pos: 5", 5},
        {"mod(7,0)", 15, "Evaluation error < mod(7, 0) > at pos: 4", 4},
        {"mod(7,0.5)", 15, "Evaluation error < mod(7, 0.5) > at pos: 4", 4},
        {"root(8,0.5)", 15, "Evaluation error < root(8, 0.5) > at pos: 5", 5},
        {"root(-16,4)", 15, "Evaluation error < root(-16, 4) > at pos: 5", 5},
        {"round(1.5,0.5)", 15, "Evaluation error < round(1.5, 0.5) > at pos: 6", 6},
        {"logn(8,1)", 15, "Evaluation error < logn(8, 1) > at pos: 5", 5},
        {"comb(5.5,2)", 15, "Evaluation error < comb(5.5, 2) > at pos: 5", 5},
        {"comb(-5,2)", 15, "Evaluation error < comb(-5, 2) > at pos: 5", 5},
        {"perm(5,-1)", 15, "Evaluation error < perm(5, -1) > at pos: 5", 5},
        {"comb(2000,1000)", 15, "Evaluation error < comb(2000, 1000) > at pos: 5", 5},
        {"wtri(1,0)", 15, "Evaluation error < wtri(1, 0) > at pos: 5", 5},
        {"PolyLe(0.5,2.5)", 15, "Evaluation error < PolyLe(0.5, 2.5) > at pos: 7", 7},
        {"DPoisson(2,0)", 15, "Evaluation error < DPoisson(2, 0) > at pos: 9", 9},
        {"Clip(5,3,1)", 17, "Evaluation error < Clip(5,3,1) > at pos: 5", 5},
        {"dnorm(1,0,0)", 17, "Evaluation error < dnorm(1,0,0) > at pos: 6", 6},
        {"cbinom(3,2,0.5)", 17, "Evaluation error < cbinom(3,2,0.5) > at pos: 7", 7},
        {"dbinom(1.5,2,0.5)", 17, "Evaluation error < dbinom(1.5,2,0.5) > at pos: 7", 7},
        {"wlin(0.1,1,1)", 17, "Evaluation error < wlin(0.1,1,1) > at pos: 5", 5},
        {"HypGeom(1,1,2,1.5)", 17, "Evaluation error < HypGeom(1,1,2,1.5) > at pos: 8", 8},
        {"dateserial(40000,1,1)", 17, "Evaluation error < dateserial(40000,1,1) > at pos: 11", 11},
        {"meang(-8,2,1)", 17, "Evaluation error < meang(-8,2,1) > at pos: 6", 6},
        {"gcd(12,18,-8)", 17, "Evaluation error < gcd(12,18,-8) > at pos: 4", 4},
        {"gcd(1.5,2)", 17, "Evaluation error < gcd(1.5,2) > at pos: 4", 4},
        {"gcd(3e9,2)", 17, "Evaluation error < gcd(3000000000,2) > at pos: 4", 4},
        {"lcm(-1,2)", 17, "Evaluation error < lcm(-1,2) > at pos: 4", 4},
        {"lcm(0,0)", 17, "Evaluation error < lcm(0,0) > at pos: 4", 4},
        {"lcm(100000,100003)", 17, "Evaluation error < lcm(100000,100003) > at pos: 4", 4},
        {"max(1,2,3)+sum(1e308,1e308)", 17, "Evaluation error < sum(1E+308,1E+308) > at pos: 15", 15},
    });
}

// Gamma, Zeta and Psi take one argument and report 14, and CNorm takes three and reports 17, just
// like the ordinary functions.
TEST(Evaluate, SpecialFunctionRowsFailWithTheEvaluationError) {
    // Poles and excluded arguments fail whether or not the routines are present.
    ExpectEvaluationErrors({
        {"Gamma(0)", 14, "Evaluation error < Gamma(0) > at pos: 6", 6},
        {"1+Zeta(1)", 14, "Evaluation error < Zeta(1) > at pos: 7", 7},
        {"Psi(0)", 14, "Evaluation error < Psi(0) > at pos: 4", 4},
        {"CNorm(0,0,0)", 17, "Evaluation error < CNorm(0,0,0) > at pos: 6", 6},
    });
}

// When a comparison factor of a product is 0, the other factor is not evaluated. So sqr(-4),
// ln(-1) and 1/0 raise no error and the product is 0, on either side and through a chain of two
// comparisons. Where the comparison is 1, the same texts give sqr(4) = 2, sqr(9) = 3 and 1/4.
TEST(Evaluate, ComparisonFactorSkipsTheOtherFactor) {
    ExpressionParser parser;
    struct Case { const char* text; double x, value; } cases[] = {
        {"(x>=0)*sqr(x)", -4, 0}, {"(x>=0)*sqr(x)", 4, 2}, {"sqr(x)*(x>=0)", -4, 0}, {"sqr(x)*(x>=0)", 9, 3},
        {"(x>0)*ln(x)+1", -1, 1}, {"(x>0)*(x<5)*sqr(x)", -4, 0}, {"(x>0)*(x<5)*sqr(x)", 4, 2},
        {"(x<>0)*(1/x)", 0, 0}, {"(x<>0)*(1/x)", 4, 0.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " at x = " << c.x);
        ASSERT_TRUE(parser.StoreExpression(c.text)) << parser.ErrorDescription();
        EXPECT_DOUBLE_EQ(parser.Eval1(c.x), c.value);
    }
}

TEST(Evaluate, IntegerArgumentsAllowRoundingResidues) {
    // Within 5E-14 of a whole number the argument counts as that number.
    ExpectValues({{"fact(5+4e-14)", 120}, {"fact(5-4e-14)", 120}, {"comb(5,2+1e-14)", 10}, {"round(2.556,2+3e-14)", 2.56},
                  {"gcd(12.00000000000004,18)", 6}});
    // 6e-14 is past the allowance, and the message shows the argument as received,
    // 5.00000000000006.
    ExpectEvaluationErrors({
        {"fact(5+6e-14)", 14, "Evaluation error < fact(5.00000000000006) > at pos: 5", 5},
    });
}

// rnd(a) draws from [0, a) for positive a and from (a, 0] for negative a. Each draw survives
// conversion to float and back unchanged, so it carries only single precision. More than 90
// distinct values in 100 draws shows that each Eval draws anew.
TEST(Evaluate, RandomNumbersAreSinglePrecisionBelowTheArgument) {
    ExpressionParser parser;
    ASSERT_TRUE(parser.StoreExpression("rnd(1)"));
    std::vector<double> seen;
    for (int i = 0; i < 100; ++i) {
        const double r = parser.Eval();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        EXPECT_EQ(static_cast<double>(static_cast<float>(r)), r);
        seen.push_back(r);
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_GT(std::unique(seen.begin(), seen.end()) - seen.begin(), 90);  // not a constant
    ASSERT_TRUE(parser.StoreExpression("rnd(-10)"));
    const double r = parser.Eval();
    EXPECT_LE(r, 0.0);
    EXPECT_GT(r, -10.0);
}

// Names match without regard to case and the first spelling is kept, so Speed and speed are one
// variable and VarTop is 3. Indices outside 1..VarTop give an empty name, and unknown names give
// index 0.
TEST(Evaluate, VariablesAreNumberedInOrderOfAppearance) {
    ExpressionParser parser;
    ASSERT_TRUE(parser.StoreExpression("Speed*t + speed - Dist"));
    EXPECT_EQ(parser.VarTop(), 3);
    EXPECT_EQ(parser.VarName(1), "Speed");
    EXPECT_EQ(parser.VarName(2), "t");
    EXPECT_EQ(parser.VarName(3), "Dist");
    EXPECT_EQ(parser.VarName(4), "");
    EXPECT_EQ(parser.VarName(0), "");
    EXPECT_EQ(parser.VarSymb("SPEED"), 1);
    EXPECT_EQ(parser.VarSymb("dist"), 3);
    EXPECT_EQ(parser.VarSymb("time"), 0);
    EXPECT_DOUBLE_EQ(parser.Eval(), 0);  // unassigned variables are 0

    // Setters by index (VarValue, Variable) and by name (VarSymb, Variable) all write the same
    // values. An unknown index or name is ignored and reads back as 0. With Speed = 3, t = 2 and
    // Dist = 1 the text gives 3*2 + 3 - 1 = 8.
    parser.VarValue(1, 3);
    parser.VarSymb("T", 2);
    parser.Variable("DIST", 1);
    parser.Variable(4, 100);       // no such variable: nothing happens
    parser.VarValue(4, 100);
    parser.VarSymb("time", 100);
    EXPECT_DOUBLE_EQ(parser.VarValue(1), 3);
    EXPECT_DOUBLE_EQ(parser.Variable("t"), 2);
    EXPECT_DOUBLE_EQ(parser.Variable(3), 1);
    EXPECT_DOUBLE_EQ(parser.VarValue(4), 0);
    EXPECT_DOUBLE_EQ(parser.Variable("time"), 0);
    EXPECT_DOUBLE_EQ(parser.Eval(), 3 * 2 + 3 - 1);
    parser.Variable(2, -1);
    EXPECT_DOUBLE_EQ(parser.Eval(), -3 + 3 - 1);

    // A new compile starts every variable at 0 again.
    ASSERT_TRUE(parser.StoreExpression("speed+1"));
    EXPECT_DOUBLE_EQ(parser.VarValue(1), 0);
    EXPECT_DOUBLE_EQ(parser.Eval(), 1);
}

// With explicit assignment on, Eval throws number 1001 naming the first variable without a value
// and sets ErrorID 18. Once Variable marks b, Eval gives 1 + 2 = 3 and the description is empty
// again.
TEST(Evaluate, ExplicitAssignmentNamesTheFirstUnassignedVariable) {
    ExpressionParser parser;
    parser.OpAssignExplicit(true);
    ASSERT_TRUE(parser.StoreExpression("a+b"));
    parser.VarValue(1, 1);
    try {
        parser.Eval();
        ADD_FAILURE() << "b is not assigned";
    } catch (const ExpressionParserError& e) {
        EXPECT_EQ(e.number(), 1001);
        EXPECT_EQ(e.description(), "Variable < b > not assigned");
    }
    EXPECT_EQ(parser.ErrorID(), 18);
    EXPECT_EQ(parser.ErrorPos(), 1);
    parser.Variable("b", 2);  // marks b while explicit assignment is on
    EXPECT_DOUBLE_EQ(parser.Eval(), 3);
    EXPECT_EQ(parser.ErrorDescription(), "");

    // Variable() does not mark a variable while explicit assignment is off.
    ASSERT_TRUE(parser.StoreExpression("a+b"));
    // Both variables get values while the option is off, so neither is marked, and a, the first,
    // is reported once it is on.
    parser.OpAssignExplicit(false);
    parser.Variable("a", 1);
    parser.VarSymb("b", 2);
    parser.OpAssignExplicit(true);
    EXPECT_THROW(parser.Eval(), ExpressionParserError);
    EXPECT_EQ(parser.ErrorDescription(), "Variable < a > not assigned");
    // Eval1 does not check assignment.
    ASSERT_TRUE(parser.StoreExpression("a*2"));
    EXPECT_DOUBLE_EQ(parser.Eval1(4), 8);
}

// Eval1 feeds its argument to variable 1's slots only, giving 9 - 3 + 1 = 7 while VarValue(1)
// still reads 0. A text with no variable ignores the argument. Two variables throw 1002 "too many
// variables" with ErrorID 1, and an evaluation failure inside Eval1 also throws 1002 with the
// usual message.
TEST(Evaluate, Eval1SetsEveryVariableSlot) {
    ExpressionParser parser;
    ASSERT_TRUE(parser.StoreExpression("x^2-x+1"));
    EXPECT_DOUBLE_EQ(parser.Eval1(3), 7);
    EXPECT_DOUBLE_EQ(parser.VarValue(1), 0);  // the variable itself keeps its value
    ASSERT_TRUE(parser.StoreExpression("-x"));
    EXPECT_DOUBLE_EQ(parser.Eval1(3), -3);
    ASSERT_TRUE(parser.StoreExpression("2+3"));
    EXPECT_DOUBLE_EQ(parser.Eval1(3), 5);

    ASSERT_TRUE(parser.StoreExpression("x*y"));
    try {
        parser.Eval1(2);
        ADD_FAILURE() << "two variables";
    } catch (const ExpressionParserError& e) {
        EXPECT_EQ(e.number(), 1002);
        EXPECT_EQ(e.description(), "too many variables");
    }
    EXPECT_EQ(parser.ErrorID(), 1);
    EXPECT_EQ(parser.ErrorPos(), 1);
    ASSERT_TRUE(parser.StoreExpression("1/x"));
    try {
        parser.Eval1(0);
        ADD_FAILURE() << "1/0";
    } catch (const ExpressionParserError& e) {
        EXPECT_EQ(e.number(), 1002);
        EXPECT_EQ(e.description(), "Evaluation error < 1 / 0 > at pos: 2");
    }
}

// Each used element is put into the chosen variable, matched by name without case (X) or by index.
// With y = 1, x = 1, 2, 3 give 2, 5, 10. Sweeping y (index 2) with x left at 3 gives 9 + 1 and 9 +
// 2. The default index 1 with x = 4 gives 16 + 2 = 18.
TEST(Evaluate, EvalMultiSweepsOneVariable) {
    ExpressionParser parser;
    ASSERT_TRUE(parser.StoreExpression("x^2+y"));
    parser.Variable("y", 1);
    // Element 0 is not used.
    EXPECT_EQ(parser.EvalMulti({99, 1, 2, 3}, "X"), (std::vector<double>{0, 2, 5, 10}));
    EXPECT_DOUBLE_EQ(parser.VarValue(1), 3);  // the variable keeps the last value
    EXPECT_EQ(parser.EvalMulti({0, 1, 2}, 2), (std::vector<double>{0, 10, 11}));
    EXPECT_EQ(parser.EvalMulti({0, 4}), (std::vector<double>{0, 18}));  // variable 1 by default
    EXPECT_EQ(parser.EvalMulti({}, 1), std::vector<double>{});

    // An unknown name, an index past VarTop and index 0 each throw 1001 "Variable not found" and
    // set ErrorID 2.
    for (const auto& call : std::vector<std::function<void()>>{
             [&] { parser.EvalMulti({0, 1}, "z"); }, [&] { parser.EvalMulti({0, 1}, 3); },
             [&] { parser.EvalMulti({0, 1}, 0); }}) {
        try {
            call();
            ADD_FAILURE() << "no such variable";
        } catch (const ExpressionParserError& e) {
            EXPECT_EQ(e.number(), 1001);
            EXPECT_EQ(e.description(), "Variable not found");
        }
        EXPECT_EQ(parser.ErrorID(), 2);
    }
    // One failing element aborts the whole call: element 2 sets x to 0, and 1/0 fails.
    ASSERT_TRUE(parser.StoreExpression("1/x"));
    EXPECT_THROW(parser.EvalMulti({0, 1, 0, 2}, "x"), ExpressionParserError);
    EXPECT_EQ(parser.ErrorDescription(), "Evaluation error < 1 / 0 > at pos: 2");
    // A text without variables has no variable 1, so even the default call fails with ErrorID 2.
    ASSERT_TRUE(parser.StoreExpression("2+2"));
    EXPECT_THROW(parser.EvalMulti({0, 1}), ExpressionParserError);
    EXPECT_EQ(parser.ErrorID(), 2);

    // EvalMulti does not mark the variable assigned.
    parser.OpAssignExplicit(true);
    ASSERT_TRUE(parser.StoreExpression("x+1"));
    EXPECT_EQ(parser.EvalMulti({0, 1}, "x"), (std::vector<double>{0, 2}));
    EXPECT_THROW(parser.Eval(), ExpressionParserError);
    EXPECT_EQ(parser.ErrorID(), 18);
}

// The first Eval fails because the unassigned x is 0. The next Eval clears ErrorID and the
// description, while ErrorPos keeps the 2 of that 1/0.
TEST(Evaluate, EvaluationStartsWithAClearedError) {
    ExpressionParser parser;
    ASSERT_TRUE(parser.StoreExpression("1/x"));
    EXPECT_THROW(parser.Eval(), ExpressionParserError);
    EXPECT_EQ(parser.ErrorID(), 16);
    parser.Variable("x", 4);
    EXPECT_DOUBLE_EQ(parser.Eval(), 0.25);
    EXPECT_EQ(parser.ErrorID(), 0);
    EXPECT_EQ(parser.ErrorDescription(), "");
    EXPECT_EQ(parser.ErrorPos(), 2);  // left alone
    // A fresh parser has nothing stored.
    ExpressionParser fresh;
    EXPECT_THROW(fresh.Eval(), ExpressionParserError);
}

// Values that need the special-function routines; skipped while those are not present.
bool SpecialRoutinesPresent() {
    // Evaluating Gammaln(5) directly through EvaluateSpecial probes for the routines, and any
    // Error counts as their absence.
    try {
        const double five[] = {5};
        EvaluateSpecial(FunCode::Gammaln, five);
        return true;
    } catch (const Error&) {
        return false;
    }
}

TEST(Evaluate, DistributionsBuiltOnSpecialFunctions) {
    // GTEST_SKIP reports the test as skipped, not failed, when the probe throws.
    if (!SpecialRoutinesPresent()) GTEST_SKIP() << "special-function routines not present";
    ExpectValues({
        {"DPoisson(2,1)", std::exp(-1.0) / 2},   // λ^k e^-λ / k!
        {"CPoisson(2,1)", 1.5 * std::exp(-1.0)},  // terms 1 and 2 (the term 0 is not included)
        {"CPoisson(1000,1)", 1 - std::exp(-1.0)},
        {"CNorm(0,0,1)", 0.5},
        {"CNorm(1.96,0,1)", 0.9750021048517795},
    });
}

// A fresh parser computes every row; the reused one recomputes only rows whose inputs changed.
double FromScratch(const std::string& text, const std::vector<std::pair<std::string, double>>& values,
                   const char* angleUnit = "RAD") {
    // A new parser per call carries nothing over from earlier evaluations, so its result is the
    // reference for the reused parser. EXPECT is used rather than ASSERT because the function
    // returns a value.
    ExpressionParser parser;
    parser.AngleUnit(angleUnit);
    EXPECT_TRUE(parser.StoreExpression(text));
    for (const auto& [name, value] : values) parser.Variable(name, value);
    return parser.Eval();
}

// The changes cycle through the three setters and include a step with no change at all. They also
// move y across 1, so (y>1) switches and the skipped sqr(z) is needed again.
TEST(IncrementalEvaluation, ReusedParserAgreesWithAFreshOne) {
    const std::string text = "sin(x)+cos(y)*max(x,y,z)+(y>1)*sqr(z)-x*y/(z+1)";
    ExpressionParser parser;
    ASSERT_TRUE(parser.StoreExpression(text));
    struct Change { const char* how; double x, y, z; } changes[] = {
        {"VarValue", 0.5, 2, 3}, {"VarValue", 0.7, 2, 3}, {"Variable", 0.7, 0.5, 3}, {"VarSymb", 0.7, 0.5, 9},
        {"none", 0.7, 0.5, 9},   {"VarValue", 0.7, 4, 9},  {"Variable", -2, 4, 9},   {"VarSymb", -2, 4, 16},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(testing::Message() << c.how << " x=" << c.x << " y=" << c.y << " z=" << c.z);
        const std::string how = c.how;
        if (how == "VarValue") {
            parser.VarValue(parser.VarSymb("x"), c.x);
            parser.VarValue(parser.VarSymb("y"), c.y);
            parser.VarValue(parser.VarSymb("z"), c.z);
        } else if (how == "Variable") {
            parser.Variable("x", c.x);
            parser.Variable(2, c.y);
            parser.Variable("Z", c.z);
        } else if (how == "VarSymb") {
            parser.VarSymb("x", c.x);
            parser.VarSymb("y", c.y);
            parser.VarSymb("z", c.z);
        }
        EXPECT_DOUBLE_EQ(parser.Eval(), FromScratch(text, {{"x", c.x}, {"y", c.y}, {"z", c.z}}));
    }
    // A sweep of y, then Eval and Eval1 after it.
    parser.Variable("x", 1);
    parser.Variable("z", 4);
    const std::vector<double> ys{0, 0.5, 1.5, 2.5};
    const std::vector<double> swept = parser.EvalMulti(ys, "y");
    for (std::size_t i = 1; i < ys.size(); ++i)
        EXPECT_DOUBLE_EQ(swept[i], FromScratch(text, {{"x", 1}, {"y", ys[i]}, {"z", 4}})) << "y=" << ys[i];
    EXPECT_DOUBLE_EQ(parser.Eval(), FromScratch(text, {{"x", 1}, {"y", 2.5}, {"z", 4}}));
    ASSERT_TRUE(parser.StoreExpression("x*x+sin(x)"));
    parser.Variable("x", 2);
    EXPECT_DOUBLE_EQ(parser.Eval(), FromScratch("x*x+sin(x)", {{"x", 2}}));
    EXPECT_DOUBLE_EQ(parser.Eval1(3), FromScratch("x*x+sin(x)", {{"x", 3}}));
    EXPECT_DOUBLE_EQ(parser.Eval(), FromScratch("x*x+sin(x)", {{"x", 2}}));  // the slots hold 3 from Eval1
}

TEST(IncrementalEvaluation, AngleUnitFailuresAndRandomNumbersForceRecomputing) {
    ExpressionParser parser;
    ASSERT_TRUE(parser.StoreExpression("sin(y)+x"));
    parser.Variable("y", 30);
    EXPECT_DOUBLE_EQ(parser.Eval(), FromScratch("sin(y)+x", {{"y", 30}}));
    // Only the angle unit and x change, yet sin(y) must be recomputed: sin of 30 degrees is 0.5,
    // plus x = 1 gives 1.5.
    parser.AngleUnit("DEG");
    parser.Variable("x", 1);  // y is unchanged, but its sine is not
    EXPECT_TRUE(test::Near(parser.Eval(), 1.5));

    // The first Eval fails on 1/0 with x still 0. After x = 2 the next Eval must give 1/2 + sqr(4)
    // = 2.5 from both rows.
    ASSERT_TRUE(parser.StoreExpression("1/x+sqr(y)"));
    parser.Variable("y", 4);
    EXPECT_THROW(parser.Eval(), ExpressionParserError);
    parser.Variable("x", 2);
    EXPECT_DOUBLE_EQ(parser.Eval(), 2.5);

    ASSERT_TRUE(parser.StoreExpression("rnd(1)+y"));
    std::vector<double> seen;
    // rnd rows are recomputed on every Eval even when no variable changed, so 20 calls give more
    // than 15 distinct values.
    for (int i = 0; i < 20; ++i) seen.push_back(parser.Eval());  // nothing changes between calls
    std::sort(seen.begin(), seen.end());
    EXPECT_GT(std::unique(seen.begin(), seen.end()) - seen.begin(), 15);

    // Variables from the 62nd on share one dependency bit.
    parser.AngleUnit("RAD");
    std::string sum = "v1";
    for (int i = 2; i <= 70; ++i) sum += "+v" + std::to_string(i);
    ASSERT_TRUE(parser.StoreExpression(sum + "+sin(v70)*v1"));
    EXPECT_DOUBLE_EQ(parser.Eval(), 0);
    // With v1 still 0 the product sin(v70)*v1 is 0, giving 2, and setting v1 gives 1 + 2 + sin(2).
    // v65 shares its bit with v70, and its change must still reach the sum: 8 + sin(2).
    parser.Variable("v70", 2);
    EXPECT_DOUBLE_EQ(parser.Eval(), 2);
    parser.Variable("v1", 1);
    EXPECT_DOUBLE_EQ(parser.Eval(), 3 + std::sin(2.0));
    parser.Variable("v65", 5);
    EXPECT_DOUBLE_EQ(parser.Eval(), 8 + std::sin(2.0));
}

// The fast path against the plain one on the same calls: values bit for bit, errors and the
// table dumps, while single variables change, errors come and go, Eval1, EvalMulti and a
// change of angle unit intervene.
// Two parsers' last results (bit for bit) and errors agree, with their error positions and
// table dumps.
void ExpectSameOutcome(const ExpressionParser& a, const ExpressionParser& b, const double (&results)[2],
                       const std::string (&errors)[2]) {
    // Comparing bit patterns lets a NaN equal an identical NaN and makes 0.0 differ from -0.0,
    // unlike == on doubles.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(results[0]), std::bit_cast<std::uint64_t>(results[1]))
        << results[0] << " " << results[1];
    EXPECT_EQ(errors[0], errors[1]);
    EXPECT_EQ(a.ErrorPos(), b.ErrorPos());
    EXPECT_EQ(a.ET_Dump(), b.ET_Dump());
}

// The wide text has 66 variables, every third squared. It ends with v1*v64, so a variable past the
// 61st sits in a product with one that has its own bit.
std::vector<std::string> AgreementTexts() {
    std::string wide = "v1";
    for (int i = 2; i <= 66; ++i) wide += "+v" + std::to_string(i) + (i % 3 == 0 ? "^2" : "");
    return {"x^2+y^2", "(x+y)*(x-y)/(z+1)", "1/x+ln(y)*sin(z)", "max(x,-y,z)-mean(x,y)",
            "rnd(1)*x+y", "-x^2+fact(y)", "(x>0)*sqr(y)", wide + "+v1*v64",
            "(x<y)*z+(x>=y)*(z+1)", "-|x-y|*(y>1)*ln(z)+(-|z|)", "-x+y*z-(-z)",
            "sum(x,y,z,x*y,-z)/mean(x,2,y)+min(-x,y,z)", "atan(x)+acos(x/4)+cot(y)"};
}

// Both parsers get the same seed, so their rnd draws match. Each step writes variable 1 + (step*7)
// % top with values[step % 6]; with two variables, step 3 writes 3 into variable 2. Step 9 always
// picks DEG, since 9 is odd, and then evaluates. Step 11 uses Eval1 only for one-variable texts,
// step 12 sweeps with EvalMulti, and continue skips the Eval after both. A failing call leaves its
// result 0 and records the message.
TEST(IncrementalEvaluation, FastAndPlainPathsAgree) {
    const double values[] = {2, 0, -1.5, 3, 1e200, 7};
    for (const std::string& text : AgreementTexts()) {
        SCOPED_TRACE(text);
        ExpressionParser fast, plain;
        plain.PlainEvaluation(true);
        for (ExpressionParser* p : {&fast, &plain}) {
            p->SeedRandom(99);
            ASSERT_TRUE(p->StoreExpression(text));
        }
        const int top = fast.VarTop();
        for (int step = 0; step < 14; ++step) {
            SCOPED_TRACE(step);
            double results[2] = {0, 0};
            std::string errors[2];
            for (int k = 0; k < 2; ++k) {
                ExpressionParser& p = k == 0 ? fast : plain;
                p.VarValue(1 + (step * 7) % top, values[step % 6]);
                try {
                    if (step == 9) {
                        p.AngleUnit(step % 2 ? "DEG" : "GRAD");
                    } else if (step == 11 && top == 1) {
                        results[k] = p.Eval1(values[step % 6] + 1);
                        continue;
                    } else if (step == 12) {
                        results[k] = p.EvalMulti({0, 1, 2, -1}, 1 + step % top).back();
                        continue;
                    }
                    results[k] = p.Eval();
                } catch (const ExpressionParserError& e) {
                    errors[k] = e.description();
                }
            }
            ExpectSameOutcome(fast, plain, results, errors);
        }
    }
}

// Native code against the plain path. Each set of changed variables is kept for several runs,
// so that code is made for it and runs; the values make rows fail in it (division by zero,
// logarithm and root of negatives, overflow, NaN), and the angle unit changes once.
TEST(IncrementalEvaluation, NativeCodeAgreesWithThePlainPath) {
    // The extra texts add every comparison, each operator and function on its own, a constant
    // division by zero (x/(1-1)) and divisions and products by constants. The value set adds NaN
    // and 0.25.
    std::vector<std::string> texts = AgreementTexts();
    for (const char* more : {"x%+y/z-x*y", "(x=y)+(x<>y)+(x<y)+(x<=y)+(x=<y)+(x>y)+(x>=y)+(x=>y)+step(x,y)",
                             "abs(x)-(-y)+sqr(z)*(-x)", "ln(x)+log(y)+exp(z)+sinh(x)*cosh(y)-tanh(z)",
                             "sin(x)*cos(y)+tan(z)+atn(x)+atan(y)", "max(x,y)+min(x,y,z,1)+mean(x,y,z,2)+sum(x,y,z)",
                             "-(x^3)+x^2*(-y)+fix(z)+int(x)+sgn(y)+not(z)", "x*(2+3*4)/(5-1)+2^10-(x>y)*(-(y/z))", "y/3.3-x/(1-1)", "x/(y*y)-z", "exp(x)/2.5+sin(y)*0.5-z%"})
        texts.push_back(more);
    const double values[] = {2, 0, -1.5, 3, 1e200, 7, std::nan(""), 0.25};
    int nativeRuns = 0;
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        ExpressionParser native, plain;
        native.NativeAfter(1);
        plain.PlainEvaluation(true);
        for (ExpressionParser* p : {&native, &plain}) {
            p->SeedRandom(5);
            ASSERT_TRUE(p->StoreExpression(text));
            // Every variable starts at 1.5 + i (2.5, 3.5, ...), so the first runs start from
            // non-zero values.
            for (int i = 1; i <= p->VarTop(); ++i) p->VarValue(i, 1.5 + i);
        }
        const int top = native.VarTop();
        for (int step = 0; step < 64; ++step) {
            SCOPED_TRACE(step);
            const int group = step / 4;  // four runs with the same variables changing
            double results[2] = {0, 0};
            std::string errors[2];
            for (int k = 0; k < 2; ++k) {
                ExpressionParser& p = k == 0 ? native : plain;
                // In groups 3, 7, 11 and 15 (steps 12-15, 28-31, 44-47, 60-63) every variable
                // changes at once. Otherwise variable 1 + (group*5) % top gets values[(step*3 +
                // group) % 8]. With top = 3, step 8 is group 2, so variable 2 gets values[26 % 8]
                // = -1.5.
                if (group % 4 == 3) {
                    for (int i = 1; i <= top; ++i) p.VarValue(i, values[(step + i) % 8] + 0.5 * i);
                } else {
                    p.VarValue(1 + (group * 5) % top, values[(step * 3 + group) % 8]);
                }
                // From step 40 on, both parsers stay in degrees.
                if (step == 40) p.AngleUnit("DEG");
                try {
                    results[k] = step == 50 ? p.EvalMulti({0, 1, -2, 0.5}, 1).back() : p.Eval();
                } catch (const ExpressionParserError& e) {
                    errors[k] = e.description();
                }
            }
            ExpectSameOutcome(native, plain, results, errors);
            // RunsNativeCode is read after each step, so nativeRuns counts steps over all texts.
            // The lower bound is checked only where NativeCodeSupported holds.
            if (native.RunsNativeCode()) ++nativeRuns;
        }
    }
    if (NativeCodeSupported()) EXPECT_GT(nativeRuns, 400);
}

// Native code checks fewer results than the interpreter (a run of arithmetic only the results
// it does not pass on; a division or product by a constant that cannot make a finite value
// overflow none); a result that is not finite must still fail the row the interpreter fails,
// with the cells the interpreter leaves. Each case: native code made for one changing
// variable, then a value that makes a result overflow (or divide by zero) that is not the
// last one checked.
TEST(IncrementalEvaluation, NativeRunsFailWhereTheInterpreterFails) {
    // Worked rows: in x/(y*y)-z with y = 0 the product is 0, and 1/0 fails at the slash, position
    // 2. In -(y^2)/x+z/(x-y) with y = 1 the divisor x - y is 0, and 3/0 fails at position 11.
    // exp(709.5) is about 1.355E+308 and still finite; only the division by 0.5 or the product by
    // 1.5 passes the largest double.
    const struct {
        const char* text;
        const char* variable;
        double bad;
        const char* message;
    } cases[] = {
        {"x/(y*y)-z", "y", 1e200, "Evaluation error < 1E+200 * 1E+200 > at pos: 5"},
        {"x/(y*y)-z", "y", 0, "Evaluation error < 1 / 0 > at pos: 2"},
        {"(y*y)/x*0+sqr(z)", "y", -1e300, "Evaluation error < -1E+300 * -1E+300 > at pos: 3"},
        {"-(y^2)/x+z/(x-y)", "y", 1, "Evaluation error < 3 / 0 > at pos: 11"},
        {"mean(y*y,x,z)/y", "y", 1e155, "Evaluation error < 1E+155 * 1E+155 > at pos: 7"},
        {"exp(y)/0.5+x", "y", 709.5, "Evaluation error < 1.35498631931463E+308 / 0.5 > at pos: 7"},
        {"exp(y)*1.5+x", "y", 709.5, "Evaluation error < 1.35498631931463E+308 * 1.5 > at pos: 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " " << c.variable << "=" << c.bad);
        ExpressionParser native, plain;
        native.NativeAfter(1);
        plain.PlainEvaluation(true);
        // x = 1, y = 2, z = 3 are set first, then four runs change only the case's variable. That
        // gives the native parser code for that variable, which the assertion after the loop
        // requires where native code is supported.
        for (ExpressionParser* p : {&native, &plain}) {
            ASSERT_TRUE(p->StoreExpression(c.text));
            p->Variable("x", 1);
            p->Variable("y", 2);
            p->Variable("z", 3);
            for (double v : {2.0, 2.5, 3.0, 3.5}) {
                p->Variable(c.variable, v);
                p->Eval();
            }
        }
        ASSERT_TRUE(native.RunsNativeCode() || !NativeCodeSupported());
        std::string errors[2];
        for (int k = 0; k < 2; ++k) {
            ExpressionParser& p = k == 0 ? native : plain;
            // Both parsers get the bad value through Variable and must fail with the exact
            // message, leaving equal tables.
            p.Variable(c.variable, c.bad);
            try {
                p.Eval();
            } catch (const ExpressionParserError& e) {
                errors[k] = e.description();
            }
        }
        EXPECT_EQ(errors[0], c.message);
        EXPECT_EQ(errors[1], c.message);
        EXPECT_EQ(native.ET_Dump(), plain.ET_Dump());
    }
}

// The fast path reads variables from their own cells, the plain path from copies in the slots;
// the dump and the error messages show the same on both: the variable's value, and Eval1's
// argument after Eval1.
TEST(IncrementalEvaluation, VariableSlotsShowTheVariablesValues) {
    // Column 8 of dump row 1 is the slot holding x in 2/x. It already shows a new value after
    // Variable, before any Eval. Eval1 puts its argument there without touching VarValue(1), and
    // the next Eval shows the variable's 0 again and fails on 2/0.
    for (const bool plainPath : {false, true}) {
        SCOPED_TRACE(plainPath);
        ExpressionParser parser;
        parser.PlainEvaluation(plainPath);
        ASSERT_TRUE(parser.StoreExpression("2/x"));
        parser.Variable("x", 4);
        EXPECT_DOUBLE_EQ(parser.Eval(), 0.5);
        EXPECT_EQ(parser.ET_Dump()[1][8], "4");
        parser.Variable("x", 0);  // written, not yet evaluated
        EXPECT_EQ(parser.ET_Dump()[1][8], "0");
        EXPECT_THROW(parser.Eval(), ExpressionParserError);
        EXPECT_EQ(parser.ErrorDescription(), "Evaluation error < 2 / 0 > at pos: 2");
        EXPECT_DOUBLE_EQ(parser.Eval1(-8), -0.25);
        EXPECT_EQ(parser.ET_Dump()[1][8], "-8");
        EXPECT_DOUBLE_EQ(parser.VarValue(1), 0);
        EXPECT_THROW(parser.Eval(), ExpressionParserError);  // the variable's own value again
        EXPECT_EQ(parser.ET_Dump()[1][8], "0");
    }
}

// A copy of a parser evaluates on its own: its own cells, its own random numbers.
TEST(IncrementalEvaluation, ACopyEvaluatesOnItsOwn) {
    // The copy takes the random state too: its first draw equals the original's, and so do the
    // second draws. So copy.Eval() - 20 equals original.Eval() - 2 once x is 10 in the copy only.
    ExpressionParser original;
    original.SeedRandom(7);
    ASSERT_TRUE(original.StoreExpression("rnd(1)+x*2"));
    original.Variable("x", 1);
    ExpressionParser copy = original;
    const double first = original.Eval();
    EXPECT_DOUBLE_EQ(copy.Eval(), first);  // the same state, drawn from separately
    copy.Variable("x", 10);
    EXPECT_DOUBLE_EQ(copy.Eval() - 20, original.Eval() - 2);
    EXPECT_DOUBLE_EQ(original.VarValue(1), 1);
}

// y is negative only while x is negative, so sqr(y) must be skipped there and computed again when
// x turns positive. The last step gives sqr(4) + 2 = 4.
TEST(IncrementalEvaluation, ConditionalProgramsToo) {
    const std::string text = "(x>0)*sqr(y)+x";
    ExpressionParser parser;
    ASSERT_TRUE(parser.StoreExpression(text));
    struct Values { double x, y; } steps[] = {{-1, -4}, {1, 4}, {1, 9}, {-1, 9}, {-1, -9}, {2, -9 + 13}};
    for (const auto& v : steps) {
        SCOPED_TRACE(testing::Message() << "x=" << v.x << " y=" << v.y);
        parser.Variable("x", v.x);
        parser.Variable("y", v.y);
        EXPECT_DOUBLE_EQ(parser.Eval(), FromScratch(text, {{"x", v.x}, {"y", v.y}}));
    }
}

// Folded rows run again on each Eval. The dump shows 7 and 14 only after the first Eval, and the
// constant 1/0 fails at position 4 when evaluated. sin(90) gives 2 in DEG and 2*sin(90 rad) in
// RAD. The constant sqr(-4) is skipped under a false condition, and its error position 10 is sqr's
// opening parenthesis.
TEST(ConstantFolding, FoldedRowsBehaveAsComputedOnEveryEvaluation) {
    ExpressionParser parser;
    // The table shows the compiled slots until the first evaluation, then the computed values.
    ASSERT_TRUE(parser.StoreExpression("2*(3+4)"));
    auto dump = parser.ET_Dump();
    ASSERT_EQ(dump.size(), 3u);
    EXPECT_EQ(dump[1][8], "3");   // slot 2 of "*" holds the copied operand 3 ...
    EXPECT_EQ(dump[1][11], "0");  // ... and no row has a value yet
    EXPECT_EQ(dump[2][11], "0");
    EXPECT_DOUBLE_EQ(parser.Eval(), 14);
    dump = parser.ET_Dump();
    EXPECT_EQ(dump[1][8], "7");
    EXPECT_EQ(dump[1][11], "14");
    EXPECT_EQ(dump[2][11], "7");
    // A faulty constant row still fails at evaluation, with its own message.
    ASSERT_TRUE(parser.StoreExpression("2+1/0"));
    EXPECT_THROW(parser.Eval(), ExpressionParserError);
    EXPECT_EQ(parser.ErrorDescription(), "Evaluation error < 1 / 0 > at pos: 4");
    // Angle functions of constants follow the angle unit of the evaluation.
    ASSERT_TRUE(parser.StoreExpression("sin(90)*2+0"));
    parser.AngleUnit("DEG");
    EXPECT_TRUE(test::Near(parser.Eval(), 2));
    parser.AngleUnit("RAD");
    EXPECT_TRUE(test::Near(parser.Eval(), 2 * std::sin(90.0)));
    // A constant factor under a condition is not computed when the condition is 0.
    ASSERT_TRUE(parser.StoreExpression("(x>0)*sqr(0-4)"));
    parser.Variable("x", -1);
    EXPECT_DOUBLE_EQ(parser.Eval(), 0);
    parser.Variable("x", 1);
    EXPECT_THROW(parser.Eval(), ExpressionParserError);
    EXPECT_EQ(parser.ErrorDescription(), "Evaluation error < sqr(-4) > at pos: 10");
}

}  // namespace
}  // namespace varkan
