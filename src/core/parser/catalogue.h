#pragma once
// The function catalogue of the expression evaluator: every operator and function name
// the compiler accepts, its numeric code and how many arguments it takes. The table in
// catalogue.cpp is the one list; the compiler finds names in it and the evaluator
// dispatches on the codes.
#include <cstdint>
#include <span>
#include <string_view>

namespace varkan {

// Codes of the expression table's `FunCode` column. NotInCatalogue and Right are fixed
// by the table format (-1 and -2); the others are this program's own numbering.
enum class FunCode : std::int16_t {
    NotInCatalogue = -1,
    Right = -2,  // "@Right": delivers its slot 2 into a slot of a multi-argument call

    // Operators
    Add = 1, Sub, Mul, Div, IntDiv, Pow, Percent, FactorialOp,
    Eq, Ne, Lt, Le, LeAlt, Gt, Ge, GeAlt,

    // One argument
    Abs = 20, Atn, Atan, Cos, Exp, Fix, Int, Ln, Log, Rnd, Sgn, Sin, Sqr, Cbr, Tan,
    Acos, Asin, Cosh, Sinh, Tanh, Acosh, Asinh, Atanh, Fact, Not,
    Erf, Gamma, Gammaln, Digamma, Zeta, Ei, AiryA, AiryB,
    Csc, Sec, Cot, Acsc, Asec, Acot, Csch, Sech, Coth, Acsch, Asech, Acoth,
    Dec, Rad, Deg, Grad, Neg, Si, Ci, FresnelS, FresnelC, J0, Y0, I0, K0, Psi,
    Year, Month, Day, Hour, Minute, Second,

    // Two arguments
    Comb = 100, Mod, And, Or, Xor, Beta, Root, Round, Nand, Nor, NXor, Perm, LogN,
    DPoisson, CPoisson, Ein, BesselI, BesselJ, BesselK, BesselY, GammaI,
    PolyLe, PolyHe, PolyCh, PolyLa, Elli1, Elli2,
    Wtri, Wsqr, Wsaw, Wraise, Wparab, Step,

    // Three arguments
    DNorm = 150, CNorm, DBinom, CBinom, BetaI, Clip,
    Wrect, Wtrapez, Wlin, Wpulse, Wsteps, Wexp, Wexpb, Wpulsef, Wripple,
    DateSerial, TimeSerial,

    // Four arguments
    HypGeom = 180, Wring, Wam, Wfm,

    // Two to twenty arguments
    Max = 190, Min, Sum, Mean, MeanQ, MeanG, Var, VarP, StDev, StDevP, Mcm, Mcd, Lcm, Gcd,

    CodeLimit  // one past the largest code
};

// Which name list a catalogue entry belongs to; the lists fix the argument count.
enum class FunKind : std::uint8_t {
    Operator,  // written between or after operands ("+", "<=", "%"), or the bars |…|
    Internal,  // created by the compiler only ("@Right")
    One,       // OneArgFunctions
    Two,       // TwoArgFunctions
    Three,     // ThreeArgFunctions
    Four,      // FourArgFunctions
    List,      // ListFunctions: two to twenty arguments
};

struct CatalogueEntry {
    std::string_view name;  // as listed (letter case of the name lists)
    FunCode code;
    FunKind kind;
    std::uint8_t arguments;  // 1 ... 4; 0 for List (2 ... 20)
    bool special;            // computed by the special-function routines (special_dispatch.h)
    bool angle;              // the value depends on the angle unit of the evaluation
};

inline constexpr int kMaxListArguments = 20;

// Every entry, operators first, then the five name lists in their listed order.
std::span<const CatalogueEntry> Catalogue();

// The entry of a function name written before an opening bracket (letter case ignored);
// only the five name lists are searched, not the operators. nullptr when unknown.
const CatalogueEntry* FindFunction(std::string_view name);

// The entry of a code; nullptr for NotInCatalogue and codes not in the table.
const CatalogueEntry* EntryOf(FunCode code);

inline bool IsComparison(FunCode code) {
    return code >= FunCode::Eq && code <= FunCode::GeAlt;
}

}  // namespace varkan
