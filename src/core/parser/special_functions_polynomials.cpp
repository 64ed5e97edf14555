// Orthogonal polynomials by their three-term recurrences (A&S 22.7).
#include <cmath>

#include "core/parser/special_functions_internal.h"

namespace varkan::SpecialFunctions {

namespace {

// Runs p_i = alpha(i) p_(i−1) − beta(i) p_(i−2) for i = 1..n from p_0 = 1, p_(−1) = 0.
// An overflow fails as soon as it happens.
template <typename Alpha, typename Beta>
double Recurrence(double n, Alpha alpha, Beta beta) {
    if (n < 1.0) return 1.0;
    detail::CheckOrder(n);
    double previous = 0.0, current = 1.0;
    for (int i = 1; i <= static_cast<int>(n); ++i) {
        const double next = Checked(alpha(i) * current - beta(i) * previous);
        previous = current;
        current = next;
    }
    return current;
}

}  // namespace

// Legendre: P_i = ((2i − 1)/i) x P_(i−1) − ((i − 1)/i) P_(i−2) (A&S 22.7.10); n < 1 gives 1.
double PolyLe(double x, double n) {
    return Recurrence(n, [x](int i) { return (2.0 * i - 1.0) / i * x; },
                      [](int i) { return (i - 1.0) / i; });
}

// Hermite (physicists'): H_i = 2x H_(i−1) − 2(i − 1) H_(i−2) (A&S 22.7.13); n < 1 gives 1.
double PolyHe(double x, double n) {
    return Recurrence(n, [x](int) { return 2.0 * x; }, [](int i) { return 2.0 * (i - 1.0); });
}

// Laguerre, unnormalised (n! L_n): L_i = (2i − 1 − x) L_(i−1) − (i − 1)² L_(i−2)
// (A&S 22.7.12 multiplied through by i!); n < 1 gives 1.
double PolyLa(double x, double n) {
    return Recurrence(n, [x](int i) { return 2.0 * i - 1.0 - x; },
                      [](int i) { return (i - 1.0) * (i - 1.0); });
}

// Chebyshev T_n: 1 for n = 0, x for n = 1, T_i = 2x T_(i−1) − T_(i−2) (A&S 22.7.4) for
// n >= 2, and 0 for every other n.
double PolyCh(double x, double n) {
    if (n == 0.0) return 1.0;
    if (n == 1.0) return x;
    if (n < 2.0) return 0.0;
    detail::CheckOrder(n);
    double previous = 1.0, current = x;
    for (int i = 2; i <= static_cast<int>(n); ++i) {
        const double next = Checked(2.0 * x * current - previous);
        previous = current;
        current = next;
    }
    return current;
}

}  // namespace varkan::SpecialFunctions
