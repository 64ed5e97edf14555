// The whirlpool tub window JDF, opened from the Sanitary menu and driven offscreen.
// Expected figures are worked by hand (π = 3.14, 264.172 US gal per m³).
#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include "core/common/texts.h"
#include "core/report/report_model.h"
#include "gui/shell/calculator_form.h"
#include "gui/shell/form.h"
#include "support/calculator_window_fixture.h"

namespace varkan::test {
namespace {

// Text box numbers of the four inputs, in the order enter() fills them. The load test checks these
// same boxes for being editable and pink, and the hostile texts are typed into them.
constexpr int kInputs[] = {2, 3, 4, 10};              // R1, H1, H2, R2
// Text box numbers of the seven results, in the order results() returns them. The shown lists of
// the calculate cases and the result rows of the report follow the same order.
constexpr int kResults[] = {1, 6, 5, 11, 7, 8, 9};    // people, area, volume, gallons, nozzles, pump, filter

class JacuzziWindowTest : public CalculatorWindowFixture {
protected:
    // Both the action name and the form name must resolve. A null window stops each test here,
    // before anything reads window_.
    void SetUp() override { ASSERT_NE(open(QStringLiteral("JDT"), QStringLiteral("JDF")), nullptr); }
    // Fills boxes 2, 3, 4 and 10, which are R1, H1, H2 and R2. The report lists Height 2 before
    // Height 1, so its row order differs from this parameter order.
    void enter(const char* r1, const char* h1, const char* h2, const char* r2) {
        typeInto(2, QString::fromUtf8(r1));
        typeInto(3, QString::fromUtf8(h1));
        typeInto(4, QString::fromUtf8(h2));
        typeInto(10, QString::fromUtf8(r2));
    }
    // Reads the result boxes at call time, so a snapshot taken before a click can be compared with
    // one taken after it.
    QStringList results() const {
        QStringList texts;
        for (int n : kResults) texts << text(n);
        return texts;
    }
};

TEST_F(JacuzziWindowTest, OpensFromTheSanitaryMenuWithItsDesignTimeTexts) {
    QAction* item = main_->action(QStringLiteral("JDT"));
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_J));
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Jaccuzzi design tool"));
    // These design-time texts are the form's stored values, not a calculation. They differ from
    // what Calculate shows for the same inputs: Text5 holds 7.53 and Text8 holds 125, while the
    // default tub calculates to 7.536 and 125.6.
    const char* designTime[][2] = {{"2", "2"},   {"3", "1.2"},  {"4", "0.8"},   {"10", "1"},  {"1", "4"},
                                   {"6", "12.56"}, {"5", "7.53"}, {"11", "1990.8"}, {"7", "8.37"},
                                   {"8", "125"}, {"9", "66.36"}};
    for (const auto& [number, expected] : designTime) EXPECT_EQ(text(QString(number).toInt()), expected) << "Text" << number;
    for (int n : kInputs) {
        EXPECT_FALSE(box(n)->isReadOnly()) << "Text" << n;
        EXPECT_EQ(box(n)->palette().color(QPalette::Base), QColor(255, 128, 255)) << "Text" << n;
    }
    for (int n : kResults) EXPECT_TRUE(box(n)->isReadOnly()) << "Text" << n;
    const char* captions[] = {nullptr, "Number of people", "Jaccuzzi area (m2)", "Jaccuzzi volume (m3)",
                              "Jaccuzzi volume (gallon)", "Number of jet nozzles", "Jet pump flow (GPM)",
                              "Sand filter flow (GPM)", "Radious 1(m)", "Height 2(m)", "Height 1(m)", "Radious 2(m)"};
    // captions[0] is only a placeholder, so that captions[i] lines up with ft(i). Each caption
    // must also fit within its label's width in the label's own font.
    for (int i = 1; i <= 11; ++i) {
        EXPECT_EQ(ft(i)->text(), captions[i]) << "ft(" << i << ")";
        EXPECT_EQ(ft(i)->font().family(), QString::fromStdString(Text(199)));
        EXPECT_GE(ft(i)->width(), ft(i)->fontMetrics().horizontalAdvance(ft(i)->text())) << "ft(" << i << ")";
    }
    EXPECT_EQ(ft(12)->text(), QString::fromStdString(Text(147)));
    EXPECT_EQ(control<QPushButton>(QStringLiteral("Command1"))->text(), QStringLiteral("Calculate"));
    EXPECT_NE(control<QWidget>(QStringLiteral("Picture1")), nullptr);
    EXPECT_TRUE(logMessages().contains(QStringLiteral("Jaccuzzi design tool succesfully loaded.")));
    EXPECT_EQ(main_->browser()->windowTitle(), QString::fromStdString(Text(1851)));
    // Nothing is calculated at load.
    EXPECT_NE(SharedReport().Caption, "Jaccuzzi design tool");
    EXPECT_EQ(text(6), QStringLiteral("12.56"));
    auto* frame = qobject_cast<QMdiSubWindow*>(window_->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
}

struct CalculateCase {
    const char* name;
    const char* r1;
    const char* h1;
    const char* h2;
    const char* r2;
    QStringList shown;  // Text1, Text6, Text5, Text11, Text7, Text8, Text9
};

TEST_F(JacuzziWindowTest, CalculateShowsTheRoundedResultsAndFourteenReportRows) {
    // The expected texts follow these formulas, shown to at most four decimals: A = 3.14 × R1²,
    // people = A ÷ 3 rounded, V = 3.14 × R2² × H2 + A × (H1 − H2), gallons = V × 264.172, nozzles
    // = A × 2 ÷ 3, pump = A × 10, filter = gallons ÷ 30. For the default tub, A = 12.56, people =
    // 4.19 -> 4, and V = 2.512 + 5.024 = 7.536. R1 is squared, so -2 gives the same results as 2.
    // When H2 exceeds H1 the second term of V is negative: 6.28 − 3.14 = 3.14.
    const CalculateCase cases[] = {
        {"default tub", "2", "1.2", "0.8", "1", {"4", "12.56", "7.536", "1990.8002", "8.3733", "125.6", "66.36"}},
        {"smaller tub", "1.5", "1", "0.6", "0.8", {"2", "7.065", "4.0318", "1065.0781", "4.71", "70.65", "35.5026"}},
        {"all zero", "0", "0", "0", "0", {"0", "0", "0", "0", "0", "0", "0"}},
        {"well deeper than the tub", "1", "1", "2", "1", {"1", "3.14", "3.14", "829.5001", "2.0933", "31.4", "27.65"}},
        {"negative radius", "-2", "1.2", "0.8", "1", {"4", "12.56", "7.536", "1990.8002", "8.3733", "125.6", "66.36"}},
        // Lenient readings: the number at the start, blanks skipped, 0 when there is none.
        // R1 2.5: A = 19.625, P = 6.5417 -> 7; V = 3.14 x 0.8 + 19.625 x 1.1 = 24.0995;
        // G = 6366.413114; filter 212.21377.
        {"lenient texts", "2.5m", "  1.9", "0.8abc", "1", {"7", "19.625", "24.0995", "6366.4131", "13.0833", "196.25", "212.2138"}},
        {"letters and empty read as 0", "abc", "", "0.5", "1", {"0", "0", "1.57", "414.75", "0", "0", "13.825"}},
    };
    for (const CalculateCase& c : cases) {
        SCOPED_TRACE(c.name);
        enter(c.r1, c.h1, c.h2, c.r2);
        // The log is marked just before the click, so newLog holds only lines from this click, and
        // an empty newLog means the calculation logged nothing.
        markLog();
        click(QStringLiteral("Command1"));
        EXPECT_TRUE(newLog().isEmpty()) << newLog().join('\n').toStdString();
        EXPECT_EQ(results(), c.shown);
        // Fourteen rows: the three headers, then the four inputs echoed exactly as typed (so
        // "2.5m" and "" appear unread) in the order R1, H2, H1, R2, then the seven results as
        // shown.
        const std::vector<std::pair<std::string, std::string>> expected = {
            {"Tool", "Jaccuzzi design tool"}, {"Time", "17:38:25"}, {"Date", Text(1971)},
            {"Radious 1(m)", c.r1}, {"Height 2(m)", c.h2}, {"Height 1(m)", c.h1}, {"Radious 2(m)", c.r2},
            {"Number of people", c.shown[0].toStdString()}, {"Jaccuzzi area (m2)", c.shown[1].toStdString()},
            {"Jaccuzzi volume (m3)", c.shown[2].toStdString()}, {"Jaccuzzi volume (gallon)", c.shown[3].toStdString()},
            {"Number of jet nozzles", c.shown[4].toStdString()}, {"Jet pump flow (GPM)", c.shown[5].toStdString()},
            {"Sand filter flow (GPM)", c.shown[6].toStdString()}};
        EXPECT_EQ(reportRows(), expected);
    }
}

TEST_F(JacuzziWindowTest, AnOverflowLogsOneLineAndChangesNoResultOrReportRow) {
    // The first click fills the results and the report from the defaults. The snapshots therefore
    // hold calculated values, not design-time ones.
    click(QStringLiteral("Command1"));
    const QStringList before = results();
    const auto rowsBefore = reportRows();
    // Squaring 1e200 for the area leaves the double range. The calculation stops with one error
    // line before it writes any result or report row.
    typeInto(2, QStringLiteral("1e200"));
    markLog();
    click(QStringLiteral("Command1"));
    EXPECT_EQ(newLog(), QStringList{QStringLiteral("Error: Overflow")});
    EXPECT_EQ(results(), before);
    EXPECT_EQ(reportRows(), rowsBefore);
}

TEST_F(JacuzziWindowTest, ReturnPressesCalculate) {
    typeInto(2, QStringLiteral("1.5"));
    // Return in an input box runs Calculate. R1 = 1.5 gives A = 3.14 × 2.25 = 7.065, and the
    // report receives its fourteen rows.
    QTest::keyClick(box(2), Qt::Key_Return);
    EXPECT_EQ(text(6), QStringLiteral("7.065"));
    EXPECT_EQ(SharedReport().ReportItemCount, 14);
}

TEST_F(JacuzziWindowTest, CtrlSSavesAnImage) {
    main_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main_));
    box(3)->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), box(3));
    markLog();
    // The key goes to the main window's handle while an input box of this form has focus. The
    // single log line ending in .bmp shows the shortcut was taken, and Text3 keeping 1.2 shows no
    // "s" reached the box.
    QTest::keyClick(main_->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(newLog().size(), 1);
    EXPECT_TRUE(newLog()[0].endsWith(QStringLiteral(".bmp"))) << newLog()[0].toStdString();
    EXPECT_EQ(text(3), QStringLiteral("1.2"));
}

// A box whose text the calculation cannot read as a number shows a mark with a tooltip
// saying how it is read; the mark changes no colour, value or run-log line.
TEST_F(JacuzziWindowTest, UnreadableTextIsMarkedWithoutChangingAnything) {
    // The base colour before any typing. Every case must leave it unchanged, so the mark never
    // recolours the box.
    const QColor pink = box(2)->palette().color(QPalette::Base);
    EXPECT_FALSE(gui::ShowsNotANumber(box(2)));
    const struct {
        const char* typed;
        bool marked;
        const char* readAs;
    } cases[] = {{"abc", true, "0"}, {"12,5", true, "12"}, {"", true, "0"}, {"2.5m", true, "2.5"},
                 {"1e400", true, "(Overflow)"}, {"-0", false, ""}, {" 7 ", false, ""}, {"2", false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        markLog();
        typeInto(2, QString::fromUtf8(c.typed));
        EXPECT_EQ(gui::ShowsNotANumber(box(2)), c.marked);
        if (c.marked) {
            const auto* mark = box(2)->findChild<QAction*>(QStringLiteral("notANumberMark"));
            ASSERT_NE(mark, nullptr);
            EXPECT_EQ(mark->toolTip(), QStringLiteral("Not a number: the calculation reads it as %1").arg(c.readAs));
        }
        // The box keeps the text exactly as typed, so marking neither rewrites nor clears it.
        EXPECT_EQ(text(2), QString::fromUtf8(c.typed));
        EXPECT_EQ(box(2)->palette().color(QPalette::Base), pink);
        EXPECT_TRUE(newLog().isEmpty());
    }
    // Result boxes never carry the mark.
    for (int n : kResults) EXPECT_FALSE(gui::ShowsNotANumber(box(n))) << "Text" << n;
}

TEST_F(JacuzziWindowTest, EveryBoxSurvivesHostileText) {
    std::vector<QLineEdit*> boxes;
    for (int n : kInputs) boxes.push_back(box(n));
    // For each hostile text typed into one of the inputs: Calculate must not throw, no result box
    // may show a non-finite value, and any new log line must be an error line.
    typeHostileTexts(boxes, [this](QLineEdit*) {
        EXPECT_NO_THROW(click(QStringLiteral("Command1")));
        for (int m : kResults) EXPECT_FALSE(ShowsNonFinite(text(m))) << "Text" << m << " = " << text(m).toStdString();
        expectNewLogLinesStartWith(QStringLiteral("Error: "));
    });
}

}  // namespace
}  // namespace varkan::test
