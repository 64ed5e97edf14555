#pragma once
// What the evaluator benchmarks share: the expression list, the variable sweep and the
// muparser set-up.
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <muParser.h>

#include "core/parser/expression_parser.h"

namespace bench {

struct Line {
    std::string ours, muparser;
    double expected;
};

inline std::vector<Line> ReadExpressions(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<Line> lines;
    for (std::string text; std::getline(in, text);) {
        if (text.empty() || text[0] == '#') continue;
        const auto t1 = text.find('\t'), t2 = text.find('\t', t1 + 1);
        if (t1 == std::string::npos || t2 == std::string::npos) throw std::runtime_error("bad line: " + text);
        lines.push_back({text.substr(0, t1), text.substr(t1 + 1, t2 - t1 - 1), std::stod(text.substr(t2 + 1))});
    }
    return lines;
}

constexpr double kY = 2, kZ = 3;

// The variables run through 256 values from their start values, so that every call sees new
// values and every expression of the list stays inside its domain.
struct Sweep {
    unsigned i = 0;
    double Next() { return 0.001 * static_cast<double>(i++ & 255u); }
};

inline void PrepareOurs(varkan::ExpressionParser& parser, double x) {
    parser.VarSymb("x", x);
    parser.VarSymb("y", kY);
    parser.VarSymb("z", kZ);
}

struct MuParser {
    mu::Parser parser;
    double x = 0.5, y = kY, z = kZ;
    explicit MuParser(const std::string& expression) {
        parser.DefineVar("x", &x);
        parser.DefineVar("y", &y);
        parser.DefineVar("z", &z);
        parser.SetExpr(expression);
    }
};

}  // namespace bench
