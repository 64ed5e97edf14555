/*
 * Checks two shell services. The first is the locale lookup, which maps POSIX locale strings to an
 * abbreviation, a full name and a numeric id; the strings may carry an encoding or modifier
 * suffix, or be a bare language. The second is the INI settings store, whose saved values are read
 * back through a second store on the same directory.
 */
#include <QTemporaryDir>

#include "gui/shell/locale_table.h"
#include "gui/shell/settings_store.h"
#include "support/gui_test_support.h"

namespace varkan::test {
namespace {

TEST(LocaleTable, ClassicNamesAndAbbreviations) {
    struct C { const char* posix; const char* abbreviation; const char* name; quint32 id; } cases[] = {
        {"fa_IR.UTF-8", "FAR", "Persian", 0x0429},          {"fr_CA", "FRC", "French (Canada)", 0x0C0C},
        {"en_US.UTF-8", "ENU", "English (United States)", 0x0409}, {"fr_FR@euro", "FRA", "French (France)", 0x040C},
        {"fr", "FRA", "French (France)", 0x040C},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.posix);
        const auto* row = gui::FindLocale(QString::fromLatin1(c.posix));
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->abbreviation, c.abbreviation);
        EXPECT_STREQ(row->fullName, c.name);
        EXPECT_EQ(row->id, c.id);
    }
    // An unknown code and the plain C locale are both expected to find no row.
    EXPECT_EQ(gui::FindLocale("xx_YY"), nullptr);
    EXPECT_EQ(gui::FindLocale("C"), nullptr);
}

TEST(Settings, SectionsKeysAndDefaults) {
    QTemporaryDir dir;
    gui::IniSettings settings("varkan", dir.path());
    EXPECT_EQ(settings.read("Language", "LnID", "0"), QStringLiteral("0"));
    settings.save("Language", "LnID", "3");
    settings.save("Pump head / NPSH", "Header0", "1");
    // A fresh store on the same directory can only see values that the first one wrote to its
    // file.
    gui::IniSettings again("varkan", dir.path());
    EXPECT_EQ(again.read("Language", "LnID", "0"), QStringLiteral("3"));
    // A "/" in a section made from a caption stays one section.
    EXPECT_EQ(again.read("Pump head / NPSH", "Header0", ""), QStringLiteral("1"));
    EXPECT_EQ(again.read("Pump head ", "Header0", "none"), QStringLiteral("none"));
    EXPECT_TRUE(again.fileName().endsWith("varkan.ini"));
}

}  // namespace
}  // namespace varkan::test
