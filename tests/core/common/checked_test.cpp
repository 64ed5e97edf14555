#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "core/common/checked.h"

namespace varkan {
namespace {

ErrorCode CodeOf(const std::function<double()>& f) {
    try {
        f();
    } catch (const Error& e) {
        return e.code();
    }
    ADD_FAILURE() << "no error";
    return ErrorCode::InvalidCall;
}

TEST(Checked, FaultsBecomeErrors) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(CodeOf([] { return CheckedDiv(1, 0); }), ErrorCode::DivisionByZero);
    EXPECT_EQ(CodeOf([] { return CheckedDiv(0, 0); }), ErrorCode::DivisionByZero);
    EXPECT_EQ(CodeOf([] { return CheckedDiv(1e300, 1e-300); }), ErrorCode::Overflow);
    EXPECT_EQ(CodeOf([] { return CheckedPow(-8, 1.0 / 3.0); }), ErrorCode::InvalidCall);
    EXPECT_EQ(CodeOf([] { return CheckedPow(0, -1); }), ErrorCode::DivisionByZero);
    EXPECT_EQ(CodeOf([] { return CheckedPow(10, 400); }), ErrorCode::Overflow);
    EXPECT_EQ(CodeOf([] { return CheckedSqrt(-1); }), ErrorCode::InvalidCall);
    EXPECT_EQ(CodeOf([] { return CheckedLog(0); }), ErrorCode::InvalidCall);
    EXPECT_EQ(CodeOf([] { return CheckedLog10(-2); }), ErrorCode::InvalidCall);
    EXPECT_EQ(CodeOf([inf] { return Checked(inf); }), ErrorCode::Overflow);
    EXPECT_EQ(CodeOf([] { return Checked(std::nan("")); }), ErrorCode::InvalidCall);
    EXPECT_EQ(CodeOf([] { return CheckedMul(1e200, 1e200); }), ErrorCode::Overflow);
}

TEST(Checked, OrdinaryValuesPassThrough) {
    EXPECT_DOUBLE_EQ(CheckedDiv(1, 4), 0.25);
    EXPECT_DOUBLE_EQ(CheckedPow(-2, 3), -8);
    EXPECT_DOUBLE_EQ(CheckedPow(0, 0), 1);
    EXPECT_DOUBLE_EQ(CheckedSqrt(0), 0);
    EXPECT_DOUBLE_EQ(CheckedLog(std::exp(2.0)), 2);
    EXPECT_DOUBLE_EQ(CheckedLog10(1000), 3);
}

}  // namespace
}  // namespace varkan
