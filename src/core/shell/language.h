#pragma once
// Start-up language choice from the saved setting and the system's language name.
#include <cstdint>
#include <string_view>

namespace varkan {

// True for the system language names under which Persian is offered.
bool IsPersianLanguageName(std::string_view fullName);

// The saved LnID text as a number rounded to an integer; 0 when it does not read.
std::int16_t SavedLanguageChoice(std::string_view savedLnID);

// Detected language (1 for "Farsi"/"Persian", 3 for the French names, else 2),
// overridden by a saved 2 or 3. A saved 1 never overrides: Persian is only ever chosen
// on a system whose locale is Persian.
std::int16_t ChooseStartLanguage(std::string_view savedLnID, std::string_view systemLanguageName);

}  // namespace varkan
