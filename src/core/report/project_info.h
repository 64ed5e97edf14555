#pragma once
// Project information printed in the report page header: four facts about the current
// project and, for each, a switch that says whether the page shows it. They live in the
// per-user settings, in a section named by text 1999 of the interface language, so each
// language keeps its own project data.
#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace varkan {

// Reads a setting (section, key), giving the default when the key is missing.
using SettingReader =
    std::function<std::string(const std::string& section, const std::string& key, const std::string& fallback)>;
// Stores a setting (section, key, value).
using SettingWriter =
    std::function<void(const std::string& section, const std::string& key, const std::string& value)>;

// Index order of the facts: project name ("field1"/"Check1"), user name, client, address.
struct ProjectInfo {
    std::array<std::string, 4> fields{"Sample project", "Great designer", "Dear client", "Project Address"};
    std::array<bool, 4> shown{true, true, true, true};
};

// The settings section of a language: text 1999 in that language.
std::string ProjectSection(int language);

// Settings keys "field1" ... "field4" and "Check1" ... "Check4" (index 0 ... 3).
std::string ProjectFieldKey(int index);
std::string ProjectCheckKey(int index);

// A stored switch is on when it is a number other than 0; a text that is not a number
// reads as off.
bool IsSwitchOn(std::string_view stored);

// The project information of a language; missing keys read as the defaults.
ProjectInfo ReadProjectInfo(const SettingReader& read, int language);

// Stores the four values, then the four switches as "1" or "0".
void WriteProjectInfo(const SettingWriter& write, int language, const ProjectInfo& info);

}  // namespace varkan
