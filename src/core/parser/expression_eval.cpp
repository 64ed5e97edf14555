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

double ExpressionParser::Eval() {
    // The usual case first: a compiled program on the fast path, no error to clear and no
    // variable to check for an assignment.
    if (fastEvaluation_ && errorId_ == 0 && (!opAssignExplicit_ || assignedCount_ >= varTop_)) [[likely]]
        return RunFast(kRaisedByEval);
    return EvalChecked();
}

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
    return fastEvaluation_ ? RunFast(kRaisedByEval) : Run(kRaisedByEval);
}

double ExpressionParser::Eval1(double x) {
    if (!stored_) Raise(kRaisedByEval1);
    ClearError();
    if (VarTop() >= 2) {
        errorPos_ = 1;
        SetError(kEval1TooManyVariables);
        Raise(kRaisedByEval1);
    }
    return fastEvaluation_ ? RunFast(kRaisedByEval1, &x) : Run(kRaisedByEval1, &x);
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
        varValue_[static_cast<std::size_t>(variable)] = values[i];
        dirty_ |= VariableBit(variable);
        results[i] = fastEvaluation_ ? RunFast(kRaisedByEval) : Run(kRaisedByEval);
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
    if (x == nullptr) {
        const double* const variables = varValue_.data();
        for (const VarSlot& v : varSlots_) values[v.slot] = v.sign * variables[v.var];
        changed = dirty_ | kAlwaysRun;
        dirty_ = 0;
    } else {
        // The variable list itself is not changed, so the next Eval copies the variables' own
        // values again.
        for (const VarSlot& v : varSlots_) values[v.slot] = v.sign * *x;
        changed = ~(kEveryRow | kAlwaysRun) | kAlwaysRun;
        dirty_ = ~(kEveryRow | kAlwaysRun);
    }
    if (!lastRunValid_) changed = ~std::uint64_t{0};
    evaluated_ = true;
    lastRunValid_ = false;  // until this run succeeds
    [[maybe_unused]] double* const rowValue = rowValue_.data();
    EvaluationContext context{angleFactor_, &random_};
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
        FailRow(step->row, step->base, number);
    }
    if (step != end) FailRow(step->row, step->base, number);
    lastRunValid_ = true;
    return r;  // the root is the last step
}

// The fast path: the same rows in the same order with the same operations as RunSteps<false>,
// so the same values and faults, without its costs per call and per row. Only the slots of the
// variables written since the last successful run get their values again, and the rows to run
// are the steps selected for the changed variables once, not tested one by one on every call.
double ExpressionParser::RunFast(int number, const double* x) {
    double* const values = slotValue_.data();
    const VarSlot* const varSlots = varSlots_.data();
    std::uint64_t changed;
    if (x != nullptr) {
        for (const VarSlot& v : varSlots_) values[v.slot] = v.sign * *x;
        changed = ~(kEveryRow | kAlwaysRun);
        dirty_ = changed;  // the variables' own values go back into their slots next time
    } else if (!lastRunValid_) {
        const double* const variables = varValue_.data();
        for (const VarSlot& v : varSlots_) values[v.slot] = v.sign * variables[v.var];
        changed = ~std::uint64_t{0};
        dirty_ = 0;
    } else if (varSlots_.size() <= kCopyAllSlots) {
        const double* const variables = varValue_.data();
        for (const VarSlot& v : varSlots_) values[v.slot] = v.sign * variables[v.var];
        changed = dirty_;
        dirty_ = 0;
    } else {
        changed = dirty_;
        dirty_ = 0;
        const double* const variables = varValue_.data();
        const SlotRange* const ranges = bitSlots_.data();
        for (std::uint64_t bits = changed & (kEveryRow - 1); bits != 0; bits &= bits - 1) {
            const SlotRange range = ranges[__builtin_ctzll(bits)];
            for (const VarSlot *v = varSlots + range.begin, *e = varSlots + range.end; v != e; ++v)
                values[v->slot] = v->sign * variables[v->var];
        }
    }
    if (!lastRunValid_) changed = ~std::uint64_t{0};
    const FastStep* step;
    const FastStep* end;
    if (changed == ~std::uint64_t{0}) {
        step = fullSteps_.data();
        end = step + fullSteps_.size();
    } else {
        changed |= kAlwaysRun;
        if (changed != selectedFor_) [[unlikely]]
            SelectFastSteps(changed);
        step = selectedSteps_.data();
        end = step + selectedSteps_.size();
    }
    evaluated_ = true;
    lastRunValid_ = true;  // unless a row fails
    EvaluationContext context{angleFactor_, &random_};
    double r = 0.0;
    try {
        for (; step != end; ++step) {
            const double* const a = values + step->base;
            auto count = [step] { return int{step->argTop}; };
            switch (step->op) {
#define VARKAN_FAST_CASES(name, value)                                                                   \
    case static_cast<std::uint8_t>(InlineOp::name):                                                      \
        r = EvaluateInline(InlineOp::name, step->code, a, count, context);                               \
        break;                                                                                           \
    case static_cast<std::uint8_t>(InlineOp::name) + kLeftFromPrevious: {                                \
        const double t[2] = {r, a[1]};                                                                   \
        r = EvaluateInline(InlineOp::name, step->code, t, count, context);                               \
        break;                                                                                           \
    }                                                                                                    \
    case static_cast<std::uint8_t>(InlineOp::name) + kRightFromPrevious: {                               \
        const double t[2] = {a[0], r};                                                                   \
        r = EvaluateInline(InlineOp::name, step->code, t, count, context);                               \
        break;                                                                                           \
    }
                VARKAN_INLINE_OPERATIONS(VARKAN_FAST_CASES)
#undef VARKAN_FAST_CASES
                case static_cast<std::uint8_t>(InlineOp::Other):
                    r = EvaluateOtherFunction(step->code, a, step->argTop, context);
                    break;
                case kSquare:
                    r = a[0] * a[0];
                    break;
                case kSquare + kLeftFromPrevious:
                    r = r * r;
                    break;
                default:
                    __builtin_unreachable();
            }
            if (!std::isfinite(r)) [[unlikely]]
                break;
            values[step->target] = r;
        }
    } catch (const std::exception&) {
        lastRunValid_ = false;
        FailRow(step->row, step->base, number);
    }
    if (step != end) [[unlikely]] {
        lastRunValid_ = false;
        FailRow(step->row, step->base, number);
    }
    return values[resultCell_];
}

// The fast steps that depend on the changed bits, in program order.
void ExpressionParser::SelectFastSteps(std::uint64_t changed) {
    selectedSteps_.clear();
    for (std::size_t i = 0; i < fullSteps_.size(); ++i) {
        if ((program_[i].inputs & changed) == 0) continue;
        FastStep step = fullSteps_[i];
        step.op &= kFromPrevious - 1;  // chained anew below
        selectedSteps_.push_back(step);
    }
    ChainSteps(selectedSteps_);
    selectedFor_ = changed;
}

// Formats the evaluation error of a failing row: name(a1) for one argument, name(a1, a2) for
// the two-argument functions, a1 op a2 for the operators, name(a1,a2,...) for the rest.
void ExpressionParser::FailRow(int r, int base, int number) {
    const Row& row = rows_[static_cast<std::size_t>(r)];
    errorPos_ = row.PosInExpr;
    const double* a = slotValue_.data() + base;
    const std::string pos = std::to_string(errorPos_);
    const CatalogueEntry* entry = EntryOf(row.FunCode);
    const FunKind kind = entry != nullptr ? entry->kind : FunKind::Operator;
    if (row.ArgTop >= 3 || (row.ArgTop == 2 && kind == FunKind::List)) {
        std::string list;
        for (int i = 0; i < row.ArgTop; ++i) {
            if (i > 0) list += ',';
            list += NumberText(a[i]);
        }
        SetError(kListFault, {row.FunText(), list, pos});
    } else if (row.ArgTop == 1) {
        SetError(kOneArgumentFault, {row.FunText(), NumberText(a[0]), pos});
    } else if (kind == FunKind::Two) {
        SetError(kTwoArgumentFault, {row.FunText(), NumberText(a[0]), NumberText(a[1]), pos});
    } else {
        SetError(kOperatorFault, {NumberText(a[0]), row.FunText(), NumberText(a[1]), pos});
    }
    Raise(number);
}

// ---------------------------------------------------------------------------------------
// Variables and options

std::string ExpressionParser::VarName(int i) const {
    return i >= 1 && i <= VarTop() ? vars_[static_cast<std::size_t>(i)].Name : std::string();
}

double ExpressionParser::VarValue(int i) const {
    return i >= 1 && i <= VarTop() ? varValue_[static_cast<std::size_t>(i)] : 0.0;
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
        varValue_[static_cast<std::size_t>(i)] = value;
        dirty_ |= VariableBit(i);
    }
}

void ExpressionParser::Variable(std::string_view name, double value) { Variable(FindVariable(name), value); }

void ExpressionParser::AngleUnit(std::string_view unit) {
    const double before = angleFactor_;
    using parser_text::EqualsIgnoringCase;
    if (EqualsIgnoringCase(unit, "DEG")) {
        angleUnit_ = "DEG";
        angleFactor_ = kParserPi / 180;
    } else if (EqualsIgnoringCase(unit, "GRAD")) {
        angleUnit_ = "GRAD";
        angleFactor_ = kParserPi / 200;
    } else if (EqualsIgnoringCase(unit, "RAD")) {
        angleUnit_ = "RAD";
        angleFactor_ = 1.0;
    }
    if (angleFactor_ != before) lastRunValid_ = false;  // angle functions must run again
}

}  // namespace varkan
