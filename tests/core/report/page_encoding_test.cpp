/*
 * Checks the report page encoder against the C library's iconv. The byte lookup for the
 * Windows-1256 code page is compared with iconv for all 256 bytes. EncodePage turns UTF-8 text
 * into a page charset, writing characters the set lacks as decimal numeric references and
 * malformed input as U+FFFD; the result is then read back through iconv in the declared set.
 * DeclaredCharset maps a meta line to a PageCharset, falling back to Ascii when no known charset
 * is named.
 */
#include <iconv.h>

#include <string>

#include <gtest/gtest.h>

#include "core/report/page_encoding.h"

namespace varkan {
namespace {

// Converts bytes with the C library's iconv, an implementation independent of ours.
std::string Iconv(const std::string& bytes, const char* from, const char* to) {
    // iconv_open takes the target set first and the source set second.
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        ADD_FAILURE() << "iconv cannot convert " << from << " to " << to;
        return {};
    }
    std::string in = bytes;
    // Four output bytes per input byte plus slack covers the single-byte to UTF-32 and to UTF-8
    // conversions used here.
    std::string out(in.size() * 4 + 16, '\0');
    char* inp = in.data();
    char* outp = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    // A single call is made; on failure a marker string is returned so the comparison fails and
    // shows it.
    const std::size_t r = iconv(cd, &inp, &inLeft, &outp, &outLeft);
    iconv_close(cd);
    if (r == static_cast<std::size_t>(-1)) return "<not convertible>";
    // Drops the unused tail of the buffer.
    out.resize(out.size() - outLeft);
    return out;
}

TEST(Windows1256, EveryByteMapsToTheCodePointTheCodePageDefines) {
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const std::string utf32 = Iconv(std::string(1, static_cast<char>(b)), "CP1256", "UTF-32LE");
        // Asserting exactly four bytes requires iconv to define every one of the 256 bytes; an
        // undefined byte returns the marker instead.
        ASSERT_EQ(utf32.size(), 4u);
        const auto u = [&](int k) { return static_cast<char32_t>(static_cast<unsigned char>(utf32[static_cast<std::size_t>(k)])); };
        // Assembles the little-endian UTF-32 bytes into one code point.
        const char32_t cp = u(0) | u(1) << 8 | u(2) << 16 | u(3) << 24;
        EXPECT_EQ(Windows1256Byte(cp), b);
    }
    // −1 marks a code point with no byte in the code page.
    EXPECT_EQ(Windows1256Byte(U'\u06CC'), -1);  // Persian yeh: not in the code page
    EXPECT_EQ(Windows1256Byte(U'\u06F5'), -1);  // Persian digit five
}

TEST(EncodePage, WritesEachSetOrANumericReference) {
    const struct {
        const char* name;
        std::string utf8;
        PageCharset charset;
        std::string bytes;
    } cases[] = {
        {"ASCII passes everywhere", "<p>a&b</p>\r\n", PageCharset::Windows1256, "<p>a&b</p>\r\n"},
        {"Persian letters of the code page", "پمپ", PageCharset::Windows1256, "\x81\xE3\x81"},
        {"Persian yeh U+06CC is a reference", "دبی", PageCharset::Windows1256, "\xCF\xC8&#1740;"},
        {"Arabic yeh U+064A is in the code page", "دبي", PageCharset::Windows1256, "\xCF\xC8\xED"},
        {"Persian digits are references", "۱۲", PageCharset::Windows1256, "&#1777;&#1778;"},
        {"zero width non-joiner", "ب\u200Cا", PageCharset::Windows1256, "\xC8\x9D\xC7"},
        {"French accents in Latin-1", "réservés", PageCharset::Latin1, "r\xE9serv\xE9s"},
        {"oe ligature and dash outside Latin-1", "cœur — €", PageCharset::Latin1, "c&#339;ur &#8212; &#8364;"},
        {"Persian in a Latin-1 page", "ی", PageCharset::Latin1, "&#1740;"},
        {"a character beyond the basic plane", "\xF0\x9F\x98\x80", PageCharset::Latin1, "&#128512;"},
        {"UTF-8 passes unchanged", "تاریخ © œ \xF0\x9F\x98\x80", PageCharset::Utf8, "تاریخ © œ \xF0\x9F\x98\x80"},
        {"unknown set keeps only ASCII", "é", PageCharset::Ascii, "&#233;"},
        {"malformed UTF-8 becomes U+FFFD", "a\xC3(\xFF", PageCharset::Latin1, "a&#65533;(&#65533;"},
        {"overlong form is malformed", "\xC0\xAF", PageCharset::Utf8, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"cut sequence at the end", "a\xE2\x82", PageCharset::Utf8, "a\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    // References are decimal, for example U+06CC → 0x6CC = 1740 → &#1740;. In Utf8 mode a
    // replacement is written as its UTF-8 bytes, while other sets write &#65533;; each malformed
    // byte yields its own replacement.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EncodePage(c.utf8, c.charset), c.bytes);
    }
}

// Any text survives the trip: reading the bytes back in the declared set gives the text
// with the missing characters as references, which a browser shows as the characters.
TEST(EncodePage, ReadsBackInTheDeclaredSet) {
    // Mixes characters that each set has with characters it lacks, so each case exercises both
    // paths.
    const std::string text = "ابزار: تاریخ ۱۳۹۲ — Débit « x<2 » œ";
    const struct {
        PageCharset charset;
        const char* iconvName;
        const char* expected;
    } cases[] = {
        {PageCharset::Windows1256, "CP1256", "ابزار: تار&#1740;خ &#1777;&#1779;&#1785;&#1778; — Débit « x<2 » œ"},
        {PageCharset::Latin1, "ISO-8859-1",
         "&#1575;&#1576;&#1586;&#1575;&#1585;: &#1578;&#1575;&#1585;&#1740;&#1582; "
         "&#1777;&#1779;&#1785;&#1778; &#8212; Débit « x<2 » &#339;"},
        {PageCharset::Utf8, "UTF-8", "ابزار: تاریخ ۱۳۹۲ — Débit « x<2 » œ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.iconvName);
        // iconv leaves the references as ASCII text, so the expected strings contain them
        // literally.
        EXPECT_EQ(Iconv(EncodePage(text, c.charset), c.iconvName, "UTF-8"), c.expected);
    }
}

TEST(DeclaredCharset, ReadsTheMetaLine) {
    const struct {
        const char* meta;
        PageCharset charset;
    } cases[] = {
        {R"(<meta http-equiv="Content-type" content="text/html;charset=Windows-1256">)", PageCharset::Windows1256},
        {R"(<meta http-equiv="Content-type" content="text/html;charset=UTF-8">)", PageCharset::Utf8},
        {R"(<meta http-equiv="Content-type" content="text/html;charset=ISO-8859-1">)", PageCharset::Latin1},
        {R"(<meta charset="utf8">)", PageCharset::Utf8},
        {R"(<meta http-equiv="Content-type" content="text/html;CHARSET=cp1256">)", PageCharset::Windows1256},
        {R"(<meta http-equiv="Content-type" content="text/html">)", PageCharset::Ascii},
        {R"(<meta charset="koi8-r">)", PageCharset::Ascii},
        {"", PageCharset::Ascii},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.meta);
        // Charset names are matched without regard to case and with aliases such as utf8 and
        // cp1256. An unknown name, a missing charset or empty input gives Ascii.
        EXPECT_EQ(DeclaredCharset(c.meta), c.charset);
    }
}

}  // namespace
}  // namespace varkan
