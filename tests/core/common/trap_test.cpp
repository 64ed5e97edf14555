#include <stdexcept>

#include <gtest/gtest.h>

#include "core/common/errors.h"
#include "core/common/trap.h"
#include "support/language_scope.h"
#include "support/run_log_capture.h"

namespace varkan {
namespace {

TEST(Trap, EachFormWritesOneLine) {
    test::LanguageScope language(English);
    test::RunLogCapture log;
    bool after = false;
    EXPECT_FALSE(Trap(ErrorLine::Prefix, [&] {
        throw Error(ErrorCode::DivisionByZero);
        after = true;
    }));
    EXPECT_FALSE(Trap(ErrorLine::PrefixColon, [] { throw std::runtime_error("boom"); }));
    EXPECT_FALSE(Trap("Error at Text1_Change. Description: ", [] { throw Error(ErrorCode::TypeMismatch); }));
    EXPECT_FALSE(Trap(ErrorLine::Prefix, [] { throw 42; }));
    EXPECT_TRUE(Trap(ErrorLine::Prefix, [] {}));
    EXPECT_FALSE(after);
    ASSERT_EQ(log.lines().size(), 4u);
    EXPECT_EQ(log.lines()[0], "Error: Division by zero");
    EXPECT_EQ(log.lines()[1], "Error:  : boom");
    EXPECT_EQ(log.lines()[2], "Error at Text1_Change. Description: Type mismatch");
    EXPECT_EQ(log.lines()[3], "Error: Unknown error");
    language.set(Persian);
    Trap(ErrorLine::PrefixColon, [] { throw Error(ErrorCode::Overflow); });
    EXPECT_EQ(log.lines()[4], "خطا : : Overflow");
}

TEST(RunLog, LineIsDateTimeMessage) {
    EXPECT_EQ(RunLogLine("12/30/2013", "5:38:25 PM", "loaded."), "12/30/2013 - 5:38:25 PM - loaded.");
}

}  // namespace
}  // namespace varkan
