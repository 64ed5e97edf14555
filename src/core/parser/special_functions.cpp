// Helpers shared by the special-function files.
#include <cmath>

#include "core/parser/special_functions_internal.h"

namespace varkan::SpecialFunctions::detail {

void CheckOrder(double n) {
    if (!(n <= kMaxOrder)) throw SpecialFunctionError(kOrderTooLargeMessage);
}

double PsiReflected(double x) {
    if (x >= 0.5) return Digamma(x);
    // ψ(x) = ψ(1 − x) − π cot(πx) (A&S 6.3.7); 1 − x > 1/2 here.
    static constexpr double kPiRoutine = 3.141592653589793;
    return Checked(Digamma(1.0 - x) - CheckedDiv(kPiRoutine, std::tan(kPiRoutine * x)));
}

}  // namespace varkan::SpecialFunctions::detail
