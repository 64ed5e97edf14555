// varkan-calc: arguments, standard input, variables, angle units, sweeps and exit status.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/parser/calculator.h"

namespace varkan {
namespace {

struct CalcRun {
    int status;
    std::string out, err;
};

CalcRun Calc(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = RunCalculator(args, in, out, err);
    return {status, out.str(), err.str()};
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CalcRun run = Calc(c.args, c.input);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, "");
    }
}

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
        EXPECT_EQ(run.err.rfind("varkan-calc: " + c.message + "\nUsage: varkan-calc", 0), 0u) << run.err;
    }
}

TEST(Calculator, HelpListsUsageFunctionsAndConstants) {
    const CalcRun run = Calc({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("Usage: varkan-calc", 0), 0u);
    for (const char* item : {"--sweep NAME=FROM:TO:STEP", " Sin ", " BesselJ ", " HypGeom ", " gcd\n", "pi#  3.14159265358979",
                             "g#  9.80665", "NOW#"}) {
        SCOPED_TRACE(item);
        EXPECT_NE(run.out.find(item), std::string::npos);
    }
}

}  // namespace
}  // namespace varkan
