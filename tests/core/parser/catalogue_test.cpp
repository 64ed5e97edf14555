// The function catalogue: one row per name, consistent codes and argument counts, the five
// name lists as the program offers them, and an evaluation rule behind every code.
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/common/errors.h"
#include "core/parser/catalogue.h"
#include "core/parser/expression_parser.h"
#include "core/parser/functions.h"

namespace varkan {
namespace {

// Uppercases byte by byte. The cast to unsigned char keeps std::toupper away from negative char
// values, which it does not accept. This lets names be compared without regard to case.
std::string Upper(std::string_view s) {
    std::string u(s);
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

// Splits on any whitespace, so extra or trailing blanks in a list add no empty words.
std::vector<std::string> Words(const std::string& list) {
    std::istringstream in(list);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Keeps catalogue order, so the list comparisons below check the order of names as well as the
// set.
std::vector<std::string> NamesOfKind(FunKind kind) {
    std::vector<std::string> names;
    for (const auto& e : Catalogue())
        if (e.kind == kind) names.emplace_back(e.name);
    return names;
}

// For every row: its name is unique ignoring case, its code is unique, valid and below CodeLimit,
// and EntryOf maps the code back to this very row.
TEST(Catalogue, NamesAndCodesAreUniqueAndArgumentCountsFitTheKind) {
    std::set<std::string> names;
    std::set<int> codes;
    for (const auto& e : Catalogue()) {
        SCOPED_TRACE(std::string(e.name));
        EXPECT_TRUE(names.insert(Upper(e.name)).second) << "name listed twice";
        EXPECT_TRUE(codes.insert(static_cast<int>(e.code)).second) << "code used twice";
        EXPECT_NE(e.code, FunCode::NotInCatalogue);
        EXPECT_LT(static_cast<int>(e.code), static_cast<int>(FunCode::CodeLimit));
        EXPECT_EQ(EntryOf(e.code), &e);
        // List rows record 0 arguments because their count varies, operators take one or two, and
        // the only internal row is Right.
        switch (e.kind) {
            case FunKind::One: EXPECT_EQ(e.arguments, 1); break;
            case FunKind::Two: EXPECT_EQ(e.arguments, 2); break;
            case FunKind::Three: EXPECT_EQ(e.arguments, 3); break;
            case FunKind::Four: EXPECT_EQ(e.arguments, 4); break;
            case FunKind::List: EXPECT_EQ(e.arguments, 0); break;
            case FunKind::Operator: EXPECT_TRUE(e.arguments == 1 || e.arguments == 2); break;
            case FunKind::Internal: EXPECT_EQ(e.code, FunCode::Right); break;
        }
        // Only named functions are found by FindFunction, both as written and in upper case.
        if (e.kind == FunKind::Operator || e.kind == FunKind::Internal) {
            EXPECT_EQ(FindFunction(e.name), nullptr) << "operators are not called by name";
        } else {
            EXPECT_EQ(FindFunction(e.name), &e);
            EXPECT_EQ(FindFunction(Upper(e.name)), &e);
        }
    }
    // The two special codes are negative, outside the non-negative codes of catalogue rows.
    EXPECT_EQ(static_cast<int>(FunCode::Right), -2);
    EXPECT_EQ(static_cast<int>(FunCode::NotInCatalogue), -1);
    EXPECT_EQ(EntryOf(FunCode::NotInCatalogue), nullptr);
    EXPECT_EQ(FindFunction("sinus"), nullptr);
    EXPECT_EQ(FindFunction(""), nullptr);
    // "@Right" is how the internal row appears in the table dump, yet it cannot be called by that
    // name.
    EXPECT_EQ(FindFunction("@Right"), nullptr);
}

TEST(Catalogue, ListsAreThoseTheProgramOffers) {
    EXPECT_EQ(NamesOfKind(FunKind::One), Words(
        "Abs Atn Atan Cos Exp Fix Int Ln Log Rnd Sgn Sin Sqr Cbr Tan Acos Asin Cosh Sinh Tanh Acosh Asinh "
        "Atanh Fact Not Erf Gamma Gammaln Digamma Zeta Ei AiryA AiryB csc sec cot acsc asec acot csch sech "
        "coth acsch asech acoth dec rad deg grad neg Si Ci fresnels fresnelc J0 Y0 I0 K0 Psi Year Month Day "
        "Hour Minute Second"));
    EXPECT_EQ(NamesOfKind(FunKind::Two), Words(
        "Comb Mod And Or Xor Beta Root Round Nand Nor NXor Perm LogN DPoisson CPoisson Ein BesselI BesselJ "
        "BesselK BesselY GammaI PolyLe PolyHe PolyCh PolyLa elli1 elli2 wtri wsqr wsaw wraise wparab step"));
    EXPECT_EQ(NamesOfKind(FunKind::Three), Words(
        "DNorm CNorm DBinom CBinom BetaI Clip wrect wtrapez wlin wpulse wsteps wexp wexpb wpulsef wripple "
        "DateSerial TimeSerial"));
    EXPECT_EQ(NamesOfKind(FunKind::Four), Words("HypGeom wring wam wfm"));
    // The trailing blank in this list is harmless because Words drops it.
    EXPECT_EQ(NamesOfKind(FunKind::List), Words("max min sum mean meanq meang var varp stdev stdevp mcm mcd lcm gcd "));
    EXPECT_EQ(NamesOfKind(FunKind::Operator),
              Words("+ - * / \\ ^ % ! = <> < <= =< > >= =>"));
    // The special-function routines serve exactly these names.
    std::vector<std::string> special;
    // Collects the rows flagged as special in catalogue order, for comparison with the expected
    // list.
    for (const auto& e : Catalogue())
        if (e.special) special.emplace_back(e.name);
    EXPECT_EQ(special, Words(
        "Erf Gamma Gammaln Digamma Zeta Ei AiryA AiryB Si Ci fresnels fresnelc J0 Y0 I0 K0 Psi Beta Ein "
        "BesselI BesselJ BesselK BesselY GammaI PolyLe PolyHe PolyCh PolyLa elli1 elli2 BetaI HypGeom"));
}

// Builds a call with arguments 1..n; for example, ("mod", 2) gives "mod(1,2)" and a count of 0
// gives "mod()".
std::string Call(std::string_view name, int arguments) {
    std::string text(name);
    text += '(';
    for (int i = 0; i < arguments; ++i) text += (i > 0 ? "," : "") + std::to_string(i + 1);
    return text + ')';
}

TEST(Catalogue, EveryFunctionCompilesWithItsArgumentCountOnly) {
    ExpressionParser parser;
    for (const auto& e : Catalogue()) {
        if (e.kind == FunKind::Operator || e.kind == FunKind::Internal) continue;
        SCOPED_TRACE(std::string(e.name));
        // List functions accept anywhere from 2 to kMaxListArguments arguments, and the other
        // kinds accept exactly their count.
        const int fewest = e.kind == FunKind::List ? 2 : e.arguments;
        const int most = e.kind == FunKind::List ? kMaxListArguments : e.arguments;
        EXPECT_TRUE(parser.StoreExpression(Call(e.name, fewest))) << parser.ErrorDescription();
        EXPECT_TRUE(parser.StoreExpression(Call(e.name, most))) << parser.ErrorDescription();
        // One argument fewer is tried only when the fewest is above 1, and it must fail with error
        // 8, "missing argument". One more than the most must fail with error 9, "too many
        // arguments".
        if (fewest > 1) {
            EXPECT_FALSE(parser.StoreExpression(Call(e.name, fewest - 1)));
            EXPECT_EQ(parser.ErrorID(), 8);
        }
        EXPECT_FALSE(parser.StoreExpression(Call(e.name, most + 1)));
        EXPECT_EQ(parser.ErrorID(), 9);
    }
}

TEST(Catalogue, EveryCodeHasAnEvaluationRule) {
    // Domain faults (varkan::Error) are fine here; a code without a rule throws logic_error.
    std::uint64_t state = 1;
    // The context gets the value 1.0 and the address of a local 64-bit word, which stays alive for
    // the whole loop.
    EvaluationContext context{1.0, &state};
    // Twenty values per set so that any argument count up to 20 reads inside the array. Two sets
    // give each rule two chances to run without a domain fault.
    const double argumentSets[][20] = {
        {0.5, 0.25, 0.75, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
        {3, 2, 1, 0.5, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
    };
    for (const auto& e : Catalogue()) {
        SCOPED_TRACE(std::string(e.name));
        // List functions are called with three arguments here, since their recorded count is 0.
        const int count = e.kind == FunKind::List ? 3 : e.arguments;
        for (const auto& args : argumentSets) {
            try {
                // The result is discarded: only a missing evaluation rule, reported as
                // logic_error, fails the test, while varkan::Error domain faults are ignored.
                EvaluateFunction(e.code, args, count, context);
            } catch (const Error&) {
            } catch (const std::logic_error& error) {
                ADD_FAILURE() << error.what();
            }
        }
    }
}

}  // namespace
}  // namespace varkan
