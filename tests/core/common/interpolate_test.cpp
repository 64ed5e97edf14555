#include <gtest/gtest.h>

#include "core/common/errors.h"
#include "core/common/interpolate.h"

namespace varkan {
namespace {

TEST(Interpolate, StraightLineThroughTwoPoints) {
    EXPECT_DOUBLE_EQ(Interpolate(0, 0, 30, 0.4, 15), 0.2);
    EXPECT_DOUBLE_EQ(Interpolate(40, 0.8, 30, 0.4, 35), 0.6);
    EXPECT_DOUBLE_EQ(Interpolate(30, 0.4, 40, 0.8, 50), 1.2);  // extrapolates
    EXPECT_THROW(Interpolate(1, 2, 1, 3, 5), Error);
}

}  // namespace
}  // namespace varkan
