#pragma once
// Checks shared by the sampling tests and the window's plot tests.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/parser/curve_samples.h"

namespace varkan::test {

// The curve of sqr(x): a gap at every x below 0 and √x everywhere else (std::sqrt is the
// independent value). Returns the number of gaps.
inline int ExpectSquareRootWithGapsLeftOfZero(const std::vector<CurvePoint>& points) {
    int gaps = 0;
    for (const CurvePoint& p : points) {
        SCOPED_TRACE("x = " + std::to_string(p.x));
        if (p.x < 0) {
            EXPECT_FALSE(p.y.has_value());
            ++gaps;
        } else {
            EXPECT_TRUE(p.y.has_value());
            if (p.y) { EXPECT_NEAR(*p.y, std::sqrt(p.x), 1e-15); }
        }
    }
    return gaps;
}

}  // namespace varkan::test
