#pragma once
// The command-line calculator varkan-calc: the evaluator of the Parser window for scripts.
//
//   varkan-calc [--rad|--deg|--grad] [--var NAME=VALUE]... [--sweep NAME=FROM:TO:STEP] [--] [EXPRESSION]...
//
// Each expression (or, when none is given, each non-empty line of the input) prints one
// line: the number text of its value or "Error: " and the parser's ErrorDescription.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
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
    explicit CompiledExpressions(std::function<void(ExpressionParser&)> setUp);

    // The parser holding the expression compiled: a kept one or one compiled now. It stays
    // valid until the next call.
    Compiled Compile(std::string_view expression);

    bool Keeps(std::string_view expression) const;
    std::size_t KeptCount() const { return entries_.size(); }

private:
    using Index = std::int16_t;  // of entries_
    static constexpr Index kNone = -1;
    // Kept expressions are found through table_: open addressing with linear probing, at most
    // a quarter full.
    static constexpr std::size_t kTableSize = 4 * kCapacity;
    struct Entry {
        std::unique_ptr<ExpressionParser> parser;
        std::string expression;
        std::size_t hash = 0;
        Index newer = kNone, older = kNone;  // neighbours in the order of use
    };

    Index Find(std::string_view expression, std::size_t hash) const;
    void Keep(std::string_view expression, std::size_t hash);
    void Unindex(Index at);
    void MakeNewest(Index at);
    void Unlist(Index at);
    static std::size_t Home(std::size_t hash) { return hash & (kTableSize - 1); }
    static std::size_t Next(std::size_t slot) { return (slot + 1) & (kTableSize - 1); }

    std::function<void(ExpressionParser&)> setUp_;
    std::vector<Entry> entries_;
    std::array<Index, kTableSize> table_;
    Index newest_ = kNone, oldest_ = kNone;
    std::unique_ptr<ExpressionParser> spare_;  // compiles what is not kept (yet)
};

}  // namespace varkan
