#pragma once
// The command-line calculator varkan-calc: the evaluator of the Parser window for scripts.
//
//   varkan-calc [--rad|--deg|--grad] [--var NAME=VALUE]... [--sweep NAME=FROM:TO:STEP] [--] [EXPRESSION]...
//
// Each expression (or, when none is given, each non-empty line of the input) prints one
// line: the number text of its value or "Error: " and the parser's ErrorDescription.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/parser/expression_parser.h"

namespace varkan {

// Runs the calculator on the arguments after the program name. Returns the exit status:
// 0 when every expression evaluated, 1 when any failed, 2 for a usage error (the usage
// then goes to err). A clock, when given, stands in for the system clock behind DATE#,
// TIME# and NOW#.
int RunCalculator(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                  const std::function<double()>& clock = {});

// The parsers of the expressions compiled last, so that an expression met again is evaluated
// without being compiled again: input lines often repeat a few expressions many times. At
// most kCapacity parsers are kept, the one unused longest giving way. An expression that does
// not compile, or whose compile read the clock, is compiled again each time it comes. A kept
// parser still holds the variable values and the error of its last use: the caller gives it
// its variables again, so that its results are those of a fresh compile.
class CompiledExpressions {
public:
    static constexpr std::size_t kCapacity = 64;

    struct Compiled {
        ExpressionParser& parser;
        bool stored;  // as StoreExpression: false when the parser holds a compile error
    };

    // setUp gives each new parser the options every expression is compiled with.
    explicit CompiledExpressions(std::function<void(ExpressionParser&)> setUp) : setUp_(std::move(setUp)) {}

    // The parser holding the expression compiled: a kept one or one compiled now. It stays
    // valid until the next call.
    Compiled Compile(const std::string& expression);

    bool Keeps(const std::string& expression) const { return index_.contains(expression); }
    std::size_t KeptCount() const { return index_.size(); }

private:
    struct Entry {
        std::unique_ptr<ExpressionParser> parser;
        std::string expression;  // its key in index_ while kept
        std::uint64_t lastUse = 0;
    };
    std::size_t FreeEntry();

    std::function<void(ExpressionParser&)> setUp_;
    std::vector<Entry> entries_;
    std::vector<std::size_t> unused_;                     // entries holding no kept expression
    std::unordered_map<std::string, std::size_t> index_;  // kept expression -> its entry
    std::uint64_t uses_ = 0;
};

}  // namespace varkan
