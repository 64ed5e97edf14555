/*
 * Parses the embedded tab-separated text data on first use into one table of kTextEntries entries,
 * where text N sits at entry (N + 1) / 4 and slots 1 to 3 hold the Persian, English and French
 * wording. Text and IsTextNumber read that table. FillTextTable overwrites two entries in it.
 * Because Table() builds the table before FillTextTable changes it, and never rebuilds it, those
 * changes last.
 */
#include "core/common/texts.h"

#include <array>
#include <string>
#include <vector>

#include "core/common/errors.h"
#include "core/common/numbers.h"

extern const std::string_view kEmbeddedTexts;

namespace varkan {
namespace {

using Entry = std::array<std::string, 4>;  // slots 1..3 used, index 0 spare

// Field escapes of texts.tsv: \t tab, \n line break, \\ backslash; {SITE} the maker's site.
std::string Unescape(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        // A backslash at the very end of a field is kept as it is. Any escaped character other
        // than t or n, including a second backslash, is written as itself.
        if (field[i] == '\\' && i + 1 < field.size()) {
            const char c = field[++i];
            out += c == 't' ? '\t' : c == 'n' ? '\n' : c;
        } else {
            out += field[i];
        }
    }
    const std::string site = "{SITE}";
    for (auto p = out.find(site); p != std::string::npos; p = out.find(site, p))
        out.replace(p, site.size(), kMakerSite);
    return out;
}

std::vector<Entry> Parse(std::string_view data) {
    // Numbers with no line in the data stay four empty strings, so Text returns an empty string
    // for them.
    std::vector<Entry> table(kTextEntries);
    std::size_t start = 0;
    while (start < data.size()) {
        std::size_t end = data.find('\n', start);
        if (end == std::string_view::npos) end = data.size();
        std::string_view line = data.substr(start, end - start);
        start = end + 1;
        // Dropping a trailing carriage return makes lines ending in CRLF read the same as lines
        // ending in LF.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        std::array<std::string_view, 4> fields;
        std::size_t f = 0, from = 0;
        // After this loop, f counts the fields found. A line with three tabs gives exactly 4;
        // fewer tabs leave f below 4. Anything after a fourth tab is dropped.
        for (; f < 4; ++f) {
            const std::size_t tab = line.find('\t', from);
            fields[f] = line.substr(from, tab == std::string_view::npos ? std::string_view::npos : tab - from);
            if (tab == std::string_view::npos) { ++f; break; }
            from = tab + 1;
        }
        if (f < 4) continue;  // header or malformed line: the table test reports missing numbers
        // A first field that is not a number throws from ReadStrict, and that error propagates out
        // of Parse and out of the first Table() call.
        const int number = ToInteger(ReadStrict(fields[0]));
        // Only numbers of the form 4k - 1 inside kFirstText ... kLastText are kept; 323 goes to
        // entry 81, while 324 is skipped. A later line with the same number overwrites the earlier
        // one.
        if ((number + 1) % 4 != 0 || number < kFirstText || number > kLastText) continue;
        Entry& entry = table[static_cast<std::size_t>((number + 1) / 4)];
        for (int l = 1; l <= 3; ++l) entry[static_cast<std::size_t>(l)] = Unescape(fields[static_cast<std::size_t>(l)]);
        entry[0] = "1";  // marks the entry as present in the file
    }
    return table;
}

std::vector<Entry>& Table() {
    // Parsed on the first call only. Every later lookup and FillTextTable's changes share this one
    // table.
    static std::vector<Entry> table = Parse(kEmbeddedTexts);
    return table;
}

std::size_t EntryOf(int number) {
    // This accepts numbers up to 4 x 600 - 1 = 2399, which is past kLastText. Text can therefore
    // return empty text there, while IsTextNumber stops at kLastText. For example, -1 maps to
    // entry 0 and 2055 to entry 514.
    if ((number + 1) % 4 != 0 || number < kFirstText || number > 4 * kTextEntries - 1)
        throw Error(ErrorCode::SubscriptOutOfRange);
    return static_cast<std::size_t>((number + 1) / 4);
}

}  // namespace

const std::string& Text(int number, int language) {
    if (language < 1 || language > 3) throw Error(ErrorCode::SubscriptOutOfRange);
    // The reference points into the static table. FillTextTable can later change the text it
    // refers to.
    return Table()[EntryOf(number)][static_cast<std::size_t>(language)];
}

// CurrentLanguage is read at each call, so switching the language takes effect on the next lookup.
const std::string& Text(int number) { return Text(number, CurrentLanguage); }

bool IsTextNumber(int number) {
    if ((number + 1) % 4 != 0 || number < kFirstText || number > kLastText) return false;
    // Slot 0 is set only by Parse, so an entry in range with no data line gives false.
    return !Table()[EntryOf(number)][0].empty();
}

void FillTextTable(const std::string& persianToday, const std::string& shortDateToday) {
    auto& table = Table();
    // All four slots are copied, including the presence marker, so text 71 reads as text 3 in
    // every language.
    table[EntryOf(71)] = table[EntryOf(3)];
    Entry& today = table[EntryOf(1971)];
    today[1] = persianToday;
    today[2] = shortDateToday;
    today[3] = shortDateToday;
}

}  // namespace varkan
