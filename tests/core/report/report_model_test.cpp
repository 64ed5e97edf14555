/*
 * Exercises the report model. FillReport puts Tool, Time and Date rows before a calculator's rows,
 * clears the built flags and runs the installed refresh. AddToTable copies ticked rows into a
 * table whose first row holds labels, and RebuildReport marks the selected section built. The
 * fixture fixes the language, the date texts and the clock, and counts refreshes through hooks
 * swapped in by SetReportClock and SetReportRefresh; each returns the hook it replaced so TearDown
 * can put it back. Refusals for too many rows or columns write one log line starting with Error:
 * and leave the state as it was.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/common/errors.h"
#include "core/common/texts.h"
#include "core/report/report_model.h"
#include "core/report/report_page.h"
#include "support/run_log_capture.h"

namespace varkan {
namespace {

// Fixes the clock at 30 December 2013, 17:38:25, today's date text and the language, and
// counts the refreshes; restores everything afterwards.
class ReportModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedLanguage_ = CurrentLanguage;
        CurrentLanguage = English;
        FillTextTable("1392/10/09", "12/30/2013");
        // The Time row shows the fixed text from the second lambda, not a value formatted from the
        // first, and the date order decides how date texts are read.
        savedClock_ = SetReportClock({[] { return LocalDateTime{2013, 12, 30, 17, 38, 25}; },
                                      [](const LocalDateTime&) { return std::string("5:38:25 PM"); },
                                      DateOrder::MonthDayYear});
        savedRefresh_ = SetReportRefresh([this] { ++refreshes_; });
    }
    void TearDown() override {
        // Restores in the reverse order of SetUp, so later tests see the hooks and language they
        // started with.
        SetReportRefresh(savedRefresh_);
        SetReportClock(savedClock_);
        CurrentLanguage = savedLanguage_;
    }

    static ReportState WithRows(int count) {
        ReportState report;
        // Row i gets label Li and value Vi, so ticked item number k shows up as L(k-1) and V(k-1)
        // in the table.
        report.ReportItemCount = static_cast<std::int16_t>(count);
        for (int i = 0; i < count; ++i)
            report.ReportItems[static_cast<std::size_t>(i)] = {"L" + std::to_string(i), "V" + std::to_string(i)};
        return report;
    }

    int refreshes_ = 0;

private:
    std::int16_t savedLanguage_ = English;
    ReportClock savedClock_;
    ReportRefresh savedRefresh_;
};

TEST_F(ReportModelTest, FillWritesToolTimeDateThenTheCalculatorsRows) {
    ReportState report;
    // Set beforehand so the test can show that a fill clears all three flags.
    report.HeaderBuilt = report.TableBuilt = report.ResultsBuilt = true;
    FillReport(report, "Pump head loss and NPSH Calculation Tool Box",
               {{"Pump head:", "12.5 m"}, {"Flow rate", "3.2 l/s"}});
    // Three rows are added in front, so two calculator rows give five.
    ASSERT_EQ(report.ReportItemCount, 5);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Tool", "Pump head loss and NPSH Calculation Tool Box"},
        {"Time", "5:38:25 PM"},
        {"Date", "12/30/2013"},
        {"Pump head:", "12.5 m"},
        {"Flow rate", "3.2 l/s"}};
    for (std::size_t r = 0; r < expected.size(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(report.ReportItems[r].label, expected[r].first);
        EXPECT_EQ(report.ReportItems[r].value, expected[r].second);
    }
    EXPECT_FALSE(report.HeaderBuilt || report.TableBuilt || report.ResultsBuilt);
    EXPECT_EQ(report.Caption, "Pump head loss and NPSH Calculation Tool Box");
    EXPECT_EQ(refreshes_, 1);

    // In Persian the rows take the Persian wordings and the Persian date.
    CurrentLanguage = Persian;
    FillReport(report, "x", {});
    EXPECT_EQ(report.ReportItemCount, 3);
    // The label is compared with the text table entry rather than a literal, and the Date row
    // takes the Persian date text handed to FillTextTable.
    EXPECT_EQ(report.ReportItems[0].label, Text(1943, Persian));
    EXPECT_NE(report.ReportItems[0].label, "Tool");
    EXPECT_EQ(report.ReportItems[2].value, "1392/10/09");
}

TEST_F(ReportModelTest, AnotherCaptionEmptiesTheTableTheSameCaptionKeepsIt) {
    ReportState report;
    FillReport(report, "Duct design tool", {{"a", "1"}, {"b", "2"}});
    ASSERT_TRUE(AddToTable(report, {4, 5}));
    ASSERT_EQ(report.ReportTableRows, 2);

    // With the same caption the table rows survive, and the next add appends a single value row
    // because the label row already exists.
    FillReport(report, "Duct design tool", {{"a", "3"}, {"b", "4"}});
    EXPECT_EQ(report.ReportTableRows, 2);
    ASSERT_TRUE(AddToTable(report, {4, 5}));
    EXPECT_EQ(report.ReportTableRows, 3);

    FillReport(report, "Natural gas pipes capacity calculator", {{"c", "5"}});
    EXPECT_EQ(report.ReportTableRows, 0);
    EXPECT_EQ(report.Caption, "Natural gas pipes capacity calculator");
    // Changing the caption only zeroes the row count; the old cells are not cleared and are
    // overwritten by later adds.
    EXPECT_EQ(report.ReportTableCells[1][1], "a");  // cells stay in store
}

TEST_F(ReportModelTest, TooManyRowsAreRefusedAndThePreviousReportStays) {
    test::RunLogCapture log;
    ReportState report;
    FillReport(report, "Parser", {{"2+3*4", "14"}});
    std::vector<ReportItem> many(98, ReportItem{"x", "1"});
    // 98 rows plus the three added in front make 101, over the limit of 100, so nothing changes
    // and refresh is not run a second time.
    FillReport(report, "Other", many);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].rfind("Error: ", 0), 0u) << log.lines()[0];
    EXPECT_EQ(report.ReportItemCount, 4);
    EXPECT_EQ(report.Caption, "Parser");
    EXPECT_EQ(report.ReportItems[3].label, "2+3*4");
    EXPECT_EQ(refreshes_, 1);

    many.pop_back();  // 97 + 3 = 100 rows fit exactly
    FillReport(report, "Other", many);
    EXPECT_EQ(report.ReportItemCount, 100);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(ReportModelTest, FillOnTheSharedReportRunsTheInstalledRefresh) {
    int seenCount = -1;
    SetReportRefresh([&] { seenCount = SharedReport().ReportItemCount; });
    // This overload fills SharedReport(), and the refresh sees five rows, so the rows are stored
    // before the refresh runs.
    FillReport("Parser", {{"2+3*4", "14"}, {"Angle Unit", "Radian"}});
    EXPECT_EQ(seenCount, 5);
    EXPECT_EQ(SharedReport().ReportItems[4].value, "Radian");
}

TEST(ReportItemText, ColonLabelsTakeOneSpaceOthersColonSpace) {
    const struct {
        ReportItem item;
        const char* text;
    } cases[] = {
        {{"Pump head:", "12.5 m"}, "Pump head: 12.5 m"},
        {{"Tool", "Duct design tool"}, "Tool: Duct design tool"},
        {{"Ratio a:b in use", "2"}, "Ratio a:b in use 2"},  // a colon anywhere in the label
        {{"هد پمپ:", "12.5 m"}, "هد پمپ: 12.5 m"},
        {{"", ""}, ": "},
    };
    // A colon anywhere in the label, not only at its end, drops the added colon and leaves one
    // space.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReportItemText(c.item), c.text);
    }
}

TEST_F(ReportModelTest, TwoAddsGiveALabelRowAndTwoValueRows) {
    ReportState report = WithRows(29);
    // An empty tick list is refused without writing a label row.
    EXPECT_FALSE(AddToTable(report, {}));
    EXPECT_EQ(report.ReportTableRows, 0);

    ASSERT_TRUE(AddToTable(report, {3, 4}));
    ASSERT_TRUE(AddToTable(report, {3, 4}));
    // The first add writes the label row and one value row and the second writes only a value row,
    // so two adds give three rows.
    EXPECT_EQ(report.ReportTableRows, 3);
    EXPECT_EQ(report.ReportTableColumns, 2);
    const char* expected[4][3] = {{}, {"", "L2", "L3"}, {"", "V2", "V3"}, {"", "V2", "V3"}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 2; ++c) {
            SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
            EXPECT_EQ(report.ReportTableCells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)],
                      expected[r][c]);
        }
    // Two columns at 150 pixels each give the 300 pixel table width.
    EXPECT_NE(BuildTableSection(report).find("style=\"width: 300px;\""), std::string::npos);

    // A narrower row prints fewer columns; the cells beyond keep their text.
    ASSERT_TRUE(AddToTable(report, {7}));
    EXPECT_EQ(report.ReportTableColumns, 1);
    // Item 7 is stored at index 6, hence V6 in row 4; no new label row is written when the column
    // count shrinks.
    EXPECT_EQ(report.ReportTableCells[4][1], "V6");
    EXPECT_EQ(report.ReportTableCells[1][2], "L3");

    ResetTable(report);
    EXPECT_EQ(report.ReportTableRows, 0);
    ASSERT_TRUE(AddToTable(report, {5}));
    EXPECT_EQ(report.ReportTableRows, 2);
    // After a reset the next add writes a label row again, overwriting only the cells it needs, so
    // column 2 of row 1 still holds L3.
    EXPECT_EQ(report.ReportTableCells[1][1], "L4");
    EXPECT_EQ(report.ReportTableCells[1][2], "L3");
}

TEST_F(ReportModelTest, AddsBeyondTheTableLimitsAreRefusedWithOneLineEach) {
    test::RunLogCapture log;
    ReportState report = WithRows(30);
    std::vector<int> twentyOne;
    for (int i = 1; i <= 21; ++i) twentyOne.push_back(i);
    EXPECT_FALSE(AddToTable(report, twentyOne));
    EXPECT_EQ(report.ReportTableRows, 0);
    ASSERT_EQ(log.lines().size(), 1u);

    twentyOne.pop_back();  // 20 columns fit
    ASSERT_TRUE(AddToTable(report, twentyOne));
    EXPECT_EQ(report.ReportTableColumns, 20);
    while (report.ReportTableRows < kReportTableMaxRows) ASSERT_TRUE(AddToTable(report, {1}));
    // The loop stops at kReportTableMaxRows, which is 50 and includes the label row, so the table
    // holds one label row and 49 value rows.
    EXPECT_EQ(report.ReportTableRows, 50);
    const ReportState full = report;
    EXPECT_FALSE(AddToTable(report, {2}));
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[1].rfind("Error: ", 0), 0u);
    EXPECT_EQ(report.ReportTableRows, 50);
    // The refused add leaves every cell as it was, and the column count still reads 1 from the
    // last accepted add.
    EXPECT_EQ(report.ReportTableCells, full.ReportTableCells);
    EXPECT_EQ(report.ReportTableColumns, 1);
}

TEST_F(ReportModelTest, AnItemOutsideTheListIsASubscriptError) {
    ReportState report = WithRows(5);
    // Item numbers run from 1 to the item count, so 0, and 6 with five items, throw. The valid 2
    // before the 6 adds nothing, so all ticked items are checked before any cell is written.
    for (const std::vector<int>& ticked : {std::vector<int>{0}, std::vector<int>{2, 6}}) {
        try {
            AddToTable(report, ticked);
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.code(), ErrorCode::SubscriptOutOfRange);
        }
        EXPECT_EQ(report.ReportTableRows, 0);
    }
}

TEST(CheckMarks, KeysValuesAndReading) {
    EXPECT_EQ(CheckMarkKey(ReportMode::Header, 3), "Header3");
    EXPECT_EQ(CheckMarkKey(ReportMode::Table, 12), "Table12");
    // The Results mode uses the key prefix Result, without the s.
    EXPECT_EQ(CheckMarkKey(ReportMode::Results, 1), "Result1");
    EXPECT_EQ(CheckMarkValue(true), "True");
    EXPECT_EQ(CheckMarkValue(false), "False");
    const struct {
        const char* stored;
        bool checked;
    } cases[] = {{"True", true}, {"true", true}, {"False", false}, {"0", false},
                 {"1", true},    {"-1", true},   {"", false},      {"yes", false}};
    // Either letter case of true counts, as does any nonzero number; yes and the empty text do
    // not.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(IsCheckMarkSet(c.stored), c.checked);
    }
}

TEST(SectionFlags, RebuildMarksOnlyTheSelectedSection) {
    ReportState report;
    const PageWording wording = PageWordingOf(English);
    for (const ReportMode mode : {ReportMode::Table, ReportMode::Results, ReportMode::Header}) {
        RebuildReport(report, mode, {}, wording, ProjectInfo{});
        EXPECT_TRUE(IsSectionBuilt(report, mode));
    }
    report = ReportState{};
    // Starting from a fresh state shows that only the rebuilt mode's flag is set, and no earlier
    // call sets the others.
    RebuildReport(report, ReportMode::Results, {}, wording, ProjectInfo{});
    EXPECT_FALSE(report.HeaderBuilt);
    EXPECT_FALSE(report.TableBuilt);
    EXPECT_TRUE(report.ResultsBuilt);
    EXPECT_FALSE(report.Page.empty());
}

TEST(Clock, TwentyFourHourTimeText) {
    EXPECT_EQ(TwentyFourHourTimeText({2013, 12, 30, 17, 38, 5}), "17:38:05");
    // The hour has no leading zero, while minutes and seconds keep two digits.
    EXPECT_EQ(TwentyFourHourTimeText({2013, 12, 30, 0, 0, 0}), "0:00:00");
}

}  // namespace
}  // namespace varkan
