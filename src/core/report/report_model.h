#pragma once
// The shared report table. Every calculator writes its inputs and results into it after
// each computation (FillReport); the report panel lists the rows, lets the user pick rows
// for the header, table and results sections of the page, and accumulates table rows.
// There is one instance for the whole run (SharedReport); nothing of it is saved.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/report/clock.h"

namespace varkan {

inline constexpr int kReportItemCapacity = 100;  // ReportItems rows 0 ... 99
inline constexpr int kReportTableMaxRows = 50;   // ReportTableCells rows 1 ... 50
inline constexpr int kReportTableMaxColumns = 20;  // ReportTableCells columns 1 ... 20

// One row of the report: the label and the value text with its unit ("12.5 m").
struct ReportItem {
    std::string label;
    std::string value;
};

// The three sections of the page, chosen by the panel's option buttons.
enum class ReportMode { Header = 1, Table = 2, Results = 3 };

struct ReportState {
    std::array<ReportItem, kReportItemCapacity> ReportItems;
    std::int16_t ReportItemCount = 0;
    // True when that section was rebuilt since the last computation.
    bool HeaderBuilt = false;
    bool TableBuilt = false;
    bool ResultsBuilt = false;
    // Cell (r, c) is ReportTableCells[r][c] with r = 1 ... 50 and c = 1 ... 20; index 0 is unused.
    std::array<std::array<std::string, kReportTableMaxColumns + 1>, kReportTableMaxRows + 1> ReportTableCells;
    std::int16_t ReportTableRows = 0;  // 0 = empty table
    std::int16_t ReportTableColumns = 0;
    // The report panel's caption: the calculator that last filled the table (or the
    // panel's own title after a language change). It names the settings section of the
    // check marks and goes into the saved file's name.
    std::string Caption;
    // The last HTML of each section (UTF-8) and of the whole page; a section keeps its
    // text until its own mode rebuilds it.
    std::string HeaderSection;
    std::string TableSection;
    std::string ResultsSection;
    std::string Page;
};

// The one report of the program.
ReportState& SharedReport();

// The report panel's refresh (BuildHtmlReport). The panel installs it; FillReport calls it.
// Returns the previous refresh. Without one, filling only updates the state.
using ReportRefresh = std::function<void()>;
ReportRefresh SetReportRefresh(ReportRefresh refresh);

// The filling protocol every calculator follows after each computation:
//  1. a caption other than the report's sets the report's caption and empties the
//     accumulated table (ReportTableRows = 0; the cells stay in store);
//  2. rows 0 ... 2 are Tool (text 1943, the caption), Time (text 1947, the clock's time
//     text) and Date (text 1951, text 1971);
//  3. rows 3 onward are the calculator's own rows, in order;
//  4. ReportItemCount = the number of rows written;
//  5. the three section flags are cleared;
//  6. the refresh runs.
// More rows than the table holds are refused with one run-log line; the report keeps
// what it held, so nothing of the previous computation is lost.
void FillReport(ReportState& report, std::string_view caption, const std::vector<ReportItem>& rows);
// The same on the shared report: FillReport(windowTitle, {{Text(387), head + " m"}, ...}).
void FillReport(std::string_view caption, const std::vector<ReportItem>& rows);

// The list text of a row: the label, one space when the label holds a ":" and ": "
// otherwise, then the value.
std::string ReportItemText(const ReportItem& item);

// The first entry of the panel's list, above the rows.
inline constexpr std::string_view kReportListHeading = "Report Items:";

// The mode word of the remembered check marks: "Header", "Table" or "Result".
std::string_view ModeWord(ReportMode mode);

// Settings key of the check mark of list item i (1, 2, ...) in a mode: "Table3".
std::string CheckMarkKey(ReportMode mode, int item);
// The stored form of a check mark, "True" or "False".
std::string_view CheckMarkValue(bool checked);
// Reading a stored check mark: "True" (any letter case) or a number other than 0 is
// checked; a missing key (read as "0"), "False" or anything else is unchecked.
bool IsCheckMarkSet(std::string_view stored);

// "Add to table" with the ticked list items (1 ... ReportItemCount, in list order).
// The first add of an empty table writes a row of labels, then every add writes a row
// of values; ReportTableColumns becomes the number of ticked items. Cells beyond that
// keep their text. No ticked item: nothing happens. More ticked items than the table has
// columns, or a full table, is refused with one run-log line and the table unchanged.
// Returns true when a row was added.
bool AddToTable(ReportState& report, const std::vector<int>& tickedItems);

// "Reset table": the table prints empty; the cells stay in store.
void ResetTable(ReportState& report);

// Marks the section of a mode as rebuilt since the last computation.
void MarkSectionBuilt(ReportState& report, ReportMode mode);
bool IsSectionBuilt(const ReportState& report, ReportMode mode);

}  // namespace varkan
