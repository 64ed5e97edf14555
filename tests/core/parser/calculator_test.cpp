// varkan-calc: arguments, standard input, variables, angle units, sweeps and exit status.
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/parser/calculator.h"

namespace varkan {
namespace {

// One run of the calculator: its exit status and the full text it wrote to standard output and to
// standard error.
struct CalcRun {
    int status;
    std::string out, err;
};

// Runs RunCalculator on in-memory streams, so `input` plays the part of standard input. The clock
// function is passed through as given, so a default-constructed empty one is what most tests hand
// over.
CalcRun Calc(const std::vector<std::string>& args, const std::string& input = "",
             const std::function<double()>& clock = {}) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = RunCalculator(args, in, out, err, clock);
    return {status, out.str(), err.str()};
}

// Splits printed output into lines with getline, so a final newline adds no empty last element and
// six printed values give six lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(Calculator, EvaluatesArgumentsAndStandardInput) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string input, out;
        int status;
    } cases[] = {
        {"values and an error", {"2+3*4", "1/0"}, "", "14\nError: Evaluation error < 1 / 0 > at pos: 2\n", 1},
        {"a compile error", {"2*-3"}, "", "Error: missing argument\n", 1},
        {"-- before a minus sign", {"--", "-2^2"}, "", "-4\n", 0},
        {"options after --", {"--", "--deg"}, "", "Error: missing argument\n", 1},
        {"unassigned variables are 0", {"y+1"}, "", "1\n", 0},
        {"lines of standard input", {}, "1+1\n\n   \nx*2\r\n1/3\n", "2\n0\n0.333333333333333\n", 0},
        {"variables", {"--var", "x=3", "--var=Y=-0.5", "x^2+y", "x"}, "", "8.5\n3\n", 0},
        {"a variable the expression lacks", {"--var", "q=3", "1"}, "", "1\n", 0},
        {"degrees", {"--deg", "sin(30)", "atn(1)"}, "", "0.5\n45\n", 0},
        {"grads", {"--grad", "sin(100)"}, "", "1\n", 0},
        {"the last unit wins", {"--deg", "--rad", "sin(pi/2)"}, "", "1\n", 0},
        {"large and small numbers", {"1e20", "1/3e6", "2^0.5"}, "", "1E+20\n3.33333333333333E-07\n1.4142135623731\n", 0},
        {"a sweep", {"--sweep", "x=0:1:0.25", "x^2"}, "", "0\t0\n0.25\t0.0625\n0.5\t0.25\n0.75\t0.5625\n1\t1\n", 0},
        {"a sweep with steps that do not add up exactly", {"--sweep=t=0:0.3:0.1", "--var", "a=2", "a*t"}, "",
         "0\t0\n0.1\t0.2\n0.2\t0.4\n0.3\t0.6\n", 0},
        {"a sweep from standard input", {"--sweep", "x=1:2:1"}, "x+1\n", "1\t2\n2\t3\n", 0},
        {"an empty sweep", {"--sweep", "x=1:0:1", "x"}, "", "", 0},
        {"a sweep of a missing variable", {"--sweep", "z=0:1:1", "x+1"}, "", "Error: Variable not found\n", 1},
        {"a sweep through a fault", {"--sweep", "x=-1:1:1", "1/x"}, "", "Error: Evaluation error < 1 / 0 > at pos: 2\n", 1},
    };
    // The trace puts the case name into every failure message, since all cases share the same
    // three checks.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CalcRun run = Calc(c.args, c.input);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.status, c.status);
        // Standard error is checked empty for every case, including the failing ones.
        EXPECT_EQ(run.err, "");
    }
}

// Usage errors differ from expression errors: status 2, nothing on standard output, and a message
// on standard error followed by the usage text. An argument starting with "-" is taken as an
// option unless it comes after "--".
TEST(Calculator, UsageErrorsExitWithTwo) {
    struct Case { const char* name; std::vector<std::string> args; std::string message; } cases[] = {
        {"an expression starting with a minus sign", {"-2^2"}, "unknown option -2^2"},
        {"an unknown option", {"--radians", "1"}, "unknown option --radians"},
        {"--var without value", {"--var"}, "--var wants a value"},
        {"--var without =", {"--var", "x", "1"}, "--var wants NAME=VALUE, not x"},
        {"--var with text", {"--var", "x=abc", "1"}, "--var value is not a number: abc"},
        {"--sweep with two expressions", {"--sweep", "x=0:1:1", "x", "x+1"}, "--sweep takes exactly one expression"},
        {"--sweep without expression", {"--sweep", "x=0:1:1"}, "--sweep takes exactly one expression"},
        {"--sweep with a zero step", {"--sweep", "x=0:1:0", "x"}, "--sweep STEP must be above 0"},
        {"--sweep with two parts", {"--sweep", "x=0:1", "x"}, "--sweep wants NAME=FROM:TO:STEP, not x=0:1"},
        {"--sweep with too many points", {"--sweep", "x=0:1:1e-9", "x"}, "--sweep gives too many points"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CalcRun run = Calc(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        // rfind with start position 0 can only match at the beginning, so comparing it with 0 is a
        // prefix test on the standard error text.
        EXPECT_EQ(run.err.rfind("varkan-calc: " + c.message + "\nUsage: varkan-calc", 0), 0u) << run.err;
    }
}

// Help goes to standard output with status 0; only a sample of its entries is checked.
TEST(Calculator, HelpListsUsageFunctionsAndConstants) {
    const CalcRun run = Calc({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("Usage: varkan-calc", 0), 0u);
    // The blanks and the newline around the names keep "Sin" from matching inside "Sinh" and "gcd"
    // from matching elsewhere. Constants appear with their "#" suffix followed by their value.
    for (const char* item : {"--sweep NAME=FROM:TO:STEP", " Sin ", " BesselJ ", " HypGeom ", " gcd\n", "pi#  3.14159265358979",
                             "g#  9.80665", "NOW#"}) {
        SCOPED_TRACE(item);
        EXPECT_NE(run.out.find(item), std::string::npos);
    }
}

// Checks that repeated lines in one calculator give the same output as compiling each line in a
// calculator of its own, so reuse of earlier work must not change results or errors.
TEST(Calculator, RepeatedLinesPrintWhatAFreshCompilePrints) {
    struct Case {
        const char* name;
        std::vector<std::string> options, lines;
    } cases[] = {
        {"values", {"--var", "x=3", "--var", "y=-0.5"}, {"x^2+y", "(x+y)*(x-y)/(x+1)", "max(x,y,1)-min(x,y)"}},
        {"a failing evaluation between values", {"--var", "x=2"}, {"x+1", "1/(x-x)", "sqr(x-3)", "2*x"}},
        {"a compile error", {}, {"2*-3", "1+1", "sin(", "2*-3"}},
        {"degrees", {"--deg", "--var", "x=30"}, {"sin(x)", "atn(1)", "cos(2*x)"}},
        {"a variable given twice", {"--var", "x=1", "--var", "x=5"}, {"x*2", "1/(x-5)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each line alone, compiled by a calculator of its own.
        std::string fresh;
        // The fresh status is the worst of the per-line statuses, because one failing line makes
        // the whole run exit with that status.
        int freshStatus = 0;
        for (const auto& line : c.lines) {
            const CalcRun run = Calc(c.options, line + "\n");
            fresh += run.out;
            freshStatus = std::max(freshStatus, run.status);
        }
        // All lines three times over in one calculator, from standard input and as arguments.
        std::string input;
        std::vector<std::string> args = c.options;
        // "--" makes every following argument an expression, matching how the same lines are read
        // from standard input.
        args.push_back("--");
        for (int round = 0; round < 3; ++round) {
            for (const auto& line : c.lines) {
                input += line + "\n";
                args.push_back(line);
            }
        }
        // Both the standard-input run and the argument run must print the fresh output three times
        // over.
        for (const CalcRun& run : {Calc(c.options, input), Calc(args)}) {
            EXPECT_EQ(run.out, fresh + fresh + fresh);
            EXPECT_EQ(run.status, freshStatus);
        }
    }
}

TEST(Calculator, RepeatedLinesDrawNewRandomNumbersAndReadTheClockAgain) {
    // The same two lines repeat three times; if a repeated line reused an earlier result instead
    // of drawing again, values would repeat.
    const CalcRun random = Calc({"--var", "x=1"}, "rnd(1)\nx+rnd(1)\nrnd(1)\nx+rnd(1)\nrnd(1)\nx+rnd(1)\n");
    const std::vector<std::string> values = Lines(random.out);
    EXPECT_EQ(values.size(), 6u);
    // A set of the six printed strings has six members only if no two are equal.
    EXPECT_EQ(std::set<std::string>(values.begin(), values.end()).size(), values.size()) << random.out;

    // A clock a quarter of a day on at each reading.
    double now = 45351.0;
    const CalcRun clocked =
        Calc({"--var", "x=1"}, "T I M E#\nx+n o w#\nx\nT I M E#\nx+n o w#\nx\n", [&now] { return now += 0.25; });
    EXPECT_EQ(clocked.out, "0.25\n45352.5\n1\n0.75\n45353\n1\n");
    EXPECT_EQ(clocked.status, 0);
}

TEST(CompiledExpressions, KeepsTheLastUsedAndNoMore) {
    // The function given to the constructor fixes the clock of the parsers it sets up at 45351.5.
    CompiledExpressions compiled([](ExpressionParser& parser) { parser.SetClock([] { return 45351.5; }); });
    // Neither a compile error nor a program made with the clock's reading is kept.
    struct Case { const char* text; bool stored, kept; } cases[] = {
        {"x+1", true, true}, {"2*-3", false, false}, {"NOW#-x", true, false}, {"sin(", false, false},
    };
    // Each text is compiled twice, so the second use meets whatever the first left behind; stored
    // and kept must come out the same both times.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        for (int use = 0; use < 2; ++use) {
            const auto [parser, stored] = compiled.Compile(c.text);
            EXPECT_EQ(stored, c.stored);
            EXPECT_EQ(compiled.Keeps(c.text), c.kept);
        }
    }

    // Many more expressions than are kept: the one unused longest gives way each time.
    const auto text = [](int i) { return "x+" + std::to_string(i); };
    // A thousand distinct texts, each evaluated right after compiling: "x+i" with x set to 0.5
    // must give i+0.5.
    for (int i = 0; i < 1000; ++i) {
        const auto [parser, stored] = compiled.Compile(text(i));
        ASSERT_TRUE(stored);
        parser.VarSymb("x", 0.5);
        EXPECT_EQ(parser.Eval(), i + 0.5);
    }
    EXPECT_EQ(compiled.KeptCount(), CompiledExpressions::kCapacity);
    // After 1000 insertions only the newest kCapacity texts remain, so the first kept index is
    // 1000 minus the capacity.
    const int oldest = 1000 - static_cast<int>(CompiledExpressions::kCapacity);
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(compiled.Keeps(text(i)), i >= oldest) << text(i);
    // Using the oldest again makes the next oldest give way to a new one.
    ASSERT_TRUE(compiled.Compile(text(oldest)).stored);
    ASSERT_TRUE(compiled.Compile(text(1000)).stored);
    EXPECT_TRUE(compiled.Keeps(text(oldest)));
    EXPECT_FALSE(compiled.Keeps(text(oldest + 1)));
    EXPECT_EQ(compiled.KeptCount(), CompiledExpressions::kCapacity);
}

}  // namespace
}  // namespace varkan
