// Dispatch of the special-function rows. The routines themselves are not part of the
// program yet: every such row fails, which the user sees as the evaluation error of the
// row (for example "Evaluation error < Gamma(5) > at pos: 6").
#include "parser/special_dispatch.h"

#include "common/errors.h"

namespace varkan {

double EvaluateSpecial(FunCode code, std::span<const double> args) {
    (void)code;
    (void)args;
    throw Error(ErrorCode::InvalidCall, "Special function not available");
}

}  // namespace varkan
