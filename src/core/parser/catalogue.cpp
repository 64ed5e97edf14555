#include "core/parser/catalogue.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace varkan {
namespace {

using K = FunKind;
using F = FunCode;

// One row per name. The five function lists keep the order in which the program lists
// them; "special" marks the rows computed by the special-function routines.
constexpr CatalogueEntry kEntries[] = {
    // Operators
    {"+", F::Add, K::Operator, 2, false},
    {"-", F::Sub, K::Operator, 2, false},
    {"*", F::Mul, K::Operator, 2, false},
    {"/", F::Div, K::Operator, 2, false},
    {"\\", F::IntDiv, K::Operator, 2, false},
    {"^", F::Pow, K::Operator, 2, false},
    {"%", F::Percent, K::Operator, 1, false},
    {"!", F::FactorialOp, K::Operator, 1, false},
    {"=", F::Eq, K::Operator, 2, false},
    {"<>", F::Ne, K::Operator, 2, false},
    {"<", F::Lt, K::Operator, 2, false},
    {"<=", F::Le, K::Operator, 2, false},
    {"=<", F::LeAlt, K::Operator, 2, false},
    {">", F::Gt, K::Operator, 2, false},
    {">=", F::Ge, K::Operator, 2, false},
    {"=>", F::GeAlt, K::Operator, 2, false},
    {"@Right", F::Right, K::Internal, 2, false},

    // OneArgFunctions
    {"Abs", F::Abs, K::One, 1, false},
    {"Atn", F::Atn, K::One, 1, false},
    {"Atan", F::Atan, K::One, 1, false},
    {"Cos", F::Cos, K::One, 1, false},
    {"Exp", F::Exp, K::One, 1, false},
    {"Fix", F::Fix, K::One, 1, false},
    {"Int", F::Int, K::One, 1, false},
    {"Ln", F::Ln, K::One, 1, false},
    {"Log", F::Log, K::One, 1, false},
    {"Rnd", F::Rnd, K::One, 1, false},
    {"Sgn", F::Sgn, K::One, 1, false},
    {"Sin", F::Sin, K::One, 1, false},
    {"Sqr", F::Sqr, K::One, 1, false},
    {"Cbr", F::Cbr, K::One, 1, false},
    {"Tan", F::Tan, K::One, 1, false},
    {"Acos", F::Acos, K::One, 1, false},
    {"Asin", F::Asin, K::One, 1, false},
    {"Cosh", F::Cosh, K::One, 1, false},
    {"Sinh", F::Sinh, K::One, 1, false},
    {"Tanh", F::Tanh, K::One, 1, false},
    {"Acosh", F::Acosh, K::One, 1, false},
    {"Asinh", F::Asinh, K::One, 1, false},
    {"Atanh", F::Atanh, K::One, 1, false},
    {"Fact", F::Fact, K::One, 1, false},
    {"Not", F::Not, K::One, 1, false},
    {"Erf", F::Erf, K::One, 1, true},
    {"Gamma", F::Gamma, K::One, 1, true},
    {"Gammaln", F::Gammaln, K::One, 1, true},
    {"Digamma", F::Digamma, K::One, 1, true},
    {"Zeta", F::Zeta, K::One, 1, true},
    {"Ei", F::Ei, K::One, 1, true},
    {"AiryA", F::AiryA, K::One, 1, true},
    {"AiryB", F::AiryB, K::One, 1, true},
    {"csc", F::Csc, K::One, 1, false},
    {"sec", F::Sec, K::One, 1, false},
    {"cot", F::Cot, K::One, 1, false},
    {"acsc", F::Acsc, K::One, 1, false},
    {"asec", F::Asec, K::One, 1, false},
    {"acot", F::Acot, K::One, 1, false},
    {"csch", F::Csch, K::One, 1, false},
    {"sech", F::Sech, K::One, 1, false},
    {"coth", F::Coth, K::One, 1, false},
    {"acsch", F::Acsch, K::One, 1, false},
    {"asech", F::Asech, K::One, 1, false},
    {"acoth", F::Acoth, K::One, 1, false},
    {"dec", F::Dec, K::One, 1, false},
    {"rad", F::Rad, K::One, 1, false},
    {"deg", F::Deg, K::One, 1, false},
    {"grad", F::Grad, K::One, 1, false},
    {"neg", F::Neg, K::One, 1, false},
    {"Si", F::Si, K::One, 1, true},
    {"Ci", F::Ci, K::One, 1, true},
    {"fresnels", F::FresnelS, K::One, 1, true},
    {"fresnelc", F::FresnelC, K::One, 1, true},
    {"J0", F::J0, K::One, 1, true},
    {"Y0", F::Y0, K::One, 1, true},
    {"I0", F::I0, K::One, 1, true},
    {"K0", F::K0, K::One, 1, true},
    {"Psi", F::Psi, K::One, 1, true},
    {"Year", F::Year, K::One, 1, false},
    {"Month", F::Month, K::One, 1, false},
    {"Day", F::Day, K::One, 1, false},
    {"Hour", F::Hour, K::One, 1, false},
    {"Minute", F::Minute, K::One, 1, false},
    {"Second", F::Second, K::One, 1, false},

    // TwoArgFunctions
    {"Comb", F::Comb, K::Two, 2, false},
    {"Mod", F::Mod, K::Two, 2, false},
    {"And", F::And, K::Two, 2, false},
    {"Or", F::Or, K::Two, 2, false},
    {"Xor", F::Xor, K::Two, 2, false},
    {"Beta", F::Beta, K::Two, 2, true},
    {"Root", F::Root, K::Two, 2, false},
    {"Round", F::Round, K::Two, 2, false},
    {"Nand", F::Nand, K::Two, 2, false},
    {"Nor", F::Nor, K::Two, 2, false},
    {"NXor", F::NXor, K::Two, 2, false},
    {"Perm", F::Perm, K::Two, 2, false},
    {"LogN", F::LogN, K::Two, 2, false},
    {"DPoisson", F::DPoisson, K::Two, 2, false},
    {"CPoisson", F::CPoisson, K::Two, 2, false},
    {"Ein", F::Ein, K::Two, 2, true},
    {"BesselI", F::BesselI, K::Two, 2, true},
    {"BesselJ", F::BesselJ, K::Two, 2, true},
    {"BesselK", F::BesselK, K::Two, 2, true},
    {"BesselY", F::BesselY, K::Two, 2, true},
    {"GammaI", F::GammaI, K::Two, 2, true},
    {"PolyLe", F::PolyLe, K::Two, 2, true},
    {"PolyHe", F::PolyHe, K::Two, 2, true},
    {"PolyCh", F::PolyCh, K::Two, 2, true},
    {"PolyLa", F::PolyLa, K::Two, 2, true},
    {"elli1", F::Elli1, K::Two, 2, true},
    {"elli2", F::Elli2, K::Two, 2, true},
    {"wtri", F::Wtri, K::Two, 2, false},
    {"wsqr", F::Wsqr, K::Two, 2, false},
    {"wsaw", F::Wsaw, K::Two, 2, false},
    {"wraise", F::Wraise, K::Two, 2, false},
    {"wparab", F::Wparab, K::Two, 2, false},
    {"step", F::Step, K::Two, 2, false},

    // ThreeArgFunctions
    {"DNorm", F::DNorm, K::Three, 3, false},
    {"CNorm", F::CNorm, K::Three, 3, false},
    {"DBinom", F::DBinom, K::Three, 3, false},
    {"CBinom", F::CBinom, K::Three, 3, false},
    {"BetaI", F::BetaI, K::Three, 3, true},
    {"Clip", F::Clip, K::Three, 3, false},
    {"wrect", F::Wrect, K::Three, 3, false},
    {"wtrapez", F::Wtrapez, K::Three, 3, false},
    {"wlin", F::Wlin, K::Three, 3, false},
    {"wpulse", F::Wpulse, K::Three, 3, false},
    {"wsteps", F::Wsteps, K::Three, 3, false},
    {"wexp", F::Wexp, K::Three, 3, false},
    {"wexpb", F::Wexpb, K::Three, 3, false},
    {"wpulsef", F::Wpulsef, K::Three, 3, false},
    {"wripple", F::Wripple, K::Three, 3, false},
    {"DateSerial", F::DateSerial, K::Three, 3, false},
    {"TimeSerial", F::TimeSerial, K::Three, 3, false},

    // FourArgFunctions
    {"HypGeom", F::HypGeom, K::Four, 4, true},
    {"wring", F::Wring, K::Four, 4, false},
    {"wam", F::Wam, K::Four, 4, false},
    {"wfm", F::Wfm, K::Four, 4, false},

    // ListFunctions
    {"max", F::Max, K::List, 0, false},
    {"min", F::Min, K::List, 0, false},
    {"sum", F::Sum, K::List, 0, false},
    {"mean", F::Mean, K::List, 0, false},
    {"meanq", F::MeanQ, K::List, 0, false},
    {"meang", F::MeanG, K::List, 0, false},
    {"var", F::Var, K::List, 0, false},
    {"varp", F::VarP, K::List, 0, false},
    {"stdev", F::StDev, K::List, 0, false},
    {"stdevp", F::StDevP, K::List, 0, false},
    {"mcm", F::Mcm, K::List, 0, false},
    {"mcd", F::Mcd, K::List, 0, false},
    {"lcm", F::Lcm, K::List, 0, false},
    {"gcd", F::Gcd, K::List, 0, false},
};

constexpr std::size_t kLongestName = 15;

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool LessIgnoringCase(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char x = Lower(a[i]), y = Lower(b[i]);
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}

// The function-list entries sorted by name without regard to letter case, for binary search.
struct NameIndex {
    std::array<const CatalogueEntry*, std::size(kEntries)> entries{};
    std::size_t count = 0;
    NameIndex() {
        for (const auto& e : kEntries)
            if (e.kind != K::Operator && e.kind != K::Internal) entries[count++] = &e;
        std::sort(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(count),
                  [](const CatalogueEntry* a, const CatalogueEntry* b) { return LessIgnoringCase(a->name, b->name); });
    }
};

struct CodeIndex {
    std::array<const CatalogueEntry*, static_cast<std::size_t>(F::CodeLimit) + 2> byCode{};
    CodeIndex() {
        for (const auto& e : kEntries) byCode[static_cast<std::size_t>(static_cast<int>(e.code) + 2)] = &e;
    }
};

const NameIndex& Names() {
    static const NameIndex index;
    return index;
}

const CodeIndex& Codes() {
    static const CodeIndex index;
    return index;
}

}  // namespace

std::span<const CatalogueEntry> Catalogue() { return kEntries; }

const CatalogueEntry* FindFunction(std::string_view name) {
    if (name.empty() || name.size() > kLongestName) return nullptr;
    const auto& index = Names();
    const auto begin = index.entries.begin();
    const auto end = begin + static_cast<std::ptrdiff_t>(index.count);
    const auto it = std::lower_bound(begin, end, name, [](const CatalogueEntry* e, std::string_view n) {
        return LessIgnoringCase(e->name, n);
    });
    if (it == end || LessIgnoringCase(name, (*it)->name)) return nullptr;
    return *it;
}

const CatalogueEntry* EntryOf(FunCode code) {
    const int i = static_cast<int>(code) + 2;
    if (i < 0 || i >= static_cast<int>(Codes().byCode.size())) return nullptr;
    return Codes().byCode[static_cast<std::size_t>(i)];
}

}  // namespace varkan
