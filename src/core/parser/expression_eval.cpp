// Evaluation: variables, angle units, running the compiled table and formatting its faults.
#include <cmath>
#include <string>

#include "core/common/numbers.h"
#include "core/parser/expression_parser.h"
#include "core/parser/functions.h"
#include "core/parser/text_rules.h"

namespace varkan {

// ---------------------------------------------------------------------------------------
// Evaluation

void ExpressionParser::Raise(int number) const { throw ExpressionParserError(number, errorDescription_); }

double ExpressionParser::EvalChecked() {
    if (!stored_) Raise(kRaisedByEval);
    ClearError();
    if (opAssignExplicit_ && assignedCount_ < VarTop()) {
        for (std::size_t i = 1; i < vars_.size(); ++i) {
            if (!vars_[i].Assigned) {
                errorPos_ = 1;
                SetError(kVariableNotAssigned, {vars_[i].Name});
                Raise(kRaisedByEval);
            }
        }
    }
    UpdateReady();
    return fastEvaluation_ ? RunFast() : Run(kRaisedByEval);
}

// Eval1 takes the plain path: it writes its argument into the slots of the variables, which
// the fast path does not read.
double ExpressionParser::Eval1(double x) {
    if (!stored_) Raise(kRaisedByEval1);
    ClearError();
    if (VarTop() >= 2) {
        errorPos_ = 1;
        SetError(kEval1TooManyVariables);
        Raise(kRaisedByEval1);
    }
    return Run(kRaisedByEval1, &x);
}

std::vector<double> ExpressionParser::EvalMulti(const std::vector<double>& values, int variable) {
    if (!stored_) Raise(kRaisedByEval);
    ClearError();
    if (variable < 1 || variable > VarTop()) {
        errorPos_ = 1;
        SetError(kVariableNotFound);
        Raise(kRaisedByEval);
    }
    std::vector<double> results(values.size(), 0.0);
    for (std::size_t i = 1; i < values.size(); ++i) {
        slotValue_[varBase_ + static_cast<std::size_t>(variable)] = values[i];
        dirty_ |= VariableBit(variable);
        results[i] = fastEvaluation_ ? RunFast() : Run(kRaisedByEval);
    }
    return results;
}

std::vector<double> ExpressionParser::EvalMulti(const std::vector<double>& values, std::string_view variable) {
    return EvalMulti(values, VarSymb(variable));
}

// Runs the rows in PriIdx order. A row whose condition row yielded 0 is skipped with value 0;
// any other row computes its function, is negated when its ResultSign is -1, and passes its
// value to its slot of the row it feeds. The root's value is the result.
void ExpressionParser::ClearError() {
    if (errorId_ == 0 && errorDescription_.empty()) return;
    errorDescription_.clear();
    errorId_ = 0;
}

// Gives the variable slots their values (each x for Eval1, else the variables' own) and runs
// the program. Only the rows that depend on a variable written since the last successful run
// are computed again; the others keep the value they have (incremental evaluation: sweeping
// one variable recomputes only the rows that depend on it). The dependency masks are built
// with the program (BuildProgram).
double ExpressionParser::Run(int number, const double* x) {
    return generalProgram_ ? RunSteps<true>(number, x) : RunSteps<false>(number, x);
}

// kGeneral: the program has steps with a condition or a negated result, or slots that two
// rows write; only then does every row's value go into rowValue_ as well as its target slot.
template <bool kGeneral>
double ExpressionParser::RunSteps(int number, const double* x) {
    double* const values = slotValue_.data();
    std::uint64_t changed;
    const bool complete = (dirty_ & kEveryRow) != 0;
    eval1Shown_ = x != nullptr;
    if (x == nullptr) {
        const double* const variables = values + varBase_;
        for (const VarSlot& v : varSlots_) values[v.slot] = v.sign * variables[v.var];
        changed = dirty_ | kAlwaysRun;
        dirty_ = 0;
    } else {
        // The variable list itself is not changed, so the next Eval copies the variables' own
        // values again.
        eval1Value_ = *x;
        for (const VarSlot& v : varSlots_) values[v.slot] = v.sign * *x;
        changed = ~(kEveryRow | kAlwaysRun) | kAlwaysRun;
        dirty_ = ~(kEveryRow | kAlwaysRun);
    }
    if (complete) changed = ~std::uint64_t{0};
    evaluated_ = true;
    [[maybe_unused]] double* const rowValue = rowValue_.data();
    EvaluationContext& context = own_.context;
    const Step* step = program_.data();
    const Step* const end = step + program_.size();
    double r = 0.0;
    try {
        for (; step != end; ++step) {
            if ((step->inputs & changed) == 0) {
                r = values[step->target];  // inputs unchanged: the value stands
                continue;
            }
            if (kGeneral && step->cond != 0 && rowValue[step->cond] == 0.0) {
                r = 0.0;  // skipped by its condition
            } else {
                r = EvaluateInline(step->op, step->code, values + step->base, [step] { return int{step->argTop}; },
                                   context);
                if (!std::isfinite(r)) [[unlikely]]
                    break;
                if (kGeneral && step->negate) r = -r;
            }
            if constexpr (kGeneral) rowValue[step->row] = r;
            values[step->target] = r;
        }
    } catch (const std::exception&) {
        dirty_ |= kEveryRow;  // the next run is complete
        FailRow(step->row, step->base, number);
    }
    if (step != end) {
        dirty_ |= kEveryRow;
        FailRow(step->row, step->base, number);
    }
    return r;  // the root is the last step
}

namespace {

// The inline operations that cannot throw. Every other instruction notes itself in throwing_
// before it computes, so that the handler of its fault knows the row without the dispatch
// loop keeping its position in memory.
constexpr bool NeverThrows(InlineOp op) {
    switch (op) {
        case InlineOp::Add: case InlineOp::Sub: case InlineOp::Mul: case InlineOp::Percent:
        case InlineOp::Eq: case InlineOp::Ne: case InlineOp::Lt: case InlineOp::Le: case InlineOp::LeAlt:
        case InlineOp::Gt: case InlineOp::Ge: case InlineOp::GeAlt: case InlineOp::Right: case InlineOp::Step:
        case InlineOp::Abs: case InlineOp::Neg: case InlineOp::Not: case InlineOp::Sgn: case InlineOp::Fix:
        case InlineOp::Int:
            return true;
        default:
            return false;
    }
}

}  // namespace

// The fast path: the same rows in the same order with the same operations as RunSteps<false>,
// so the same values and faults, without its costs per call and per row. Its instructions read
// the variables' own cells instead of copies in slots, the rows to run are the instructions
// selected for the changed variables once (not tested one by one on every call), and each
// instruction jumps straight to the next one's code (threaded code), which lets the processor
// predict each jump from the one before it.
template <bool kRowValues>
double ExpressionParser::RunFast() {
    // A selection is never made for kEveryRow, so a complete run always takes the second way.
    const std::uint64_t changed = dirty_ | kAlwaysRun;
    const FastStep* p = selectedSteps_.data();
    if (changed != selectedFor_) [[unlikely]] {
        p = FastStepsFor(changed);
    } else if (++native_.runs == nativeAfter_) {
        BuildNative();
    }
    dirty_ = 0;
    evaluated_ = true;
    eval1Shown_ = false;
    double* const c = slotValue_.data();
    EvaluationContext& context = own_.context;
    [[maybe_unused]] double* const rowValue = rowValue_.data();
    // The result: the root is the last instruction of every selection that runs any, so r ends
    // as the result cell's value; with nothing to run it is that value already.
    double r = c[resultCell_];
    double gathered[kMaxListArguments];  // the arguments a gathering instruction collects
    try {
        // The dispatch table, in FastOp order: three forms of every inline operation, then
        // the others.
        static constexpr void* kCode[] = {
#define VARKAN_FAST_LABELS(name, value) &&op_##name, &&op_##name##_previous_a, &&op_##name##_previous_b,
            VARKAN_INLINE_OPERATIONS(VARKAN_FAST_LABELS)
#undef VARKAN_FAST_LABELS
            &&other1, &&other2, &&gather, &&gather_max, &&gather_min, &&gather_sum, &&gather_mean, &&square, &&square_previous, &&load_negative, &&skip_unless, &&negate, &&finish};
        static_assert(sizeof kCode / sizeof kCode[0] == kReturn + 1);
        // Checks the result r, stores it and jumps to the next instruction.
#define VARKAN_FAST_NEXT                                     \
    if (!std::isfinite(r)) [[unlikely]]                      \
        goto fault;                                          \
    c[p->dst] = r;                                           \
    if constexpr (kRowValues) rowValue[p->row] = r;          \
    ++p;                                                     \
    goto* kCode[p->op]
        goto* kCode[p->op];
#define VARKAN_FAST_CODE(name, value)                                                   \
    op_##name : {                                                                       \
        const double t[2] = {c[p->a], c[p->b]};                                         \
        if constexpr (!NeverThrows(InlineOp::name)) throwing_ = p;                      \
        r = EvaluateInline(InlineOp::name, p->code, t, [q = p] { return int{q->argTop}; }, context); \
        VARKAN_FAST_NEXT;                                                               \
    }                                                                                   \
    op_##name##_previous_a : {                                                          \
        const double t[2] = {r, c[p->b]};                                               \
        if constexpr (!NeverThrows(InlineOp::name)) throwing_ = p;                      \
        r = EvaluateInline(InlineOp::name, p->code, t, [q = p] { return int{q->argTop}; }, context); \
        VARKAN_FAST_NEXT;                                                               \
    }                                                                                   \
    op_##name##_previous_b : {                                                          \
        const double t[2] = {c[p->a], r};                                               \
        if constexpr (!NeverThrows(InlineOp::name)) throwing_ = p;                      \
        r = EvaluateInline(InlineOp::name, p->code, t, [q = p] { return int{q->argTop}; }, context); \
        VARKAN_FAST_NEXT;                                                               \
    }
        VARKAN_INLINE_OPERATIONS(VARKAN_FAST_CODE)
#undef VARKAN_FAST_CODE
    other1:
        throwing_ = p;
        r = EvaluateOtherFunction(p->code, c + p->a, 1, context);
        VARKAN_FAST_NEXT;
    other2 : {
        const double t[2] = {c[p->a], c[p->b]};
        throwing_ = p;
        r = EvaluateOtherFunction(p->code, t, 2, context);
        VARKAN_FAST_NEXT;
    }
#define VARKAN_FAST_GATHER(label, value)                               \
    label : {                                                          \
        const std::int32_t* const cells = gatherCells_.data() + p->a;  \
        const int n = p->argTop;                                       \
        for (int i = 0; i < n; ++i) gathered[i] = c[cells[i]];         \
        r = value;                                                     \
        VARKAN_FAST_NEXT;                                              \
    }
        VARKAN_FAST_GATHER(gather, (throwing_ = p, EvaluateFunction(p->code, gathered, n, context)))
        VARKAN_FAST_GATHER(gather_max, MaxOf(gathered, n))
        VARKAN_FAST_GATHER(gather_min, MinOf(gathered, n))
        VARKAN_FAST_GATHER(gather_sum, SumOf(gathered, n))
        VARKAN_FAST_GATHER(gather_mean, SumOf(gathered, n) / n)
#undef VARKAN_FAST_GATHER
    square:
        r = c[p->a] * c[p->a];
        VARKAN_FAST_NEXT;
    square_previous:
        r = r * r;
        VARKAN_FAST_NEXT;
    load_negative:  // a copy, checked by the row that reads it
        r = -1.0 * c[p->a];
        c[p->dst] = r;
        ++p;
        goto* kCode[p->op];
    skip_unless:
        if constexpr (!kRowValues) __builtin_unreachable();  // only programs with conditions have it
        if (rowValue[p->a] != 0.0) {
            ++p;
        } else {
            r = 0.0;
            c[p->b] = r;
            rowValue[p->row] = r;
            p += 1 + p->argTop;
        }
        goto* kCode[p->op];
    negate:
        r = -r;
        c[p->dst] = r;
        if constexpr (kRowValues) rowValue[p->row] = r;
        ++p;
        goto* kCode[p->op];
#undef VARKAN_FAST_NEXT
    finish:
        return r;
    } catch (const std::exception&) {
        p = throwing_;
    }
fault:
    dirty_ |= kEveryRow;  // the next run is complete
    FailRow(p->row, rows_[static_cast<std::size_t>(p->row)].argBase, kRaisedByEval);
}

template double ExpressionParser::RunFast<false>();
template double ExpressionParser::RunFast<true>();

// The instructions to run for the changed bits: all of them for a complete run, otherwise
// those selected for the bits, selected now if they were not the last time.
const ExpressionParser::FastStep* ExpressionParser::FastStepsFor(std::uint64_t changed) {
    if ((changed & kEveryRow) != 0) return fullSteps_.data();
    SelectFastSteps(changed);
    return selectedSteps_.data();
}

// The fast steps that depend on the changed bits, in program order.
void ExpressionParser::SelectFastSteps(std::uint64_t changed) {
    selectedSteps_.clear();
    for (const FastSource& source : fastSources_)
        if ((source.inputs & changed) != 0) selectedSteps_.push_back(source.step);
    ChainSteps(selectedSteps_);
    selectedSteps_.push_back(FastStep{kReturn, 0, FunCode::NotInCatalogue, 0, 0, 0, 0});
    selectedFor_ = changed;
    native_.Forget();  // made for the instructions selected before
    native_.runs = 0;
}

// Formats the evaluation error of a failing row: name(a1) for one argument, name(a1, a2) for
// the two-argument functions, a1 op a2 for the operators, name(a1,a2,...) for the rest.
void ExpressionParser::FailRow(int r, int base, int number) {
    const Row& row = rows_[static_cast<std::size_t>(r)];
    errorPos_ = row.PosInExpr;
    const std::string pos = std::to_string(errorPos_);
    const CatalogueEntry* entry = EntryOf(row.FunCode);
    const FunKind kind = entry != nullptr ? entry->kind : FunKind::Operator;
    auto argument = [this, base](int i) { return NumberText(SlotShown(static_cast<std::size_t>(base + i))); };
    if (row.ArgTop >= 3 || (row.ArgTop == 2 && kind == FunKind::List)) {
        std::string list;
        for (int i = 0; i < row.ArgTop; ++i) {
            if (i > 0) list += ',';
            list += NumberText(SlotShown(static_cast<std::size_t>(base + i)));
        }
        SetError(kListFault, {row.FunText(), list, pos});
    } else if (row.ArgTop == 1) {
        SetError(kOneArgumentFault, {row.FunText(), argument(0), pos});
    } else if (kind == FunKind::Two) {
        SetError(kTwoArgumentFault, {row.FunText(), argument(0), argument(1), pos});
    } else {
        SetError(kOperatorFault, {argument(0), row.FunText(), argument(1), pos});
    }
    Raise(number);
}

// ---------------------------------------------------------------------------------------
// Variables and options

std::string ExpressionParser::VarName(int i) const {
    return i >= 1 && i <= VarTop() ? vars_[static_cast<std::size_t>(i)].Name : std::string();
}

double ExpressionParser::VarValue(int i) const {
    return i >= 1 && i <= VarTop() ? slotValue_[varBase_ + static_cast<std::size_t>(i)] : 0.0;
}

int ExpressionParser::VarSymb(std::string_view name) const { return FindVariable(name); }

void ExpressionParser::VarSymb(std::string_view name, double value) { VarValue(FindVariable(name), value); }

double ExpressionParser::Variable(int i) const { return VarValue(i); }

double ExpressionParser::Variable(std::string_view name) const { return VarValue(FindVariable(name)); }

void ExpressionParser::Variable(int i, double value) {
    if (i < 1 || i > VarTop()) return;
    if (opAssignExplicit_) {
        VarValue(i, value);
    } else {
        slotValue_[varBase_ + static_cast<std::size_t>(i)] = value;
        dirty_ |= VariableBit(i);
    }
}

void ExpressionParser::Variable(std::string_view name, double value) { Variable(FindVariable(name), value); }

void ExpressionParser::AngleUnit(std::string_view unit) {
    const double before = own_.context.angleFactor;
    using parser_text::EqualsIgnoringCase;
    if (EqualsIgnoringCase(unit, "DEG")) {
        angleUnit_ = "DEG";
        own_.context.angleFactor = kParserPi / 180;
    } else if (EqualsIgnoringCase(unit, "GRAD")) {
        angleUnit_ = "GRAD";
        own_.context.angleFactor = kParserPi / 200;
    } else if (EqualsIgnoringCase(unit, "RAD")) {
        angleUnit_ = "RAD";
        own_.context.angleFactor = 1.0;
    }
    if (own_.context.angleFactor != before) {
        dirty_ |= kEveryRow;  // angle functions must run again
        native_.Forget();     // made for the factor before
    }
}

}  // namespace varkan
