// Evaluation times of the evaluator and of muparser on the expressions of expressions.txt,
// measured in short alternating rounds and kept as the fastest round of each: on a machine
// that other work slows down now and then, the fastest round of many is the time of the code
// itself, and alternating the two evaluators exposes both to the same conditions. Prints the
// nanoseconds per call and the ratio ours/muparser with x changing every call and with x, y
// and z changing every call, and the medians of the ratios.
//   evaluator_interleaved [ROUNDS]     (default 30 rounds of 20,000 calls per evaluator)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench_expressions.h"

namespace {

using namespace bench;

volatile double sink;

template <class Call>
double NanosecondsPerCall(Call call, int calls) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i) call(i);
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(end - start).count() / calls;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    constexpr int kCalls = 20000;
    const std::vector<Line> lines = ReadExpressions(VARKAN_BENCH_EXPRESSIONS);
    std::vector<double> ratios[2];
    std::printf("%-42s %21s   %21s\n", "expression", "x: ours  mu   ratio", "x, y, z: ours  mu   ratio");
    for (const Line& line : lines) {
        std::printf("%-42.42s", line.ours.c_str());
        for (const bool all : {false, true}) {
            varkan::ExpressionParser parser;
            parser.StoreExpression(line.ours);
            PrepareOurs(parser, 0.5);
            const int x = parser.VarSymb("x"), y = parser.VarSymb("y"), z = parser.VarSymb("z");
            MuParser mu(line.muparser);
            double ours = 1e300, theirs = 1e300;
            for (int round = 0; round < rounds; ++round) {
                ours = std::min(ours, NanosecondsPerCall(
                                          [&](int i) {
                                              const double d = 0.001 * (i & 255);
                                              parser.VarValue(x, 0.5 + d);
                                              if (all) {
                                                  parser.VarValue(y, kY + d);
                                                  parser.VarValue(z, kZ + d);
                                              }
                                              sink = parser.Eval();
                                          },
                                          kCalls));
                theirs = std::min(theirs, NanosecondsPerCall(
                                              [&](int i) {
                                                  const double d = 0.001 * (i & 255);
                                                  mu.x = 0.5 + d;
                                                  if (all) {
                                                      mu.y = kY + d;
                                                      mu.z = kZ + d;
                                                  }
                                                  sink = mu.parser.Eval();
                                              },
                                              kCalls));
            }
            ratios[all].push_back(ours / theirs);
            std::printf("   %6.2f %6.2f %5.2f", ours, theirs, ours / theirs);
        }
        std::printf("\n");
    }
    std::printf("\nmedian ratio ours/muparser (fastest of %d rounds): evaluation %.3f (x changing), %.3f (x, y, z changing)\n",
                rounds, Median(ratios[0]), Median(ratios[1]));
    return 0;
}
