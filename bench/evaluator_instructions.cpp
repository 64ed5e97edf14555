// Instruction counts of the evaluator and of muparser on the expressions of expressions.txt,
// for a machine too busy for wall-clock times. Run it under callgrind with collection off:
//   valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file=OUT evaluator_instructions
// Every measured loop (compiling, evaluating with x changing, with x, y and z changing, for
// each evaluator and expression) is dumped as one part of OUT, named by the loop; the
// instructions of a part divided by the loop's count are the instructions per call.
#include <cstdio>

#include <valgrind/callgrind.h>

#include "bench_expressions.h"

namespace {

using namespace bench;

// Calls per loop: fewer for the compiling loops, which cost a hundred times more per call.
constexpr int kEvalCalls = 2000, kCompileCalls = 100;

template <class Body>
void Measure(const char* kind, const char* who, std::size_t i, Body body) {
    const int calls = kind[0] == 'e' ? kEvalCalls : kCompileCalls;
    char name[64];
    std::snprintf(name, sizeof name, "%s/%s/%02zu", kind, who, i + 1);
    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
    for (int k = 0; k < calls; ++k) body();
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(name);
}

volatile double sink;

}  // namespace

int main() {
    const std::vector<Line> lines = ReadExpressions(VARKAN_BENCH_EXPRESSIONS);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        for (const bool all : {false, true}) {
            const char* kind = all ? "evalxyz" : "eval";
            varkan::ExpressionParser parser;
            parser.StoreExpression(line.ours);
            PrepareOurs(parser, 0.5);
            const int x = parser.VarSymb("x"), y = parser.VarSymb("y"), z = parser.VarSymb("z");
            sink = parser.Eval();
            Sweep ours;
            Measure(kind, "ours", i, [&] {
                const double d = ours.Next();
                parser.VarValue(x, 0.5 + d);
                if (all) {
                    parser.VarValue(y, kY + d);
                    parser.VarValue(z, kZ + d);
                }
                sink = parser.Eval();
            });
            MuParser mu(line.muparser);
            sink = mu.parser.Eval();
            Sweep theirs;
            Measure(kind, "muparser", i, [&] {
                const double d = theirs.Next();
                mu.x = 0.5 + d;
                if (all) {
                    mu.y = kY + d;
                    mu.z = kZ + d;
                }
                sink = mu.parser.Eval();
            });
        }
        Measure("construct+compile", "ours", i, [&] {
            varkan::ExpressionParser parser;
            parser.StoreExpression(line.ours);
            PrepareOurs(parser, 0.5);
            sink = parser.Eval();
        });
        Measure("construct+compile", "muparser", i, [&] {
            MuParser mu(line.muparser);
            sink = mu.parser.Eval();
        });
        varkan::ExpressionParser parser;
        Measure("compile", "ours", i, [&] {
            parser.StoreExpression(line.ours);
            PrepareOurs(parser, 0.5);
            sink = parser.Eval();
        });
        MuParser mu(line.muparser);
        Measure("compile", "muparser", i, [&] {
            mu.parser.SetExpr(line.muparser);
            sink = mu.parser.Eval();
        });
    }
    return 0;
}
