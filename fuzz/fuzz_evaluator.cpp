// libFuzzer entry point: the first byte chooses the options and the variable values, the rest
// is the expression. Every input must compile or fail with a known error number, and evaluate
// or raise ExpressionParserError; anything else (a crash, another exception, a sanitizer
// report, a broken invariant) ends the run. A second parser evaluates the same expression
// through the plain path in the same sequence of calls, and a third through native code made
// after one run; every value (bit for bit), error and table dump of the three must agree.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "core/parser/expression_parser.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

double InterestingValue(int i) {
    constexpr double values[] = {0.0, 0.5, -1.0, 2.0, 1e308, -1e-320, std::numeric_limits<double>::quiet_NaN(), 1e15};
    return values[i & 7];
}

// The outcome of one evaluation call: its value, or the error it raised.
struct Outcome {
    std::vector<double> values;
    bool failed = false;
    int number = 0;
    std::string description;
    int errorId = 0;
    int errorPos = 0;
    std::vector<std::vector<std::string>> dump;

    bool operator==(const Outcome& o) const {
        auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
        return std::equal(values.begin(), values.end(), o.values.begin(), o.values.end(),
                          [&](double a, double b) { return bits(a) == bits(b); }) &&
               failed == o.failed && number == o.number && description == o.description && errorId == o.errorId &&
               errorPos == o.errorPos && dump == o.dump;
    }
};

template <class Call>
Outcome Evaluate(varkan::ExpressionParser& parser, Call call) {
    Outcome outcome;
    try {
        outcome.values = call(parser);
    } catch (const varkan::ExpressionParserError& e) {
        outcome.failed = true;
        outcome.number = e.number();
        outcome.description = e.description();
    }
    outcome.errorId = parser.ErrorID();
    outcome.errorPos = parser.ErrorPos();
    outcome.dump = parser.ET_Dump();
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t flags = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    varkan::ExpressionParser parser;
    parser.SetClock([] { return 45351.75; });
    parser.OpUnitConv((flags & 1) != 0);
    parser.OpDMSConv((flags & 2) != 0);
    parser.AngleUnit((flags & 4) != 0 ? "DEG" : (flags & 8) != 0 ? "grad" : "Rad");
    parser.OpAssignExplicit((flags & 16) != 0);

    if (!parser.StoreExpression(text)) {
        const int id = parser.ErrorID();
        Require(id == 1 || id == 4 || id == 5 || id == 6 || id == 8 || id == 9 || id == 11 || id == 12 ||
                (id >= 19 && id <= 21));
        Require(!parser.ErrorDescription().empty());
        Require(parser.ErrorPos() >= 0 && parser.ErrorPos() <= static_cast<int>(text.size()) + 1);
        try {
            parser.Eval();
            std::abort();  // a failed compile must not evaluate
        } catch (const varkan::ExpressionParserError& e) {
            Require(e.number() == 1001);
        }
        return 0;
    }
    Require(parser.ErrorID() == 0 && parser.ErrorDescription().empty());
    Require(parser.VarTop() <= varkan::ExpressionParser::kMaxVariables);
    const auto before = parser.ET_Dump();
    Require(before.size() >= 2 && before.size() <= varkan::ExpressionParser::kMaxRows + 1);

    for (int i = 1; i <= parser.VarTop(); ++i) parser.VarValue(i, InterestingValue((flags >> 5) + i));
    auto evaluate = [&](auto&& call, int number) {
        try {
            const double value = call();
            Require(std::isfinite(value));
            Require(parser.ErrorID() == 0);
        } catch (const varkan::ExpressionParserError& e) {
            Require(e.number() == number);
            Require(e.description() == parser.ErrorDescription());
            Require(parser.ErrorID() != 0);
        }
    };
    evaluate([&] { return parser.Eval(); }, 1001);
    evaluate([&] { return parser.Eval(); }, 1001);  // again, with nothing changed
    if (parser.VarTop() <= 1) evaluate([&] { return parser.Eval1(InterestingValue(flags)); }, 1002);
    if (parser.VarTop() >= 1) {
        try {
            const std::vector<double> results = parser.EvalMulti({0, 0.25, -3, InterestingValue(flags >> 2)}, 1);
            Require(results.size() == 4);
        } catch (const varkan::ExpressionParserError& e) {
            Require(e.number() == 1001);
        }
    }
    Require(parser.ET_Dump().size() == before.size());

    // The differential check: the same calls on a parser of the same expression and options
    // that evaluates through the plain path. Between calls single variables change, so that
    // the incremental evaluation and the selection of rows by changed variables are exercised.
    varkan::ExpressionParser plain, native;
    for (varkan::ExpressionParser* p : {&parser, &plain, &native}) {
        p->SetClock([] { return 45351.75; });
        p->SeedRandom(12345);
        p->OpUnitConv((flags & 1) != 0);
        p->OpDMSConv((flags & 2) != 0);
        p->AngleUnit((flags & 4) != 0 ? "DEG" : (flags & 8) != 0 ? "grad" : "Rad");
        p->OpAssignExplicit((flags & 16) != 0);
        Require(p->StoreExpression(text));
    }
    plain.PlainEvaluation(true);
    native.NativeAfter(1);
    auto same = [&](auto call) {
        const Outcome expected = Evaluate(plain, call);
        Require(Evaluate(parser, call) == expected);
        Require(Evaluate(native, call) == expected);
    };
    auto eval = [](varkan::ExpressionParser& p) { return std::vector<double>{p.Eval()}; };
    const int top = parser.VarTop();
    same(eval);  // with explicit assignment on and variables: unassigned
    for (int i = 1; i <= top; ++i) {
        same([i, flags](varkan::ExpressionParser& p) {
            p.VarValue(i, InterestingValue(flags + i));
            return std::vector<double>{};
        });
    }
    same(eval);
    same(eval);
    for (int round = 0; round < 3 && top > 0; ++round) {
        const int i = 1 + (flags + round) % top;
        same([i, round](varkan::ExpressionParser& p) {
            p.Variable(i, InterestingValue(round * 3 + 1) * 0.75);
            return std::vector<double>{p.Eval()};
        });
        same(eval);
    }
    // The same variable changing three runs in a row: the third runs native code.
    for (int round = 0; round < 6 && top > 0; ++round) {
        const int i = 1 + (flags + round / 3) % top;
        same([i, round](varkan::ExpressionParser& p) {
            p.VarValue(i, InterestingValue(round + 2) + 0.5 * round);
            return std::vector<double>{p.Eval()};
        });
    }
    if (top <= 1) same([flags](varkan::ExpressionParser& p) { return std::vector<double>{p.Eval1(InterestingValue(flags >> 3))}; });
    same(eval);
    if (top >= 1)
        same([](varkan::ExpressionParser& p) { return p.EvalMulti({0, 0.25, -3, 1e300, 7}, 1); });
    same([](varkan::ExpressionParser& p) {
        p.AngleUnit("GRAD");
        return std::vector<double>{p.Eval()};
    });
    same(eval);
    return 0;
}
