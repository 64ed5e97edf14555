// Compiling: the single left-to-right scan that builds the expression table, and the
// finishing steps that give the table its shape (priority sort, neighbour linking,
// conditional evaluation, merge of multi-argument calls). The grammar is in README.md.
#include "core/parser/expression_parser.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <ctime>
#include <string>

#include "core/common/numbers.h"
#include "core/parser/date_serial.h"
#include "core/parser/functions.h"
#include "core/parser/operand.h"
#include "core/parser/text_rules.h"

namespace varkan {
namespace {

using namespace parser_text;



// Length in bytes of the UTF-8 character at s[i]; a byte that starts no valid sequence
// counts as one character. Positions in messages count characters, not bytes.
std::size_t CharLength(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t n = c < 0x80 ? 1 : (c >= 0xC2 && c <= 0xDF) ? 2 : (c >= 0xE0 && c <= 0xEF) ? 3
                        : (c >= 0xF0 && c <= 0xF4) ? 4 : 1;
    if (i + n > s.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

int CharCount(std::string_view s) {
    int count = 0;
    for (std::size_t i = 0; i < s.size(); i += CharLength(s, i)) ++count;
    return count;
}

// The operators' own codes (comparisons are built character by character).
FunCode OperatorCode(std::string_view fun) {
    for (const auto& e : Catalogue())
        if (e.kind == FunKind::Operator && e.name == fun) return e.code;
    return FunCode::NotInCatalogue;
}

// "Fun occurs in the text": the comparison operators, tested as the table's text test.
bool IsComparisonText(std::string_view fun) {
    constexpr std::string_view kComparisons = " > < = <= >= <> =< =>";
    return kComparisons.find(fun) != std::string_view::npos;
}

constexpr std::array<std::string_view, 51> kErrorMessages = {
    "",
    "too many variables",                       // 1
    "Variable not found",                       // 2
    "",                                         // 3
    "abs symbols |.| mismatch",                 // 4
    "Syntax error at pos: $",                   // 5
    "Function < $ > unknown at pos: $",         // 6
    "Too many closing brackets at pos: $",      // 7
    "missing argument",                         // 8
    "Too many arguments at pos: $",             // 9
    "",                                         // 10
    "Not enough closing brackets",              // 11
    "Syntax error: $",                          // 12
    "Function < $ > missing?",                  // 13
    "Evaluation error < $($) > at pos: $",      // 14
    "Evaluation error < $($, $) > at pos: $",   // 15
    "Evaluation error < $ $ $ > at pos: $",     // 16
    "Evaluation error < $($) > at pos: $",      // 17
    "Variable < $ > not assigned",              // 18
    "Constant unknown: $",                      // 19
    "Too many operations",                      // 20
    "Wrong DMS format",                         // 21
    "No DMS format",                            // 22
};

// The current local date and time as a date serial, to the second.
double SystemClock() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateSerialOf(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           TimeSerialOf(local.tm_hour, local.tm_min, local.tm_sec);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Messages

std::string_view ExpressionParser::ErrorMessage(int id) {
    if (id < 1 || id >= static_cast<int>(kErrorMessages.size())) return {};
    return kErrorMessages[static_cast<std::size_t>(id)];
}

std::string ExpressionParser::FormatError(int id, std::initializer_list<std::string_view> values) {
    // Each value replaces the first "$" after the previous replacement, so a "$" inside a
    // value (a name written with one) is never taken for a placeholder.
    std::string text(ExpressionParser::ErrorMessage(id));
    std::size_t from = 0;
    for (const auto value : values) {
        const std::size_t at = text.find('$', from);
        if (at == std::string::npos) break;
        text.replace(at, 1, value);
        from = at + value.size();
    }
    return text;
}

ExpressionParserError::ExpressionParserError(int number, const std::string& description)
    : std::runtime_error(description), number_(number), source_("ExpressionParser") {}

ExpressionParser::ExpressionParser() : clock_(SystemClock) { Reset(); }

void ExpressionParser::SetError(int id, std::initializer_list<std::string_view> values) {
    errorDescription_ = FormatError(id, values);
    errorId_ = id;
    ready_ = false;
    native_.evalKey = NativeFunction::kNoKey;
}

void ExpressionParser::Fail(int id, std::initializer_list<std::string_view> values) {
    SetError(id, values);
    throw CompileError{};
}

// ---------------------------------------------------------------------------------------
// Compiling

bool ExpressionParser::StoreExpression(std::string_view text) {
    Reset();
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    expression_.assign(text);
    try {
        Compile();
        stored_ = true;
    } catch (const CompileError&) {
        stored_ = false;
        PlaceVariableCells();
    }
    UpdateFastEvaluation();
    UpdateReady();
    return stored_;
}

void ExpressionParser::Reset() {
    rows_.clear();
    rows_.emplace_back();  // row 0 is never used
    slots_.clear();
    slotValue_.clear();
    compiledValue_.clear();
    rowValue_.clear();
    names_.clear();
    vars_.clear();
    vars_.emplace_back();  // entry 0 stays empty
    varBase_ = 0;
    varTop_ = 0;
    program_.clear();
    varSlots_.clear();
    fastSources_.clear();
    gatherCells_.clear();
    fullSteps_.clear();
    selectedSteps_.clear();
    selectedFor_ = 0;
    native_.Forget();
    native_.runs = 0;
    eval1Shown_ = false;
    assignedCount_ = 0;
    assignedTop_ = 0;
    evaluated_ = false;
    dirty_ = ~std::uint64_t{0};
    rowTarget_.clear();
    errorDescription_.clear();
    errorId_ = 0;
    errorPos_ = 0;
    buffer_.clear();
    comparison_.clear();
    depth_ = 0;
    pending_[0] = PendingFunction{};
    pendingTop_ = 0;
    stored_ = false;
    readsClock_ = false;
}

ExpressionParser::Row& ExpressionParser::NewRow(std::string_view fun, FunCode code, int argTop, int priLvl, int pos) {
    Row row;
    row.funLength = static_cast<std::uint8_t>(std::min(fun.size(), sizeof row.Fun));
    std::copy_n(fun.data(), row.funLength, row.Fun);
    row.FunCode = code;
    row.ArgTop = argTop;
    row.PriLvl = priLvl;
    row.PosInExpr = pos;
    row.argBase = static_cast<std::int32_t>(slots_.size());
    const std::size_t slotCount = static_cast<std::size_t>(std::max(argTop, 2));
    slots_.resize(slots_.size() + slotCount);
    slotValue_.resize(slotValue_.size() + slotCount, 0.0);
    rows_.push_back(row);
    return rows_.back();
}

// The scan. Every character is handled by the first rule that matches it:
//   " "            nothing (blanks never separate operands: "1 2" is 12)
//   ( [ {          opening bracket: a plain bracket, or the call of the function named by the buffer
//   ) ] }          closing bracket
//   + -            addition, subtraction, or a unary sign (0 - operand); the sign of an exponent
//   * / \          multiplication, division, integer division      (priority 3)
//   ^              power                                           (priority 4)
//   ! %            postfix factorial and percent                   (priority 9)
//   ,              argument separator of a multi-argument call
//   |              absolute-value bar, opening or closing
//   = < >          comparison, one or two characters               (priority 1)
//   x y z X Y Z    after a number: implicit multiplication ("2x" is 2*x)
//   anything else  collected into the operand buffer
// Priorities are raised by 10 per open bracket; a function call has priority 10.
void ExpressionParser::Compile() {
    const std::string_view s = expression_;
    if (std::count(s.begin(), s.end(), '|') % 2 != 0) {
        errorPos_ = 1;
        Fail(kAbsBarsMismatch);
    }
    bool afterClose = false;
    std::size_t i = 0;
    int p = 0;
    while (i < s.size()) {
        ++p;
        errorPos_ = p;
        const std::size_t length = CharLength(s, i);
        const char c = s[i];
        const int k = Depth10();
        bool operatorRow = false;
        bool again = false;
        if (length > 1) {
            buffer_.append(s.substr(i, length));
        } else {
            switch (c) {
                case ' ':
                    break;
                case '(': case '[': case '{':
                    OpeningBracket(i, p);
                    break;
                case ')': case ']': case '}':
                    if (--depth_ < 0) Fail(kTooManyArguments, {std::to_string(p)});
                    afterClose = true;
                    break;
                case '+': case '-':
                    PlusMinus(i, c, operatorRow);
                    break;
                case '*': case '/': case '\\':
                    NewRow(s.substr(i, 1), c == '*' ? FunCode::Mul : c == '/' ? FunCode::Div : FunCode::IntDiv,
                           2, k + 3, p);
                    StoreOperand(1);
                    operatorRow = true;
                    break;
                case '^':
                    NewRow("^", FunCode::Pow, 2, k + 4, p);
                    StoreOperand(1);
                    operatorRow = true;
                    break;
                case '!':  // the operand stays in the buffer for the row that follows
                    NewRow("!", FunCode::FactorialOp, 1, k + 9, p);
                    StoreOperand(1, true);
                    afterClose = true;
                    break;
                case '%':
                    NewRow("%", FunCode::Percent, 1, k + 9, p);
                    StoreOperand(1, true);
                    operatorRow = true;
                    break;
                case ',':
                    Separator(p, operatorRow);
                    break;
                case '|':
                    Bar(p, afterClose);
                    break;
                case '=': case '<': case '>':
                    Comparison(p, c, operatorRow);
                    break;
                case 'x': case 'y': case 'z': case 'X': case 'Y': case 'Z':
                    if (IsNumberText(buffer_)) {
                        NewRow("*", FunCode::Mul, 2, k + 3, p);
                        StoreOperand(1);
                        operatorRow = true;
                        again = true;  // the letter is read once more, as the start of a name
                    } else {
                        buffer_ += c;
                    }
                    break;
                default:
                    buffer_ += c;
                    break;
            }
        }
        if (LastRow() > kMaxRows) {
            errorPos_ = 1;
            Fail(kTooManyOperations);
        }
        if (afterClose && (IsLetter(c) || c == '_' || IsDigit(c) || c == '.')) Fail(kSyntaxErrorAt, {std::to_string(p)});
        if (operatorRow) {
            afterClose = false;
        } else {
            comparison_.clear();
        }
        if (again) {
            --p;
        } else {
            i += length;
        }
    }
    EndOfText();
}

// "+" and "-": the sign of an exponent ("1E-5"), a unary sign at the start or after an
// opening bracket, bar or separator (read as 0 - operand), otherwise addition/subtraction.
// A sign right after another operator ("2*-3") is a missing argument.
void ExpressionParser::PlusMinus(std::size_t at, char c, bool& operatorRow) {
    const std::size_t n = buffer_.size();
    if (n >= 2 && (buffer_[n - 1] == 'E' || buffer_[n - 1] == 'e') &&
        IsNumberText(std::string_view(buffer_).substr(0, n - 1))) {
        buffer_ += c;
        return;
    }
    if (buffer_.empty()) {
        const std::string_view s = expression_;
        std::size_t j = at;
        while (j > 0 && s[j - 1] == ' ') --j;
        if (j == 0 || std::string_view("([{|,").find(s[j - 1]) != std::string_view::npos) {
            buffer_ = "0";
        } else {
            Fail(kMissingArgument);
        }
    }
    NewRow(c == '+' ? "+" : "-", c == '+' ? FunCode::Add : FunCode::Sub, 2, Depth10() + 2, errorPos_);
    StoreOperand(1);
    operatorRow = true;
}

// "=", "<", ">": the first character creates the row, a second one completes the operator
// ("<="). A comparison right after another one is chained: a<b<c means (a<b)*(b<c), the
// "*" row binding last (priority ten below a multiplication).
void ExpressionParser::Comparison(int p, char c, bool& operatorRow) {
    const int k = Depth10();
    if (comparison_.empty()) {
        if (LastRow() >= 1 && IsComparisonText(rows_.back().FunText())) {
            NewRow("*", FunCode::Mul, 2, k - 7, p);
            StoreOperand(1, true);
        }
        NewRow(std::string_view(&c, 1), FunCode::NotInCatalogue, 2, k + 1, p);
        StoreOperand(1);
        operatorRow = true;
    }
    comparison_ += c;
    Row& row = rows_.back();
    row.funLength = static_cast<std::uint8_t>(std::min(comparison_.size(), sizeof row.Fun));
    std::copy_n(comparison_.data(), row.funLength, row.Fun);
    row.FunCode = OperatorCode(row.FunText());
    row.PosInExpr = p;
    row.ArgTop = 2;
    row.PriLvl = k + 1;
    if (!IsComparison(row.FunCode)) Fail(kSyntaxErrorAt, {std::to_string(p)});
}

// Opening bracket. After an empty buffer a plain bracket; after a name of OneArgFunctions a
// row for the call; after a name of the other lists a pending call whose rows are created at
// its separators (a ListFunctions call counts its arguments up to the matching ")").
void ExpressionParser::OpeningBracket(std::size_t at, int p) {
    const int k = Depth10();
    if (!buffer_.empty()) {
        const CatalogueEntry* entry = FindFunction(buffer_);
        if (entry != nullptr && entry->kind == FunKind::One) {
            Row& row = NewRow(buffer_, entry->code, 1, k + 10, p);
            row.ResultSign = 1;
            buffer_.clear();
        } else if (entry != nullptr) {
            int count = entry->arguments;
            if (entry->kind == FunKind::List) {
                // Separators at parenthesis depth 1 from the bracket on, up to the ")" that
                // brings the depth back to 0; 1 when the text ends first.
                const std::string_view s = expression_;
                int level = 0, separators = 0;
                count = 1;
                for (std::size_t j = at; j < s.size(); ++j) {
                    if (s[j] == '(') {
                        ++level;
                    } else if (s[j] == ')') {
                        if (--level == 0) {
                            count = separators + 1;
                            break;
                        }
                    } else if (s[j] == ',' && level == 1) {
                        ++separators;
                    }
                }
                if (count > kMaxListArguments) Fail(kTooManyArguments, {std::to_string(p)});
            }
            if (pendingTop_ >= kMaxOpenCalls) {
                errorPos_ = 1;
                Fail(kTooManyOperations);
            }
            PendingFunction& call = pending_[++pendingTop_];
            call = PendingFunction{};
            call.nameLength = static_cast<std::uint8_t>(std::min(buffer_.size(), sizeof call.Name));
            std::copy_n(buffer_.data(), call.nameLength, call.Name);
            call.Code = entry->code;
            call.ArgCount = count;
            call.CommasLeft = count - 1;
            call.Sign = 1;
            call.Pos = p;
            buffer_.clear();
        } else if (IsNumberText(buffer_)) {
            Fail(kSyntaxErrorAt, {std::to_string(p)});
        } else {
            const int namePos = p - CharCount(buffer_);
            errorPos_ = namePos;
            Fail(kUnknownFunction, {buffer_, std::to_string(namePos)});
        }
    }
    ++depth_;
}

// Argument separator: one row of the innermost pending call, with the argument before it.
void ExpressionParser::Separator(int p, bool& operatorRow) {
    PendingFunction& call = pending_[pendingTop_];
    if (call.nameLength == 0) Fail(kTooManyArguments, {std::to_string(p)});
    Row& row = NewRow({call.Name, call.nameLength}, call.Code, call.ArgCount, Depth10(), call.Pos);
    row.ResultSign = call.Sign;
    if (call.Sign < 0) call.Sign = 1;
    StoreOperand(1);
    operatorRow = true;
    if (--call.CommasLeft == 0) {
        call = PendingFunction{};
        --pendingTop_;
    }
}

// Absolute-value bar: with nothing (or a lone "-") before it the bar opens an "abs" call,
// otherwise it closes one.
void ExpressionParser::Bar(int p, bool& afterClose) {
    if (buffer_.empty() || buffer_ == "-") {
        const bool negative = !buffer_.empty();
        Row& row = NewRow("abs", FunCode::Abs, 1, Depth10() + 10, p);
        if (negative) {
            row.ResultSign = -1;
            buffer_.clear();
        }
        ++depth_;
    } else {
        if (depth_ == 0) Fail(kSyntaxErrorAt, {std::to_string(p)});
        --depth_;
        afterClose = true;
    }
}

// End of text: every row's last slot takes the first operand of the row after it (its right
// operand), and the buffer is the last operand of the last row.
void ExpressionParser::EndOfText() {
    if (depth_ > 0) {
        errorPos_ = 1;
        Fail(kNotEnoughClosingBrackets);
    }
    if (LastRow() == 0) NewRow("+", FunCode::Add, 2, 1, 1);  // a lone operand is 0 + operand
    const int n = LastRow();
    for (int j = 1; j <= n; ++j) {
        const std::size_t target = SlotIndex(j, std::min(rows_[static_cast<std::size_t>(j)].ArgTop, 2));
        if (j < n) {
            const std::size_t source = SlotIndex(j + 1, 1);
            slots_[target] = slots_[source];
            slotValue_[target] = slotValue_[source];
        } else {
            slots_[target] = Slot{};
            slotValue_[target] = 0.0;
        }
    }
    if (buffer_.empty()) Fail(kMissingArgument);
    StoreOperand(std::min(rows_.back().ArgTop, 2));
    if (pendingTop_ > 0) Fail(kMissingArgument);
    FinishTable();
}

// Stores the operand buffer into a slot of the last row: a leading sign becomes the operand's
// sign; a value is stored as such, a name becomes a reference to a variable.
void ExpressionParser::StoreOperand(int slotNumber, bool keepBuffer) {
    if (buffer_.empty()) Fail(kMissingArgument);
    std::string_view text = buffer_;
    int sign = 1;
    if (text.front() == '+' || text.front() == '-') {
        sign = text.front() == '-' ? -1 : 1;
        text.remove_prefix(1);
    }
    const OperandResult operand = ReadOperand(text, opUnitConv_, opDmsConv_, clock_);
    readsClock_ = readsClock_ || operand.readsClock;
    const std::size_t index = SlotIndex(LastRow(), slotNumber);
    Slot slot;
    double value = 0.0;
    switch (operand.kind) {
        case OperandResult::Value:
            value = sign * operand.value;
            break;
        case OperandResult::Name: {
            int v = FindVariable(text);
            if (v == 0) {
                vars_.push_back(Var{std::string(text), false});
                v = ++varTop_;
                if (v > kMaxVariables) Fail(kTooManyVariables);
            }
            slot.Idx = v;
            slot.Sign = sign;
            slot.nameOffset = static_cast<std::uint32_t>(names_.size());
            slot.nameLength = static_cast<std::uint32_t>(text.size());
            names_ += text;
            break;
        }
        case OperandResult::Failure:
            Fail(operand.error, {operand.placeholder});
    }
    slots_[index] = slot;
    slotValue_[index] = value;
    errorDescription_.clear();
    errorId_ = 0;
    if (!keepBuffer) buffer_.clear();
}

int ExpressionParser::FindVariable(std::string_view name) const {
    for (std::size_t i = 1; i < vars_.size(); ++i)
        if (EqualsIgnoringCase(vars_[i].Name, name)) return static_cast<int>(i);
    return 0;
}

// ---------------------------------------------------------------------------------------
// Finishing the table

void ExpressionParser::FinishTable() {
    rowValue_.assign(rows_.size(), 0.0);
    SortByPriority();
    Link();
    if (ConditionalEvaluation()) SortByPriority();
    MergeCalls();
    // A slot that receives a sub-result no longer reads a variable.
    const int n = LastRow();
    for (int r = 1; r <= n; ++r) {
        const Row& row = rows_[static_cast<std::size_t>(r)];
        if (row.ArgOf > 0) {
            Slot& slot = slots_[SlotIndex(row.ArgOf, row.ArgIdx)];
            slot.Idx = 0;
            slot.nameOffset = 0;
            slot.nameLength = 0;
        }
    }
    BuildProgram();
}

// Stable sort of the rows by descending PriLvl, permuting PriIdx: a row moves before another
// only when its level is strictly greater, so equal levels keep their text order and
// two-operand operators associate to the left (2^3^2 = 64). Insertion sort: the rows are few.
void ExpressionParser::SortByPriority() {
    const int n = LastRow();
    auto level = [this](int row) { return rows_[static_cast<std::size_t>(row)].PriLvl; };
    for (int i = 1; i <= n; ++i) {
        int j = i - 1;
        while (j >= 1 && level(rows_[static_cast<std::size_t>(j)].PriIdx) < level(i)) {
            rows_[static_cast<std::size_t>(j) + 1].PriIdx = rows_[static_cast<std::size_t>(j)].PriIdx;
            --j;
        }
        rows_[static_cast<std::size_t>(j) + 1].PriIdx = i;
    }
}

// Neighbour linking: in priority order each row hands its result to the nearer-priority of its
// nearest unlinked neighbours (the left one on a tie); the row left without neighbours is the root.
void ExpressionParser::Link() {
    const int n = LastRow();
    for (int i = 1; i <= n; ++i) {
        const int b = rows_[static_cast<std::size_t>(i)].PriIdx;
        int j = b - 1;
        while (j >= 1 && rows_[static_cast<std::size_t>(j)].ArgOf != 0) --j;
        int k = b + 1;
        while (k <= n && rows_[static_cast<std::size_t>(k)].ArgOf != 0) ++k;
        const bool left = j >= 1, right = k <= n;
        Row& row = rows_[static_cast<std::size_t>(b)];
        auto toLeft = [&] {
            row.ArgOf = j;
            row.ArgIdx = std::min(rows_[static_cast<std::size_t>(j)].ArgTop, 2);
        };
        auto toRight = [&] {
            row.ArgOf = k;
            row.ArgIdx = 1;
        };
        if (!left && right) {
            toRight();
        } else if (left && !right) {
            toLeft();
        } else if (left && right) {
            if (rows_[static_cast<std::size_t>(j)].PriLvl < rows_[static_cast<std::size_t>(k)].PriLvl) {
                toRight();
            } else {
                toLeft();
            }
        } else {
            break;  // the root
        }
    }
}

// Conditional evaluation: in a product whose factor is a comparison, such as (x>=0)*sqr(x),
// the comparison (and all under it) is evaluated first and the rows of the other factor are
// skipped when it yields 0. Returns true when at least one comparison pair was found.
bool ExpressionParser::ConditionalEvaluation() {
    const int n = LastRow();
    bool anyComparison = false;
    for (int j = 1; j <= n && !anyComparison; ++j) anyComparison = IsComparisonText(rows_[static_cast<std::size_t>(j)].FunText());
    if (!anyComparison) return false;
    struct Pair { int c, m; };
    std::vector<Pair> pairs;
    std::vector<char> marked(static_cast<std::size_t>(n) + 1, 0);
    auto argOf = [this](int r) { return rows_[static_cast<std::size_t>(r)].ArgOf; };
    for (int j = 1; j <= n; ++j) {
        if (!IsComparisonText(rows_[static_cast<std::size_t>(j)].FunText())) continue;
        marked[static_cast<std::size_t>(j)] = 1;
        const int m = argOf(j);
        auto same = std::find_if(pairs.begin(), pairs.end(), [m](const Pair& q) { return q.m == m; });
        if (same != pairs.end()) {
            *same = Pair{m, argOf(m)};  // two comparisons feed one row: that row is the condition
            marked[static_cast<std::size_t>(m)] = 1;
        } else {
            pairs.push_back(Pair{j, m});
        }
    }
    enum Place : char { Unknown, Under, Elsewhere };
    std::vector<char> place(static_cast<std::size_t>(n) + 1);
    for (const Pair& pair : pairs) {
        if (pair.m < 1 || rows_[static_cast<std::size_t>(pair.m)].FunText() != "*") continue;
        std::fill(place.begin(), place.end(), Unknown);
        for (int k = 1; k <= n; ++k) {
            for (int r = k;; r = argOf(r)) {
                if (marked[static_cast<std::size_t>(r)]) {
                    rows_[static_cast<std::size_t>(k)].PriLvl += 100;
                    break;
                }
                if (argOf(r) == pair.m || place[static_cast<std::size_t>(r)] == Under) {
                    rows_[static_cast<std::size_t>(k)].Cond = pair.c;
                    place[static_cast<std::size_t>(k)] = Under;
                    break;
                }
                if (argOf(r) == 0 || place[static_cast<std::size_t>(r)] == Elsewhere) {
                    place[static_cast<std::size_t>(k)] = Elsewhere;
                    break;
                }
            }
        }
    }
    return !pairs.empty();
}

// A call with n > 2 arguments was compiled as n-1 chained rows; its first row takes the place
// of the others, which become "@Right" rows delivering argument j into its slot j.
void ExpressionParser::MergeCalls() {
    const int n = LastRow();
    for (int i = 1; i <= n; ++i) {
        Row& row = rows_[static_cast<std::size_t>(i)];
        for (int j = 3; j <= row.ArgTop; ++j) {
            const int a = row.ArgOf;
            if (a == 0) break;  // nothing left to take over
            Row& other = rows_[static_cast<std::size_t>(a)];
            row.ArgOf = other.ArgOf;
            row.ArgIdx = other.ArgIdx;
            other.ArgOf = i;
            other.ArgIdx = j;
            std::copy_n("@Right", 6, other.Fun);
            other.funLength = 6;
            other.FunCode = FunCode::Right;
            other.ArgTop = 2;
            for (int q = 1; q <= n; ++q) {
                int& idx = rows_[static_cast<std::size_t>(q)].PriIdx;
                if (idx == i) {
                    idx = a;
                } else if (idx == a) {
                    idx = i;
                }
            }
        }
    }
}

// The evaluation program: the rows in PriIdx order up to the root, each with the slot that
// receives its result (FoldConstants), the variables each row depends on (FindDependencies),
// the slots that read variables (ListVariableSlots) and the program of the fast path
// (BuildFastProgram).
void ExpressionParser::BuildProgram() {
    program_.clear();
    compiledValue_ = slotValue_;
    // One more slot, after those of the rows, receives the root's value.
    resultCell_ = static_cast<std::int32_t>(slots_.size());
    slots_.emplace_back();
    slotValue_.push_back(0.0);
    std::vector<std::uint8_t>& feeders = feeders_;
    feeders.assign(slots_.size(), 0);
    const int n = LastRow();
    for (int r = 1; r <= n; ++r) {
        const Row& row = rows_[static_cast<std::size_t>(r)];
        if (row.ArgOf > 0 && row.ArgIdx > 0) ++feeders[SlotIndex(row.ArgOf, row.ArgIdx)];
    }
    FoldConstants(feeders);
    const bool sharedSlot = std::any_of(feeders.begin(), feeders.end(), [](std::uint8_t f) { return f > 1; });
    sharedSlot_ = sharedSlot;
    conditionalProgram_ = std::any_of(program_.begin(), program_.end(), [](const Step& s) { return s.cond != 0; });
    generalProgram_ = sharedSlot || std::any_of(program_.begin(), program_.end(),
                                                [](const Step& s) { return s.cond != 0 || s.negate; });
    FindDependencies(sharedSlot);
    dirty_ = ~std::uint64_t{0};
    ListVariableSlots();
    PlaceVariableCells();
    BuildFastProgram();
}

// The variables' values go after every slot and the result cell, so that the fast program
// reads them as cells like any other; they start at 0.
void ExpressionParser::PlaceVariableCells() {
    varBase_ = slotValue_.size();
    slotValue_.resize(varBase_ + static_cast<std::size_t>(varTop_) + 1, 0.0);
}

// The steps of the program in PriIdx order up to the root. A row whose arguments are all
// constants is evaluated here once and left out of the program (constant folding): its value
// goes into its row and its target slot now instead of at every evaluation. Only rows that
// cannot behave differently later are folded: no condition, no random numbers, no dependence
// on the angle unit, the sole feeder of their target slot (feeders counts the rows feeding
// each slot), and an evaluation without fault (a faulty row stays, to fail with its message
// at evaluation).
void ExpressionParser::FoldConstants(const std::vector<std::uint8_t>& feeders) {
    const int n = LastRow();
    std::vector<std::uint8_t>& foldedFeeders = foldedFeeders_;
    foldedFeeders.assign(slots_.size(), 0);
    EvaluationContext context{1.0, &own_.random};
    rowTarget_.assign(static_cast<std::size_t>(n) + 1, -1);
    for (int i = 1; i <= n; ++i) {
        const int r = rows_[static_cast<std::size_t>(i)].PriIdx;
        const Row& row = rows_[static_cast<std::size_t>(r)];
        Step step{};
        step.code = row.FunCode;
        step.op = InlineOpOf(row.FunCode);
        step.argTop = static_cast<std::uint8_t>(row.ArgTop);
        step.negate = row.ResultSign == -1;
        step.base = row.argBase;
        step.cond = row.Cond;
        step.row = r;
        const bool root = row.ArgOf == 0 || row.ArgIdx == 0;
        step.target = root ? resultCell_ : static_cast<std::int32_t>(SlotIndex(row.ArgOf, row.ArgIdx));
        const CatalogueEntry* entry = EntryOf(row.FunCode);
        bool foldable = !root && row.Cond == 0 && feeders[static_cast<std::size_t>(step.target)] == 1 &&
                        entry != nullptr && row.FunCode != FunCode::Rnd && !entry->angle && !entry->special;
        for (int s = 1; foldable && s <= row.ArgTop; ++s) {
            const std::size_t index = SlotIndex(r, s);
            foldable = slots_[index].Idx == 0 && feeders[index] == foldedFeeders[index];
        }
        if (foldable) {
            double value = std::nan("");
            try {
                value = EvaluateFunction(row.FunCode, slotValue_.data() + row.argBase, row.ArgTop, context);
            } catch (const std::exception&) {
            }
            if (std::isfinite(value)) {
                if (step.negate) value = -value;
                rowTarget_[static_cast<std::size_t>(r)] = step.target;
                rowValue_[static_cast<std::size_t>(r)] = value;
                slotValue_[static_cast<std::size_t>(step.target)] = value;
                ++foldedFeeders[static_cast<std::size_t>(step.target)];
                continue;
            }
        }
        program_.push_back(step);
        rowTarget_[static_cast<std::size_t>(r)] = step.target;
        if (root) break;  // rows after the root are never reached
    }
}

// Dependency masks: a row depends on the variables it reads, on the rows that feed it
// and on its condition row; random numbers always change. A slot fed by two rows makes
// the order of their writes matter, so then every row runs every time.
void ExpressionParser::FindDependencies(bool sharedSlot) {
    const int n = LastRow();
    std::vector<std::uint64_t>& inputs = inputs_;
    inputs.assign(static_cast<std::size_t>(n) + 1, 0);
    for (int r = 1; r <= n; ++r) {
        const Row& row = rows_[static_cast<std::size_t>(r)];
        std::uint64_t& d = inputs[static_cast<std::size_t>(r)];
        d = kEveryRow;
        if (row.FunCode == FunCode::Rnd) d |= kAlwaysRun;
        for (int s = 1; s <= row.ArgTop; ++s) {
            const int idx = slots_[SlotIndex(r, s)].Idx;
            if (idx != 0) d |= VariableBit(idx);
        }
    }
    for (bool grew = true; grew;) {
        grew = false;
        for (int r = 1; r <= n; ++r) {
            const Row& row = rows_[static_cast<std::size_t>(r)];
            std::uint64_t d = inputs[static_cast<std::size_t>(r)] | inputs[static_cast<std::size_t>(row.Cond)];
            if (sharedSlot) d |= kAlwaysRun;
            if (d != inputs[static_cast<std::size_t>(r)]) {
                inputs[static_cast<std::size_t>(r)] = d;
                grew = true;
            }
            std::uint64_t& parent = inputs[static_cast<std::size_t>(row.ArgOf)];
            if (row.ArgOf > 0 && (parent | d) != parent) {
                parent |= d;
                grew = true;
            }
        }
    }
    for (Step& step : program_) step.inputs = inputs[static_cast<std::size_t>(step.row)];
}

// The slots that read variables, which the plain path gives their values on every run.
void ExpressionParser::ListVariableSlots() {
    varSlots_.clear();
    const int n = LastRow();
    for (int r = 1; r <= n; ++r) {
        const Row& row = rows_[static_cast<std::size_t>(r)];
        for (int s = 1; s <= row.ArgTop; ++s) {
            const std::size_t index = SlotIndex(r, s);
            if (slots_[index].Idx != 0)
                varSlots_.push_back(VarSlot{static_cast<std::int32_t>(index), slots_[index].Idx,
                                            static_cast<double>(slots_[index].Sign)});
        }
    }
}

// The fast program: the steps of the program without their condition and sign, which a
// program on the fast path does not have, as instructions on cells, with the fused forms
// chosen. fastSources_ keeps them unchained, for selecting those of the changed variables.
void ExpressionParser::BuildFastProgram() {
    fastSources_.clear();
    gatherCells_.clear();
    for (const Step& step : program_) AddFastStep(step);
    if (sharedSlot_) return;  // the plain path runs it
    SelectFastSteps(~std::uint64_t{0});
    fullSteps_.swap(selectedSteps_);
    selectedSteps_.clear();
    selectedFor_ = 0;
    native_.Forget();
}

// The cell an instruction reads for slot slotNumber of row: a variable's own cell when the
// slot reads it with a plus sign; otherwise the slot, which a variable read with a minus sign
// is loaded into by an instruction placed before the row's.
std::int32_t ExpressionParser::OperandCell(int row, int slotNumber) {
    const std::size_t index = SlotIndex(row, slotNumber);
    const Slot& slot = slots_[index];
    const std::int32_t cell = static_cast<std::int32_t>(index);
    if (slot.Idx == 0) return cell;
    const std::int32_t variable = static_cast<std::int32_t>(varBase_) + slot.Idx;
    if (slot.Sign >= 0) return variable;
    const FastStep load{kLoadNegative, 1, FunCode::NotInCatalogue, variable, variable, cell, 0};
    fastSources_.push_back(FastSource{load, kEveryRow | VariableBit(slot.Idx)});
    return cell;
}

void ExpressionParser::AddFastStep(const Step& step) {
    const int argTop = step.argTop;
    FastStep fast{static_cast<std::uint8_t>(3 * static_cast<int>(step.op)), step.argTop, step.code, 0, 0,
                  step.target, step.row};
    if (argTop < 1 || argTop > 2) {
        fast.op = step.op == InlineOp::Max    ? kGatherMax
                  : step.op == InlineOp::Min  ? kGatherMin
                  : step.op == InlineOp::Sum  ? kGatherSum
                  : step.op == InlineOp::Mean ? kGatherMean
                                              : kGather;
        fast.a = static_cast<std::int32_t>(gatherCells_.size());
        for (int s = 1; s <= argTop; ++s) gatherCells_.push_back(OperandCell(step.row, s));
    } else {
        fast.a = OperandCell(step.row, 1);
        fast.b = argTop == 2 ? OperandCell(step.row, 2) : fast.a;
        if (step.op == InlineOp::Other) fast.op = argTop == 1 ? kOther1 : kOther2;
        // A power of a constant exponent 2 (one that no step computes) is a square.
        const std::int32_t exponent = step.base + 1;
        if (step.op == InlineOp::Pow && fast.b == exponent && slotValue_[static_cast<std::size_t>(exponent)] == 2.0 &&
            std::none_of(program_.begin(), program_.end(), [exponent](const Step& s) { return s.target == exponent; }))
            fast.op = kSquare;
    }
    // A row with a condition is preceded by the test that skips it (and its negation), a row
    // that negates its result followed by the negation.
    const std::uint8_t skipped = step.negate ? 2 : 1;
    if (step.cond != 0)
        fastSources_.push_back(
            FastSource{FastStep{kSkipUnless, skipped, step.code, step.cond, step.target, -1, step.row}, step.inputs});
    fastSources_.push_back(FastSource{fast, step.inputs});
    if (step.negate)
        fastSources_.push_back(FastSource{
            FastStep{kNegate, 0, step.code, step.target, step.target, step.target, step.row}, step.inputs});
}

// An inline operation or a square whose operand cell the instruction before it has just
// written takes that operand from the previous result; so does a load's reader.
void ExpressionParser::ChainSteps(std::vector<FastStep>& steps) {
    for (std::size_t i = 1; i < steps.size(); ++i) {
        FastStep& step = steps[i];
        const std::int32_t previous = steps[i - 1].dst;
        if (step.op == kSquare) {
            if (previous == step.a) step.op = kSquarePrevious;
        } else if (step.op < kOther1) {
            if (previous == step.a) {
                step.op += 1;
            } else if (previous == step.b) {
                step.op += 2;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------
// Debugging dump

// A row's value: 0 until the row has run; a program without conditions or shared slots keeps
// each row's value only in the slot the row feeds (every path writes both when it has them).
double ExpressionParser::RowValue(int r) const {
    if (!evaluated_ || r >= static_cast<int>(rowTarget_.size())) return 0.0;
    if (conditionalProgram_ || sharedSlot_) return rowValue_[static_cast<std::size_t>(r)];
    const int target = rowTarget_[static_cast<std::size_t>(r)];
    return target < 0 ? 0.0 : slotValue_[static_cast<std::size_t>(target)];
}

// A slot's value as the table shows it: a variable's slot shows the variable's value with the
// slot's sign (Eval1's argument after Eval1), whether or not the last run copied it there.
double ExpressionParser::SlotShown(std::size_t index) const {
    const Slot& slot = slots_[index];
    if (slot.Idx == 0) return slotValue_[index];
    const double value = eval1Shown_ ? eval1Value_ : slotValue_[varBase_ + static_cast<std::size_t>(slot.Idx)];
    return static_cast<double>(slot.Sign) * value;
}

std::vector<std::vector<std::string>> ExpressionParser::ET_Dump() const {
    std::vector<std::vector<std::string>> table;
    table.push_back({"", "Fun", "ArgTop", "A1 Idx", "Arg1 Name", "Arg1 Value", "A2 Idx", "Arg2 Name",
                     "Arg2 Value", "ArgOf", "ArgIdx", "Value", "PriLvl", "PosInExpr", "PriIdx", "Cond"});
    auto slotColumns = [this](const Row& row, int s, std::vector<std::string>& line) {
        const std::size_t index = static_cast<std::size_t>(row.argBase + s - 1);
        const Slot& slot = slots_[index];
        line.push_back(std::to_string(slot.Idx));
        line.push_back(names_.substr(slot.nameOffset, slot.nameLength));
        // A failed compile leaves the slots as the scan filled them, with no copy made.
        const double compiled = index < compiledValue_.size() ? compiledValue_[index] : slotValue_[index];
        line.push_back(NumberText(evaluated_ ? SlotShown(index) : compiled));
    };
    for (std::size_t r = 1; r < rows_.size(); ++r) {
        const Row& row = rows_[r];
        std::vector<std::string> line{"", std::string(row.FunText()), std::to_string(row.ArgTop)};
        slotColumns(row, 1, line);
        slotColumns(row, 2, line);
        line.push_back(std::to_string(row.ArgOf));
        line.push_back(std::to_string(row.ArgIdx));
        line.push_back(NumberText(RowValue(static_cast<int>(r))));
        line.push_back(std::to_string(row.PriLvl));
        line.push_back(std::to_string(row.PosInExpr));
        line.push_back(std::to_string(row.PriIdx));
        line.push_back(std::to_string(row.Cond));
        table.push_back(std::move(line));
    }
    return table;
}

}  // namespace varkan
