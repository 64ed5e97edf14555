// Native code for the fast path: once the same variables have changed in several runs in a row,
// the instructions selected for them are translated into x86-64 machine code, which then runs
// in place of the interpreter. It computes the same operations in the same order on the same
// cells with the same instructions of the processor (or calls the same routines), checks each
// result as the interpreter does, and on a fault reports the instruction, so values, errors and
// the table are those of the interpreter, bit for bit. The faults the interpreter's routines
// raise before computing (a divisor of 0, the root of a negative number, the logarithm of a
// number not above 0) all give a result that is not finite (an infinity or NaN), so the check
// of the result fails the same instruction without a test of its own.
#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/parser/expression_parser.h"
#include "core/parser/functions.h"
#include "core/parser/native_code.h"

namespace varkan {

// What native code calls for the instructions it does not compute itself: each does what the
// interpreter's instruction does, and turns an exception (a fault of the row) into NaN, which
// the code then reports as that instruction's fault. Nothing is thrown through generated code.
struct NativeThunks {
    using Step = ExpressionParser::FastStep;
    static constexpr double kFault = std::numeric_limits<double>::quiet_NaN();

    template <InlineOp kOp>
    static double Inline(ExpressionParser* self, const Step* step, double a, double b) noexcept {
        try {
            const double t[2] = {a, b};
            return EvaluateInline(kOp, step->code, t, [step] { return int{step->argTop}; }, self->own_.context);
        } catch (const std::exception&) {
            return kFault;
        }
    }

    static double Other(ExpressionParser* self, const Step* step, double, double) noexcept {
        try {
            const double* const c = self->slotValue_.data();
            if (step->op == ExpressionParser::kOther1) return EvaluateOtherFunction(step->code, c + step->a, 1, self->own_.context);
            const double t[2] = {c[step->a], c[step->b]};
            return EvaluateOtherFunction(step->code, t, 2, self->own_.context);
        } catch (const std::exception&) {
            return kFault;
        }
    }

    static double Gather(ExpressionParser* self, const Step* step, double, double) noexcept {
        try {
            double gathered[kMaxListArguments];
            const std::int32_t* const cells = self->gatherCells_.data() + step->a;
            const int n = step->argTop;
            for (int i = 0; i < n; ++i) gathered[i] = self->slotValue_[static_cast<std::size_t>(cells[i])];
            return EvaluateFunction(step->code, gathered, n, self->own_.context);
        } catch (const std::exception&) {
            return kFault;
        }
    }

    using Thunk = double (*)(ExpressionParser*, const Step*, double, double) noexcept;
    static constexpr Thunk kInline[] = {
#define VARKAN_THUNK(name, value) &Inline<InlineOp::name>,
        VARKAN_INLINE_OPERATIONS(VARKAN_THUNK)
#undef VARKAN_THUNK
    };
};

namespace {

// The library routine an operation of one argument is, when it is just that (the trigonometric
// functions in radians). The logarithm tests its argument first, but log of 0, of a negative
// and of NaN is not finite, so the check of the result fails the same row.
using Routine = double (*)(double);
Routine RoutineOf(InlineOp op, bool radians) {
    switch (op) {
        case InlineOp::Sin: return radians ? static_cast<Routine>(&::sin) : nullptr;
        case InlineOp::Cos: return radians ? static_cast<Routine>(&::cos) : nullptr;
        case InlineOp::Tan: return radians ? static_cast<Routine>(&::tan) : nullptr;
        case InlineOp::Atn: case InlineOp::Atan: return radians ? static_cast<Routine>(&::atan) : nullptr;
        case InlineOp::Sinh: return &::sinh;
        case InlineOp::Cosh: return &::cosh;
        case InlineOp::Tanh: return &::tanh;
        case InlineOp::Exp: return &::exp;
        case InlineOp::Ln: case InlineOp::Log: return &::log;
        default: return nullptr;
    }
}

}  // namespace

// Translates the instructions selected for the changed variables into machine code.
// Registers: the cells' base in rdi (rbx when the code calls), the rows' values in rsi (rbp);
// r (the previous result) in xmm0 between instructions, and xmm1 for a second operand. The
// code holds the addresses of the parser, its instructions, its rows' values and its fault
// word, which stay where they are until the code is forgotten (a copy makes its own).
//
// Runs of arithmetic (+ - * /, %, abs, neg, roots, squares, sums, means and negations) check
// fewer results: a result that is not finite makes every result computed from it not finite
// (a divisor excepted: a/∞ is 0), so only the results that no later operation of the run uses
// that way are checked. The run keeps its results in xmm2 ... xmm7 and writes their cells
// after its last check; when a check fails, the run is computed again instruction by
// instruction with every check, which stops at the first result that is not finite, as the
// interpreter does.
class NativeTranslator {
public:
    using P = ExpressionParser;
    using Step = P::FastStep;
    using W = X64Writer;

    explicit NativeTranslator(P& parser) : p_(parser), steps_(parser.selectedSteps_) {}

    // The code, with its entry at `entry`.
    void Translate(std::vector<std::uint8_t>& code, std::size_t& entry) {
        calls_ = std::any_of(steps_.begin(), steps_.end(), Calls);
        rows_ = p_.conditionalProgram_;
        base_ = calls_ ? W::Rbx : W::Rdi;
        rowBase_ = calls_ ? W::Rbp : W::Rsi;
        MarkFiniteCells();
        WriteConstants();
        w_.Align(64);  // the code on cache lines of its own
        entry = w_.Size();
        Prologue();
        starts_.assign(steps_.size(), 0);
        for (std::size_t k = 0; k < steps_.size();) {
            starts_[k] = w_.Size();
            if (steps_[k].op == P::kReturn) {
                Epilogue();
                break;
            }
            const std::size_t run = rows_ ? 0 : ArithmeticRun(k);
            if (run > 0) {
                EmitRun(k, run);
                k += run;
            } else {
                EmitStep(k, false);
                ++k;
            }
        }
        for (const Jump& j : skips_) w_.Patch(j.at, starts_[j.to]);
        EmitRunsAgain();
        EmitFaults();
        code = std::move(w_.bytes);
    }

private:
    // Where an operand is: the previous result (xmm0), a register of the current run, or a cell.
    struct Source {
        enum Kind { Previous, Register, Cell } kind;
        int value;  // the register, or the cell
    };
    struct Jump {
        std::size_t at, to;
    };
    struct Run {  // a run's first instruction, its length, its failed checks and its way back
        std::size_t first, length;
        std::vector<std::size_t> failures;
        std::size_t back;
    };
    static constexpr int kFirstRunRegister = 2, kRunRegisters = 6;

    // The constants the code reads, at its start (16-byte aligned for andpd and xorpd).
    static constexpr std::size_t kAbsMask = 0, kSignMask = 16, kOne = 32, kExponentLimit = 48, kNaN = 56,
                                 kHundred = 64, kMinusOne = 72;
    void WriteConstants() {
        auto both = [this](std::uint64_t v) { w_.U64(v), w_.U64(0); };
        both(0x7FFF'FFFF'FFFF'FFFFu);
        both(0x8000'0000'0000'0000u);
        both(std::bit_cast<std::uint64_t>(1.0));
        w_.U64(0xFFE0'0000'0000'0000u);  // the bits shifted left by one at or above: ∞ or NaN
        w_.U64(std::bit_cast<std::uint64_t>(std::numeric_limits<double>::quiet_NaN()));
        w_.U64(std::bit_cast<std::uint64_t>(100.0));
        w_.U64(std::bit_cast<std::uint64_t>(-1.0));
    }

    static InlineOp OpOf(const Step& s) { return static_cast<InlineOp>(s.op / 3); }
    static int FormOf(const Step& s) { return s.op % 3; }
    static bool IsInline(const Step& s) { return s.op < P::kOther1; }

    // Operations whose result is finite when their operands are, and which have no fault of their
    // own: with finite operands their result needs no check. So are a division by a constant
    // of at least 1 in size and a product with a constant of at most 1 (|a·c| ≤ |a|).
    bool KeepsFinite(const Step& s) const {
        if (s.op == P::kGatherMax || s.op == P::kGatherMin) return s.argTop >= 1;
        if (s.op >= P::kOther1) return false;
        auto constant = [this](std::int32_t cell, bool atLeastOne) {
            const auto c = static_cast<std::size_t>(cell);
            return constant_[c] && (atLeastOne ? std::fabs(p_.slotValue_[c]) >= 1 : std::fabs(p_.slotValue_[c]) <= 1);
        };
        switch (OpOf(s)) {
            case InlineOp::Right: case InlineOp::Abs: case InlineOp::Neg: case InlineOp::Sin: case InlineOp::Cos:
            case InlineOp::Atn: case InlineOp::Atan: case InlineOp::Tanh: case InlineOp::Percent:
                return true;
            case InlineOp::Div:
                return FormOf(s) != 2 && constant(s.b, true);
            case InlineOp::Mul:
                return (FormOf(s) != 1 && constant(s.a, false)) || (FormOf(s) != 2 && constant(s.b, false));
            default:
                return false;
        }
    }

    // The instructions computed here without a call: the arithmetic, comparisons, copies and
    // the gathering of sums, means, maxima and minima.
    static bool Calls(const Step& s) {
        if (s.op == P::kOther1 || s.op == P::kOther2 || s.op == P::kGather) return true;
        if (s.op >= P::kGatherMax && s.op <= P::kGatherMean) return s.argTop < 1;
        if (!IsInline(s)) return false;
        switch (OpOf(s)) {
            case InlineOp::Add: case InlineOp::Sub: case InlineOp::Mul: case InlineOp::Div: case InlineOp::Percent:
            case InlineOp::Eq: case InlineOp::Ne: case InlineOp::Lt: case InlineOp::Le: case InlineOp::LeAlt:
            case InlineOp::Gt: case InlineOp::Ge: case InlineOp::GeAlt: case InlineOp::Step: case InlineOp::Right:
            case InlineOp::Abs: case InlineOp::Neg: case InlineOp::Sqr:
                return false;
            default:
                return true;
        }
    }

    // The cells that always hold finite values: those written by instructions (each checks its
    // result) other than loads of variables, and the constants that are finite.
    // The constants: finite cells that no instruction writes.
    void MarkFiniteCells() {
        finite_.assign(p_.slotValue_.size(), false);
        constant_.assign(p_.slotValue_.size(), false);
        for (std::size_t c = 0; c < p_.varBase_; ++c) constant_[c] = finite_[c] = std::isfinite(p_.slotValue_[c]);
        for (const Step& f : p_.fullSteps_) {
            if (f.op == P::kReturn || f.op == P::kSkipUnless) continue;
            finite_[static_cast<std::size_t>(f.dst)] = f.op != P::kLoadNegative;
            constant_[static_cast<std::size_t>(f.dst)] = false;
        }
    }
    const std::int32_t* GatherCells(const Step& s) const { return p_.gatherCells_.data() + s.a; }
    bool FiniteOperands(const Step& s) const {
        auto finite = [this](std::int32_t c) { return finite_[static_cast<std::size_t>(c)]; };
        if (s.op >= P::kGatherMax) return std::all_of(GatherCells(s), GatherCells(s) + s.argTop, finite);
        return finite(s.a) && finite(s.b);
    }

    void Prologue() {
        if (calls_) {  // the return address and one push, or three, keep the stack 16-byte aligned
            w_.Push(W::Rbx);
            if (rows_) w_.Push(W::Rbp), w_.AddToRsp(-8);
            w_.MoveRegister(W::Rbx, W::Rdi);
        }
        if (rows_) w_.MoveImmediate(rowBase_, reinterpret_cast<std::uintptr_t>(p_.rowValue_.data()));
    }
    void Epilogue() {
        if (calls_) {
            if (rows_) w_.AddToRsp(8), w_.Pop(W::Rbp);
            w_.Pop(W::Rbx);
        }
        w_.Return();
    }

    // Operands.
    Source At(std::int32_t cell) const {
        for (int j = static_cast<int>(runCells_.size()) - 1; j >= 0; --j)
            if (runCells_[static_cast<std::size_t>(j)] == cell) return {Source::Register, kFirstRunRegister + j};
        return {Source::Cell, cell};
    }
    Source First(const Step& s, bool fromCells) const {
        return FormOf(s) == 1 && !fromCells ? Source{Source::Previous, 0} : At(s.a);
    }
    Source Second(const Step& s, bool fromCells) const {
        return FormOf(s) == 2 && !fromCells ? Source{Source::Previous, 0} : At(s.b);
    }
    void Load(int xmm, Source s) {
        if (s.kind == Source::Cell) {
            w_.LoadCell(xmm, base_, s.value);
        } else {
            const int from = s.kind == Source::Previous ? 0 : s.value;
            if (from != xmm) w_.Move(xmm, from);
        }
    }
    void Apply(W::SseOp op, Source s) {  // xmm0 = xmm0 op s
        if (s.kind == Source::Cell) {
            w_.OpCell(op, 0, base_, s.value);
        } else {
            w_.Op(op, 0, s.kind == Source::Previous ? 0 : s.value);
        }
    }
    // The operands into xmm0 and xmm1.
    void Operands(Source a, Source b) {
        if (a.kind == Source::Previous) {
            Load(1, b);
        } else if (b.kind == Source::Previous) {
            w_.Move(1, 0);
            Load(0, a);
        } else {
            Load(0, a);
            Load(1, b);
        }
    }
    void CallThunk(const void* thunk, const Step& s) {
        w_.MoveImmediate(W::Rdi, reinterpret_cast<std::uintptr_t>(&p_));
        w_.MoveImmediate(W::Rsi, reinterpret_cast<std::uintptr_t>(&s));
        w_.MoveImmediate(W::Rax, reinterpret_cast<std::uintptr_t>(thunk));
        w_.CallRax();
    }

    // Computes instruction s into xmm0, as the interpreter does; false for one whose result is
    // 0 or 1 and needs no check. fromCells: the previous result is read from its cell (the
    // first instruction of a run computed again).
    bool Compute(const Step& s, bool fromCells) {
        if (s.op == P::kNegate) {
            if (fromCells) w_.LoadCell(0, base_, s.dst);
            w_.XorConstant(0, kSignMask);
            return true;
        }
        if (s.op == P::kSquare || s.op == P::kSquarePrevious) {
            Load(0, s.op == P::kSquarePrevious && !fromCells ? Source{Source::Previous, 0} : At(s.a));
            w_.Op(W::Mul, 0, 0);
            return true;
        }
        if (s.op == P::kGather || (s.op >= P::kGatherMax && s.argTop < 1)) {
            CallThunk(reinterpret_cast<const void*>(&NativeThunks::Gather), s);
            return true;
        }
        if (s.op == P::kGatherMax || s.op == P::kGatherMin) {
            Load(0, At(GatherCells(s)[0]));
            for (int i = 1; i < s.argTop; ++i) {  // m = a[i] > m ? a[i] : m is maxsd a[i], m
                Load(1, At(GatherCells(s)[i]));
                w_.Op(s.op == P::kGatherMax ? W::Max : W::Min, 1, 0);
                w_.Move(0, 1);
            }
            return true;
        }
        if (s.op == P::kGatherSum || s.op == P::kGatherMean) {  // 0 + a1 + a2 ..., then / n
            w_.Zero(0);
            for (int i = 0; i < s.argTop; ++i) Apply(W::Add, At(GatherCells(s)[i]));
            if (s.op == P::kGatherMean) {
                w_.MoveImmediate(W::Rax, std::bit_cast<std::uint64_t>(static_cast<double>(s.argTop)));
                w_.MoveToXmm(1, W::Rax);
                w_.Op(W::Div, 0, 1);
            }
            return true;
        }
        if (s.op == P::kOther1 || s.op == P::kOther2) {
            CallThunk(reinterpret_cast<const void*>(&NativeThunks::Other), s);
            return true;
        }
        const InlineOp op = OpOf(s);
        const Source a = First(s, fromCells), b = Second(s, fromCells);
        switch (op) {
            case InlineOp::Add: case InlineOp::Sub: case InlineOp::Mul: case InlineOp::Div: {
                const W::SseOp sse = op == InlineOp::Add ? W::Add : op == InlineOp::Sub ? W::Sub : op == InlineOp::Mul ? W::Mul : W::Div;
                if (a.kind == Source::Previous) {
                    Apply(sse, b);
                } else if (b.kind == Source::Previous && (op == InlineOp::Add || op == InlineOp::Mul)) {
                    // r + a and r * a: the same value as a + r and a * r (a NaN result, whatever
                    // its bits, is the row's fault and is not stored)
                    Apply(sse, a);
                } else if (b.kind == Source::Previous) {
                    Operands(a, b);
                    w_.Op(sse, 0, 1);
                } else {
                    Load(0, a);
                    Apply(sse, b);
                }
                return true;
            }
            case InlineOp::Percent:
                Load(0, a);
                w_.OpConstant(W::Div, 0, kHundred);
                return true;
            case InlineOp::Eq: case InlineOp::Ne: case InlineOp::Lt: case InlineOp::Le: case InlineOp::LeAlt:
            case InlineOp::Gt: case InlineOp::Ge: case InlineOp::GeAlt: case InlineOp::Step: {
                // cmpsd predicates: 0 equal, 1 less, 2 less or equal (false when unordered),
                // 4 not equal (true when unordered); > and >= compare the other way round.
                Operands(a, b);
                const bool swapped = op == InlineOp::Gt || op == InlineOp::Ge || op == InlineOp::GeAlt || op == InlineOp::Step;
                const int predicate = op == InlineOp::Eq ? 0 : op == InlineOp::Ne ? 4 : (op == InlineOp::Lt || op == InlineOp::Gt) ? 1 : 2;
                if (swapped) {
                    w_.Compare(1, 0, predicate);
                    w_.Move(0, 1);
                } else {
                    w_.Compare(0, 1, predicate);
                }
                w_.AndConstant(0, kOne);
                return false;
            }
            case InlineOp::Right:
                Load(0, b);
                return true;
            case InlineOp::Abs:
                Load(0, a);
                w_.AndConstant(0, kAbsMask);
                return true;
            case InlineOp::Neg:
                Load(0, a);
                w_.XorConstant(0, kSignMask);
                return true;
            case InlineOp::Sqr:
                Load(0, a);
                w_.Op(W::Sqrt, 0, 0);
                return true;
            default:
                if (const Routine routine = RoutineOf(op, p_.own_.context.angleFactor == 1.0)) {
                    Load(0, a);
                    w_.MoveImmediate(W::Rax, reinterpret_cast<std::uintptr_t>(routine));
                    w_.CallRax();
                } else {
                    Operands(a, b);
                    CallThunk(reinterpret_cast<const void*>(NativeThunks::kInline[static_cast<int>(op)]), s);
                }
                return true;
        }
    }

    // Not finite: a jump, to be patched, before anything is written.
    std::size_t CheckXmm0() {
        w_.ExponentBitsOfXmm0(kExponentLimit);
        return w_.JumpIf(W::AboveOrEqual);
    }

    // One instruction as the interpreter runs it: computed, checked, written.
    void EmitStep(std::size_t k, bool fromCells) {
        const Step& s = steps_[k];
        if (s.op == P::kLoadNegative) {  // a copy, checked by the row that reads it
            w_.LoadCell(0, base_, s.a);
            w_.OpConstant(W::Mul, 0, kMinusOne);
            w_.StoreCell(base_, s.dst, 0);
            return;
        }
        if (s.op == P::kSkipUnless) {
            // Row a's value 0 (not NaN): r, cell b and the row's value are 0, and the next argTop
            // instructions are skipped.
            w_.LoadCell(1, rowBase_, s.a);
            w_.Zero(2);
            w_.Unordered(1, 2);
            const std::size_t unordered = w_.JumpIf(W::Parity), notEqual = w_.JumpIf(W::NotEqual);
            w_.Zero(0);
            w_.StoreCell(base_, s.b, 0);
            w_.StoreCell(rowBase_, s.row, 0);
            skips_.push_back({w_.Jump(), k + 1 + s.argTop});
            w_.Patch(unordered, w_.Size());
            w_.Patch(notEqual, w_.Size());
            return;
        }
        const bool check = Compute(s, fromCells) && s.op != P::kNegate && !(KeepsFinite(s) && FiniteOperands(s));
        if (check) faults_.push_back({CheckXmm0(), k});
        w_.StoreCell(base_, s.dst, 0);
        if (rows_) w_.StoreCell(rowBase_, s.row, 0);
    }

    // Arithmetic that passes a result that is not finite on: the instructions of a run.
    static bool InRun(const Step& s) {
        if (s.op == P::kLoadNegative || s.op == P::kNegate || s.op == P::kSquare || s.op == P::kSquarePrevious) return true;
        if (s.op == P::kGatherSum || s.op == P::kGatherMean) return s.argTop >= 1;
        if (!IsInline(s)) return false;
        switch (OpOf(s)) {
            case InlineOp::Add: case InlineOp::Sub: case InlineOp::Mul: case InlineOp::Div: case InlineOp::Percent:
            case InlineOp::Abs: case InlineOp::Neg: case InlineOp::Sqr:
                return true;
            default:
                return false;
        }
    }
    static bool HasResult(const Step& s) { return s.op != P::kLoadNegative; }
    // The cells whose value, not finite, makes s's result not finite.
    std::vector<std::int32_t> Passing(const Step& s) const {
        if (s.op == P::kNegate) return {s.dst};
        if (s.op == P::kGatherSum || s.op == P::kGatherMean) return {GatherCells(s), GatherCells(s) + s.argTop};
        if (s.op == P::kSquare || s.op == P::kSquarePrevious) return {s.a};
        switch (OpOf(s)) {
            case InlineOp::Add: case InlineOp::Sub: case InlineOp::Mul: return {s.a, s.b};
            default: return {s.a};  // the dividend, and the operand of the others
        }
    }

    // The length of the run starting at k (0: none worth it): at most kRunRegisters results,
    // at least two.
    std::size_t ArithmeticRun(std::size_t k) const {
        std::size_t n = 0;
        int results = 0;
        while (k + n < steps_.size() && InRun(steps_[k + n])) {
            if (HasResult(steps_[k + n])) {
                if (results == kRunRegisters) break;
                ++results;
            }
            ++n;
        }
        return results >= 2 ? n : 0;
    }

    // A run: each result computed into xmm0, checked only when no later instruction of the run
    // passes it on, kept in its register; the cells written at the end.
    void EmitRun(std::size_t first, std::size_t length) {
        // The results no later instruction of the run passes on.
        std::vector<std::int32_t> cells;  // each result's cell, in order
        std::vector<bool> passedOn;
        for (std::size_t k = first; k < first + length; ++k) {
            const Step& s = steps_[k];
            if (!HasResult(s)) continue;
            for (const std::int32_t c : Passing(s))
                for (int j = static_cast<int>(cells.size()) - 1; j >= 0; --j)
                    if (cells[static_cast<std::size_t>(j)] == c) {
                        passedOn[static_cast<std::size_t>(j)] = true;
                        break;
                    }
            cells.push_back(s.dst);
            passedOn.push_back(false);
        }
        Run run{first, length, {}, 0};
        runCells_.clear();
        for (std::size_t k = first; k < first + length; ++k) {
            const Step& s = steps_[k];
            if (k > first) starts_[k] = w_.Size();
            if (!HasResult(s)) {
                EmitStep(k, false);  // a load, written at once
                continue;
            }
            Compute(s, false);
            if (!passedOn[runCells_.size()]) run.failures.push_back(CheckXmm0());
            // The run's last instruction leaves its result in xmm0 only.
            if (k + 1 < first + length) w_.Move(kFirstRunRegister + static_cast<int>(runCells_.size()), 0);
            runCells_.push_back(s.dst);
        }
        const bool lastInXmm0 = HasResult(steps_[first + length - 1]);
        for (std::size_t j = 0; j < runCells_.size(); ++j) {
            const bool last = lastInXmm0 && j + 1 == runCells_.size();
            w_.StoreCell(base_, runCells_[j], last ? 0 : kFirstRunRegister + static_cast<int>(j));
        }
        runCells_.clear();
        run.back = w_.Size();
        runs_.push_back(std::move(run));
    }

    // After a failed check, each run once more instruction by instruction, then back.
    void EmitRunsAgain() {
        for (const Run& run : runs_) {
            for (const std::size_t at : run.failures) w_.Patch(at, w_.Size());
            for (std::size_t k = run.first; k < run.first + run.length; ++k) EmitStep(k, k == run.first);
            w_.Patch(w_.Jump(), run.back);
        }
    }

    // The faults: the instruction's number in the fault word, NaN as the result.
    void EmitFaults() {
        for (const Jump& f : faults_) {
            w_.Patch(f.at, w_.Size());
            w_.MoveImmediate(W::Rax, reinterpret_cast<std::uintptr_t>(&p_.nativeFault_));
            w_.StoreImmediate32(W::Rax, static_cast<std::uint32_t>(f.to));
            w_.LoadConstant(0, kNaN);
            Epilogue();
        }
    }

    P& p_;
    const std::vector<Step>& steps_;
    W w_;
    bool calls_ = false, rows_ = false;
    W::Gp base_ = W::Rdi, rowBase_ = W::Rsi;
    std::vector<bool> finite_, constant_;
    std::vector<std::size_t> starts_;
    std::vector<Jump> skips_, faults_;  // faults_: the jump and the instruction's number
    std::vector<Run> runs_;
    std::vector<std::int32_t> runCells_;  // the cells of the current run's results so far
};

void ExpressionParser::BuildNative() {
    if (!NativeCodeSupported() || native_.made >= kMaxNativeBuilds || slotValue_.size() > (1u << 24)) return;
    if (selectedSteps_.size() < 2) return;  // nothing runs: the result cell holds the result
    ++native_.made;
    std::vector<std::uint8_t> code;
    std::size_t entry = 0;
    NativeTranslator(*this).Translate(code, entry);
    if (native_.Install(code, entry)) {
        native_.madeFor = selectedFor_;
        UpdateNativeKey();
    } else {
        native_.made = kMaxNativeBuilds;  // the system refuses: the interpreter it is
    }
}

void ExpressionParser::NativeFault() {
    const FastStep& step = selectedSteps_[static_cast<std::size_t>(nativeFault_)];
    dirty_ |= kEveryRow;  // the next run is complete
    FailRow(step.row, rows_[static_cast<std::size_t>(step.row)].argBase, kRaisedByEval);
}

}  // namespace varkan
