#include <gtest/gtest.h>

#include "core/common/errors.h"
#include "core/common/texts.h"
#include "support/language_scope.h"

namespace varkan {
namespace {

TEST(Texts, SpecialRows) {
    FillTextTable("1392/10/09", "12/30/2013");
    for (int l = 1; l <= 3; ++l) {
        EXPECT_EQ(Text(71, l), Text(3, l));
    }
    EXPECT_EQ(Text(323, English), "Error: ");
    EXPECT_EQ(Text(323, Persian), "خطا :");
    EXPECT_EQ(Text(323, French), "Erreur: ");
    EXPECT_EQ(Text(199, Persian), "TAHOMA");
    EXPECT_EQ(Text(1971, Persian), "1392/10/09");
    EXPECT_EQ(Text(1971, English), "12/30/2013");
    EXPECT_EQ(Text(1971, French), "12/30/2013");
}

TEST(Texts, LookupFollowsCurrentLanguage) {
    test::LanguageScope language(French);
    EXPECT_EQ(Text(323), "Erreur: ");
    language.set(English);
    EXPECT_EQ(Text(3), "Duct design tool");
    EXPECT_EQ(Text(-1), "Duct design toolbox succefully loaded.");
}

TEST(Texts, NumbersOutsideTheTableAreErrors) {
    for (int bad : {0, 1, 2, -2, -5, 2400, 4 * 600 - 1 + 4}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Text(bad, English), Error);
    }
    EXPECT_THROW(Text(3, 0), Error);
    EXPECT_THROW(Text(3, 4), Error);
    EXPECT_TRUE(Text(2395, English).empty());  // entry 599 exists and stays empty
}

}  // namespace
}  // namespace varkan
