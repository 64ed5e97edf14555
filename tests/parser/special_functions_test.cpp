// Tests of the special functions, called directly (without the evaluator).
//
// Expected values come from outside the code: the reference table
// tests/data/special-functions.tsv (values computed independently at 40 digits, with the
// tolerance the prescribed algorithm can meet at each point), closed forms and
// identities between the functions.
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/numbers.h"
#include "parser/special_functions.h"

namespace varkan::SpecialFunctions {
namespace {

constexpr double kPi = 3.141592653589793;

// ------------------------------------------------------------------ reference table

struct ReferenceRow {
    std::string expression;
    std::string name;               // the function name as written
    std::vector<double> arguments;  // plain numbers only
    double value;
    double rel_tol;
    double abs_tol;
    std::string branch;
};

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, '\t')) fields.push_back(field);
    return fields;
}

// "Name(1,2.5,-3)" -> name and arguments.
void SplitCall(const std::string& expression, std::string& name, std::vector<double>& arguments) {
    const auto open = expression.find('(');
    const auto close = expression.rfind(')');
    ASSERT_NE(open, std::string::npos) << expression;
    ASSERT_NE(close, std::string::npos) << expression;
    name = expression.substr(0, open);
    std::stringstream list(expression.substr(open + 1, close - open - 1));
    std::string item;
    while (std::getline(list, item, ',')) arguments.push_back(ReadStrict(item));
}

std::vector<ReferenceRow> ReadReferenceTable() {
    const std::string path = std::string(VARKAN_TEST_DATA_DIR) + "/special-functions.tsv";
    std::ifstream file(path);
    EXPECT_TRUE(file.is_open()) << "missing data file " << path;
    std::vector<ReferenceRow> rows;
    std::string line;
    std::getline(file, line);  // header
    while (std::getline(file, line)) {
        if (line.empty()) continue;
        const std::vector<std::string> f = SplitTabs(line);
        if (f.size() < 4) {
            ADD_FAILURE() << "short row: " << line;
            continue;
        }
        ReferenceRow row;
        row.expression = f[0];
        SplitCall(row.expression, row.name, row.arguments);
        row.value = ReadStrict(f[1]);
        row.rel_tol = ReadStrict(f[2]);
        row.abs_tol = ReadStrict(f[3]);
        row.branch = f.size() > 4 ? f[4] : "";
        rows.push_back(row);
    }
    return rows;
}

using Function = std::function<double(const std::vector<double>&)>;

// The catalogue names of the special functions with their arity. Angles are in
// radians, as the table's expressions are written in RAD mode.
const std::map<std::string, std::pair<int, Function>>& Catalogue() {
    using A = const std::vector<double>&;
    static const std::map<std::string, std::pair<int, Function>> table = {
        {"Erf", {1, [](A a) { return Erf(a[0]); }}},
        {"Gamma", {1, [](A a) { return Gamma(a[0]); }}},
        {"Gammaln", {1, [](A a) { return Gammaln(a[0]); }}},
        {"Digamma", {1, [](A a) { return Digamma(a[0]); }}},
        {"Psi", {1, [](A a) { return Digamma(a[0]); }}},
        {"Beta", {2, [](A a) { return Beta(a[0], a[1]); }}},
        {"Zeta", {1, [](A a) { return Zeta(a[0]); }}},
        {"Ei", {1, [](A a) { return Ei(a[0]); }}},
        {"Ein", {2, [](A a) { return Ein(a[0], a[1]); }}},
        {"GammaI", {2, [](A a) { return GammaI(a[0], a[1]); }}},
        {"BetaI", {3, [](A a) { return BetaI(a[0], a[1], a[2]); }}},
        {"HypGeom", {4, [](A a) { return HypGeom(a[0], a[1], a[2], a[3]); }}},
        {"Si", {1, [](A a) { return Si(a[0]); }}},
        {"Ci", {1, [](A a) { return Ci(a[0]); }}},
        {"fresnels", {1, [](A a) { return fresnels(a[0]); }}},
        {"fresnelc", {1, [](A a) { return fresnelc(a[0]); }}},
        {"AiryA", {1, [](A a) { return AiryA(a[0]); }}},
        {"AiryB", {1, [](A a) { return AiryB(a[0]); }}},
        {"BesselJ", {2, [](A a) { return BesselJ(a[0], a[1]); }}},
        {"BesselY", {2, [](A a) { return BesselY(a[0], a[1]); }}},
        {"BesselI", {2, [](A a) { return BesselI(a[0], a[1]); }}},
        {"BesselK", {2, [](A a) { return BesselK(a[0], a[1]); }}},
        {"J0", {1, [](A a) { return BesselJ(a[0], 0); }}},
        {"Y0", {1, [](A a) { return BesselY(a[0], 0); }}},
        {"I0", {1, [](A a) { return BesselI(a[0], 0); }}},
        {"K0", {1, [](A a) { return BesselK(a[0], 0); }}},
        {"PolyLe", {2, [](A a) { return PolyLe(a[0], a[1]); }}},
        {"PolyHe", {2, [](A a) { return PolyHe(a[0], a[1]); }}},
        {"PolyLa", {2, [](A a) { return PolyLa(a[0], a[1]); }}},
        {"PolyCh", {2, [](A a) { return PolyCh(a[0], a[1]); }}},
        {"elli1", {2, [](A a) { return elli1(a[0], a[1]); }}},
        {"elli2", {2, [](A a) { return elli2(a[0], a[1]); }}},
    };
    return table;
}

bool WithinTolerance(double result, double value, double rel_tol, double abs_tol) {
    return std::abs(result - value) <= std::max(rel_tol * std::abs(value), abs_tol);
}

TEST(SpecialFunctionsReference, EveryRowOfTheSpecialFunctionsWithinItsTolerance) {
    const std::vector<ReferenceRow> rows = ReadReferenceTable();
    ASSERT_FALSE(rows.empty());
    int checked = 0;
    for (const ReferenceRow& row : rows) {
        const auto entry = Catalogue().find(row.name);
        if (entry == Catalogue().end()) continue;  // a plain or waveform function
        SCOPED_TRACE(row.expression + " [" + row.branch + "]");
        ASSERT_EQ(static_cast<int>(row.arguments.size()), entry->second.first);
        ++checked;
        double result = 0;
        try {
            result = entry->second.second(row.arguments);
        } catch (const Error& e) {
            ADD_FAILURE() << "failed: " << e.what();
            continue;
        }
        EXPECT_TRUE(WithinTolerance(result, row.value, row.rel_tol, row.abs_tol))
            << "result " << NumberText(result) << " (" << result << "), reference "
            << row.value << ", error " << std::abs(result - row.value);
    }
    // Every special function of the catalogue has rows in the table.
    EXPECT_GT(checked, 500);
}

}  // namespace
}  // namespace varkan::SpecialFunctions
