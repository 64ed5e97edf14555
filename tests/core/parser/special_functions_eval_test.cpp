// The special functions through the evaluator: the reference tables and the edge cases,
// so that names, argument order, angle units and error messages are covered as the user
// meets them.
//
// Expected values come from outside the code: tests/data/special-functions.tsv (values
// computed independently at 40 digits, with the tolerance the prescribed algorithm can
// meet at each point), tests/data/special-functions-failures.tsv (the exact messages),
// and closed forms of the functions.
#include <cmath>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/common/errors.h"
#include "core/common/numbers.h"
#include "core/parser/catalogue.h"
#include "core/parser/expression_parser.h"
#include "core/parser/special_dispatch.h"

namespace varkan {
namespace {

std::vector<std::vector<std::string>> ReadTable(const std::string& file_name) {
    const std::string path = std::string(VARKAN_TEST_DATA_DIR) + "/" + file_name;
    std::ifstream file(path);
    EXPECT_TRUE(file.is_open()) << "missing data file " << path;
    std::vector<std::vector<std::string>> rows;
    std::string line;
    std::getline(file, line);  // header
    while (std::getline(file, line)) {
        if (line.empty()) continue;
        std::vector<std::string> fields;
        std::stringstream stream(line);
        std::string field;
        while (std::getline(stream, field, '\t')) fields.push_back(field);
        rows.push_back(fields);
    }
    return rows;
}

// Compiles and evaluates text in the given angle unit; false with the error text when
// either step fails.
struct Outcome {
    bool ok = false;
    double value = 0;
    std::string error;
    int error_id = 0;
    int error_pos = 0;
};

Outcome Evaluate(const std::string& text, const std::string& angle_unit = "RAD") {
    ExpressionParser parser;
    parser.AngleUnit(angle_unit);
    Outcome outcome;
    if (!parser.StoreExpression(text)) {
        outcome.error = "compile: " + parser.ErrorDescription();
        return outcome;
    }
    try {
        outcome.value = parser.Eval();
        outcome.ok = true;
    } catch (const ExpressionParserError& e) {
        outcome.error = e.what();
        outcome.error_id = parser.ErrorID();
        outcome.error_pos = parser.ErrorPos();
    }
    return outcome;
}

// Every catalogue entry marked special reaches a routine: ordinary arguments give a
// finite value.
TEST(SpecialFunctionsThroughEvaluator, EverySpecialCatalogueEntryIsServed) {
    const double arguments[] = {0.5, 0.5, 0.75, 0.25};
    int served = 0;
    for (const CatalogueEntry& entry : Catalogue()) {
        if (!entry.special) continue;
        SCOPED_TRACE(std::string(entry.name));
        ASSERT_GE(entry.arguments, 1);
        ASSERT_LE(entry.arguments, 4);
        try {
            const double value = EvaluateSpecial(entry.code, std::span<const double>(arguments, entry.arguments));
            EXPECT_TRUE(std::isfinite(value));
            ++served;
        } catch (const Error& e) {
            ADD_FAILURE() << e.what();
        }
    }
    EXPECT_GT(served, 0);
}

TEST(SpecialFunctionsThroughEvaluator, EveryReferenceRowWithinItsTolerance) {
    const auto rows = ReadTable("special-functions.tsv");
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        ASSERT_GE(row.size(), 4u);
        SCOPED_TRACE(row[0] + (row.size() > 4 ? " [" + row[4] + "]" : ""));
        const double value = ReadStrict(row[1]);
        const double rel_tol = ReadStrict(row[2]);
        const double abs_tol = ReadStrict(row[3]);
        const Outcome outcome = Evaluate(row[0]);
        ASSERT_TRUE(outcome.ok) << outcome.error;
        EXPECT_LE(std::abs(outcome.value - value), std::max(rel_tol * std::abs(value), abs_tol))
            << "result " << NumberText(outcome.value) << " (" << outcome.value << "), reference "
            << value;
    }
}

TEST(SpecialFunctionsThroughEvaluator, EveryFailureRowFailsWithItsMessage) {
    const auto rows = ReadTable("special-functions-failures.tsv");
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        ASSERT_GE(row.size(), 4u);
        SCOPED_TRACE(row[0] + (row.size() > 4 ? " (" + row[4] + ")" : ""));
        const Outcome outcome = Evaluate(row[0]);
        ASSERT_FALSE(outcome.ok) << "gave " << NumberText(outcome.value);
        EXPECT_EQ(outcome.error, row[3]);
        EXPECT_EQ(outcome.error_id, ReadInteger(row[1]));
        EXPECT_EQ(outcome.error_pos, ReadInteger(row[2]));
    }
}

// The edge cases of the special functions, as a user writes them: values, the angle
// unit of the elliptic integrals, and the evaluation errors of poles and excluded
// arguments.
TEST(SpecialFunctionsThroughEvaluator, EdgeCases) {
    const double pi = 3.14159265358979;
    struct Case {
        const char* expression;
        const char* angle_unit;
        double expected;
        double tolerance;     // absolute
        const char* failure;  // the error message when the row must fail, else ""
    };
    const std::vector<Case> cases = {
        {"Erf(0)", "RAD", 0, 0, ""},
        {"Erf(0.5)", "RAD", 0.5204998778, 1e-10, ""},
        {"Erf(3)", "RAD", 0.9999779095, 1e-10, ""},
        {"Gamma(5)", "RAD", 24, 1e-12, ""},
        {"Gamma(0.5)", "RAD", 1.7724538509, 1e-10, ""},
        {"Gamma(-0.5)", "RAD", -3.5449077018, 1e-10, ""},
        {"Gamma(0)", "RAD", 0, 0, "Evaluation error < Gamma(0) > at pos: 6"},
        {"Gamma(-2)", "RAD", 0, 0, "Evaluation error < Gamma(-2) > at pos: 6"},
        {"Gammaln(100)", "RAD", 359.1342053696, 1e-10, ""},
        {"Digamma(1)", "RAD", -0.5772156649, 1e-10, ""},
        {"Psi(1)", "RAD", -0.5772156649, 1e-10, ""},
        {"Beta(2,3)", "RAD", 1.0 / 12, 1e-15, ""},
        {"Zeta(2)", "RAD", 1.6449340668, 1e-10, ""},
        {"Zeta(1)", "RAD", 0, 0, "Evaluation error < Zeta(1) > at pos: 5"},
        {"Ei(1)", "RAD", 1.8951178164, 1e-10, ""},
        {"Ei(-1)", "RAD", 0, 0, ""},
        {"Ein(1,1)", "RAD", 0.2193839344, 1e-10, ""},
        {"Ein(0,1)", "RAD", 0, 0, ""},
        {"BesselJ(2.5,0)", "RAD", -0.0483837765, 1e-10, ""},
        {"J0(2.5)", "RAD", -0.0483837765, 1e-10, ""},
        {"BesselJ(2.5,0.5)", "RAD", 0.4970941025, 1e-10, ""},
        {"BesselJ(2.5,2)", "RAD", 0.4460590584, 1e-10, ""},
        {"Y0(0)", "RAD", -1e300, 0, ""},
        {"K0(0)", "RAD", 1e300, 0, ""},
        {"PolyLe(0.5,2)", "RAD", -0.125, 1e-15, ""},
        {"PolyHe(1,2)", "RAD", 2, 0, ""},
        {"PolyCh(0.5,3)", "RAD", -1, 1e-15, ""},
        {"PolyLa(1,2)", "RAD", -1, 1e-15, ""},
        {"PolyLe(0.5,2+1e-14)", "RAD", -0.125, 1e-15, ""},  // within the integer rule
        {"PolyLe(0.5,2.5)", "RAD", 0, 0, "Evaluation error < PolyLe(0.5, 2.5) > at pos: 7"},
        {"elli1(1,90)", "DEG", 1e300, 0, ""},
        {"elli2(1,90)", "DEG", 1, 0, ""},
        {"elli1(0,30)", "DEG", pi / 6, 1e-15, ""},
        {"elli2(0,30)", "DEG", pi / 6, 1e-15, ""},
        {"elli1(0,50)", "GRAD", pi / 4, 1e-15, ""},
        {"elli1(0,0.7)", "RAD", 0.7, 1e-15, ""},
        {"GammaI(2,1)", "RAD", 0.7357588823, 1e-10, ""},
        {"HypGeom(1,1,2,0.5)", "RAD", 1.3862943611, 1e-10, ""},
        {"HypGeom(1,1,2,1.5)", "RAD", 0, 0, "Evaluation error < HypGeom(1,1,2,1.5) > at pos: 8"},
        {"HypGeom(10,10,1.1,0.7)", "RAD", 0, 0,  // the accuracy warning
         "Evaluation error < HypGeom(10,10,1.1,0.7) > at pos: 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.expression) + " in " + c.angle_unit);
        const Outcome outcome = Evaluate(c.expression, c.angle_unit);
        if (*c.failure != '\0') {
            EXPECT_FALSE(outcome.ok) << "gave " << NumberText(outcome.value);
            EXPECT_EQ(outcome.error, c.failure);
            continue;
        }
        ASSERT_TRUE(outcome.ok) << outcome.error;
        EXPECT_NEAR(outcome.value, c.expected, c.tolerance);
    }
}

}  // namespace
}  // namespace varkan
