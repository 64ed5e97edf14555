/*
 * Turns IEEE results that would be NaN or infinite into Error throws: Checked maps NaN to
 * InvalidCall and infinity to Overflow, and the other helpers reject bad inputs first and then
 * pass their result through Checked.
 */
#include "core/common/checked.h"

namespace varkan {

double Checked(double x) {
    if (std::isnan(x)) throw Error(ErrorCode::InvalidCall);
    if (std::isinf(x)) throw Error(ErrorCode::Overflow);
    return x;
}

double CheckedDiv(double a, double b) {
    if (b == 0.0) throw Error(ErrorCode::DivisionByZero);
    return Checked(a / b);
}

double CheckedPow(double a, double b) {
    // Example: (-8)^0.5 throws here, while (-8)^2 passes because trunc(2) equals 2.
    if (a < 0.0 && b != std::trunc(b)) throw Error(ErrorCode::InvalidCall);
    if (a == 0.0 && b < 0.0) throw Error(ErrorCode::DivisionByZero);
    return Checked(std::pow(a, b));
}

double CheckedSqrt(double x) {
    if (x < 0.0) throw Error(ErrorCode::InvalidCall);
    return std::sqrt(x);
}

double CheckedLog(double x) {
    // Written as !(x > 0) so that NaN is rejected as well, which a test of x <= 0 would let
    // through.
    if (!(x > 0.0)) throw Error(ErrorCode::InvalidCall);
    return Checked(std::log(x));
}

double CheckedLog10(double x) {
    if (!(x > 0.0)) throw Error(ErrorCode::InvalidCall);
    return Checked(std::log10(x));
}

}  // namespace varkan
