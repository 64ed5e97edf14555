/*
 * Picks the start-up language from the system language name, then lets a saved English or French
 * choice win over it.
 */
#include "core/shell/language.h"

#include <array>

#include "core/common/numbers.h"
#include "core/common/texts.h"

namespace varkan {

bool IsPersianLanguageName(std::string_view fullName) {
    return fullName == "Farsi" || fullName == "Persian";
}

std::int16_t SavedLanguageChoice(std::string_view savedLnID) {
    try {
        // Any exception from reading or converting the text yields 0, which never overrides below.
        return ToInteger(ReadStrict(savedLnID));
    } catch (...) {
        return 0;
    }
}

std::int16_t ChooseStartLanguage(std::string_view savedLnID, std::string_view systemLanguageName) {
    static constexpr std::array<std::string_view, 8> kFrenchNames = {
        "French (Belgium)", "French", "French (Canada)", "French (France)",
        "French (Luxembourg)", "French (Monaco)", "French (Switzerland)", "French (Netherland)"};
    std::int16_t detected = English;
    if (IsPersianLanguageName(systemLanguageName)) {
        detected = Persian;
    } else {
        for (auto name : kFrenchNames)
            if (name == systemLanguageName) detected = French;
    }
    const std::int16_t saved = SavedLanguageChoice(savedLnID);
    // Example: system "French (Canada)" is detected as French; a saved 2 returns English. A saved
    // 1 on an English system still returns English.
    if (saved != detected && (saved == English || saved == French)) return saved;
    return detected;
}

}  // namespace varkan
