// Executable memory and the x86-64 encodings of the code generator (Intel 64 and IA-32
// Architectures Software Developer's Manual, volume 2: instruction formats and opcodes).
#include "core/parser/native_code.h"

#include <cstring>

#if defined(__x86_64__) && defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
// Defined only on x86-64 Linux; on every other platform the fallbacks below report native code as
// unsupported and make Install return false without touching memory.
#define VARKAN_NATIVE_CODE 1
#endif

namespace varkan {

bool NativeCodeSupported() {
#ifdef VARKAN_NATIVE_CODE
    return true;
#else
    return false;
#endif
}

// capacity_ is the page-rounded length given to mmap, which munmap must receive back; the mapping
// is released only here or when Install needs a larger one.
NativeFunction::~NativeFunction() {
#ifdef VARKAN_NATIVE_CODE
    if (memory_ != nullptr) munmap(memory_, capacity_);
#endif
}

bool NativeFunction::Install(const std::vector<std::uint8_t>& code, std::size_t entryOffset) {
    Forget();
#ifdef VARKAN_NATIVE_CODE
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // Rounds up to whole pages because protections apply per page: 5000 bytes with 4096-byte pages
    // needs 8192.
    const std::size_t needed = (code.size() + page - 1) / page * page;
    // A mapping that is already large enough is reused; a smaller one is unmapped and replaced
    // below.
    if (memory_ != nullptr && capacity_ < needed) {
        munmap(memory_, capacity_);
        memory_ = nullptr;
    }
    if (memory_ == nullptr) {
        void* memory = mmap(nullptr, needed, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) return false;
        memory_ = memory;
        capacity_ = needed;
    } else if (mprotect(memory_, capacity_, PROT_READ | PROT_WRITE) != 0) {
        return false;
    }
    std::memcpy(memory_, code.data(), code.size());
    // Executable only after the copy, so the pages are never writable and executable at the same
    // time.
    if (mprotect(memory_, capacity_, PROT_READ | PROT_EXEC) != 0) return false;
    char* const start = static_cast<char*>(memory_);
    // Brings the instruction cache in line with the bytes just written before anything jumps into
    // them.
    __builtin___clear_cache(start, start + code.size());
    // The entry point lies entryOffset bytes into the copied code, which need not be its first
    // byte.
    entry_ = reinterpret_cast<Entry>(start + entryOffset);
    return true;
#else
    (void)code;
    (void)entryOffset;
    return false;
#endif
}

void X64Writer::U32(std::uint32_t v) {
    // Least significant byte first: 0x11223344 is written as 44 33 22 11.
    for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(v >> (8 * i)));
}

void X64Writer::U64(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) Byte(static_cast<std::uint8_t>(v >> (8 * i)));
}

// ModRM with mod 10 (32-bit displacement) on rbx, rbp, rsi or rdi, which need no SIB byte.
void X64Writer::CellOperand(int reg, Gp base, std::int32_t cell) {
    // reg fills bits 3 to 5 and the base register bits 0 to 2; cell indexes 8-byte doubles, so
    // cell 3 is displacement 24.
    Byte(static_cast<std::uint8_t>(0x80 | (reg << 3) | base));
    U32(static_cast<std::uint32_t>(cell * 8));
}

// ModRM with mod 00 and r/m 101: a displacement from the end of the instruction, which ends
// with this displacement.
void X64Writer::Rip(std::size_t at) {
    // The displacement is the last 4 bytes, so the instruction ends at Size() + 4: a constant at
    // 16 with Size() 100 gives 16 - 104 = -88.
    const std::size_t end = Size() + 4;
    U32(static_cast<std::uint32_t>(static_cast<std::int64_t>(at) - static_cast<std::int64_t>(end)));
}

void X64Writer::LoadCell(int xmm, Gp base, std::int32_t cell) {
    Byte(0xF2), Byte(0x0F), Byte(0x10);
    CellOperand(xmm, base, cell);
}

void X64Writer::StoreCell(Gp base, std::int32_t cell, int xmm) {
    Byte(0xF2), Byte(0x0F), Byte(0x11);
    CellOperand(xmm, base, cell);
}

void X64Writer::OpCell(SseOp op, int xmm, Gp base, std::int32_t cell) {
    Byte(0xF2), Byte(0x0F), Byte(op);
    CellOperand(xmm, base, cell);
}

void X64Writer::Op(SseOp op, int xmm, int xmm2) {
    // 0xC0 sets mod 11, the register-to-register form: xmm in the reg field, xmm2 in r/m.
    Byte(0xF2), Byte(0x0F), Byte(op), Byte(static_cast<std::uint8_t>(0xC0 | (xmm << 3) | xmm2));
}

void X64Writer::LoadConstant(int xmm, std::size_t at) {
    // 0x05 is mod 00, r/m 101; Rip completes it with the distance to the constant at offset `at`
    // in the same buffer.
    Byte(0xF2), Byte(0x0F), Byte(0x10), Byte(static_cast<std::uint8_t>(0x05 | (xmm << 3)));
    Rip(at);
}

void X64Writer::OpConstant(SseOp op, int xmm, std::size_t at) {
    Byte(0xF2), Byte(0x0F), Byte(op), Byte(static_cast<std::uint8_t>(0x05 | (xmm << 3)));
    Rip(at);
}

void X64Writer::AndConstant(int xmm, std::size_t at) {
    Byte(0x66), Byte(0x0F), Byte(0x54), Byte(static_cast<std::uint8_t>(0x05 | (xmm << 3)));
    Rip(at);
}

void X64Writer::XorConstant(int xmm, std::size_t at) {
    Byte(0x66), Byte(0x0F), Byte(0x57), Byte(static_cast<std::uint8_t>(0x05 | (xmm << 3)));
    Rip(at);
}

void X64Writer::Move(int xmm, int xmm2) {
    Byte(0x66), Byte(0x0F), Byte(0x28), Byte(static_cast<std::uint8_t>(0xC0 | (xmm << 3) | xmm2));
}

void X64Writer::Zero(int xmm) {
    // Both ModRM fields name the same register, so the operation combines xmm with itself.
    Byte(0x66), Byte(0x0F), Byte(0x57), Byte(static_cast<std::uint8_t>(0xC0 | (xmm << 3) | xmm));
}

void X64Writer::Compare(int xmm, int xmm2, int predicate) {
    Byte(0xF2), Byte(0x0F), Byte(0xC2), Byte(static_cast<std::uint8_t>(0xC0 | (xmm << 3) | xmm2));
    // The predicate follows the ModRM byte as an immediate byte.
    Byte(static_cast<std::uint8_t>(predicate));
}

void X64Writer::Unordered(int xmm, int xmm2) {
    Byte(0x66), Byte(0x0F), Byte(0x2E), Byte(static_cast<std::uint8_t>(0xC0 | (xmm << 3) | xmm2));
}

void X64Writer::ExponentBitsOfXmm0(std::size_t at) {
    Byte(0x66), Byte(0x48), Byte(0x0F), Byte(0x7E), Byte(0xC0);  // movq rax, xmm0
    Byte(0x48), Byte(0x01), Byte(0xC0);                          // add rax, rax
    Byte(0x48), Byte(0x3B), Byte(0x05);                          // cmp rax, [constant]
    Rip(at);
}

std::size_t X64Writer::JumpIf(Condition condition) {
    Byte(0x0F), Byte(condition);
    // The returned offset points at a zero displacement for Patch to fill once the target is
    // known, which lets a jump be emitted before its target exists.
    const std::size_t at = Size();
    U32(0);
    return at;
}

std::size_t X64Writer::Jump() {
    Byte(0xE9);
    const std::size_t at = Size();
    U32(0);
    return at;
}

void X64Writer::Patch(std::size_t displacementAt, std::size_t target) {
    const auto d = static_cast<std::uint32_t>(static_cast<std::int64_t>(target) -
                                              static_cast<std::int64_t>(displacementAt + 4));
    for (int i = 0; i < 4; ++i) bytes[displacementAt + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(d >> (8 * i));
}

void X64Writer::MoveImmediate(Gp reg, std::uint64_t value) {
    // The register goes in the opcode's low three bits, followed by the full 8-byte immediate.
    Byte(0x48), Byte(static_cast<std::uint8_t>(0xB8 | reg));
    U64(value);
}

void X64Writer::MoveToXmm(int xmm, Gp from) {
    Byte(0x66), Byte(0x48), Byte(0x0F), Byte(0x6E), Byte(static_cast<std::uint8_t>(0xC0 | (xmm << 3) | from));
}

void X64Writer::MoveRegister(Gp to, Gp from) {
    Byte(0x48), Byte(0x89), Byte(static_cast<std::uint8_t>(0xC0 | (from << 3) | to));
}

void X64Writer::StoreImmediate32(Gp base, std::uint32_t value) {
    // The ModRM byte is the bare base number, mod 00 without displacement, so the value is stored
    // at the address in base.
    Byte(0xC7), Byte(static_cast<std::uint8_t>(base));
    U32(value);
}

void X64Writer::AddToRsp(std::int8_t value) {
    Byte(0x48), Byte(0x83), Byte(0xC4), Byte(static_cast<std::uint8_t>(value));
}

// Push and Pop also encode the register in the opcode's low three bits.
void X64Writer::Push(Gp reg) { Byte(static_cast<std::uint8_t>(0x50 | reg)); }

void X64Writer::Pop(Gp reg) { Byte(static_cast<std::uint8_t>(0x58 | reg)); }

// Pads until the size is a multiple of `to`: size 13 with to = 8 adds 3 bytes; an aligned size
// adds none.
void X64Writer::Align(std::size_t to) {
    while (Size() % to != 0) Byte(0xCC);
}

}  // namespace varkan
