#pragma once
// The three-language text table. Every caption, label, list item, message and help
// address is text number N = 4k - 1 (-1, 3, 7, ... kLastText) in Persian, English and
// French, read from data/texts.tsv, which the build embeds in the program.
#include <cstdint>
#include <string>
#include <string_view>

namespace varkan {

// 1 Persian, 2 English, 3 French.
enum Language : std::int16_t { Persian = 1, English = 2, French = 3 };
inline std::int16_t CurrentLanguage = English;

// The maker's site address; help addresses and links are paths below it.
inline constexpr std::string_view kMakerSite = "https://rivurov.example.org/";

inline constexpr int kFirstText = -1;
// Texts up to 2051 are the classic table; later numbers are wordings added since
// (2055: the tooltip of a box whose text is not a number).
inline constexpr int kLastText = 2055;
inline constexpr int kTextEntries = 600;  // entries 0 ... 599, 0 ... (kLastText + 1) / 4 used

// The tooltip of a box whose text is not a number; {0} stands for how it is read.
inline constexpr int kNotANumberText = 2055;

// Text N in CurrentLanguage.
const std::string& Text(int number);
// Text N in a given language (1 ... 3).
const std::string& Text(int number, int language);

// Fills the table once at start-up: every used entry from the data file, text 71 as a
// copy of text 3, and text 1971 as today's date (Persian calendar text in the Persian
// slot, the system's short date text in the other two).
void FillTextTable(const std::string& persianToday, const std::string& shortDateToday);

// True when N names an entry that the data file fills (for the table's own checks).
bool IsTextNumber(int number);

}  // namespace varkan
