// Checks the three-language data file data/texts.tsv as written in the source tree,
// and that the table the program embeds reads back the same wordings.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/common/texts.h"

namespace varkan {
namespace {

// One data line of the file: number and the raw Persian, English and French fields.
struct Row {
    int number = 0;
    std::array<std::string, 3> fields;  // [0] Persian, [1] English, [2] French
};

struct TextFile {
    std::vector<Row> rows;
    std::vector<std::string> malformed;  // lines without exactly four tab-separated fields
};

TextFile ReadTextFile() {
    TextFile file;
    std::ifstream in(VARKAN_TEXTS_FILE, std::ios::binary);
    EXPECT_TRUE(in) << "cannot open " << VARKAN_TEXTS_FILE;
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        if (first) {
            first = false;
            EXPECT_EQ(line.rfind('#', 0), 0u) << "first line must be a comment";
            continue;
        }
        std::vector<std::string> parts;
        std::size_t from = 0;
        for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
            parts.push_back(line.substr(from, tab - from));
        parts.push_back(line.substr(from));
        if (parts.size() != 4) {
            file.malformed.push_back(line);
            continue;
        }
        Row row;
        row.number = std::stoi(parts[0]);
        for (std::size_t l = 0; l < 3; ++l) row.fields[l] = parts[l + 1];
        file.rows.push_back(row);
    }
    return file;
}

const TextFile& File() {
    static const TextFile file = ReadTextFile();
    return file;
}

std::map<int, Row> RowsByNumber() {
    std::map<int, Row> byNumber;
    for (const Row& row : File().rows) byNumber[row.number] = row;
    return byNumber;
}

const std::set<int> kEmptyRows = {1011, 1015, 1023, 1027, 1031, 1619, 1623,
                                  1627, 1631, 1739, 1743, 1747, 1751, 1871};
constexpr int kToday = 1971;  // filled at start-up, empty in the file

TEST(TextTableFile, EveryNumberOnceInAscendingOrderWithThreeFields) {
    const TextFile& file = File();
    for (const std::string& line : file.malformed) ADD_FAILURE() << "not four fields: " << line;
    std::multiset<int> numbers;
    for (const Row& row : file.rows) {
        numbers.insert(row.number);
        for (const std::string& field : row.fields) {
            EXPECT_EQ(field.find('\r'), std::string::npos) << "text " << row.number;
        }
    }
    for (int n = kFirstText; n <= kLastText; n += 4) {
        EXPECT_EQ(numbers.count(n), 1u) << "text " << n;
        EXPECT_TRUE(IsTextNumber(n)) << "text " << n;
    }
    EXPECT_EQ(file.rows.size(), static_cast<std::size_t>((kLastText - kFirstText) / 4 + 1));
    EXPECT_TRUE(std::is_sorted(file.rows.begin(), file.rows.end(),
                               [](const Row& a, const Row& b) { return a.number < b.number; }));
}

TEST(TextTableFile, UsedRowsHaveThreeWordingsAndSpareRowsNone) {
    for (const Row& row : File().rows) {
        SCOPED_TRACE("text " + std::to_string(row.number));
        const bool empty = kEmptyRows.count(row.number) > 0 || row.number == kToday;
        for (std::size_t l = 0; l < 3; ++l) {
            EXPECT_EQ(row.fields[l].empty(), empty) << "language slot " << l + 1;
        }
    }
}

TEST(TextTableFile, EmbeddedTableReadsBackTheFileWordings) {
    // Fields without escapes or the site placeholder are taken literally, blanks included.
    for (const Row& row : File().rows) {
        if (row.number == kToday) continue;  // replaced by today's date at start-up
        for (int l = 1; l <= 3; ++l) {
            const std::string& field = row.fields[static_cast<std::size_t>(l - 1)];
            const std::string& text = Text(row.number, l);
            EXPECT_EQ(text.find('\t'), std::string::npos) << "text " << row.number;
            if (field.find('\\') != std::string::npos || field.find("{SITE}") != std::string::npos) continue;
            EXPECT_EQ(text, field) << "text " << row.number << " language " << l;
        }
    }
}

TEST(TextTableFile, PersianUsesPersianYehAndKeheh) {
    // Arabic yeh (U+064A), alef maksura (U+0649) and kaf (U+0643) in place of the
    // Persian ی (U+06CC) and ک (U+06A9).
    for (const Row& row : File().rows) {
        for (const char* arabic : {"\u064A", "\u0649", "\u0643"}) {
            EXPECT_EQ(row.fields[0].find(arabic), std::string::npos)
                << "text " << row.number << ": " << row.fields[0];
        }
    }
}

TEST(TextTableFile, SpecialRows) {
    struct Case {
        int number;
        std::array<const char*, 3> wordings;  // Persian, English, French
    };
    const Case cases[] = {
        {199, {"TAHOMA", "MS Sans Serif", "MS Sans Serif"}},
        {323, {"خطا :", "Error: ", "Erreur: "}},
        {1955,
         {R"(<meta http-equiv="Content-type" content="text/html;charset=Windows-1256">)",
          R"(<meta http-equiv="Content-type" content="text/html;charset=UTF-8">)",
          R"(<meta http-equiv="Content-type" content="text/html;charset=ISO-8859-1">)"}},
        {1959, {"rtl", "ltr", "ltr"}},
        {1963, {"right", "left", "left"}},
        {1979, {"1", "0", "0"}},
        {143, {"وارکان مهندسی ریوروف", "Varkan Engineering Rivurov", "Varkan Engineering Rivurov"}},
    };
    const auto rows = RowsByNumber();
    for (const Case& c : cases) {
        SCOPED_TRACE("text " + std::to_string(c.number));
        ASSERT_EQ(rows.count(c.number), 1u);
        for (std::size_t l = 0; l < 3; ++l) EXPECT_EQ(rows.at(c.number).fields[l], c.wordings[l]);
    }
    ASSERT_TRUE(rows.count(3) && rows.count(71));
    EXPECT_EQ(rows.at(71).fields, rows.at(3).fields);
    // The product name appears in the web-site menu item of every language.
    for (int l = 1; l <= 3; ++l) {
        EXPECT_NE(Text(119, l).find(Text(143, l)), std::string::npos) << "language " << l;
    }
}

TEST(TextTableFile, EnglishWordingsKeepTheirExactSpelling) {
    struct Case {
        int number;
        const char* english;
    };
    const Case cases[] = {
        {-1, "Duct design toolbox succefully loaded."},
        {103, "Jaccuzzi design tool"},
        {315, " for "},
        {319, " is not defined. "},
        {331, "Maximum length of piping: "},
        {571, " Please enter consumption, m3/hr"},
        {671, "Reynold number"},
        {915, "Seamless Copper Tube Type K (A) ASTM B 88"},
        {927, "Decimal symbol in system is defined as "},
        {935, "Pump head loss and NPSH Calculation Tool Box Succesfully loaded."},
        {999, "Safey margin"},
        {1039, "Acetic acid - vinegar - 10% "},
        {1219, "Corn starch solution, 22 Baumé"},
        {1659, "Return bend, 180 degree, flanged "},
        {1735, " succesfully loaded."},
        {1975, " No. of items in table"},
        {2051, "Share on Linkedin"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(c.number, English), c.english) << "text " << c.number;
    }
}

TEST(TextTableFile, HelpAddressesFollowTheLanguage) {
    struct Case {
        int number;
        std::array<const char*, 3> paths;  // Persian, English, French
    };
    const Case cases[] = {
        {1831, {"home/persian/duct-design-tool-fa", "home/english/duct-design-tool-en",
                "home/francais/duct-design-tool-fr"}},
        {1835, {"home/persian/domestic-hot-water-calculation-fa", "home/english/domestic-hot-water-calculation-en",
                "home/francais/domestic-hot-water-calculation-fr"}},
        {1839, {"home/persian/domestic-water-pipe-sizing-tool-fa", "home/english/domestic-water-pipe-sizing-tool-en",
                "home/francais/domestic-water-pipe-sizing-tool-fr"}},
        {1843, {"home/persian/domestic-water-pump-and-tank-fa", "home/english/domestic-water-pump-and-tank-en",
                "home/francais/domestic-water-pump-and-tank-fr"}},
        {1847, {"home/persian/natural-gas-pipe-capacity-calculator-fa",
                "home/english/natural-gas-pipe-capacity-calculator-en",
                "home/francais/natural-gas-pipe-capacity-calculator-fr"}},
        {1851, {"home/persian/jaccuzi-design-tool-fa", "home/english/jaccuzi-design-tool-en",
                "home/francais/jaccuzi-design-tool-fr"}},
        {1855, {"home/persian/pump-headloss-and-npsh-calculator-fa", "home/english/pump-headloss-and-npsh-calculator-en",
                "home/francais/pump-headloss-and-npsh-calculator-fr"}},
        {1859, {"home/persian/pipeline-headloss-calculator-fa", "home/english/pipeline-headloss-calculator-en",
                "home/francais/pipeline-headloss-calculator-fr"}},
        {1863, {"home/persian", "home/english", "home/francais"}},
        {1867, {"home/english/parser-en", "home/english/parser-en", "home/english/parser-en"}},
        {2035, {"home/persian/abzare-mohasebe-abro", "home/english/gutter-calculation-tool",
                "home/francais/outil-de-calcul-de-gouttiere"}},
    };
    for (const Case& c : cases) {
        for (int l = 1; l <= 3; ++l) {
            EXPECT_EQ(Text(c.number, l), std::string(kMakerSite) + c.paths[static_cast<std::size_t>(l - 1)])
                << "text " << c.number << " language " << l;
        }
    }
}

}  // namespace
}  // namespace varkan
