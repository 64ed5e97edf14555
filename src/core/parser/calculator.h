#pragma once
// The command-line calculator varkan-calc: the evaluator of the Parser window for scripts.
//
//   varkan-calc [--rad|--deg|--grad] [--var NAME=VALUE]... [--sweep NAME=FROM:TO:STEP] [--] [EXPRESSION]...
//
// Each expression (or, when none is given, each non-empty line of the input) prints one
// line: the number text of its value or "Error: " and the parser's ErrorDescription.
#include <iosfwd>
#include <string>
#include <vector>

namespace varkan {

// Runs the calculator on the arguments after the program name. Returns the exit status:
// 0 when every expression evaluated, 1 when any failed, 2 for a usage error (the usage
// then goes to err).
int RunCalculator(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace varkan
