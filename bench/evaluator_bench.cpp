// The expression evaluator side by side with muparser on the expressions of expressions.txt:
// compile time per expression (compiling plus the first evaluation, which is when muparser
// builds its byte code) and evaluation time per call with the variable x changing every call.
// After the runs it prints the ratio ours/muparser per expression and the medians.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <muParser.h>

#include "parser/expression_parser.h"

namespace {

struct Line {
    std::string ours, muparser;
    double expected;
};

std::vector<Line> ReadExpressions(const std::string& path) {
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

// x runs through 256 values from 0.5, so that every call sees a new value and every
// expression of the list stays inside its domain.
struct Sweep {
    unsigned i = 0;
    double Next() { return 0.5 + 0.001 * static_cast<double>(i++ & 255u); }
};

void PrepareOurs(varkan::ExpressionParser& parser, double x) {
    parser.VarSymb("x", x);
    parser.VarSymb("y", kY);
    parser.VarSymb("z", kZ);
}

void EvalOurs(benchmark::State& state, const Line* line) {
    varkan::ExpressionParser parser;
    if (!parser.StoreExpression(line->ours)) throw std::runtime_error(parser.ErrorDescription());
    PrepareOurs(parser, 0.5);
    const int x = parser.VarSymb("x");
    Sweep sweep;
    for (auto _ : state) {
        parser.VarValue(x, sweep.Next());
        benchmark::DoNotOptimize(parser.Eval());
    }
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

void EvalMuparser(benchmark::State& state, const Line* line) {
    MuParser mu(line->muparser);
    Sweep sweep;
    for (auto _ : state) {
        mu.x = sweep.Next();
        benchmark::DoNotOptimize(mu.parser.Eval());
    }
}

void CompileOurs(benchmark::State& state, const Line* line) {
    varkan::ExpressionParser parser;
    for (auto _ : state) {
        parser.StoreExpression(line->ours);
        PrepareOurs(parser, 0.5);
        benchmark::DoNotOptimize(parser.Eval());
    }
}

void CompileMuparser(benchmark::State& state, const Line* line) {
    MuParser mu(line->muparser);
    for (auto _ : state) {
        mu.parser.SetExpr(line->muparser);
        benchmark::DoNotOptimize(mu.parser.Eval());
    }
}

// Both evaluators must give the expected value before their times mean anything.
void CheckValues(const std::vector<Line>& lines) {
    for (const auto& line : lines) {
        varkan::ExpressionParser parser;
        if (!parser.StoreExpression(line.ours)) throw std::runtime_error(line.ours + ": " + parser.ErrorDescription());
        PrepareOurs(parser, 0.5);
        const double ours = parser.Eval();
        MuParser mu(line.muparser);
        const double theirs = mu.parser.Eval();
        for (const double value : {ours, theirs}) {
            if (std::fabs(value - line.expected) > 1e-12 * std::max(1.0, std::fabs(line.expected)))
                std::fprintf(stderr, "warning: %s gives %.17g, expected %.17g\n", line.ours.c_str(), value, line.expected);
        }
    }
}

// Keeps the time per iteration of every run by benchmark name.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::vector<double>> nanoseconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                nanoseconds[run.benchmark_name()].push_back(run.GetAdjustedRealTime());
        ConsoleReporter::ReportRuns(runs);
    }
};

double Median(std::vector<double> v) {
    if (v.empty()) return std::nan("");
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string Name(const char* kind, const char* who, std::size_t i) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s/%s/%02zu", kind, who, i + 1);
    return buffer;
}

void PrintRatios(const std::vector<Line>& lines, const RecordingReporter& reporter) {
    auto time = [&](const std::string& name) {
        const auto it = reporter.nanoseconds.find(name);
        return it == reporter.nanoseconds.end() ? std::nan("") : Median(it->second);
    };
    std::vector<double> evalRatios, compileRatios;
    std::printf("\n%-3s %-52s %9s %9s %6s %9s %9s %6s\n", "#", "expression", "eval ns", "mu ns", "ratio",
                "compile", "mu ns", "ratio");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double eo = time(Name("eval", "ours", i)), em = time(Name("eval", "muparser", i));
        const double co = time(Name("compile", "ours", i)), cm = time(Name("compile", "muparser", i));
        if (std::isnan(eo) && std::isnan(co)) continue;  // filtered out
        std::string shown = lines[i].ours.size() > 52 ? lines[i].ours.substr(0, 49) + "..." : lines[i].ours;
        std::printf("%-3zu %-52s %9.1f %9.1f %6.2f %9.1f %9.1f %6.2f\n", i + 1, shown.c_str(), eo, em, eo / em, co,
                    cm, co / cm);
        if (!std::isnan(eo / em)) evalRatios.push_back(eo / em);
        if (!std::isnan(co / cm)) compileRatios.push_back(co / cm);
    }
    std::printf("\nmedian ratio ours/muparser: evaluation %.2f, compile %.2f\n", Median(evalRatios),
                Median(compileRatios));
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<Line> lines = ReadExpressions(VARKAN_BENCH_EXPRESSIONS);
    CheckValues(lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line* line = &lines[i];
        benchmark::RegisterBenchmark(Name("eval", "ours", i).c_str(), EvalOurs, line)->Unit(benchmark::kNanosecond);
        benchmark::RegisterBenchmark(Name("eval", "muparser", i).c_str(), EvalMuparser, line)->Unit(benchmark::kNanosecond);
        benchmark::RegisterBenchmark(Name("compile", "ours", i).c_str(), CompileOurs, line)->Unit(benchmark::kNanosecond);
        benchmark::RegisterBenchmark(Name("compile", "muparser", i).c_str(), CompileMuparser, line)->Unit(benchmark::kNanosecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintRatios(lines, reporter);
    return 0;
}
