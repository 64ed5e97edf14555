#pragma once
// Machine code made at run time: the memory that holds one generated function, and the few
// x86-64 instructions the evaluator's code generator writes.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace varkan {

// One generated function in memory of its own, which is writable while the code is written
// and executable after, never both. A copy has no function: generated code holds addresses of
// the object that made it.
class NativeFunction {
public:
    // cells: the values the code reads and writes. A result of NaN: an instruction failed (the
    // code has noted which).
    using Entry = double (*)(double* cells);

    NativeFunction() = default;
    NativeFunction(const NativeFunction&) noexcept {}
    NativeFunction& operator=(const NativeFunction&) noexcept {
        Forget();
        return *this;
    }
    ~NativeFunction();

    // Places code (its entry entryOffset bytes in) and makes it executable. False when the
    // system gives no executable memory; the function is then forgotten.
    bool Install(const std::vector<std::uint8_t>& code, std::size_t entryOffset);
    void Forget() {
        entry_ = nullptr;
        madeFor = 0;
        evalKey = kNoKey;
    }
    Entry entry() const { return entry_; }

    // The owner's bookkeeping: what the function was made for (0: nothing), the key under
    // which the owner may run it without further checks (kNoKey: none), the runs counted
    // towards making one and how many were made.
    static constexpr std::uint64_t kNoKey = std::uint64_t{1} << 63;
    std::uint64_t madeFor = 0;
    std::uint64_t evalKey = kNoKey;
    int runs = 0;
    int made = 0;

private:
    void* memory_ = nullptr;
    std::size_t capacity_ = 0;
    Entry entry_ = nullptr;
};

// Whether this build can generate machine code (x86-64 Linux); elsewhere nothing is generated.
bool NativeCodeSupported();

// Writes x86-64 instructions on scalar doubles. Memory operands are cells: [base + 8 * cell],
// with base rbx, rbp, rsi or rdi, or constants addressed relative to the instruction.
class X64Writer {
public:
    enum Gp : std::uint8_t { Rax = 0, Rbx = 3, Rbp = 5, Rsi = 6, Rdi = 7 };
    // The second opcode byte of a conditional jump with a 32-bit displacement.
    enum Condition : std::uint8_t { AboveOrEqual = 0x83, NotEqual = 0x85, Parity = 0x8A };
    enum SseOp : std::uint8_t { Sqrt = 0x51, Add = 0x58, Mul = 0x59, Sub = 0x5C, Min = 0x5D, Div = 0x5E, Max = 0x5F };

    std::vector<std::uint8_t> bytes;

    std::size_t Size() const { return bytes.size(); }
    void Byte(std::uint8_t b) { bytes.push_back(b); }
    void U32(std::uint32_t v);
    void U64(std::uint64_t v);

    // movsd xmm, [base + 8 * cell]; movsd [base + 8 * cell], xmm
    void LoadCell(int xmm, Gp base, std::int32_t cell);
    void StoreCell(Gp base, std::int32_t cell, int xmm);
    // op xmm, [base + 8 * cell] and op xmm, xmm2 for the scalar operations above
    void OpCell(SseOp op, int xmm, Gp base, std::int32_t cell);
    void Op(SseOp op, int xmm, int xmm2);
    // op xmm, [constant] (16-byte aligned for the packed ones): movsd, divsd, mulsd; andpd, xorpd
    void LoadConstant(int xmm, std::size_t at);
    void OpConstant(SseOp op, int xmm, std::size_t at);
    void AndConstant(int xmm, std::size_t at);
    void XorConstant(int xmm, std::size_t at);
    void Move(int xmm, int xmm2);                 // movapd
    void Zero(int xmm);                           // xorpd xmm, xmm
    void Compare(int xmm, int xmm2, int predicate);  // cmpsd
    void Unordered(int xmm, int xmm2);            // ucomisd
    // rax = bits of xmm0 shifted left by one; compared with the constant at `at`
    void ExponentBitsOfXmm0(std::size_t at);
    // Jumps with a 32-bit displacement to be patched: returns where the displacement is.
    std::size_t JumpIf(Condition condition);
    std::size_t Jump();
    void Patch(std::size_t displacementAt, std::size_t target);
    void MoveImmediate(Gp reg, std::uint64_t value);  // mov reg, imm64
    void MoveRegister(Gp to, Gp from);                // mov to, from (64-bit)
    void MoveToXmm(int xmm, Gp from);                 // movq xmm, from
    void CallRax() { Byte(0xFF), Byte(0xD0); }
    void StoreImmediate32(Gp base, std::uint32_t value);  // mov dword [base], imm32 (not rbp)
    void AddToRsp(std::int8_t value);  // add rsp, imm8
    void Push(Gp reg);
    void Pop(Gp reg);
    void Return() { Byte(0xC3); }
    void Align(std::size_t to);

private:
    void Rip(std::size_t at);  // the 32-bit displacement of a constant from the instruction's end
    void CellOperand(int reg, Gp base, std::int32_t cell);
};

}  // namespace varkan
