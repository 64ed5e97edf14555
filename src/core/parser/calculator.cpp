/*
 * Runs the command-line calculator. ReadOptions turns the arguments into Options; RunCalculator
 * then prints the help, runs one sweep through RunSweep, or evaluates each expression or input
 * line in turn. A wrong argument travels as UsageError and ends with status 2, while an expression
 * that fails prints text 323 with the parser's description and only sets status 1.
 * CompiledExpressions holds up to kCapacity compiled parsers, found through a linear-probing hash
 * table and ordered by use in a doubly linked list, so a repeated expression is not compiled
 * again.
 */
#include "core/parser/calculator.h"

#include <cmath>
#include <istream>
#include <optional>
#include <ostream>
#include <string_view>

#include "core/common/errors.h"
#include "core/common/numbers.h"
#include "core/common/texts.h"
#include "core/parser/catalogue.h"
#include "core/parser/expression_parser.h"
#include "core/parser/operand.h"

namespace varkan {
namespace {

constexpr std::string_view kUsage =
    "Usage: varkan-calc [--rad|--deg|--grad] [--var NAME=VALUE]... [--sweep NAME=FROM:TO:STEP]\n"
    "                   [--] [EXPRESSION]...\n"
    "Evaluates each EXPRESSION, or each non-empty line of standard input when none is given,\n"
    "and prints its value, or \"Error: \" and the reason. Variables not given a value are 0.\n"
    "  --rad, --deg, --grad        angle unit of the trigonometric functions (default --rad)\n"
    "  --var NAME=VALUE            gives the variable NAME the value VALUE\n"
    "  --sweep NAME=FROM:TO:STEP   evaluates the one expression for NAME = FROM, FROM+STEP, ...\n"
    "                              up to TO and prints lines of NAME<TAB>value\n"
    "  --                          ends the options, so that an expression may start with \"-\"\n"
    "  --help                      shows this text and the functions and constants\n"
    "Exit status: 0 every expression evaluated, 1 one or more failed, 2 wrong usage.\n";

// A sweep of more points than this is refused as a usage error.
constexpr double kMaxSweepPoints = 1e7;

struct Sweep {
    std::string name;
    double from = 0, to = 0, step = 0;
};

// angleUnit is passed to each parser as given, and variables are given to each parser in
// command-line order. A second --sweep replaces the first.
struct Options {
    std::string angleUnit = "RAD";
    std::vector<std::pair<std::string, double>> variables;
    std::optional<Sweep> sweep;
    std::vector<std::string> expressions;
    bool help = false;
};

// Thrown for any wrong argument or wrong count of expressions; RunCalculator prints its message
// followed by the usage text and returns 2.
class UsageError {
public:
    explicit UsageError(std::string message) : message(std::move(message)) {}
    std::string message;
};

// Any Error from ReadStrict becomes a UsageError naming the argument, such as "--sweep TO is not a
// number: x".
double ReadNumberArgument(std::string_view text, std::string_view what) {
    try {
        return ReadStrict(text);
    } catch (const Error&) {
        throw UsageError(std::string(what) + " is not a number: " + std::string(text));
    }
}

// "NAME=VALUE"
std::pair<std::string, double> ReadVariable(std::string_view text) {
    const auto eq = text.find('=');
    // The name is everything before the first '=' and the value everything after it, so "x=2"
    // gives x and 2; a missing '=' or an empty name is refused.
    if (eq == std::string_view::npos || eq == 0) throw UsageError("--var wants NAME=VALUE, not " + std::string(text));
    return {std::string(text.substr(0, eq)), ReadNumberArgument(text.substr(eq + 1), "--var value")};
}

// "NAME=FROM:TO:STEP"
Sweep ReadSweep(std::string_view text) {
    const auto eq = text.find('=');
    // The colons are searched only from the '=' on. For "t=0:10:0.5", eq is 1, c1 is 3 and c2 is
    // 6, giving from 0, to 10 and step 0.5.
    const auto c1 = text.find(':', eq == std::string_view::npos ? 0 : eq);
    const auto c2 = c1 == std::string_view::npos ? c1 : text.find(':', c1 + 1);
    if (eq == std::string_view::npos || eq == 0 || c2 == std::string_view::npos)
        throw UsageError("--sweep wants NAME=FROM:TO:STEP, not " + std::string(text));
    Sweep sweep;
    sweep.name = std::string(text.substr(0, eq));
    sweep.from = ReadNumberArgument(text.substr(eq + 1, c1 - eq - 1), "--sweep FROM");
    sweep.to = ReadNumberArgument(text.substr(c1 + 1, c2 - c1 - 1), "--sweep TO");
    sweep.step = ReadNumberArgument(text.substr(c2 + 1), "--sweep STEP");
    // Written as !(step > 0) so that a NaN step is refused too; with a NaN step, no value in
    // RunSweep's loop would ever compare above TO, and the loop would not end.
    if (!(sweep.step > 0)) throw UsageError("--sweep STEP must be above 0");
    // Points are counted only when TO is not below FROM; a TO below FROM gives an empty sweep. For
    // example, 0:10:0.5 is 20 steps, far under the limit.
    if (sweep.to >= sweep.from && (sweep.to - sweep.from) / sweep.step >= kMaxSweepPoints)
        throw UsageError("--sweep gives too many points");
    return sweep;
}

Options ReadOptions(const std::vector<std::string>& args) {
    Options options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Anything not starting with '-', a lone "-", and every argument after "--" is an
        // expression. So "-5" is taken as an unknown option unless "--" comes before it.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            options.expressions.emplace_back(arg);
            continue;
        }
        // The value of --var and --sweep: "--var=x=1" or the next argument.
        auto value = [&](std::string_view option) -> std::string_view {
            // For "--var=x=1" the value is "x=1". "--variable" passes starts_with but fails both
            // checks here, so it is refused as unknown.
            if (arg.size() > option.size() && arg[option.size()] == '=') return arg.substr(option.size() + 1);
            if (arg != option) throw UsageError("unknown option " + std::string(arg));
            if (i + 1 >= args.size()) throw UsageError(std::string(option) + " wants a value");
            // Takes the next argument as the value and advances i past it, so the loop does not
            // read it again as an expression.
            return args[++i];
        };
        if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--rad") {
            options.angleUnit = "RAD";
        } else if (arg == "--deg") {
            options.angleUnit = "DEG";
        } else if (arg == "--grad") {
            options.angleUnit = "GRAD";
        } else if (arg.starts_with("--var")) {
            options.variables.push_back(ReadVariable(value("--var")));
        } else if (arg.starts_with("--sweep")) {
            options.sweep = ReadSweep(value("--sweep"));
        } else {
            throw UsageError("unknown option " + std::string(arg));
        }
    }
    return options;
}

void PrintCatalogue(std::ostream& out) {
    struct Group { FunKind kind; std::string_view title; };
    const Group groups[] = {
        {FunKind::One, "Functions of one argument"},
        {FunKind::Two, "Functions of two arguments"},
        {FunKind::Three, "Functions of three arguments"},
        {FunKind::Four, "Functions of four arguments"},
        {FunKind::List, "Functions of two to twenty arguments"},
    };
    out << "\nOperators: + - * / \\ (integer division) ^ % ! = <> < <= > >= and |x| for Abs(x)\n";
    for (const auto& group : groups) {
        out << group.title << ":\n ";
        std::size_t column = 1;
        for (const auto& entry : Catalogue()) {
            if (entry.kind != group.kind) continue;
            // Wraps before a name that would carry the line past column 78; column restarts at 1
            // to count the leading space of each line.
            if (column + entry.name.size() + 1 > 78) {
                out << "\n ";
                column = 1;
            }
            out << ' ' << entry.name;
            column += entry.name.size() + 1;
        }
        out << '\n';
    }
    out << "Constants (written name#; pi also without #):\n";
    for (const auto& constant : Constants())
        out << "  " << constant.name << "#  " << NumberText(constant.value) << "  " << constant.meaning << '\n';
    out << "  DATE#, TIME#, NOW#  today, the time of day and both as a date serial\n";
}

// Text 323 leads every error line and is followed by the parser's description of its last failure.
std::string ErrorLine(const ExpressionParser& parser) { return Text(323, English) + parser.ErrorDescription(); }

bool IsBlankLine(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// Reads the next non-blank line of the input, without a trailing carriage return; false at
// the end of the input.
bool NextLine(std::istream& in, std::string& line) {
    while (std::getline(in, line)) {
        // The carriage return is stripped so that CR LF input reads the same as LF input.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!IsBlankLine(line)) return true;
    }
    return false;
}

void GiveVariables(ExpressionParser& parser, const Options& options) {
    for (const auto& [name, value] : options.variables) parser.VarSymb(name, value);
}

// Compiles an expression and gives the variables their values; false (with the error line
// printed) when it does not compile.
bool Prepare(ExpressionParser& parser, const Options& options, const std::string& expression, std::ostream& out) {
    if (!parser.StoreExpression(expression)) {
        out << ErrorLine(parser) << '\n';
        return false;
    }
    GiveVariables(parser, options);
    return true;
}

int RunSweep(ExpressionParser& parser, const Options& options, std::ostream& out) {
    const Sweep& sweep = *options.sweep;
    // The expression is compiled once and the variables are given once; EvalMulti then varies only
    // the sweep variable.
    if (!Prepare(parser, options, options.expressions.front(), out)) return 1;
    // FROM + i STEP for i = 0, 1, ... while not beyond TO (allowing for the rounding of STEP).
    std::vector<double> values{0.0};
    // A billionth of a step lets TO count when from + i step lands just above it through rounding;
    // with step 0.5 the tolerance is 5e-10.
    const double tolerance = sweep.step * 1e-9;
    for (double i = 0;; ++i) {
        const double v = sweep.from + i * sweep.step;
        if (v > sweep.to + tolerance) break;
        values.push_back(v);
    }
    try {
        const std::vector<double> results = parser.EvalMulti(values, sweep.name);
        // Index 0 of values holds the 0 the vector was started with; it is passed to EvalMulti but
        // never printed, and each values[i] is printed with results[i]. Nothing is printed unless
        // the whole sweep succeeds.
        for (std::size_t i = 1; i < values.size(); ++i)
            out << NumberText(values[i]) << '\t' << NumberText(results[i]) << '\n';
        return 0;
    } catch (const ExpressionParserError&) {
        out << ErrorLine(parser) << '\n';
        return 1;
    }
}

}  // namespace

// Reserving kCapacity keeps entries_ from reallocating, and every table_ slot starts as kNone,
// meaning empty.
CompiledExpressions::CompiledExpressions(std::function<void(ExpressionParser&)> setUp) : setUp_(std::move(setUp)) {
    entries_.reserve(kCapacity);
    table_.fill(kNone);
}

CompiledExpressions::Compiled CompiledExpressions::Compile(std::string_view expression) {
    const std::size_t hash = std::hash<std::string_view>{}(expression);
    // A hit moves the entry to the newest end of the use order and returns its parser without
    // compiling again.
    if (const Index at = Find(expression, hash); at != kNone) {
        Unlist(at);
        MakeNewest(at);
        return {*entries_[static_cast<std::size_t>(at)].parser, true};
    }
    // Only a freshly made parser goes through setUp. A spare handed back by Keep comes from a
    // put-out entry and keeps its earlier settings, so at most kCapacity + 1 parsers exist.
    if (!spare_) {
        spare_ = std::make_unique<ExpressionParser>();
        setUp_(*spare_);
    }
    ExpressionParser& parser = *spare_;
    const bool stored = parser.StoreExpression(expression);
    // Failed expressions and expressions that read the clock are not kept, and the spare is
    // compiled over on the next call. For a kept one, the returned reference still holds because
    // Keep swaps owning pointers, not the parser.
    if (stored && !parser.ReadsClock()) Keep(expression, hash);
    return {parser, stored};
}

bool CompiledExpressions::Keeps(std::string_view expression) const {
    return Find(expression, std::hash<std::string_view>{}(expression)) != kNone;
}

CompiledExpressions::Index CompiledExpressions::Find(std::string_view expression, std::size_t hash) const {
    // Probing from the home slot stops at the first empty slot, so a removal must never leave a
    // gap inside a run of occupied slots; Unindex keeps that rule.
    for (std::size_t slot = Home(hash); table_[slot] != kNone; slot = Next(slot)) {
        const Entry& entry = entries_[static_cast<std::size_t>(table_[slot])];
        if (entry.hash == hash && entry.expression == expression) return table_[slot];
    }
    return kNone;
}

// Keeps the spare parser, just compiled from the expression, in a new entry or in place of the
// one unused longest, whose parser becomes the spare.
void CompiledExpressions::Keep(std::string_view expression, std::size_t hash) {
    // Below kCapacity a new entry is appended. At capacity, the entry unused longest (oldest_) is
    // taken out of both the table and the use order and reused.
    Index at = oldest_;
    if (entries_.size() < kCapacity) {
        at = static_cast<Index>(entries_.size());
        entries_.emplace_back();
    } else {
        Unindex(at);
        Unlist(at);
    }
    Entry& entry = entries_[static_cast<std::size_t>(at)];
    // The just-compiled parser goes to the entry, and the entry's old parser goes to spare_; for a
    // new entry that old parser is null, so the next miss makes a fresh one.
    std::swap(entry.parser, spare_);
    entry.expression.assign(expression);
    entry.hash = hash;
    std::size_t slot = Home(hash);
    while (table_[slot] != kNone) slot = Next(slot);
    table_[slot] = at;
    MakeNewest(at);
}

// Takes an entry out of table_, moving back the entries after it in its run of occupied
// slots that would otherwise no longer be found (deletion in linear probing, Knuth's
// Algorithm R).
void CompiledExpressions::Unindex(Index at) {
    // Walks from the entry's home slot to the slot that holds it, which exists because the entry
    // was indexed.
    std::size_t hole = Home(entries_[static_cast<std::size_t>(at)].hash);
    while (table_[hole] != at) hole = Next(hole);
    for (std::size_t slot = Next(hole); table_[slot] != kNone; slot = Next(slot)) {
        // The mask acts as a modulo over a power-of-two kTableSize, so (slot - home) is how far
        // the entry sits past its home. For example, with hole 5, slot 7 and home 6, 1 < 2 and the
        // entry stays; with home 4, 3 >= 2 and it moves into slot 5.
        const std::size_t home = Home(entries_[static_cast<std::size_t>(table_[slot])].hash);
        // The entry may move into the hole unless its home lies cyclically in (hole, slot].
        if (((slot - home) & (kTableSize - 1)) >= ((slot - hole) & (kTableSize - 1))) {
            table_[hole] = table_[slot];
            hole = slot;
        }
    }
    table_[hole] = kNone;
}

// Takes an entry out of the order of use.
void CompiledExpressions::Unlist(Index at) {
    // The neighbours are linked past the entry; at either end, newest_ or oldest_ is updated
    // instead.
    Entry& entry = entries_[static_cast<std::size_t>(at)];
    (entry.newer == kNone ? newest_ : entries_[static_cast<std::size_t>(entry.newer)].older) = entry.older;
    (entry.older == kNone ? oldest_ : entries_[static_cast<std::size_t>(entry.older)].newer) = entry.newer;
    entry.newer = entry.older = kNone;
}

void CompiledExpressions::MakeNewest(Index at) {
    Entry& entry = entries_[static_cast<std::size_t>(at)];
    // The previous newest gets this entry as its newer neighbour; in an empty list the entry also
    // becomes oldest_.
    entry.older = newest_;
    entry.newer = kNone;
    (newest_ == kNone ? oldest_ : entries_[static_cast<std::size_t>(newest_)].newer) = at;
    newest_ = at;
}

int RunCalculator(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                  const std::function<double()>& clock) {
    Options options;
    try {
        options = ReadOptions(args);
        if (options.help) {
            out << kUsage;
            PrintCatalogue(out);
            return 0;
        }
        if (options.sweep) {
            // With --sweep and no expression argument, standard input must hold exactly one
            // non-blank line, and all of it is read before checking.
            if (options.expressions.empty())
                for (std::string line; NextLine(in, line);) options.expressions.push_back(line);
            if (options.expressions.size() != 1) throw UsageError("--sweep takes exactly one expression");
        }
    } catch (const UsageError& e) {
        err << "varkan-calc: " << e.message << '\n' << kUsage;
        return 2;
    }

    // Captures options by reference, so the angle unit and clock apply to every parser made later;
    // the clock is set only when one is given.
    auto setUp = [&](ExpressionParser& parser) {
        parser.AngleUnit(options.angleUnit);
        if (clock) parser.SetClock(clock);
    };
    if (options.sweep) {
        ExpressionParser parser;
        setUp(parser);
        return RunSweep(parser, options, out);
    }
    CompiledExpressions compiled(setUp);
    bool anyFailed = false;
    auto evaluate = [&](const std::string& expression) {
        // parser is valid only until the next Compile, which may compile over the spare, so it is
        // used up within this call.
        const auto [parser, stored] = compiled.Compile(expression);
        if (!stored) {
            out << ErrorLine(parser) << '\n';
            anyFailed = true;
            return;
        }
        // The variables are given again on every evaluation, including for a parser taken from the
        // kept entries.
        GiveVariables(parser, options);
        try {
            out << NumberText(parser.Eval()) << '\n';
        } catch (const ExpressionParserError&) {
            out << ErrorLine(parser) << '\n';
            anyFailed = true;
        }
    };
    if (options.expressions.empty()) {
        // Lines are evaluated as they come, so that a long input is never held whole.
        for (std::string line; NextLine(in, line);) evaluate(line);
    } else {
        for (const std::string& expression : options.expressions) evaluate(expression);
    }
    // Status 1 if any expression failed, even when the others printed values.
    return anyFailed ? 1 : 0;
}

}  // namespace varkan
