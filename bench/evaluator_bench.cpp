// The expression evaluator side by side with muparser on the expressions of expressions.txt:
// compile time per expression (compiling plus the first evaluation, which is when muparser
// builds its byte code), the same with a newly constructed parser, and evaluation time per call, with the variable x changing every
// call ("eval") and with x, y and z all changing every call ("evalxyz"). Our evaluator
// recomputes only the rows that depend on a changed variable, so the two differ for it.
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

#include "bench_expressions.h"

namespace {

using namespace bench;

template <bool kAllVariables>
void EvalOurs(benchmark::State& state, const Line* line) {
    varkan::ExpressionParser parser;
    if (!parser.StoreExpression(line->ours)) throw std::runtime_error(parser.ErrorDescription());
    PrepareOurs(parser, 0.5);
    const int x = parser.VarSymb("x"), y = parser.VarSymb("y"), z = parser.VarSymb("z");
    Sweep sweep;
    for (auto _ : state) {
        const double d = sweep.Next();
        parser.VarValue(x, 0.5 + d);
        if (kAllVariables) {
            parser.VarValue(y, kY + d);
            parser.VarValue(z, kZ + d);
        }
        benchmark::DoNotOptimize(parser.Eval());
    }
}

template <bool kAllVariables>
void EvalMuparser(benchmark::State& state, const Line* line) {
    MuParser mu(line->muparser);
    Sweep sweep;
    for (auto _ : state) {
        const double d = sweep.Next();
        mu.x = 0.5 + d;
        if (kAllVariables) {
            mu.y = kY + d;
            mu.z = kZ + d;
        }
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

// Constructing a parser, compiling and the first evaluation: the cost of a parser made for one
// expression.
void ConstructOurs(benchmark::State& state, const Line* line) {
    for (auto _ : state) {
        varkan::ExpressionParser parser;
        parser.StoreExpression(line->ours);
        PrepareOurs(parser, 0.5);
        benchmark::DoNotOptimize(parser.Eval());
    }
}

void ConstructMuparser(benchmark::State& state, const Line* line) {
    for (auto _ : state) {
        MuParser mu(line->muparser);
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

// Keeps the processor time per iteration of every run by benchmark name (processor time
// rather than wall time, which other processes on a shared machine stretch).
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::vector<double>> nanoseconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                nanoseconds[run.benchmark_name()].push_back(run.GetAdjustedCPUTime());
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
    const char* kinds[] = {"eval", "evalxyz", "compile", "construct"};
    std::vector<double> ratios[4];
    std::printf("\n%-3s %-40s %21s %21s %21s %21s\n", "#", "expression", "eval (x): ours/mu ns", "eval (x,y,z)",
                "compile", "construct+compile");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string shown = lines[i].ours.size() > 40 ? lines[i].ours.substr(0, 37) + "..." : lines[i].ours;
        std::printf("%-3zu %-40s", i + 1, shown.c_str());
        for (int k = 0; k < 4; ++k) {
            const double ours = time(Name(kinds[k], "ours", i)), theirs = time(Name(kinds[k], "muparser", i));
            std::printf(" %6.0f %6.0f %6.2f", ours, theirs, ours / theirs);
            if (!std::isnan(ours / theirs)) ratios[k].push_back(ours / theirs);
        }
        std::printf("\n");
    }
    std::printf("\nmedian ratio ours/muparser: evaluation %.2f (x changing), %.2f (x, y, z changing); compile %.2f;"
                " construct and compile %.2f\n",
                Median(ratios[0]), Median(ratios[1]), Median(ratios[2]), Median(ratios[3]));
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<Line> lines = ReadExpressions(VARKAN_BENCH_EXPRESSIONS);
    CheckValues(lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line* line = &lines[i];
        benchmark::RegisterBenchmark(Name("eval", "ours", i).c_str(), EvalOurs<false>, line)->Unit(benchmark::kNanosecond);
        benchmark::RegisterBenchmark(Name("eval", "muparser", i).c_str(), EvalMuparser<false>, line)->Unit(benchmark::kNanosecond);
        benchmark::RegisterBenchmark(Name("evalxyz", "ours", i).c_str(), EvalOurs<true>, line)->Unit(benchmark::kNanosecond);
        benchmark::RegisterBenchmark(Name("evalxyz", "muparser", i).c_str(), EvalMuparser<true>, line)->Unit(benchmark::kNanosecond);
        benchmark::RegisterBenchmark(Name("compile", "ours", i).c_str(), CompileOurs, line)->Unit(benchmark::kNanosecond);
        benchmark::RegisterBenchmark(Name("compile", "muparser", i).c_str(), CompileMuparser, line)->Unit(benchmark::kNanosecond);
        benchmark::RegisterBenchmark(Name("construct", "ours", i).c_str(), ConstructOurs, line)->Unit(benchmark::kNanosecond);
        benchmark::RegisterBenchmark(Name("construct", "muparser", i).c_str(), ConstructMuparser, line)->Unit(benchmark::kNanosecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintRatios(lines, reporter);
    return 0;
}
