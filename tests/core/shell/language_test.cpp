#include <gtest/gtest.h>

#include "core/common/interpolate.h"
#include "core/common/errors.h"
#include "core/shell/language.h"

namespace varkan {
namespace {

TEST(StartLanguage, SavedChoiceAgainstSystemLanguage) {
    struct C { const char* saved; const char* system; int expected; } cases[] = {
        {"0", "French (Canada)", 3},       {"0", "Persian", 1},          {"0", "Farsi", 1},
        {"0", "English (United States)", 2}, {"1", "English (United States)", 2},
        {"2", "Persian", 2},               {"3", "English (United States)", 3}, {"3", "Persian", 3},
        {"2", "French", 2},                {"1", "Persian", 1},          {"abc", "French (France)", 3},
        {"", "Persian", 1},                {"2.6", "Persian", 3},         {"2.5", "French (France)", 2},
        {"99999", "Persian", 1},           {"0", "persian", 2},          {"0", "French (Netherland)", 3},
        {"0", "French (Belgium) ", 2},     {"0", "", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.saved) + " / " + c.system);
        EXPECT_EQ(ChooseStartLanguage(c.saved, c.system), c.expected);
    }
}

TEST(Interpolate, StraightLineThroughTwoPoints) {
    EXPECT_DOUBLE_EQ(Interpolate(0, 0, 30, 0.4, 15), 0.2);
    EXPECT_DOUBLE_EQ(Interpolate(40, 0.8, 30, 0.4, 35), 0.6);
    EXPECT_DOUBLE_EQ(Interpolate(30, 0.4, 40, 0.8, 50), 1.2);  // extrapolates
    EXPECT_THROW(Interpolate(1, 2, 1, 3, 5), Error);
}

}  // namespace
}  // namespace varkan
