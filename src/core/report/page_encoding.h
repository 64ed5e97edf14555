#pragma once
// Writing the page in the character set its meta line declares. The page is built as
// UTF-8; a character the target set cannot hold is written as an HTML numeric character
// reference (U+06CC as "&#1740;"), so nothing of the text is lost in any language.
#include <string>
#include <string_view>

namespace varkan {

enum class PageCharset {
    Utf8,
    Windows1256,  // Arabic-script Windows code page (Persian pages)
    Latin1,       // ISO-8859-1 (French pages)
    Ascii,        // an undeclared or unknown set: only ASCII bytes, everything else as references
};

// The set named by "charset=" in a meta line such as text 1955 (letter case and the
// usual aliases ignored); Ascii when the line names none or one this program cannot write.
PageCharset DeclaredCharset(std::string_view metaLine);

// The UTF-8 text in the given set. A malformed UTF-8 sequence counts as U+FFFD.
std::string EncodePage(std::string_view utf8, PageCharset charset);

// The byte of a code point in Windows-1256, or -1 when the code page has none.
int Windows1256Byte(char32_t codePoint);

}  // namespace varkan
