/*
 * Holds the one table of operator and function rows and answers two lookups on it: by name and by
 * code. Name lookup goes through an index built on first use. It holds the function rows, with the
 * operators and the internal row left out, sorted without regard to ASCII letter case, plus the
 * start of each first letter's run, so a search compares only names that share their first letter.
 * Code lookup goes through an array indexed by code plus 2, so the two negative codes land in its
 * first two slots. Both indexes hold pointers into the constant table and are built once, by
 * function-local statics.
 */
#include "core/parser/catalogue.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/parser/text_rules.h"

namespace varkan {
namespace {

using K = FunKind;
using F = FunCode;

// One row per name. The five function lists keep the order in which the program lists
// them; "special" marks the rows computed by the special-function routines, "angle" those
// whose value depends on the angle unit (their argument or result is an angle).
constexpr CatalogueEntry kEntries[] = {
    // Operators
    {"+", F::Add, K::Operator, 2, false, false},
    {"-", F::Sub, K::Operator, 2, false, false},
    {"*", F::Mul, K::Operator, 2, false, false},
    {"/", F::Div, K::Operator, 2, false, false},
    {"\\", F::IntDiv, K::Operator, 2, false, false},
    {"^", F::Pow, K::Operator, 2, false, false},
    {"%", F::Percent, K::Operator, 1, false, false},
    {"!", F::FactorialOp, K::Operator, 1, false, false},
    {"=", F::Eq, K::Operator, 2, false, false},
    {"<>", F::Ne, K::Operator, 2, false, false},
    {"<", F::Lt, K::Operator, 2, false, false},
    {"<=", F::Le, K::Operator, 2, false, false},
    {"=<", F::LeAlt, K::Operator, 2, false, false},
    {">", F::Gt, K::Operator, 2, false, false},
    {">=", F::Ge, K::Operator, 2, false, false},
    {"=>", F::GeAlt, K::Operator, 2, false, false},
    {"@Right", F::Right, K::Internal, 2, false, false},

    // OneArgFunctions
    {"Abs", F::Abs, K::One, 1, false, false},
    {"Atn", F::Atn, K::One, 1, false, true},
    {"Atan", F::Atan, K::One, 1, false, true},
    {"Cos", F::Cos, K::One, 1, false, true},
    {"Exp", F::Exp, K::One, 1, false, false},
    {"Fix", F::Fix, K::One, 1, false, false},
    {"Int", F::Int, K::One, 1, false, false},
    {"Ln", F::Ln, K::One, 1, false, false},
    {"Log", F::Log, K::One, 1, false, false},
    {"Rnd", F::Rnd, K::One, 1, false, false},
    {"Sgn", F::Sgn, K::One, 1, false, false},
    {"Sin", F::Sin, K::One, 1, false, true},
    {"Sqr", F::Sqr, K::One, 1, false, false},
    {"Cbr", F::Cbr, K::One, 1, false, false},
    {"Tan", F::Tan, K::One, 1, false, true},
    {"Acos", F::Acos, K::One, 1, false, true},
    {"Asin", F::Asin, K::One, 1, false, true},
    {"Cosh", F::Cosh, K::One, 1, false, false},
    {"Sinh", F::Sinh, K::One, 1, false, false},
    {"Tanh", F::Tanh, K::One, 1, false, false},
    {"Acosh", F::Acosh, K::One, 1, false, false},
    {"Asinh", F::Asinh, K::One, 1, false, false},
    {"Atanh", F::Atanh, K::One, 1, false, false},
    {"Fact", F::Fact, K::One, 1, false, false},
    {"Not", F::Not, K::One, 1, false, false},
    {"Erf", F::Erf, K::One, 1, true, false},
    {"Gamma", F::Gamma, K::One, 1, true, false},
    {"Gammaln", F::Gammaln, K::One, 1, true, false},
    {"Digamma", F::Digamma, K::One, 1, true, false},
    {"Zeta", F::Zeta, K::One, 1, true, false},
    {"Ei", F::Ei, K::One, 1, true, false},
    {"AiryA", F::AiryA, K::One, 1, true, false},
    {"AiryB", F::AiryB, K::One, 1, true, false},
    {"csc", F::Csc, K::One, 1, false, true},
    {"sec", F::Sec, K::One, 1, false, true},
    {"cot", F::Cot, K::One, 1, false, true},
    {"acsc", F::Acsc, K::One, 1, false, true},
    {"asec", F::Asec, K::One, 1, false, true},
    {"acot", F::Acot, K::One, 1, false, true},
    {"csch", F::Csch, K::One, 1, false, false},
    {"sech", F::Sech, K::One, 1, false, false},
    {"coth", F::Coth, K::One, 1, false, false},
    {"acsch", F::Acsch, K::One, 1, false, false},
    {"asech", F::Asech, K::One, 1, false, false},
    {"acoth", F::Acoth, K::One, 1, false, false},
    {"dec", F::Dec, K::One, 1, false, false},
    {"rad", F::Rad, K::One, 1, false, true},
    {"deg", F::Deg, K::One, 1, false, true},
    {"grad", F::Grad, K::One, 1, false, true},
    {"neg", F::Neg, K::One, 1, false, false},
    {"Si", F::Si, K::One, 1, true, false},
    {"Ci", F::Ci, K::One, 1, true, false},
    {"fresnels", F::FresnelS, K::One, 1, true, false},
    {"fresnelc", F::FresnelC, K::One, 1, true, false},
    {"J0", F::J0, K::One, 1, true, false},
    {"Y0", F::Y0, K::One, 1, true, false},
    {"I0", F::I0, K::One, 1, true, false},
    {"K0", F::K0, K::One, 1, true, false},
    {"Psi", F::Psi, K::One, 1, true, false},
    {"Year", F::Year, K::One, 1, false, false},
    {"Month", F::Month, K::One, 1, false, false},
    {"Day", F::Day, K::One, 1, false, false},
    {"Hour", F::Hour, K::One, 1, false, false},
    {"Minute", F::Minute, K::One, 1, false, false},
    {"Second", F::Second, K::One, 1, false, false},

    // TwoArgFunctions
    {"Comb", F::Comb, K::Two, 2, false, false},
    {"Mod", F::Mod, K::Two, 2, false, false},
    {"And", F::And, K::Two, 2, false, false},
    {"Or", F::Or, K::Two, 2, false, false},
    {"Xor", F::Xor, K::Two, 2, false, false},
    {"Beta", F::Beta, K::Two, 2, true, false},
    {"Root", F::Root, K::Two, 2, false, false},
    {"Round", F::Round, K::Two, 2, false, false},
    {"Nand", F::Nand, K::Two, 2, false, false},
    {"Nor", F::Nor, K::Two, 2, false, false},
    {"NXor", F::NXor, K::Two, 2, false, false},
    {"Perm", F::Perm, K::Two, 2, false, false},
    {"LogN", F::LogN, K::Two, 2, false, false},
    {"DPoisson", F::DPoisson, K::Two, 2, false, false},
    {"CPoisson", F::CPoisson, K::Two, 2, false, false},
    {"Ein", F::Ein, K::Two, 2, true, false},
    {"BesselI", F::BesselI, K::Two, 2, true, false},
    {"BesselJ", F::BesselJ, K::Two, 2, true, false},
    {"BesselK", F::BesselK, K::Two, 2, true, false},
    {"BesselY", F::BesselY, K::Two, 2, true, false},
    {"GammaI", F::GammaI, K::Two, 2, true, false},
    {"PolyLe", F::PolyLe, K::Two, 2, true, false},
    {"PolyHe", F::PolyHe, K::Two, 2, true, false},
    {"PolyCh", F::PolyCh, K::Two, 2, true, false},
    {"PolyLa", F::PolyLa, K::Two, 2, true, false},
    {"elli1", F::Elli1, K::Two, 2, true, true},
    {"elli2", F::Elli2, K::Two, 2, true, true},
    {"wtri", F::Wtri, K::Two, 2, false, false},
    {"wsqr", F::Wsqr, K::Two, 2, false, false},
    {"wsaw", F::Wsaw, K::Two, 2, false, false},
    {"wraise", F::Wraise, K::Two, 2, false, false},
    {"wparab", F::Wparab, K::Two, 2, false, false},
    {"step", F::Step, K::Two, 2, false, false},

    // ThreeArgFunctions
    {"DNorm", F::DNorm, K::Three, 3, false, false},
    {"CNorm", F::CNorm, K::Three, 3, false, false},
    {"DBinom", F::DBinom, K::Three, 3, false, false},
    {"CBinom", F::CBinom, K::Three, 3, false, false},
    {"BetaI", F::BetaI, K::Three, 3, true, false},
    {"Clip", F::Clip, K::Three, 3, false, false},
    {"wrect", F::Wrect, K::Three, 3, false, false},
    {"wtrapez", F::Wtrapez, K::Three, 3, false, false},
    {"wlin", F::Wlin, K::Three, 3, false, false},
    {"wpulse", F::Wpulse, K::Three, 3, false, false},
    {"wsteps", F::Wsteps, K::Three, 3, false, false},
    {"wexp", F::Wexp, K::Three, 3, false, false},
    {"wexpb", F::Wexpb, K::Three, 3, false, false},
    {"wpulsef", F::Wpulsef, K::Three, 3, false, false},
    {"wripple", F::Wripple, K::Three, 3, false, false},
    {"DateSerial", F::DateSerial, K::Three, 3, false, false},
    {"TimeSerial", F::TimeSerial, K::Three, 3, false, false},

    // FourArgFunctions
    {"HypGeom", F::HypGeom, K::Four, 4, true, false},
    {"wring", F::Wring, K::Four, 4, false, false},
    {"wam", F::Wam, K::Four, 4, false, false},
    {"wfm", F::Wfm, K::Four, 4, false, false},

    // ListFunctions
    {"max", F::Max, K::List, 0, false, false},
    {"min", F::Min, K::List, 0, false, false},
    {"sum", F::Sum, K::List, 0, false, false},
    {"mean", F::Mean, K::List, 0, false, false},
    {"meanq", F::MeanQ, K::List, 0, false, false},
    {"meang", F::MeanG, K::List, 0, false, false},
    {"var", F::Var, K::List, 0, false, false},
    {"varp", F::VarP, K::List, 0, false, false},
    {"stdev", F::StDev, K::List, 0, false, false},
    {"stdevp", F::StDevP, K::List, 0, false, false},
    {"mcm", F::Mcm, K::List, 0, false, false},
    {"mcd", F::Mcd, K::List, 0, false, false},
    {"lcm", F::Lcm, K::List, 0, false, false},
    {"gcd", F::Gcd, K::List, 0, false, false},
};

// An upper bound on name length: FindFunction returns nullptr for any longer name before touching
// the index, and no name in kEntries is longer.
constexpr std::size_t kLongestName = 15;

// Lowers ASCII only: just 'A'..'Z' change, so the bytes of other characters pass unchanged and the
// result does not depend on the locale.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Orders names by their lowered bytes compared as unsigned char, the same order the bucket loop of
// NameIndex relies on. Example: "abs" and "Acos" first differ at position 1, and 'b' < 'c', so
// "abs" comes first.
bool LessIgnoringCase(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(Lower(a[i])), y = static_cast<unsigned char>(Lower(b[i]));
        if (x != y) return x < y;
    }
    // Equal up to the shorter length: the shorter name sorts first ("Ei" before "Ein"), and equal
    // names compare false both ways, as std::sort requires.
    return a.size() < b.size();
}

// The function-list entries sorted by name without regard to letter case, and where the
// names of each first letter (in lower case) start among them: a name is looked for among
// those of its first letter only.
struct NameIndex {
    // Sized for every row of the table, although only the first count slots are filled, with
    // function rows; the rest stay nullptr.
    std::array<const CatalogueEntry*, std::size(kEntries)> entries{};
    std::size_t count = 0;
    // Has 257 entries so that start[c + 1] exists for c = 255; the values fit std::uint16_t
    // because they never exceed the number of rows.
    std::array<std::uint16_t, 257> start{};  // entries[start[c] .. start[c + 1]) begin with c
    NameIndex() {
        // Operators and the internal row are left out, so FindFunction can never return them.
        for (const auto& e : kEntries)
            if (e.kind != K::Operator && e.kind != K::Internal) entries[count++] = &e;
        // The sort must use the same lowering and unsigned comparison as the bucket loop below, or
        // the run of one first letter could be split.
        std::sort(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(count),
                  [](const CatalogueEntry* a, const CatalogueEntry* b) { return LessIgnoringCase(a->name, b->name); });
        // One forward pass: start[c] becomes the index of the first sorted entry whose lowered
        // first byte is not below c, and it equals count for every c past the last first letter.
        // Example: if the 'c' names begin at 30 and the 'd' names at 42, then start['c'] = 30,
        // start['d'] = 42, and a search for "cos" scans entries 30 to 41. Because i only moves
        // forward, the whole loop is linear.
        for (std::size_t c = 0, i = 0; c < start.size(); ++c) {
            while (i < count && static_cast<unsigned char>(Lower(entries[i]->name[0])) < c) ++i;
            start[c] = static_cast<std::uint16_t>(i);
        }
    }
};

// Maps a code to its row through an array indexed by code + 2. Right (-2) lands in slot 0 and
// NotInCatalogue (-1) in slot 1, which no row fills. The largest code, CodeLimit - 1, lands in the
// last slot.
struct CodeIndex {
    std::array<const CatalogueEntry*, static_cast<std::size_t>(F::CodeLimit) + 2> byCode{};
    CodeIndex() {
        // Slots of codes that have no row keep the nullptr from value-initialisation, and EntryOf
        // returns that nullptr for them.
        for (const auto& e : kEntries) byCode[static_cast<std::size_t>(static_cast<int>(e.code) + 2)] = &e;
    }
};

// Built on the first call and shared by every later one; the initialisation of a function-local
// static runs once, even when threads call concurrently.
const NameIndex& Names() {
    static const NameIndex index;
    return index;
}

const CodeIndex& Codes() {
    static const CodeIndex index;
    return index;
}

}  // namespace

// A view of the constant table itself, in its written order, without a copy.
std::span<const CatalogueEntry> Catalogue() { return kEntries; }

const CatalogueEntry* FindFunction(std::string_view name) {
    // The empty check also guards name[0] below; an over-long name cannot match any row, so it is
    // rejected without a search.
    if (name.empty() || name.size() > kLongestName) return nullptr;
    const auto& index = Names();
    // Only names that share the lowered first byte are compared; start[first + 1u] is valid even
    // for byte 255.
    const auto first = static_cast<unsigned char>(Lower(name[0]));
    for (std::size_t i = index.start[first]; i < index.start[first + 1u]; ++i)
        if (parser_text::EqualsIgnoringCase(index.entries[i]->name, name)) return index.entries[i];
    return nullptr;
}

const CatalogueEntry* EntryOf(FunCode code) {
    // A code cast from an arbitrary int16 value may fall outside the array, so both bounds are
    // checked. Codes below -2, and codes from CodeLimit up, give nullptr instead of an
    // out-of-range read.
    const int i = static_cast<int>(code) + 2;
    if (i < 0 || i >= static_cast<int>(Codes().byCode.size())) return nullptr;
    return Codes().byCode[static_cast<std::size_t>(i)];
}

}  // namespace varkan
