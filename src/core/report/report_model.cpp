/*
 * Holds the one report of the run and the rules for writing into it. FillReport checks the row
 * count, restarts the accumulated table when the caption changes, and rewrites the three standard
 * rows plus the calculator's rows. It then clears the three section flags and calls the refresh
 * the panel installed. AddToTable copies the labels and values of ticked items into the table
 * cells. The check-mark helpers build and read the settings strings that remember ticks per mode.
 */
#include "core/report/report_model.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/common/errors.h"
#include "core/common/runlog.h"
#include "core/common/texts.h"
#include "core/common/trap.h"
#include "core/report/project_info.h"

namespace varkan {
namespace {

// A function-local static is created on its first call, so FillReport and SetReportRefresh find it
// ready whatever the start-up order of other files.
ReportRefresh& Refresh() {
    static ReportRefresh refresh;
    return refresh;
}

// These rows count toward kReportItemCapacity, so a calculator can pass at most 97 rows of its
// own.
constexpr int kStandardRows = 3;  // Tool, Time, Date

}  // namespace

ReportState& SharedReport() {
    static ReportState report;
    return report;
}

// std::exchange hands back the old refresh, so a caller can put it back later.
ReportRefresh SetReportRefresh(ReportRefresh refresh) { return std::exchange(Refresh(), std::move(refresh)); }

void FillReport(ReportState& report, std::string_view caption, const std::vector<ReportItem>& rows) {
    // Example: 98 calculator rows give 101, which is over 100, so the call logs one line and
    // returns before touching anything, caption included.
    const std::size_t total = rows.size() + kStandardRows;
    if (total > static_cast<std::size_t>(kReportItemCapacity)) {
        AppendRunLog(ErrorLineText(ErrorLine::Prefix,
                                   "The report holds at most " + std::to_string(kReportItemCapacity) +
                                       " rows; the " + std::to_string(total) + " rows of " + std::string(caption) +
                                       " were not written."));
        return;
    }
    // With the same caption the accumulated rows stay, so repeated computations of one calculator
    // grow one table. The cells are not cleared, because AddToTable overwrites the rows it uses.
    if (report.Caption != caption) {
        report.Caption = std::string(caption);
        report.ReportTableRows = 0;
    }
    const ReportClock& clock = CurrentReportClock();
    report.ReportItems[0] = {Text(1943), std::string(caption)};
    // The time is read at fill time, so it is the time of this computation.
    report.ReportItems[1] = {Text(1947), clock.timeText(clock.now())};
    report.ReportItems[2] = {Text(1951), Text(1971)};
    // Slots past total keep older rows; ReportItemCount is what bounds readers.
    std::copy(rows.begin(), rows.end(), report.ReportItems.begin() + kStandardRows);
    report.ReportItemCount = static_cast<std::int16_t>(total);
    report.HeaderBuilt = false;
    report.TableBuilt = false;
    report.ResultsBuilt = false;
    // Runs last, after the count and flags are set, so the panel redraws from complete state;
    // without an installed refresh this is skipped.
    if (Refresh()) Refresh()();
}

void FillReport(std::string_view caption, const std::vector<ReportItem>& rows) {
    FillReport(SharedReport(), caption, rows);
}

std::string ReportItemText(const ReportItem& item) {
    std::string text = item.label;
    // "Head" and "12.5 m" give "Head: 12.5 m"; "Head:" gives "Head: 12.5 m" too, with no doubled
    // colon.
    text += item.label.find(':') != std::string::npos ? " " : ": ";
    text += item.value;
    return text;
}

std::string_view ModeWord(ReportMode mode) {
    switch (mode) {
        case ReportMode::Header: return "Header";
        case ReportMode::Table: return "Table";
        case ReportMode::Results: return "Result";
    }
    // Reached only by a value outside the three enumerators.
    throw Error(ErrorCode::InvalidCall);
}

// Results and item 3 give "Result3".
std::string CheckMarkKey(ReportMode mode, int item) { return std::string(ModeWord(mode)) + std::to_string(item); }

std::string_view CheckMarkValue(bool checked) { return checked ? "True" : "False"; }

bool IsCheckMarkSet(std::string_view stored) {
    std::string lower(stored);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The lower-cased copy accepts "TRUE" or "true"; the original text goes to IsSwitchOn for the
    // other accepted forms.
    return lower == "true" || IsSwitchOn(stored);
}

bool AddToTable(ReportState& report, const std::vector<int>& tickedItems) {
    if (tickedItems.empty()) return false;
    // Every item is checked before anything is written, so an out-of-range item throws with the
    // table unchanged.
    for (const int item : tickedItems)
        if (item < 1 || item > report.ReportItemCount) throw Error(ErrorCode::SubscriptOutOfRange);
    const std::size_t columns = tickedItems.size();
    if (columns > static_cast<std::size_t>(kReportTableMaxColumns)) {
        AppendRunLog(ErrorLineText(ErrorLine::Prefix,
                                   "The report table has at most " + std::to_string(kReportTableMaxColumns) +
                                       " columns and " + std::to_string(columns) +
                                       " items are ticked; no row was added."));
        return false;
    }
    // The first add uses two rows (labels, then values), so with 49 rows used one more value row
    // still fits in row 50.
    if (report.ReportTableRows >= kReportTableMaxRows) {
        AppendRunLog(ErrorLineText(ErrorLine::Prefix,
                                   "The report table is full (" + std::to_string(kReportTableMaxRows) +
                                       " rows); no row was added. Reset the table to start a new one."));
        return false;
    }
    // The member pointer picks label or value. Column c + 1 skips unused column 0, and tickedItems
    // are 1-based list positions, hence - 1.
    auto writeRow = [&](int row, std::string ReportItem::*part) {
        for (std::size_t c = 0; c < columns; ++c)
            report.ReportTableCells[static_cast<std::size_t>(row)][c + 1] =
                report.ReportItems[static_cast<std::size_t>(tickedItems[c] - 1)].*part;
    };
    // Example: an empty table and ticks {2, 5}. Row 1 gets the labels of items 2 and 5 in columns
    // 1 and 2, row 2 gets their values, and ReportTableRows ends at 2.
    if (report.ReportTableRows == 0) {
        report.ReportTableRows = 1;
        writeRow(1, &ReportItem::label);
    }
    ++report.ReportTableRows;
    writeRow(report.ReportTableRows, &ReportItem::value);
    // The last add's column count is the count every row is printed with.
    report.ReportTableColumns = static_cast<std::int16_t>(columns);
    return true;
}

// Only the counter drops; the next add starts at row 1 again and overwrites.
void ResetTable(ReportState& report) { report.ReportTableRows = 0; }

void MarkSectionBuilt(ReportState& report, ReportMode mode) {
    switch (mode) {
        case ReportMode::Header: report.HeaderBuilt = true; break;
        case ReportMode::Table: report.TableBuilt = true; break;
        case ReportMode::Results: report.ResultsBuilt = true; break;
    }
}

bool IsSectionBuilt(const ReportState& report, ReportMode mode) {
    switch (mode) {
        case ReportMode::Header: return report.HeaderBuilt;
        case ReportMode::Table: return report.TableBuilt;
        case ReportMode::Results: return report.ResultsBuilt;
    }
    // Reached only by a value outside the three enumerators.
    return false;
}

}  // namespace varkan
