/*
 * Checks how the start language is chosen from a saved setting and the system language name.
 */
#include <gtest/gtest.h>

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
    // Saved 0, empty, non-numeric or out-of-range text falls back to the system name, where letter
    // case and a trailing space change the result; fractional values round, 2.6 to 3 but 2.5 to 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.saved) + " / " + c.system);
        EXPECT_EQ(ChooseStartLanguage(c.saved, c.system), c.expected);
    }
}

}  // namespace
}  // namespace varkan
