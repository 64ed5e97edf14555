/*
 * Turns the UTF-8 page text into the bytes of the declared character set. EncodePage decodes one
 * code point at a time with NextCodePoint. It then re-encodes the code point as UTF-8, writes its
 * single byte from SingleByte, or, when the set has no byte for it, writes a decimal character
 * reference. DeclaredCharset picks the set from a meta line. Malformed input never stops encoding:
 * each bad byte becomes U+FFFD, which is then handled like any other code point (in Latin1 or
 * Ascii it becomes "&#65533;").
 */
#include "core/report/page_encoding.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace varkan {
namespace {

// Windows-1256 bytes 0x80 ... 0xFF as Unicode code points (Microsoft code page 1256,
// as published in the Unicode Consortium's mapping table CP1256.TXT). Bytes 0x00 ...
// 0x7F are ASCII. One printed row of the table per line.
constexpr std::array<char16_t, 128> kWindows1256High = {
    0x20AC, 0x067E, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0679, 0x2039, 0x0152, 0x0686, 0x0698, 0x0688,  // 80
    0x06AF, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x06A9, 0x2122, 0x0691, 0x203A, 0x0153, 0x200C, 0x200D, 0x06BA,  // 90
    0x00A0, 0x060C, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x06BE, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,  // A0
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x061B, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x061F,  // B0
    0x06C1, 0x0621, 0x0622, 0x0623, 0x0624, 0x0625, 0x0626, 0x0627, 0x0628, 0x0629, 0x062A, 0x062B, 0x062C, 0x062D, 0x062E, 0x062F,  // C0
    0x0630, 0x0631, 0x0632, 0x0633, 0x0634, 0x0635, 0x0636, 0x00D7, 0x0637, 0x0638, 0x0639, 0x063A, 0x0640, 0x0641, 0x0642, 0x0643,  // D0
    0x00E0, 0x0644, 0x00E2, 0x0645, 0x0646, 0x0647, 0x0648, 0x00E7, 0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x0649, 0x064A, 0x00EE, 0x00EF,  // E0
    0x064B, 0x064C, 0x064D, 0x064E, 0x00F4, 0x064F, 0x0650, 0x00F7, 0x0651, 0x00F9, 0x0652, 0x00FB, 0x00FC, 0x200E, 0x200F, 0x06D2,  // F0
};

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one UTF-8 sequence at text[i], advancing i. Overlong forms, surrogates,
// values above U+10FFFF and cut sequences give U+FFFD and consume one byte.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    // Bytes are read as unsigned so the comparisons with 0x80 and the masks work on values 0 ...
    // 255.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    // The lead pattern gives the length: 110xxxxx means 2 bytes, 1110xxxx 3 and 11110xxx 4. A
    // continuation byte or a byte 0xF8 ... 0xFF as lead falls to the last branch.
    if ((lead & 0xE0) == 0xC0) { length = 2; cp = lead & 0x1F; minimum = 0x80; }
    else if ((lead & 0xF0) == 0xE0) { length = 3; cp = lead & 0x0F; minimum = 0x800; }
    else if ((lead & 0xF8) == 0xF0) { length = 4; cp = lead & 0x07; minimum = 0x10000; }
    else { ++i; return kReplacement; }
    // A sequence cut off by the end of the text consumes only its lead byte.
    if (i + static_cast<std::size_t>(length) > text.size()) { ++i; return kReplacement; }
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + static_cast<std::size_t>(k));
        // Only one byte is consumed, so a valid sequence that begins at the interrupting byte is
        // still decoded next. Example of a good pair: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        if ((next & 0xC0) != 0x80) { ++i; return kReplacement; }
        cp = (cp << 6) | (next & 0x3F);
    }
    // The minimum rejects overlong forms: C0 80 decodes to 0, which is below 0x80.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) { ++i; return kReplacement; }
    i += static_cast<std::size_t>(length);
    return cp;
}

// The code point is at most U+10FFFF, which NextCodePoint guarantees, so four bytes always
// suffice.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void AppendReference(std::string& out, char32_t cp) {
    out += "&#";
    out += std::to_string(static_cast<unsigned long>(cp));
    out += ';';
}

// The byte of a code point in a single-byte set, or -1.
int SingleByte(char32_t cp, PageCharset charset) {
    // ASCII passes through unchanged in every set. The default branch covers Ascii, where every
    // other code point gets -1.
    if (cp < 0x80) return static_cast<int>(cp);
    switch (charset) {
        case PageCharset::Latin1: return cp <= 0xFF ? static_cast<int>(cp) : -1;
        case PageCharset::Windows1256: return Windows1256Byte(cp);
        default: return -1;
    }
}

std::string Lowercase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

int Windows1256Byte(char32_t codePoint) {
    // Linear search of the high half: a match at position k is byte 0x80 + k.
    if (codePoint < 0x80) return static_cast<int>(codePoint);
    for (std::size_t k = 0; k < kWindows1256High.size(); ++k)
        if (kWindows1256High[k] == codePoint) return static_cast<int>(0x80 + k);
    return -1;
}

PageCharset DeclaredCharset(std::string_view metaLine) {
    // The line is lowercased so "CHARSET=UTF-8" matches. The quote skip below allows
    // charset="utf-8".
    const std::string lower = Lowercase(metaLine);
    const std::string key = "charset=";
    const std::size_t at = lower.find(key);
    if (at == std::string::npos) return PageCharset::Ascii;
    std::size_t begin = at + key.size();
    if (begin < lower.size() && (lower[begin] == '"' || lower[begin] == '\'')) ++begin;
    std::size_t end = begin;
    // The name runs over letters, digits, '-', '_' and ':', so "iso_8859-1:1987" stays whole and a
    // closing quote or ';' ends it. For example, content="text/html; charset=windows-1256" gives
    // "windows-1256".
    while (end < lower.size() && (std::isalnum(static_cast<unsigned char>(lower[end])) || lower[end] == '-' ||
                                  lower[end] == '_' || lower[end] == ':'))
        ++end;
    const std::string name = lower.substr(begin, end - begin);
    if (name == "utf-8" || name == "utf8") return PageCharset::Utf8;
    if (name == "windows-1256" || name == "cp1256") return PageCharset::Windows1256;
    if (name == "iso-8859-1" || name == "iso8859-1" || name == "iso_8859-1" || name == "latin1" ||
        name == "l1" || name == "iso_8859-1:1987")
        return PageCharset::Latin1;
    // An empty or unknown name falls back to Ascii, which writes every non-ASCII character as a
    // reference.
    return PageCharset::Ascii;
}

std::string EncodePage(std::string_view utf8, PageCharset charset) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = NextCodePoint(utf8, i);
        // UTF-8 output is re-encoded rather than copied, so malformed input bytes come out as the
        // UTF-8 form of U+FFFD.
        if (charset == PageCharset::Utf8) {
            AppendUtf8(out, cp);
            continue;
        }
        const int b = SingleByte(cp, charset);
        if (b >= 0)
            out += static_cast<char>(b);
        else
            AppendReference(out, cp);
    }
    return out;
}

}  // namespace varkan
