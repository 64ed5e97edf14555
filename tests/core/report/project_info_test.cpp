/*
 * Checks how the project description is read from and written to a settings store. Empty settings
 * give the default four fields with all shown, and each language uses its own section. A save
 * writes the four field values before the four show switches, and a stored switch counts as on
 * only when it reads as a nonzero number. FakeSettings hands out a reader and a writer lambda that
 * share its map, so a test writes through one and reads back through the other.
 */
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/common/texts.h"
#include "core/report/project_info.h"

namespace varkan {
namespace {

// A settings store in memory that records the order of writes.
struct FakeSettings {
    // Keyed by section and key together, so the same key in two language sections stays separate.
    std::map<std::pair<std::string, std::string>, std::string> values;
    // Each write is appended as key=value in call order, which is what the write-order test
    // compares.
    std::vector<std::string> writes;

    SettingReader Reader() {
        // Captures this, so the lambda must not outlive the FakeSettings it came from; a section
        // and key pair that was never written returns the caller's fallback.
        return [this](const std::string& section, const std::string& key, const std::string& fallback) {
            const auto it = values.find({section, key});
            return it == values.end() ? fallback : it->second;
        };
    }
    SettingWriter Writer() {
        return [this](const std::string& section, const std::string& key, const std::string& value) {
            values[{section, key}] = value;
            writes.push_back(key + "=" + value);
        };
    }
};

TEST(ProjectInfo, EmptySettingsGiveTheDefaults) {
    FakeSettings settings;
    for (int language : {Persian, English, French}) {
        SCOPED_TRACE(language);
        const ProjectInfo info = ReadProjectInfo(settings.Reader(), language);
        EXPECT_EQ(info.fields, (std::array<std::string, 4>{"Sample project", "Great designer", "Dear client",
                                                           "Project Address"}));
        EXPECT_EQ(info.shown, (std::array<bool, 4>{true, true, true, true}));
    }
}

TEST(ProjectInfo, EachLanguageKeepsItsOwnSection) {
    EXPECT_EQ(ProjectSection(English), "Project description:");
    EXPECT_NE(ProjectSection(Persian), ProjectSection(English));
    EXPECT_NE(ProjectSection(French), ProjectSection(English));
    EXPECT_NE(ProjectSection(French), ProjectSection(Persian));

    FakeSettings settings;
    ProjectInfo english;
    english.fields = {"Tower A", "Reza", "City", "Main St."};
    english.shown = {true, false, true, false};
    WriteProjectInfo(settings.Writer(), English, english);

    const ProjectInfo back = ReadProjectInfo(settings.Reader(), English);
    EXPECT_EQ(back.fields, english.fields);
    EXPECT_EQ(back.shown, english.shown);
    // French reads its own (empty) section: the defaults again.
    const ProjectInfo french = ReadProjectInfo(settings.Reader(), French);
    EXPECT_EQ(french.fields[0], "Sample project");
    EXPECT_TRUE(french.shown[1]);
}

TEST(ProjectInfo, SaveWritesTheFourValuesThenTheFourSwitches) {
    FakeSettings settings;
    ProjectInfo info;
    info.fields = {"a", "b", "c", "d"};
    info.shown = {true, false, false, true};
    WriteProjectInfo(settings.Writer(), English, info);
    EXPECT_EQ(settings.writes, (std::vector<std::string>{"field1=a", "field2=b", "field3=c", "field4=d", "Check1=1",
                                                         "Check2=0", "Check3=0", "Check4=1"}));
    // Every stored pair must sit under the English section name; a write to any other section
    // would fail here.
    for (const auto& [where, value] : settings.values) EXPECT_EQ(where.first, "Project description:");
}

TEST(ProjectInfo, ASwitchIsOnWhenItIsANumberOtherThanZero) {
    const struct {
        const char* stored;
        bool on;
    } cases[] = {
        {"1", true}, {"0", false}, {"-1", true}, {" 2 ", true}, {"0.0", false},
        {"", false}, {"True", false}, {"yes", false}, {"1abc", false}, {"1E+999", true},
    };
    // Surrounding spaces are accepted but trailing letters are not, a spelled-out True is off, and
    // an exponent too large to hold still counts as a nonzero number.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(IsSwitchOn(c.stored), c.on);
    }
}

}  // namespace
}  // namespace varkan
