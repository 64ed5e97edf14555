#pragma once
// The help pages shipped with the program: one HTML page per tool and language, in the
// folder <help folder>/<language folder>/<page>.html ("fa", "en", "fr"). Each help address
// of the maker's site (the texts below) has its bundled page, so the help browser can show
// help without a network.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace varkan::HelpPages {

struct Entry {
    int text;               // the text holding the page's address in each language
    std::string_view page;  // the page's file name without ".html"
};
inline constexpr std::array<Entry, 11> kEntries = {{
    {1863, "home"},
    {1831, "duct-design"},
    {1835, "hot-water"},
    {1839, "pipe-sizing"},
    {1843, "pump-tank"},
    {1847, "gas-pipe"},
    {1851, "jacuzzi"},
    {1855, "pump-head"},
    {1859, "pipeline"},
    {1867, "parser"},
    {2035, "gutter"},
}};
// The report panel has no address of its own; the home page links to its page.
inline constexpr std::string_view kReportPage = "report";

// "fa", "en", "fr" for languages 1, 2, 3; empty for any other number.
std::string_view LanguageFolder(int language);

struct Page {
    int language;           // 1 Persian, 2 English, 3 French
    std::string_view page;
    // "<language folder>/<page>.html", relative to the help folder.
    std::string RelativePath() const;
};

// The bundled page of a help address: the page of the text that holds the address, in the
// language whose wording it is. An address several languages share (the expression
// evaluator's) gives `preferredLanguage`'s page when that language is one of them.
// Nothing for any other address.
std::optional<Page> PageFor(std::string_view address, int preferredLanguage);

}  // namespace varkan::HelpPages
