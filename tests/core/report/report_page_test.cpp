/*
 * Checks the HTML report page. A golden test builds the header, table and results sections in
 * English, French and Persian, encodes the page with the charset its meta line declares, and
 * compares the bytes with a stored file. Smaller tests pin the table markup, the escaping, the
 * project lines, the title and the wordings taken from the text table. GoldenCase bundles one
 * language's rows, the two values a second computation changes, the page wording and the project
 * data; GoldenCases builds the three cases, and other tests borrow the English wording from them.
 */
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/common/texts.h"
#include "core/report/page_encoding.h"
#include "core/report/report_page.h"

namespace varkan {
namespace {

// Reads raw bytes so encoded characters and CRLF line ends compare exactly; a missing file only
// records a failure and returns an empty string, which the caller then rejects with ASSERT_FALSE.
std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << "missing test data file " << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One computation's rows as the report holds them (rows 0 ... 6 = list items 1 ... 7), the
// values the second computation changes, and the page's wordings and project data.
struct GoldenCase {
    const char* name;
    std::vector<ReportItem> rows;
    std::string secondPumpHead;   // row 3 value at the second table row
    std::string secondCondition;  // row 5 value at the second table row
    PageWording wording;
    ProjectInfo project;
    const char* goldenFile;
};

// Each help link is this base plus a language path, so the tests do not depend on its value.
const std::string kSite(kMakerSite);

std::vector<GoldenCase> GoldenCases() {
    // The rows carry <, >, & and quote marks so the golden page also fixes how they are escaped.
    GoldenCase en{"English",
                  {{"Tool", "Pump head loss and NPSH Calculation Tool Box"},
                   {"Time", "5:38:25 PM"},
                   {"Date", "12/30/2013"},
                   {"Pump head:", "12.5 m"},
                   {"Flow rate", "3.2 l/s"},
                   {"Condition x<2 & y>1", "\"ok\""},
                   {"NPSH available", "7.25 m"}},
                  "13 m",
                  "<none>",
                  {R"(<meta http-equiv="Content-type" content="text/html;charset=UTF-8">)",
                   "ltr",
                   "left",
                   "Varkan Engineering Rivurov",
                   "Version:",
                   "© 2026 Varkan Engineering Rivurov. All rights reserved.",
                   kSite + "home/english",
                   "Varkan Engineering Rivurov Website",
                   {"Project name:", "User name:", "Client:", "Project address:"},
                   {"Share on Google+", "Share on Twitter", "Share on Facebook", "Share on Linkedin"}},
                  {{"Tower A & B", "<Designer>", "Dear client", "12 \"Main\" St."}, {true, true, true, true}},
                  "page-en.htm"};
    // The French page declares ISO-8859-1, so EncodePage writes its accented text in that charset,
    // and its fourth project line is switched off.
    GoldenCase fr{"French",
                  {{"Outil", "Calcul de la hauteur de pompe et NPSH"},
                   {"Heure", "17:38:25"},
                   {"Date", "30/12/2013"},
                   {"Hauteur manométrique :", "12.5 m"},
                   {"Débit", "3.2 l/s"},
                   {"Condition x<2 & y>1", "\"ok\""},
                   {"NPSH disponible — cœur", "7.25 m"}},
                  "13 m",
                  "<aucun>",
                  {R"(<meta http-equiv="Content-type" content="text/html;charset=ISO-8859-1">)",
                   "ltr",
                   "left",
                   "Varkan Engineering Rivurov",
                   "Version :",
                   "© 2026 Varkan Engineering Rivurov. Tous droits réservés.",
                   kSite + "home/francais",
                   "Site web de Varkan Engineering Rivurov",
                   {"Nom du projet :", "Nom de l'utilisateur :", "Client :", "Adresse du projet :"},
                   {"Partager sur Google+", "Partager sur Twitter", "Partager sur Facebook", "Partager sur Linkedin"}},
                  {{"Tour A & B", "Concepteur « principal »", "Cher client", "Adresse"}, {true, true, true, false}},
                  "page-fr.htm"};
    // The Persian page runs right to left, declares Windows-1256 and hides the second project
    // line; one value uses Persian digits and decimal sign.
    GoldenCase fa{"Persian",
                  {{"ابزار", "محاسبه هد پمپ"},
                   {"زمان", "17:38:25"},
                   {"تاریخ", "1392/10/09"},
                   {"هد پمپ:", "12.5 m"},
                   {"دبی", "3.2 l/s"},
                   {"Condition x<2 & y>1", "\"ok\""},
                   {"NPSH موجود", "۷٫۲۵ m"}},
                  "13 m",
                  "<هیچ>",
                  {R"(<meta http-equiv="Content-type" content="text/html;charset=Windows-1256">)",
                   "rtl",
                   "right",
                   "وارکان مهندسی ریوروف",
                   "نسخه:",
                   "© 2026 وارکان مهندسی ریوروف. کلیه حقوق محفوظ است.",
                   kSite + "home/persian",
                   "وب‌سایت وارکان مهندسی ریوروف",
                   {"نام پروژه:", "نام کاربر:", "کارفرما:", "نشانی پروژه:"},
                   {"اشتراک‌گذاری در Google+", "اشتراک‌گذاری در Twitter", "اشتراک‌گذاری در Facebook",
                    "اشتراک‌گذاری در Linkedin"}},
                  {{"برج A & B", "طراح", "کارفرمای گرامی", "تهران، خیابان \"آزادی\""}, {true, false, true, true}},
                  "page-fa.htm"};
    return {en, fr, fa};
}

// The panel's steps: header with items 1 and 4 ticked; two "Add to table" with items 4
// and 6 ticked, the second after a new computation changed two values; results with
// items 5, 6 and 7 ticked. The header keeps the text it was built with.
TEST(GoldenPage, EqualsTheHandWrittenPageInEachLanguage) {
    for (const GoldenCase& c : GoldenCases()) {
        SCOPED_TRACE(c.name);
        ReportState report;
        // The rows are copied into the fixed item store and the count is set by hand, skipping
        // FillReport so no Tool, Time or Date rows are added in front.
        std::copy(c.rows.begin(), c.rows.end(), report.ReportItems.begin());
        report.ReportItemCount = static_cast<std::int16_t>(c.rows.size());

        // Order matters here: the header shows the first pump head value, while the table's last
        // row shows the second.
        RebuildReport(report, ReportMode::Header, {1, 4}, c.wording, c.project);
        ASSERT_TRUE(AddToTable(report, {4, 6}));
        report.ReportItems[3].value = c.secondPumpHead;
        report.ReportItems[5].value = c.secondCondition;
        ASSERT_TRUE(AddToTable(report, {4, 6}));
        // Rebuilding the table section after both adds prints the label row and two value rows for
        // items 4 and 6.
        RebuildReport(report, ReportMode::Table, {4, 6}, c.wording, c.project);
        RebuildReport(report, ReportMode::Results, {5, 6, 7}, c.wording, c.project);

        // DeclaredCharset takes the charset from the meta line, so the page bytes follow each
        // language's declared encoding.
        const std::string bytes = EncodePage(report.Page, DeclaredCharset(c.wording.metaLine));
        const std::string golden = ReadFileBytes(std::string(VARKAN_TEST_DATA_DIR) + "/report/" + c.goldenFile);
        ASSERT_FALSE(golden.empty());
        EXPECT_EQ(bytes, golden);
        EXPECT_TRUE(report.HeaderBuilt && report.TableBuilt && report.ResultsBuilt);
    }
}

// The table section of two columns and three rows, and an empty table that keeps the
// width of its last columns.
TEST(TableSection, PrintsRowsTimesColumnsAt150PxPerColumn) {
    ReportState report;
    report.ReportItemCount = 5;
    for (int i = 0; i < 5; ++i)
        report.ReportItems[static_cast<std::size_t>(i)] = {"L" + std::to_string(i), "V" + std::to_string(i)};
    ASSERT_TRUE(AddToTable(report, {3, 4}));
    ASSERT_TRUE(AddToTable(report, {3, 4}));
    // Every line ends in CRLF and each cell is centred; %1 and %2 mark where rowOf puts the two
    // texts.
    const std::string cell = "<td style=\"text-align: center;\">\r\n";
    const std::string row = "<tr>\r\n" + cell + "%1</td>\r\n" + cell + "%2</td>\r\n</tr>\r\n";
    auto rowOf = [&](const std::string& a, const std::string& b) {
        std::string r = row;
        r.replace(r.find("%1"), 2, a);
        r.replace(r.find("%2"), 2, b);
        return r;
    };
    const std::string open =
        "\r\n<table border=\"1\" cellpadding=\"1\" cellspacing=\"1\" style=\"width: 300px;\">\r\n<tbody>\r\n";
    const std::string close = "</tbody>\r\n</table>\r\n";
    // The label row holds L2 and L3 for ticked items 3 and 4, followed by two identical value
    // rows.
    EXPECT_EQ(BuildTableSection(report), open + rowOf("L2", "L3") + rowOf("V2", "V3") + rowOf("V2", "V3") + close);

    ResetTable(report);
    // After ResetTable no rows are printed, but the width stays 300 pixels from the last two
    // columns.
    EXPECT_EQ(BuildTableSection(report), open + close);
}

TEST(HtmlEscape, EscapesTheFourMarkupCharactersAndDropsControlCharacters) {
    const struct {
        std::string text;
        std::string escaped;
    } cases[] = {
        {"x<2", "x&lt;2"},
        {"A & B", "A &amp; B"},
        {"\"quoted\" > 'single'", "&quot;quoted&quot; &gt; 'single'"},
        {"&amp;", "&amp;amp;"},  // typed text is escaped as typed, not taken for a reference
        {"هد پمپ: 12.5 m", "هد پمپ: 12.5 m"},
        {"", ""},
        // Control characters other than tab, line feed and carriage return have no place in
        // an HTML page; a pasted NUL or escape must not reach the saved file.
        {std::string("a\0b\x01" "c\x1b[0m\x1f", 10), "abc[0m"},
        {"tab\tline\nreturn\r", "tab\tline\nreturn\r"},
        {"\x7f stays", "\x7f stays"},
    };
    // The single quote is left as is, the explicit length of 10 keeps the embedded NUL in the
    // input, and 0x7f is not among the dropped characters.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HtmlEscape(c.text), c.escaped);
    }
}

TEST(ReportPage, ProjectLinesFollowTheirSwitches) {
    ReportState report;
    PageWording w = GoldenCases()[0].wording;
    ProjectInfo project;  // defaults, all shown
    const std::string address = R"(<h5 dir="ltr" style="text-align: left;">Project address: Project Address</h5>)";
    const std::string name = R"(<h4 dir="ltr" style="text-align: left;">Project name: Sample project</h4>)";
    // The project name is an h4 line followed directly by the next h4, and the address, the only
    // h5, ends with a rule and a blank line.
    EXPECT_NE(BuildReportPage(report, w, project).find(name + "<h4"), std::string::npos);
    EXPECT_NE(BuildReportPage(report, w, project).find(address + "<hr />\r\n\r\n"), std::string::npos);
    project.shown[3] = false;
    const std::string page = BuildReportPage(report, w, project);
    // With the address hidden no h5 appears, and the rule follows the client line.
    EXPECT_EQ(page.find("<h5"), std::string::npos);
    EXPECT_NE(page.find("Client: Dear client</h4><hr />\r\n\r\n"), std::string::npos);
    project.shown = {false, false, false, false};
    // With every line hidden the two rules meet with nothing between them.
    EXPECT_NE(BuildReportPage(report, w, project).find("<hr />\r\n<hr />\r\n\r\n<p font"), std::string::npos);
}

TEST(ReportPage, TitleHasTwoSpacesBeforeTheVersionAndTheHeadingOne) {
    ReportState report;
    const std::string page = BuildReportPage(report, GoldenCases()[0].wording, ProjectInfo{});
    // The title puts two spaces between the product name and the version, while the heading uses
    // the version label with one.
    EXPECT_NE(page.find("<title>Varkan Engineering Rivurov  2.0.0</title>\r\n"), std::string::npos);
    EXPECT_NE(page.find(">Version: 2.0.0</h3>\r\n<hr />\r\n"), std::string::npos);
    // The last 16 characters are the closing body and html tags with a CRLF between them and no
    // line break after.
    EXPECT_EQ(page.substr(page.size() - 16), "</body>\r\n</html>");
}

// The page takes its wordings from the numbered texts: the English ones and the
// language-fixed markup texts as the text table defines them.
TEST(PageWording, TakesTheNumberedTexts) {
    const PageWording en = PageWordingOf(English);
    const PageWording golden = GoldenCases()[0].wording;
    EXPECT_EQ(en.metaLine, golden.metaLine);
    EXPECT_EQ(en.direction, "ltr");
    EXPECT_EQ(en.alignment, "left");
    EXPECT_EQ(en.productTitle, "Varkan Engineering Rivurov");
    EXPECT_EQ(en.versionLabel, "Version:");
    EXPECT_EQ(en.helpHome, kSite + "home/english");
    EXPECT_EQ(en.siteName, "Varkan Engineering Rivurov Website");
    EXPECT_EQ(en.projectLabels, golden.projectLabels);
    EXPECT_EQ(en.shareLabels, golden.shareLabels);
    // The rights notice is compared with the text table entry, not with the golden wording.
    EXPECT_EQ(en.rightsNotice, Text(147, English));

    const PageWording fa = PageWordingOf(Persian);
    // Persian and French differ from English in the meta line and the help path; only Persian also
    // switches to right-to-left and right alignment.
    EXPECT_EQ(fa.metaLine, R"(<meta http-equiv="Content-type" content="text/html;charset=Windows-1256">)");
    EXPECT_EQ(fa.direction, "rtl");
    EXPECT_EQ(fa.alignment, "right");
    EXPECT_EQ(fa.helpHome, kSite + "home/persian");
    const PageWording fr = PageWordingOf(French);
    EXPECT_EQ(fr.metaLine, R"(<meta http-equiv="Content-type" content="text/html;charset=ISO-8859-1">)");
    EXPECT_EQ(fr.direction, "ltr");
    EXPECT_EQ(fr.helpHome, kSite + "home/francais");
}

}  // namespace
}  // namespace varkan
