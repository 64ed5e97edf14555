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

    // Operations whose result is finite when their operands are, and which have no fault of their
    // own: with finite operands their result needs no check.
    static bool KeepsFinite(const Step& s) {
        using P = ExpressionParser;
        if (s.op == P::kGatherMax || s.op == P::kGatherMin) return s.argTop >= 1;
        if (s.op >= P::kOther1) return false;
        switch (static_cast<InlineOp>(s.op / 3)) {
            case InlineOp::Right: case InlineOp::Abs: case InlineOp::Neg: case InlineOp::Sin: case InlineOp::Cos:
            case InlineOp::Atn: case InlineOp::Atan: case InlineOp::Tanh:
                return true;
            default:
                return false;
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

// The constants the code reads, at the start of the code (16-byte aligned for andpd/xorpd).
struct Constants {
    static constexpr std::size_t kAbsMask = 0, kSignMask = 16, kOne = 32, kExponentLimit = 48, kNaN = 56,
                                 kHundred = 64, kMinusOne = 72, kSize = 80;
};

void WriteConstants(X64Writer& w) {
    auto both = [&w](std::uint64_t v) { w.U64(v), w.U64(0); };
    both(0x7FFF'FFFF'FFFF'FFFFu);                       // kAbsMask
    both(0x8000'0000'0000'0000u);                       // kSignMask
    both(std::bit_cast<std::uint64_t>(1.0));            // kOne
    w.U64(0xFFE0'0000'0000'0000u);                      // kExponentLimit: bits << 1 at or above: inf or NaN
    w.U64(std::bit_cast<std::uint64_t>(std::numeric_limits<double>::quiet_NaN()));
    w.U64(std::bit_cast<std::uint64_t>(100.0));
    w.U64(std::bit_cast<std::uint64_t>(-1.0));
}

}  // namespace

// Translates selectedSteps_. Registers: the cells' base in rdi (rbx when the code calls), the
// rows' values in rsi (rbp); r (the previous result) in xmm0 between instructions. The code
// holds the addresses of this parser, its instructions, its rows' values and its fault word,
// which stay where they are until the code is forgotten (a copy of the parser makes its own).
void ExpressionParser::BuildNative() {
    if (!NativeCodeSupported() || native_.made >= kMaxNativeBuilds || slotValue_.size() > (1u << 24)) return;
    const std::vector<FastStep>& steps = selectedSteps_;
    if (steps.size() < 2) return;  // nothing runs: the result cell holds the result
    ++native_.made;
    bool calls = false;
    for (const FastStep& s : steps) {
        if ((s.op >= kOther1 && s.op <= kGather) || (s.op >= kGatherMax && s.op <= kGatherMean && s.argTop < 1)) calls = true;
        if (s.op < kOther1) {
            switch (static_cast<InlineOp>(s.op / 3)) {
                case InlineOp::Add: case InlineOp::Sub: case InlineOp::Mul: case InlineOp::Div: case InlineOp::Percent:
                case InlineOp::Eq: case InlineOp::Ne: case InlineOp::Lt: case InlineOp::Le: case InlineOp::LeAlt:
                case InlineOp::Gt: case InlineOp::Ge: case InlineOp::GeAlt: case InlineOp::Step: case InlineOp::Right:
                case InlineOp::Abs: case InlineOp::Neg: case InlineOp::Sqr:
                    break;
                default:
                    calls = true;
            }
        }
    }
    // A program with conditions keeps every row's value in rowValue_ too.
    const bool rows = conditionalProgram_;
    using W = X64Writer;
    const W::Gp base = calls ? W::Rbx : W::Rdi;
    const W::Gp rowBase = calls ? W::Rbp : W::Rsi;
    W w;
    WriteConstants(w);
    const std::size_t entry = w.Size();
    if (calls) {  // the return address and one push, or three, keep the stack 16-byte aligned
        w.Push(W::Rbx);
        if (rows) w.Push(W::Rbp), w.AddToRsp(-8);
        w.MoveRegister(W::Rbx, W::Rdi);
    }
    if (rows) w.MoveImmediate(rowBase, reinterpret_cast<std::uintptr_t>(rowValue_.data()));
    auto epilogue = [&] {
        if (calls) {
            if (rows) w.AddToRsp(8), w.Pop(W::Rbp);
            w.Pop(W::Rbx);
        }
        w.Return();
    };
    // The cells that always hold finite values: those written by instructions (each checks its
    // result) other than loads of variables, and the constants that are finite.
    std::vector<bool> finite(slotValue_.size(), false);
    for (std::size_t c = 0; c < varBase_; ++c) finite[c] = std::isfinite(slotValue_[c]);
    for (const FastStep& f : fullSteps_)
        if (f.op != kReturn && f.op != kSkipUnless) finite[static_cast<std::size_t>(f.dst)] = f.op != kLoadNegative;
    auto finiteOperands = [&](const FastStep& f) {
        if (f.op >= kGatherMax) {
            const std::int32_t* const cells = gatherCells_.data() + f.a;
            return std::all_of(cells, cells + f.argTop, [&](std::int32_t c) { return finite[static_cast<std::size_t>(c)]; });
        }
        return finite[static_cast<std::size_t>(f.a)] && finite[static_cast<std::size_t>(f.b)];
    };
    // The start of each instruction's code, and the jumps of skips to be patched to them.
    std::vector<std::size_t> starts(steps.size(), 0);
    struct SkipJump {
        std::size_t at, to;
    };
    std::vector<SkipJump> skips;
    struct FaultJump {
        std::size_t at;
        std::uint32_t step;
    };
    std::vector<FaultJump> faults;
    auto faultIf = [&](std::uint8_t condition, std::size_t k) {
        faults.push_back({w.JumpIf(condition), static_cast<std::uint32_t>(k)});
    };
    constexpr std::uint8_t kAboveOrEqual = 0x83;
    // Operands: the first into xmm0, the second into xmm1 (forms: a and b from cells, the
    // first the previous result, the second the previous result).
    auto operands = [&](const FastStep& s, int form) {
        if (form == 1) {
            w.LoadCell(1, base, s.b);
        } else if (form == 2) {
            w.Move(1, 0);
            w.LoadCell(0, base, s.a);
        } else {
            w.LoadCell(0, base, s.a);
            w.LoadCell(1, base, s.b);
        }
    };
    auto call = [&](const void* thunk, const FastStep& s) {
        w.MoveImmediate(W::Rdi, reinterpret_cast<std::uintptr_t>(this));
        w.MoveImmediate(W::Rsi, reinterpret_cast<std::uintptr_t>(&s));
        w.MoveImmediate(W::Rax, reinterpret_cast<std::uintptr_t>(thunk));
        w.CallRax();
    };
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const FastStep& s = steps[k];
        starts[k] = w.Size();
        bool check = true;
        if (s.op == kReturn) {
            epilogue();
            break;
        } else if (s.op == kLoadNegative) {  // a copy, checked by the row that reads it
            w.LoadCell(0, base, s.a);
            w.OpConstant(W::Mul, 0, Constants::kMinusOne);
            w.StoreCell(base, s.dst, 0);
            continue;
        } else if (s.op == kSkipUnless) {
            // Row a's value 0 (not NaN): r, cell b and the row's value are 0, and the next argTop
            // instructions are skipped.
            w.LoadCell(1, rowBase, s.a);
            w.Zero(2);
            w.Unordered(1, 2);
            const std::size_t unordered = w.JumpIf(0x8A), notEqual = w.JumpIf(0x85);
            w.Zero(0);
            w.StoreCell(base, s.b, 0);
            w.StoreCell(rowBase, s.row, 0);
            skips.push_back({w.Jump(), k + 1 + s.argTop});
            w.Patch(unordered, w.Size());
            w.Patch(notEqual, w.Size());
            continue;
        } else if (s.op == kNegate) {
            w.XorConstant(0, Constants::kSignMask);
            check = false;
        } else if (s.op == kSquare || s.op == kSquarePrevious) {
            if (s.op == kSquare) w.LoadCell(0, base, s.a);
            w.Op(W::Mul, 0, 0);
        } else if (s.op == kGather || (s.op >= kGatherMax && s.op <= kGatherMean && s.argTop < 1)) {
            call(reinterpret_cast<const void*>(&NativeThunks::Gather), s);
        } else if (s.op == kGatherMax || s.op == kGatherMin) {
            const std::int32_t* const cells = gatherCells_.data() + s.a;
            w.LoadCell(0, base, cells[0]);
            for (int i = 1; i < s.argTop; ++i) {  // m = a[i] > m ? a[i] : m is maxsd a[i], m
                w.LoadCell(1, base, cells[i]);
                w.Op(s.op == kGatherMax ? W::Max : W::Min, 1, 0);
                w.Move(0, 1);
            }
        } else if (s.op == kGatherSum || s.op == kGatherMean) {
            const std::int32_t* const cells = gatherCells_.data() + s.a;
            w.Zero(0);
            for (int i = 0; i < s.argTop; ++i) w.OpCell(W::Add, 0, base, cells[i]);
            if (s.op == kGatherMean) {
                // divided by the count as a double, given to xmm1 through rax
                w.MoveImmediate(W::Rax, std::bit_cast<std::uint64_t>(static_cast<double>(s.argTop)));
                w.Byte(0x66), w.Byte(0x48), w.Byte(0x0F), w.Byte(0x6E), w.Byte(0xC8);  // movq xmm1, rax
                w.Op(W::Div, 0, 1);
            }
        } else if (s.op == kOther1 || s.op == kOther2) {
            call(reinterpret_cast<const void*>(&NativeThunks::Other), s);
        } else {
            const InlineOp op = static_cast<InlineOp>(s.op / 3);
            const int form = s.op % 3;
            switch (op) {
                case InlineOp::Add: case InlineOp::Sub: case InlineOp::Mul: {
                    const W::SseOp sse = op == InlineOp::Add ? W::Add : op == InlineOp::Sub ? W::Sub : W::Mul;
                    if (form == 2 && op != InlineOp::Sub) {
                        // r + a and r * a: the same value as a + r and a * r (a NaN result,
                        // whatever its bits, is the row's fault and is not stored)
                        w.OpCell(sse, 0, base, s.a);
                    } else if (form == 2) {
                        operands(s, form);
                        w.Op(sse, 0, 1);
                    } else {
                        if (form == 0) w.LoadCell(0, base, s.a);
                        w.OpCell(sse, 0, base, s.b);
                    }
                    break;
                }
                case InlineOp::Div:
                    if (form == 2) {
                        operands(s, form);
                        w.Op(W::Div, 0, 1);
                    } else {
                        if (form == 0) w.LoadCell(0, base, s.a);
                        w.OpCell(W::Div, 0, base, s.b);
                    }
                    break;
                case InlineOp::Percent:
                    if (form != 1) w.LoadCell(0, base, s.a);
                    w.OpConstant(W::Div, 0, Constants::kHundred);
                    break;
                case InlineOp::Eq: case InlineOp::Ne: case InlineOp::Lt: case InlineOp::Le: case InlineOp::LeAlt:
                case InlineOp::Gt: case InlineOp::Ge: case InlineOp::GeAlt: case InlineOp::Step: {
                    // cmpsd predicates: 0 equal, 1 less, 2 less or equal (false when unordered),
                    // 4 not equal (true when unordered); > and >= compare the other way round.
                    operands(s, form);
                    const bool swapped = op == InlineOp::Gt || op == InlineOp::Ge || op == InlineOp::GeAlt || op == InlineOp::Step;
                    const int predicate = op == InlineOp::Eq ? 0 : op == InlineOp::Ne ? 4 : (op == InlineOp::Lt || op == InlineOp::Gt) ? 1 : 2;
                    if (swapped) {
                        w.Compare(1, 0, predicate);
                        w.Move(0, 1);
                    } else {
                        w.Compare(0, 1, predicate);
                    }
                    w.AndConstant(0, Constants::kOne);
                    check = false;  // 0 or 1
                    break;
                }
                case InlineOp::Right:
                    if (form != 2) w.LoadCell(0, base, s.b);
                    break;
                case InlineOp::Abs:
                    if (form != 1) w.LoadCell(0, base, s.a);
                    w.AndConstant(0, Constants::kAbsMask);
                    break;
                case InlineOp::Neg:
                    if (form != 1) w.LoadCell(0, base, s.a);
                    w.XorConstant(0, Constants::kSignMask);
                    break;
                case InlineOp::Sqr:
                    if (form != 1) w.LoadCell(0, base, s.a);
                    w.Op(W::Sqrt, 0, 0);
                    break;
                default:
                    if (const Routine routine = RoutineOf(op, own_.context.angleFactor == 1.0)) {
                        if (form != 1) w.LoadCell(0, base, s.a);
                        w.MoveImmediate(W::Rax, reinterpret_cast<std::uintptr_t>(routine));
                        w.CallRax();
                    } else {
                        operands(s, form);
                        call(reinterpret_cast<const void*>(NativeThunks::kInline[static_cast<int>(op)]), s);
                    }
            }
        }
        if (check && NativeThunks::KeepsFinite(s) && finiteOperands(s)) check = false;
        if (check) {  // not finite: the instruction's fault, before its cell is written
            w.ExponentBitsOfXmm0(Constants::kExponentLimit);
            faultIf(kAboveOrEqual, k);
        }
        w.StoreCell(base, s.dst, 0);
        if (rows) w.StoreCell(rowBase, s.row, 0);
    }
    for (const SkipJump& j : skips) w.Patch(j.at, starts[j.to]);
    // The faults: the instruction's number in the fault word, NaN as the result.
    for (const FaultJump& f : faults) {
        w.Patch(f.at, w.Size());
        w.MoveImmediate(W::Rax, reinterpret_cast<std::uintptr_t>(&nativeFault_));
        w.StoreImmediate32(W::Rax, f.step);
        w.LoadConstant(0, Constants::kNaN);
        epilogue();
    }
    if (native_.Install(w.bytes, entry)) {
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
