#pragma once
// The HTML report page. The page is built as UTF-8 text with CRLF line ends; the fixed
// markup is written character for character, and every text the user typed (labels,
// values, table cells, project data) is escaped so that "x<2" or "A & B" reads as typed
// and cannot break the page. EncodePage (page_encoding.h) turns it into the bytes of
// the file.
#include "core/common/version.h"
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/report/project_info.h"
#include "core/report/report_model.h"

namespace varkan {

// The program version printed in the page title and heading.

// Share endpoints of the page footer; each link shares the maker's site home address.
inline constexpr std::string_view kGooglePlusShare = "https://plus.google.com/share";
inline constexpr std::string_view kTwitterShare = "https://twitter.com/";
inline constexpr std::string_view kFacebookShare = "https://www.facebook.com/";
inline constexpr std::string_view kLinkedInShare = "https://www.linkedin.com/";

// The wordings a page takes from the text table, in one language.
struct PageWording {
    std::string metaLine;        // text 1955, declares the page's character set
    std::string direction;       // text 1959, "ltr" or "rtl"
    std::string alignment;       // text 1963, "left" or "right"
    std::string productTitle;    // text 143
    std::string versionLabel;    // text 1967 "Version:"
    std::string rightsNotice;    // text 147
    std::string helpHome;        // text 1863, help home address
    std::string siteName;        // text 119
    std::array<std::string, 4> projectLabels;  // texts 1983, 1991, 1987, 1995 (ProjectInfo order)
    std::array<std::string, 4> shareLabels;    // texts 2039, 2043, 2047, 2051
};

// The wordings of a language (1 Persian, 2 English, 3 French) from the text table.
PageWording PageWordingOf(int language);

// & < > " written as character references; C0 control characters other than tab, line
// feed and carriage return dropped.
std::string HtmlEscape(std::string_view text);

// Header or results section: one heading per ticked list item (1 ... ReportItemCount, in
// list order) holding the item's list text.
std::string BuildListSection(const ReportState& report, const std::vector<int>& tickedItems,
                             const PageWording& wording);

// Table section: the accumulated table, ReportTableRows x ReportTableColumns cells,
// 150 px per column.
std::string BuildTableSection(const ReportState& report);

// The whole page around the three last-built sections of the report.
std::string BuildReportPage(const ReportState& report, const PageWording& wording, const ProjectInfo& project);

// The computing part of BuildHtmlReport: marks the selected mode's section as built,
// rebuilds that section from the ticked items (the other two keep their text) and
// rebuilds report.Page.
void RebuildReport(ReportState& report, ReportMode mode, const std::vector<int>& tickedItems,
                   const PageWording& wording, const ProjectInfo& project);

// The panel's table-row counter: text 1975, ": ", ReportTableRows.
std::string TableCounterText(const ReportState& report);

}  // namespace varkan
