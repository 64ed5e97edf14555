/*
 * Maps ProjectInfo to per-language settings keys through reader and writer functions the caller
 * supplies. ReadProjectInfo passes each default as the fallback, so a missing field keeps the
 * ProjectInfo default and a missing switch reads as "1", which is on.
 */
#include "core/report/project_info.h"

#include "core/common/errors.h"
#include "core/common/numbers.h"
#include "core/common/texts.h"

namespace varkan {

std::string ProjectSection(int language) { return Text(1999, language); }

// Keys count from 1 while indexes count from 0: index 0 gives "field1".
std::string ProjectFieldKey(int index) { return "field" + std::to_string(index + 1); }

std::string ProjectCheckKey(int index) { return "Check" + std::to_string(index + 1); }

bool IsSwitchOn(std::string_view stored) {
    // For example, "0" reads off, "2" reads on, and a word such as "yes" reads off.
    if (!IsNumber(stored)) return false;
    try {
        return ReadStrict(stored) != 0.0;
    } catch (const Error&) {
        return true;  // beyond the double range, and so not 0
    }
}

ProjectInfo ReadProjectInfo(const SettingReader& read, int language) {
    const std::string section = ProjectSection(language);
    ProjectInfo info;
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        info.fields[k] = read(section, ProjectFieldKey(i), info.fields[k]);
        info.shown[k] = IsSwitchOn(read(section, ProjectCheckKey(i), "1"));
    }
    return info;
}

void WriteProjectInfo(const SettingWriter& write, int language, const ProjectInfo& info) {
    const std::string section = ProjectSection(language);
    for (int i = 0; i < 4; ++i) write(section, ProjectFieldKey(i), info.fields[static_cast<std::size_t>(i)]);
    // All four values are written before any switch, in index order.
    for (int i = 0; i < 4; ++i) write(section, ProjectCheckKey(i), info.shown[static_cast<std::size_t>(i)] ? "1" : "0");
}

}  // namespace varkan
