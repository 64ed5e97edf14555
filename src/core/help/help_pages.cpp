/*
 * Maps a help address to its bundled page by comparing the address with each entry's text in the
 * three languages, then builds the page's path from that language's folder.
 */
#include "core/help/help_pages.h"

#include "core/common/texts.h"

namespace varkan::HelpPages {

std::string_view LanguageFolder(int language) {
    switch (language) {
        case Persian: return "fa";
        case English: return "en";
        case French: return "fr";
        default: return {};
    }
}

std::string Page::RelativePath() const {
    std::string path(LanguageFolder(language));
    path += '/';
    path += page;
    path += ".html";
    return path;
}

std::optional<Page> PageFor(std::string_view address, int preferredLanguage) {
    for (const Entry& entry : kEntries) {
        std::optional<Page> found;
        for (const int language : {Persian, English, French}) {
            if (Text(entry.text, language) != address) continue;
            // The first matching language is kept unless the preferred language also matches. For
            // example, an address shared by English and French gives the French page when French
            // is preferred.
            if (!found || language == preferredLanguage) found = Page{language, entry.page};
        }
        if (found) return found;
    }
    return std::nullopt;
}

}  // namespace varkan::HelpPages
