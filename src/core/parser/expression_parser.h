#pragma once
// ExpressionParser: compiles one line of text such as "2*sin(x)+max(1,3,y)" into an
// expression table and evaluates that table as often as the caller likes with new
// variable values. The grammar and the table are described in src/core/parser/README.md.
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/parser/catalogue.h"
#include "core/parser/functions.h"
#include "core/parser/native_code.h"
#include "core/parser/parser_errors.h"

namespace varkan {

// The error an evaluation raises to its caller: number kRaisedByEval (1001: Eval, EvalMulti) or
// kRaisedByEval1 (1002), source "ExpressionParser", and the parser's ErrorDescription as the text.
class ExpressionParserError : public std::runtime_error {
public:
    ExpressionParserError(int number, const std::string& description);
    int number() const noexcept { return number_; }
    const std::string& source() const noexcept { return source_; }
    std::string description() const { return what(); }

private:
    int number_;
    std::string source_;
};

class ExpressionParser {
public:
    ExpressionParser();

    // Compiling.
    bool StoreExpression(std::string_view text);
    const std::string& Expression() const { return expression_; }
    const std::string& ErrorDescription() const { return errorDescription_; }
    int ErrorID() const { return errorId_; }
    int ErrorPos() const { return errorPos_; }
    // The last compile read the clock (DATE#, TIME#, NOW#): compiling the same text again may
    // give another program.
    bool ReadsClock() const { return readsClock_; }
    // Debugging copy of the expression table: rows 0..N, columns 0..15, row 0 the titles.
    std::vector<std::vector<std::string>> ET_Dump() const;

    // Evaluation. On failure these raise ExpressionParserError.
    double Eval() {
        // The usual case first: a compiled program on the fast path, no error to clear and no
        // variable to check for an assignment.
        if (dirty_ == native_.evalKey) [[likely]]
            return RunNative();
        if (ready_) return RunFast();
        return EvalChecked();
    }
    double Eval1(double x);
    // Evaluates once per element values[i], i = 1 .. values.size() - 1 (element 0 is not
    // used), with the chosen variable set to it; result[i] is the value, result[0] is 0.
    std::vector<double> EvalMulti(const std::vector<double>& values, int variable = 1);
    std::vector<double> EvalMulti(const std::vector<double>& values, std::string_view variable);

    // Variables, numbered 1..VarTop in order of first appearance. The one-argument forms read,
    // the two-argument forms write.
    int VarTop() const { return varTop_; }
    std::string VarName(int i) const;
    double VarValue(int i) const;
    void VarValue(int i, double value) {
        // The usual case: every variable has been assigned before (else i is checked and the
        // variable marked assigned first). Nothing here calls out of line, so that a caller
        // setting several variables keeps the parser's fields in registers.
        if (static_cast<unsigned>(i - 1) >= static_cast<unsigned>(assignedTop_)) [[unlikely]] {
            if (static_cast<unsigned>(i - 1) >= static_cast<unsigned>(varTop_)) return;
            Var& v = vars_[static_cast<std::size_t>(i)];
            if (!v.Assigned) {
                v.Assigned = true;
                ++assignedCount_;
            }
            assignedTop_ = assignedCount_ >= varTop_ ? varTop_ : 0;
        }
        slotValue_[varBase_ + static_cast<std::size_t>(i)] = value;
        dirty_ |= VariableBit(i);
    }
    int VarSymb(std::string_view name) const;
    void VarSymb(std::string_view name, double value);
    double Variable(int i) const;
    double Variable(std::string_view name) const;
    void Variable(int i, double value);
    void Variable(std::string_view name, double value);

    // Options.
    const std::string& AngleUnit() const { return angleUnit_; }
    void AngleUnit(std::string_view unit);
    bool OpAssignExplicit() const { return opAssignExplicit_; }
    void OpAssignExplicit(bool on) {
        opAssignExplicit_ = on;
        UpdateReady();
    }
    bool OpUnitConv() const { return opUnitConv_; }
    void OpUnitConv(bool on) { opUnitConv_ = on; }
    bool OpDMSConv() const { return opDmsConv_; }
    void OpDMSConv(bool on) { opDmsConv_ = on; }

    // The clock behind the constants DATE, TIME and NOW: the current local date and time as a
    // date serial. The default reads the system clock; tests give a fixed one.
    void SetClock(std::function<double()> nowSerial) { clock_ = std::move(nowSerial); }

    // Starts Rnd's generator from the given state (0 stands for 1), for repeatable random
    // numbers; otherwise it starts from the system's entropy source at its first use.
    void SeedRandom(std::uint64_t seed) { own_.random = seed == 0 ? 1 : seed; }

    // On: every evaluation takes the plain path, which runs the whole program row by row with
    // each row's dependency test and gives every variable slot its value on every call. Its
    // results are those of the usual fast path, bit for bit; it is kept to check that.
    void PlainEvaluation(bool on) {
        plainEvaluation_ = on;
        native_.Forget();
        UpdateFastEvaluation();
        UpdateReady();
    }

    // The fast path runs native code made for its instructions once the same variables have
    // changed in `runs` runs in a row (0: never; where the processor is not supported, never).
    // Native code is made for the variables that changed before the last run.
    bool RunsNativeCode() const { return native_.madeFor != 0; }
    void NativeAfter(int runs) {
        nativeAfter_ = runs;
        native_.Forget();
        native_.runs = 0;
    }

    // The message text of error number id (1 ... 50), with "$" placeholders.
    static std::string_view ErrorMessage(int id);
    // The message of error id with its placeholders replaced by the values in turn.
    static std::string FormatError(int id, std::initializer_list<std::string_view> values);

    static constexpr int kMaxRows = 198;
    static constexpr int kMaxVariables = 100;
    static constexpr int kMaxOpenCalls = 20;

private:
    // One argument slot: the table's ArgRecord without Value, which lives in slotValue_ so that
    // a row's argument values are contiguous, and without Assigned, which is always false here.
    struct Slot {
        std::int32_t Idx = 0;
        std::int32_t Sign = 0;
        std::uint32_t nameOffset = 0;  // Name: a piece of names_
        std::uint32_t nameLength = 0;
    };
    // One row of the expression table. Its argument slots Arg(1..ArgTop) are slots_[argBase ...]
    // (values in slotValue_, at least two slots per row); its Value is kept in rowValue_ when
    // the program has conditions, otherwise in the slot it feeds (RowValue).
    struct Row {
        char Fun[12] = {};
        std::uint8_t funLength = 0;
        varkan::FunCode FunCode = varkan::FunCode::NotInCatalogue;
        std::int32_t ArgTop = 0;
        std::int32_t ArgOf = 0;
        std::int32_t ArgIdx = 0;
        std::int32_t ResultSign = 0;
        std::int32_t PosInExpr = 0;
        std::int32_t PriLvl = 0;
        std::int32_t PriIdx = 0;
        std::int32_t Cond = 0;
        std::int32_t argBase = 0;  // index of slot 1 in slots_
        std::string_view FunText() const { return {Fun, funLength}; }
    };
    struct Var {  // the variable list's record; its Value is kept in slotValue_ (VarCell)
        std::string Name;
        bool Assigned = false;
    };
    struct PendingFunction {
        char Name[12] = {};
        std::uint8_t nameLength = 0;
        FunCode Code = FunCode::NotInCatalogue;
        std::int32_t ArgCount = 0;
        std::int32_t CommasLeft = 0;
        std::int32_t Sign = 0;
        std::int32_t Pos = 0;
    };
    // One row of the evaluation program, in PriIdx order.
    struct Step {
        std::uint64_t inputs;  // the variables the row depends on (VariableBit), kAlwaysRun
        std::int32_t base;     // slot 1 of the row
        std::int32_t target;   // slot receiving the result (for the root: the result cell)
        std::int32_t cond;     // row whose value must be non-zero, 0 for none
        std::int32_t row;
        FunCode code;
        InlineOp op;
        std::uint8_t argTop;
        bool negate;
    };
    // Dependency bits: variable i has bit i-1, variables from 62 on share bit 61; every row
    // has bit 62, which a complete run sets; bit 63 is set in every run's mask, for rows that
    // must always run (random numbers).
    static constexpr std::uint64_t kEveryRow = std::uint64_t{1} << 62;
    static constexpr std::uint64_t kAlwaysRun = std::uint64_t{1} << 63;
    static std::uint64_t VariableBit(int i) { return std::uint64_t{1} << (i < 62 ? i - 1 : 61); }
    struct VarSlot {
        std::int32_t slot;
        std::int32_t var;
        double sign;
    };
    // One instruction of the fast program. Its operands are cells of slotValue_: a variable read
    // with a plus sign is read from the variable's own cell, anything else from the row's slot.
    // op is a FastOp: an inline operation in one of three forms (operands a and b; the first
    // operand the result of the instruction before it, which has just written it to cell a; the
    // second so), or one of the operations after them.
    struct FastStep {
        std::uint8_t op;
        std::uint8_t argTop;
        FunCode code;
        std::int32_t a;    // first operand cell; kGather: the first of argTop cells in gatherCells_
        std::int32_t b;    // second operand cell (a again for one operand)
        std::int32_t dst;  // cell receiving the result
        std::int32_t row;  // the row, for its value and its error message; 0 for a load
    };
    // A FastStep before chaining, with the variables it depends on (as Step::inputs).
    struct FastSource {
        FastStep step;
        std::uint64_t inputs;
    };
    enum FastOp : std::uint8_t {
        // 3 * InlineOp + 0, 1, 2: an inline operation on (a, b), (previous, b), (a, previous)
        kOther1 = 3 * static_cast<int>(InlineOp::Other),  // another function of one argument
        kOther2,         // another function of two arguments
        kGather,         // any function of its argTop arguments, gathered from gatherCells_
        kGatherMax,      // Max, Min, Sum and Mean of their argTop arguments, so gathered
        kGatherMin,
        kGatherSum,
        kGatherMean,
        kSquare,         // a power whose exponent is the constant 2
        kSquarePrevious, // the same of the previous result
        kLoadNegative,   // a variable read with a minus sign: cell dst = -1 * cell a
        kSkipUnless,     // when row a's value is 0: the next argTop instructions are skipped and
                         // their row's value and cell b are 0
        kNegate,         // the previous result negated, into cell dst again
        kReturn,         // the end of the program
    };
    static void ChainSteps(std::vector<FastStep>& steps);
    friend struct NativeThunks;
    friend class NativeTranslator;
    static constexpr int kMaxNativeBuilds = 32;  // then the interpreter: the variables change too variously
    class CompileError {};  // unwinds a failed compile; the error fields are already set

    // Compiling (expression_parser.cpp).
    void Reset();
    void Compile();
    void SetError(int id, std::initializer_list<std::string_view> values = {});
    [[noreturn]] void Fail(int id, std::initializer_list<std::string_view> values = {});
    Row& NewRow(std::string_view fun, FunCode code, int argTop, int priLvl, int pos);
    void StoreOperand(int slotNumber, bool keepBuffer = false);
    void PlusMinus(std::size_t at, char c, bool& operatorRow);
    void Comparison(int p, char c, bool& operatorRow);
    void OpeningBracket(std::size_t at, int p);
    void Separator(int p, bool& operatorRow);
    void Bar(int p, bool& afterClose);
    void EndOfText();
    void FinishTable();
    void SortByPriority();
    void Link();
    bool ConditionalEvaluation();
    void MergeCalls();
    void BuildProgram();
    void FoldConstants(const std::vector<std::uint8_t>& feeders);
    void FindDependencies(bool sharedSlot);
    void ListVariableSlots();
    void BuildFastProgram();
    void AddFastStep(const Step& step);
    std::int32_t OperandCell(int row, int slotNumber);
    void UpdateFastEvaluation() { fastEvaluation_ = stored_ && !plainEvaluation_ && !sharedSlot_; }
    // Eval's usual case: a program on the fast path, no error to clear and no variable to
    // check for an assignment. Setting an error clears it;
    // EvalChecked, which Eval takes otherwise, sets it again when it holds.
    void UpdateReady() {
        ready_ = fastEvaluation_ && errorId_ == 0 && (!opAssignExplicit_ || assignedCount_ >= varTop_);
        UpdateNativeKey();
    }
    void PlaceVariableCells();
    // Eval runs native code without its checks when the changed variables are those it was
    // made for (dirty_ never has kAlwaysRun alone, the key of none).
    void UpdateNativeKey() {
        native_.evalKey = ready_ && native_.madeFor != 0 ? native_.madeFor & ~kAlwaysRun : NativeFunction::kNoKey;
    }  // variable i, 1 .. varTop_
    double SlotShown(std::size_t index) const;
    int FindVariable(std::string_view name) const;
    double RowValue(int r) const;
    int LastRow() const { return static_cast<int>(rows_.size()) - 1; }
    std::size_t SlotIndex(int row, int slotNumber) const {
        return static_cast<std::size_t>(rows_[static_cast<std::size_t>(row)].argBase + slotNumber - 1);
    }
    int Depth10() const { return 10 * depth_; }

    // Evaluation (expression_eval.cpp).
    void ClearError();
    [[gnu::noinline]] double EvalChecked();  // Eval with its checks, out of the fast path's way
    double Run(int number, const double* x = nullptr);
    // kRowValues: the program has conditions (conditionalProgram_), which read the values of
    // rows, so every row's value goes into rowValue_ as well as its cell.
    template <bool kRowValues>
    double RunFast();  // raises kRaisedByEval: Eval and EvalMulti run it
    double RunFast() {
        if ((dirty_ | kAlwaysRun) == native_.madeFor) return RunNative();
        return conditionalProgram_ ? RunFast<true>() : RunFast<false>();
    }
    // Runs the native code made for the instructions selected for the changed variables.
    double RunNative() {
        dirty_ = 0;
        evaluated_ = true;
        eval1Shown_ = false;
        const double r = native_.entry()(slotValue_.data());
        if (r != r) [[unlikely]]  // NaN: a fault (every result the code returns is checked finite)
            NativeFault();
        return r;
    }
    void BuildNative();  // expression_native.cpp
    [[noreturn]] void NativeFault();
    void SelectFastSteps(std::uint64_t changed);
    const FastStep* FastStepsFor(std::uint64_t changed);
    template <bool kGeneral>
    double RunSteps(int number, const double* x);
    [[noreturn]] void Raise(int number) const;
    [[noreturn]] void FailRow(int row, int base, int number);

    // Compiled table.
    std::string expression_;
    std::vector<Row> rows_;       // index 0 is never used
    std::vector<Slot> slots_;
    std::vector<double> slotValue_;     // Value of each slot, then the result cell, then the
                                        // variables' values (from varBase_ + 1 on)
    std::vector<double> compiledValue_; // slot values as compiled, shown by ET_Dump until an evaluation
    std::vector<double> rowValue_;  // Value of each row
    std::string names_;           // the variable names written in slots
    std::vector<Var> vars_;       // index 0 stays empty
    std::size_t varBase_ = 0;     // variable i's value is slotValue_[varBase_ + i]
    int varTop_ = 0;
    std::vector<Step> program_;
    std::vector<VarSlot> varSlots_;
    int assignedCount_ = 0;
    int assignedTop_ = 0;  // varTop_ once every variable is assigned, else 0
    bool stored_ = false;
    bool readsClock_ = false;  // a constant of the compile came from the clock
    bool evaluated_ = false;  // an evaluation has run since the compile
    // After Eval1 the slots of variables hold its argument, not the variables' values. (Next to
    // evaluated_: a run writes both with one store.)
    bool eval1Shown_ = false;
    bool sharedSlot_ = false;      // a slot is written by two rows
    bool generalProgram_ = false;  // some step has a condition or negates its result, or
                                   // a slot is written by two rows
    bool conditionalProgram_ = false;  // some step has a condition
    // The variables written since the last successful run (VariableBit), with kEveryRow when
    // the next run must be complete: after a compile, a failed run or a change of angle unit.
    std::uint64_t dirty_ = ~std::uint64_t{0};
    std::vector<std::int32_t> rowTarget_;  // each row's target slot; -1: the row never runs
    std::int32_t resultCell_ = 0;          // the slot receiving the root's value

    // The fast path (programs without conditions, negated results or shared slots): the
    // program as FastSteps, and those of them that depend on the variables changed in the last
    // partial run, so that a run of the same variables tests no dependencies. Each ends with
    // kReturn.
    std::vector<FastSource> fastSources_;
    std::vector<std::int32_t> gatherCells_;
    std::vector<FastStep> fullSteps_, selectedSteps_;
    std::uint64_t selectedFor_ = 0;          // the changed bits selectedSteps_ was made for; 0: none
    const FastStep* throwing_ = nullptr;     // the instruction that may throw, while it runs
    double eval1Value_ = 0.0;
    bool fastEvaluation_ = false;
    bool ready_ = false;  // see UpdateReady
    bool plainEvaluation_ = false;
    // Native code of selectedSteps_ (madeFor: their selectedFor_), the instruction that
    // failed in it, and the runs of one selection after which it is made.
    NativeFunction native_;
    std::int32_t nativeFault_ = 0;
    int nativeAfter_ = 8;

    // Compile state.
    std::vector<std::uint8_t> feeders_, foldedFeeders_;  // BuildProgram's and FoldConstants' counts of rows per slot
    std::vector<std::uint64_t> inputs_;                  // FindDependencies' masks per row
    std::string buffer_;      // operand buffer
    std::string comparison_;  // comparison buffer
    int depth_ = 0;
    PendingFunction pending_[kMaxOpenCalls + 1];
    int pendingTop_ = 0;

    // Error fields.
    std::string errorDescription_;
    int errorId_ = 0;
    int errorPos_ = 0;

    // Options.
    std::string angleUnit_ = "RAD";
    // The context of the runs: the angle factor and the parser's own state of Rnd's generator
    // (0 until its first use seeds it), which a copy of the parser copies instead of sharing.
    struct OwnContext {
        EvaluationContext context;
        std::uint64_t random = 0;
        OwnContext() { context.random = &random; }
        OwnContext(const OwnContext& other) : context(other.context), random(other.random) { context.random = &random; }
        OwnContext& operator=(const OwnContext& other) {
            context.angleFactor = other.context.angleFactor;
            random = other.random;
            return *this;
        }
    };
    OwnContext own_;
    bool opAssignExplicit_ = false;
    bool opUnitConv_ = true;
    bool opDmsConv_ = true;
    std::function<double()> clock_;
};

}  // namespace varkan
