/*
 * Turns the report state into the HTML page. PageWordingOf gathers one language's wordings from
 * the text table. BuildListSection and BuildTableSection render the sections, and BuildReportPage
 * wraps the three sections stored in ReportState with title, project lines and footer.
 * RebuildReport runs them in order: it rebuilds the selected section, stores it, then rebuilds the
 * whole page from all three stored sections. That way the two sections not selected reappear
 * unchanged.
 */
#include "core/report/report_page.h"

#include "core/common/texts.h"

namespace varkan {
namespace {

constexpr std::string_view kCrlf = "\r\n";

// <h4 dir="DIR" style="text-align: ALIGN;">
std::string AlignedOpening(std::string_view tag, const PageWording& w) {
    std::string s = "<";
    s.append(tag).append(" dir=\"").append(w.direction).append("\" style=\"text-align: ");
    s.append(w.alignment).append(";\">");
    return s;
}

// <hN dir="DIR" style="text-align : center" font face="Tahoma">
std::string CentredOpening(std::string_view tag, const PageWording& w) {
    std::string s = "<";
    s.append(tag).append(" dir=\"").append(w.direction);
    s.append("\" style=\"text-align : center\" font face=\"Tahoma\">");
    return s;
}

void AppendLink(std::string& page, std::string_view address, std::string_view label) {
    page.append("<a href=\"").append(address).append("\">").append(label).append("</a>");
}

}  // namespace

PageWording PageWordingOf(int language) {
    auto t = [language](int n) { return Text(n, language); };
    // Braced initialisation fills PageWording in field declaration order, so reordering its fields
    // changes which text lands in which field.
    return {t(1955),
            t(1959),
            t(1963),
            t(143),
            t(1967),
            t(147),
            t(1863),
            t(119),
            {t(1983), t(1991), t(1987), t(1995)},
            {t(2039), t(2043), t(2047), t(2051)}};
}

std::string HtmlEscape(std::string_view text) {
    std::string out;
    // The input size is only a lower bound; each escape lengthens the output.
    out.reserve(text.size());
    // Runs byte by byte: UTF-8 lead and continuation bytes are 0x80 or above as unsigned char and
    // pass through unchanged.
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            // Tab and line ends are kept as they are; only other C0 bytes are dropped below.
            case '\t': case '\n': case '\r': out += c; break;
            default:
                // Other C0 control characters are not allowed in an HTML page: dropped.
                if (static_cast<unsigned char>(c) >= 0x20) out += c;
        }
    }
    return out;
}

std::string BuildListSection(const ReportState& report, const std::vector<int>& tickedItems,
                             const PageWording& wording) {
    const std::string opening = AlignedOpening("h4", wording);
    std::string section;
    for (const int item : tickedItems) {
        // Out-of-range items are skipped here, where AddToTable throws for them.
        if (item < 1 || item > report.ReportItemCount) continue;
        section.append(opening).append(kCrlf);
        // The ": " separator is added before escaping, so the whole list text is escaped once.
        section.append(HtmlEscape(ReportItemText(report.ReportItems[static_cast<std::size_t>(item - 1)])));
        section.append("</h4>").append(kCrlf);
    }
    return section;
}

std::string BuildTableSection(const ReportState& report) {
    std::string s(kCrlf);
    s.append("<table border=\"1\" cellpadding=\"1\" cellspacing=\"1\" style=\"width: ");
    // Example: 3 columns give 450 px; an empty table (0 columns) gives 0 px.
    s.append(std::to_string(150 * report.ReportTableColumns)).append("px;\">").append(kCrlf);
    s.append("<tbody>").append(kCrlf);
    // The constant bounds keep a larger counter from indexing past the cell arrays.
    for (int r = 1; r <= report.ReportTableRows && r <= kReportTableMaxRows; ++r) {
        s.append("<tr>").append(kCrlf);
        for (int c = 1; c <= report.ReportTableColumns && c <= kReportTableMaxColumns; ++c) {
            s.append("<td style=\"text-align: center;\">").append(kCrlf);
            // Indices start at 1 because row 0 and column 0 of the cells are unused.
            s.append(HtmlEscape(report.ReportTableCells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
            s.append("</td>").append(kCrlf);
        }
        s.append("</tr>").append(kCrlf);
    }
    s.append("</tbody>").append(kCrlf).append("</table>").append(kCrlf);
    return s;
}

std::string BuildReportPage(const ReportState& report, const PageWording& w, const ProjectInfo& project) {
    std::string page;
    // The wording texts are appended without HtmlEscape; metaLine is itself a markup line.
    page.append("<html>").append(kCrlf).append("<head>").append(kCrlf).append(w.metaLine).append(kCrlf);
    page.append("<title>").append(w.productTitle).append("  ").append(kProgramVersion).append("</title>");
    page.append(kCrlf).append("</head>").append(kCrlf).append("<body>").append(kCrlf);
    page.append(CentredOpening("h2", w)).append(w.productTitle).append("</h2>").append(kCrlf);
    page.append(CentredOpening("h3", w)).append(w.versionLabel).append(" ").append(kProgramVersion);
    page.append("</h3>").append(kCrlf).append("<hr />").append(kCrlf);

    // Project lines (no line end after them): name, user and client as h4, address as h5.
    for (std::size_t i = 0; i < 4; ++i) {
        // Indices follow ProjectInfo order; index 3 is printed as h5, the others as h4.
        if (!project.shown[i]) continue;
        const std::string_view tag = i == 3 ? "h5" : "h4";
        page.append(AlignedOpening(tag, w)).append(w.projectLabels[i]).append(" ");
        page.append(HtmlEscape(project.fields[i])).append("</").append(tag).append(">");
    }
    page.append("<hr />").append(kCrlf).append(kCrlf);

    // Sections go in as stored; their user text was escaped when each section was built.
    page.append("<p font face=\"Tahoma\">").append(report.HeaderSection).append("</p>").append(kCrlf);
    page.append("<p dir=\"").append(w.direction).append("\" style=\"text-align :center\" font face=\"Tahoma\">");
    page.append(report.TableSection).append("</p>").append(kCrlf);
    page.append("<p font face=\"Tahoma\">").append(report.ResultsSection).append("</p>").append(kCrlf);

    page.append("<hr />").append(CentredOpening("h6", w)).append(w.rightsNotice).append("</h6>").append(kCrlf);
    page.append(CentredOpening("h6", w)).append("<a href=\"").append(w.helpHome).append("\">");
    page.append(w.siteName).append("</a></h6>").append(kCrlf);

    // Each of the four share addresses carries the site address as it stands, with no URL
    // encoding.
    const std::string site(kMakerSite);
    const std::string addresses[4] = {
        std::string(kGooglePlusShare) + "?url=" + site,
        std::string(kTwitterShare) + "home?status=" + site,
        std::string(kFacebookShare) + "sharer/sharer.php?s=100&p[url]=" + site +
            "&p[images][0]=&p[title]=Share%20on%20Facebook&p[summary]=Varkan%20Engineering%20Zizevar%20Home",
        std::string(kLinkedInShare) + "shareArticle?mini=true&url=" + site +
            "&title=Share%20on%20LinkedIn&summary=Varkan%20Engineering%20Zizevar%20Home&source=",
    };
    page.append("<p style=\"text-align : center; font-size:10px;\">");
    for (std::size_t i = 0; i < 4; ++i) {
        AppendLink(page, addresses[i], w.shareLabels[i]);
        // Blank line ends separate the links; none follows the fourth.
        if (i < 3) page.append(kCrlf).append(kCrlf);
    }
    page.append("</p>").append("</body>").append(kCrlf).append("</html>");
    return page;
}

void RebuildReport(ReportState& report, ReportMode mode, const std::vector<int>& tickedItems,
                   const PageWording& wording, const ProjectInfo& project) {
    // The flag is set before building, and the page below reads all three stored sections.
    MarkSectionBuilt(report, mode);
    switch (mode) {
        case ReportMode::Header: report.HeaderSection = BuildListSection(report, tickedItems, wording); break;
        case ReportMode::Table: report.TableSection = BuildTableSection(report); break;
        case ReportMode::Results: report.ResultsSection = BuildListSection(report, tickedItems, wording); break;
    }
    // The page is rebuilt on every call, so a new wording or project data shows even in sections
    // that were not rebuilt.
    report.Page = BuildReportPage(report, wording, project);
}

std::string TableCounterText(const ReportState& report) {
    // Example: 2 rows (labels plus one value row) give text 1975 followed by ": 2".
    return Text(1975) + ": " + std::to_string(report.ReportTableRows);
}

}  // namespace varkan
