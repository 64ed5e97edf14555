#include "core/common/interpolate.h"

#include "core/common/checked.h"

namespace varkan {

double Interpolate(double x1, double y1, double x2, double y2, double x) {
    // Two-point form of the line: (x1 y2 - y1 x2) / (x1 - x2) + (y1 - y2) x / (x1 - x2).
    const double dx = x1 - x2;
    return CheckedAdd(CheckedDiv(CheckedSub(x1 * y2, y1 * x2), dx), CheckedDiv(CheckedMul(y1 - y2, x), dx));
}

}  // namespace varkan
