// The pump head and NPSH calculator PHF, opened from the Pump and piping menu and driven
// offscreen. Figures are worked by hand (1 m = 3.281 ft, 1 ft = 0.3047 m, 1 m = 1.4 psi,
// 1.1 m of head per 1000 m of altitude, NPSH = 10.33 − losses).
#include <QAction>
#include <QRadioButton>

#include "core/common/texts.h"
#include "core/report/report_model.h"
#include "support/calculator_window_fixture.h"

namespace varkan::test {
namespace {

// Boxes the user can type into: 1 to 14 are seven rows, each with a metre box (odd) and a feet box
// (even), 15 is the safety factor, and 19 to 25 are the NPSH inputs such as altitude (21),
// temperature (23) and margin (25).
constexpr int kInputs[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 19, 20, 21, 23, 25};
// Boxes the window writes: 16 to 18 are the total head in metres, feet and psi, 22 and 24 are the
// altitude and temperature losses, and 26 is the NPSH.
constexpr int kResults[] = {16, 17, 18, 22, 24, 26};

class PumpHeadWindowTest : public CalculatorWindowFixture {
protected:
    // A failed ASSERT inside SetUp ends the test before its body runs, so the bodies can use
    // window_ and the boxes without null checks.
    void SetUp() override { ASSERT_NE(open(QStringLiteral("PUHLC"), QStringLiteral("PHF")), nullptr); }
    // Same order as the report: total head in metres, then feet, then psi.
    QStringList totals() const { return {text(16), text(17), text(18)}; }
    // at() throws on a short report, so a missing row fails the test instead of reading past the
    // end.
    std::string value(int row) const { return reportRows().at(static_cast<std::size_t>(row)).second; }
};

TEST_F(PumpHeadWindowTest, OpensWithTheDefaultsAndCalculatesNpsh7Point23) {
    EXPECT_EQ(main_->action(QStringLiteral("PUHLC"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Pump head loss and NPSH Calculation Tool Box"));
    EXPECT_TRUE(logMessages().contains(QStringLiteral("Pump head loss and NPSH Calculation Tool Box Succesfully loaded.")));
    EXPECT_EQ(main_->browser()->windowTitle(), QString::fromStdString(Text(1855)));
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("Option1"))->isChecked());
    EXPECT_EQ(control<QRadioButton>(QStringLiteral("Option2"))->text(), QStringLiteral("ft."));
    // With Option1 (metres) chosen, row k has its editable metre box at 2k−1 and a read-only feet
    // mirror at 2k; for k = 7 these are boxes 13 and 14.
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(text(2 * k - 1), QStringLiteral("0"));
        EXPECT_FALSE(box(2 * k - 1)->isReadOnly()) << "metres of row " << k;
        EXPECT_TRUE(box(2 * k)->isReadOnly()) << "feet of row " << k;
    }
    const char* defaults[][2] = {{"15", "1.10"}, {"16", "0"}, {"19", "0"}, {"20", "0"}, {"21", "2000"},
                                 {"22", "2.2"}, {"23", "30"}, {"24", "0.4"}, {"25", "0.5"}, {"26", "0"}};
    // Keys are box numbers kept as text so the failure message can print them; toInt turns "21"
    // into box 21.
    for (const auto& [n, expected] : defaults) EXPECT_EQ(text(QString(n).toInt()), expected) << "Text" << n;
    EXPECT_EQ(box(21)->palette().color(QPalette::Base), QColor(192, 192, 255));
    EXPECT_EQ(ft(15)->text(), QStringLiteral("Intake flow resistance:"));
    EXPECT_EQ(ft(16)->toolTip(), QString::fromStdString(Text(1007)));
    EXPECT_EQ(ft(10)->toolTip(), QStringLiteral("Maximum suction height:"));

    click(QStringLiteral("Command2"));
    EXPECT_EQ(text(26), QStringLiteral("7.23"));  // 10.33 − 0 − 0 − 2.2 − 0.4 − 0.5
    const auto rows = reportRows();
    // The 29 rows are the six head rows checked below, eleven middle rows not checked here, and
    // the twelve tail rows from index 17.
    ASSERT_EQ(rows.size(), 29u);
    const std::vector<std::pair<std::string, std::string>> head = {
        {"Tool", "Pump head loss and NPSH Calculation Tool Box"}, {"Time", "17:38:25"}, {"Date", Text(1971)},
        {"Piping system head loss", "0 meters"}, {"Piping system head loss", "0 ft"},
        {"Equipment's head loss.", "0 meters"}};
    EXPECT_EQ(std::vector(rows.begin(), rows.begin() + 6), head);
    const std::vector<std::pair<std::string, std::string>> tail = {
        {"Safety factor", "1.10"}, {"Total head loss.", "0 meter"}, {"Total head loss.", "0 ft"},
        {"Total head loss.", "0 Psi"}, {"Maximum suction height:", "0 meter"},
        {"Sum of the flow resistance Values:", "0 mWG"}, {"Altitude:", "2000 m"},
        {"Intake flow resistance:", "2.2 m"}, {"Temperature:", "30 \u00B0C"}, {"Intake flow resistance:", "0.4 m"},
        {"Safey margin", "0.5 m"}, {"Pump NPSH:", "7.23 m"}};
    EXPECT_EQ(std::vector(rows.begin() + 17, rows.end()), tail);
}

TEST_F(PumpHeadWindowTest, AltitudeAndTemperatureSetTheirLossesOnly) {
    // Each case types one text into an input box and reads the loss box beside it. Altitude loss
    // is 1.1 m per 1000 m, so 1500 gives 1.65. "12,5" gives 0.0132 = 12 × 0.0011, so reading stops
    // at the comma. A temperature of 91, or text that is not a number, shows 0.
    const struct {
        int box;
        const char* typed;
        int result;
        const char* shown;
    } cases[] = {
        {23, "35", 24, "0.6"}, {23, "90", 24, "7.1"}, {23, "91", 24, "0"}, {23, "-15", 24, "-0.2"},
        {23, "abc", 24, "0"},  {21, "1500", 22, "1.65"}, {21, "", 22, "0"}, {21, "12,5", 22, "0.0132"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The item count is zeroed and the log marked before each keystroke, so the checks below
        // can show that typing alone adds no report item and no log line.
        SharedReport().ReportItemCount = 0;
        markLog();
        typeInto(c.box, QString::fromUtf8(c.typed));
        EXPECT_EQ(text(c.result), QString::fromUtf8(c.shown));
        EXPECT_EQ(text(26), QStringLiteral("0"));  // no NPSH until Calculate
        EXPECT_EQ(SharedReport().ReportItemCount, 0);
        EXPECT_TRUE(newLog().isEmpty());
    }
    // The loop left "12,5" and "abc" in the two boxes, so both inputs are typed again before
    // calculating.
    typeInto(21, QStringLiteral("1500"));
    typeInto(23, QStringLiteral("35"));
    click(QStringLiteral("Command2"));
    EXPECT_EQ(text(26), QStringLiteral("7.58"));  // 10.33 − 1.65 − 0.6 − 0.5
}

TEST_F(PumpHeadWindowTest, TheChosenUnitDrivesTheOtherAndTheTotal) {
    typeInto(1, QStringLiteral("10"));
    // 10 m × 3.281 = 32.81 ft; typing into the metre box also refreshes the totals at once.
    EXPECT_EQ(text(2), QStringLiteral("32.81"));
    // 10 x 1.10 = 11 m; 11 x 3.281 = 36.091 ft; 11 x 1.4 = 15.4 psi.
    EXPECT_EQ(totals(), (QStringList{"11", "36.091", "15.4"}));
    // Report index 3 holds the piping loss in metres, 4 the same loss in feet, and 20 the total in
    // psi, as laid out in the first test.
    ASSERT_EQ(reportRows().size(), 29u);
    EXPECT_EQ(value(3), "10 meters");
    EXPECT_EQ(value(4), "32.81 ft");
    EXPECT_EQ(value(20), "15.4 Psi");

    typeInto(4, QStringLiteral("5"));  // a feet box while metres are chosen: nothing happens
    EXPECT_EQ(text(3), QStringLiteral("0"));
    EXPECT_EQ(totals(), (QStringList{"11", "36.091", "15.4"}));

    click(QStringLiteral("Option2"));
    EXPECT_TRUE(box(1)->isReadOnly());
    EXPECT_FALSE(box(2)->isReadOnly());
    EXPECT_EQ(totals(), (QStringList{"11", "36.091", "15.4"}));  // choosing the unit recomputes nothing
    typeInto(4, QStringLiteral("10"));
    EXPECT_EQ(text(3), QStringLiteral("3.047"));  // 0.3047 m per ft
    // (10 + 3.047) x 1.1 = 14.3517 -> 14.352 m; x 3.281 = 47.088912 -> 47.089 ft; x 1.4 = 20.0928 psi.
    EXPECT_EQ(totals(), (QStringList{"14.352", "47.089", "20.0928"}));
    EXPECT_EQ(text(2), QStringLiteral("32.81"));  // the metre box written from feet does not echo back

    typeInto(15, QStringLiteral("1"));  // the safety factor recomputes the total
    // With a factor of 1 the total is 13.047 m; × 3.281 = 42.807207, shown as 42.807 ft; × 1.4 =
    // 18.2658 psi. The report keeps its 29 rows.
    EXPECT_EQ(totals(), (QStringList{"13.047", "42.807", "18.2658"}));
    EXPECT_EQ(reportRows().size(), 29u);

    // 1e308 ft = 3.047e307 m: still a total; a second one makes the feet overflow, the total stays.
    typeInto(2, QStringLiteral("1e308"));
    // Captured after the first huge value, so the comparison covers only what the second one does.
    const QStringList before = totals();
    markLog();
    typeInto(14, QStringLiteral("1e308"));
    // 1e308 × 0.3047 is written in exponent form in the mirror metre box.
    EXPECT_EQ(text(13), QStringLiteral("3.047E+307"));
    // Exactly one log line, the overflow error, while the totals keep their earlier values.
    EXPECT_EQ(newLog(), QStringList{QStringLiteral("Error:  : Overflow")});
    EXPECT_EQ(totals(), before);
}

TEST_F(PumpHeadWindowTest, CtrlSSavesAnImage) {
    // pressCtrlS returns the log lines the shortcut added; the single line is the saved image
    // path, and the focused box keeps its text.
    const QStringList log = pressCtrlS(box(1));
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].endsWith(QStringLiteral(".bmp"))) << log[0].toStdString();
    EXPECT_EQ(text(1), QStringLiteral("0"));
}

TEST_F(PumpHeadWindowTest, EveryBoxSurvivesHostileTextInBothUnits) {
    std::vector<QLineEdit*> boxes;
    // The pointers are taken once, because switching the unit only changes which boxes are
    // read-only.
    for (int n : kInputs) boxes.push_back(box(n));
    for (const char* unit : {"Option1", "Option2"}) {
        SCOPED_TRACE(unit);
        click(QString::fromLatin1(unit));
        typeHostileTexts(boxes, [this](QLineEdit*) {
            // After each hostile text, Calculate must not throw, no result box may show a
            // non-finite value, and every new log line must be an error line.
            EXPECT_NO_THROW(click(QStringLiteral("Command2")));
            for (int m : kResults) EXPECT_FALSE(ShowsNonFinite(text(m))) << "Text" << m << " = " << text(m).toStdString();
            expectNewLogLinesStartWith(QStringLiteral("Error:  : "));
        });
    }
}

}  // namespace
}  // namespace varkan::test
