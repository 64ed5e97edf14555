// Dispatch of the special-function rows to the routines of SpecialFunctions
// (special_functions.h). The arguments arrive in the order the user writes them, already
// prepared by the evaluator (see special_dispatch.h). A routine that refuses its
// arguments, fails to converge or meets an arithmetic fault throws varkan::Error, which
// the evaluator reports as the evaluation error of the row.
#include "core/parser/special_dispatch.h"

#include <string>

#include "core/common/errors.h"
#include "core/parser/special_functions.h"

namespace varkan {

double EvaluateSpecial(FunCode code, std::span<const double> a) {
    namespace SF = SpecialFunctions;
    using F = FunCode;
    switch (code) {
        // One argument
        case F::Erf: return SF::Erf(a[0]);
        case F::Gamma: return SF::Gamma(a[0]);
        case F::Gammaln: return SF::Gammaln(a[0]);
        case F::Digamma: case F::Psi: return SF::Digamma(a[0]);
        case F::Zeta: return SF::Zeta(a[0]);
        case F::Ei: return SF::Ei(a[0]);
        case F::Si: return SF::Si(a[0]);
        case F::Ci: return SF::Ci(a[0]);
        case F::FresnelS: return SF::fresnels(a[0]);
        case F::FresnelC: return SF::fresnelc(a[0]);
        case F::AiryA: return SF::AiryA(a[0]);
        case F::AiryB: return SF::AiryB(a[0]);
        case F::J0: return SF::BesselJ(a[0], 0);
        case F::Y0: return SF::BesselY(a[0], 0);
        case F::I0: return SF::BesselI(a[0], 0);
        case F::K0: return SF::BesselK(a[0], 0);

        // Two arguments
        case F::Beta: return SF::Beta(a[0], a[1]);
        case F::GammaI: return SF::GammaI(a[0], a[1]);
        case F::Ein: return SF::Ein(a[0], a[1]);
        case F::BesselJ: return SF::BesselJ(a[0], a[1]);
        case F::BesselY: return SF::BesselY(a[0], a[1]);
        case F::BesselI: return SF::BesselI(a[0], a[1]);
        case F::BesselK: return SF::BesselK(a[0], a[1]);
        case F::PolyLe: return SF::PolyLe(a[0], a[1]);
        case F::PolyHe: return SF::PolyHe(a[0], a[1]);
        case F::PolyLa: return SF::PolyLa(a[0], a[1]);
        case F::PolyCh: return SF::PolyCh(a[0], a[1]);
        case F::Elli1: return SF::elli1(a[0], a[1]);
        case F::Elli2: return SF::elli2(a[0], a[1]);

        // Three and four arguments
        case F::BetaI: return SF::BetaI(a[0], a[1], a[2]);
        case F::HypGeom: return SF::HypGeom(a[0], a[1], a[2], a[3]);

        default:
            throw Error(ErrorCode::InvalidCall,
                        "no special function for code " + std::to_string(static_cast<int>(code)));
    }
}

}  // namespace varkan
