// The duct design window DDTB, opened through the main window's HVAC menu and driven
// through its controls offscreen. Expected numbers are worked by hand from the handbook
// formulas (equivalent diameter 1.3 (ab)^0.625 / (a + b)^0.25, hydraulic diameter
// 2ab / (a + b), V = 576 q / (3.14 d^2), friction 0.109136 q^1.9 / d^5.02, pv = (V/4005)^2)
// and the unit definitions (1 in = 25.4 mm, 1 ft = 0.3048 m, 1 in. of water = 249.082 Pa).
#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QPushButton>
#include <QTest>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/common/numbers.h"
#include "core/common/texts.h"
#include "gui/duct/duct_design_window.h"
#include "core/report/clock.h"
#include "core/report/report_model.h"
#include "gui/shell/form.h"
#include "support/calculator_window_fixture.h"

namespace varkan::test {
namespace {

class DuctDesignWindowTest : public CalculatorWindowFixture {
protected:
    void SetUp() override { ASSERT_NE(open(QStringLiteral("DDTBM"), QStringLiteral("DDTB")), nullptr); }

    QRadioButton* option(int number) const { return control<QRadioButton>(QStringLiteral("Option%1").arg(number)); }
    void calculate() const { click(QStringLiteral("Command1")); }
    // The texts of Text1 ... Text27 (index 0 unused).
    std::array<QString, 28> snapshot() const {
        std::array<QString, 28> texts;
        for (int n = 1; n <= 27; ++n) texts[n] = text(n);
        return texts;
    }
    QStringList newLog(qsizetype from) const { return logMessages().mid(from); }
};

constexpr int kResultBoxes[] = {5, 6, 11, 12, 16, 17, 18, 21, 22, 23, 24, 25, 26, 27};

TEST_F(DuctDesignWindowTest, MenuItemIsEnabledWithCtrlA) {
    QAction* item = main_->action(QStringLiteral("DDTBM"));
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    EXPECT_EQ(item->text(), QString::fromStdString(Text(71)));
    // A second choice brings the same window forward.
    item->trigger();
    EXPECT_EQ(main_->findChildren<gui::DuctDesignWindow*>().size(), 1);
}

TEST_F(DuctDesignWindowTest, OpeningShowsDesignTimeValuesImperialAndZeroResults) {
    const struct {
        int box;
        const char* text;
    } designTime[] = {{1, "254"}, {2, "254"}, {7, "10"},    {8, "10"},   {19, "61"}, {20, "200"},
                      {3, "277.7"}, {9, "10.9"}, {4, "254"}, {10, "10"}, {13, "100"}, {14, "168"},
                      {15, "47"}};
    for (const auto& c : designTime) {
        SCOPED_TRACE(testing::Message() << "Text" << c.box);
        EXPECT_EQ(text(c.box), c.text);
    }
    for (int n : kResultBoxes) {
        SCOPED_TRACE(testing::Message() << "Text" << n);
        EXPECT_EQ(text(n), "0");
        EXPECT_TRUE(box(n)->isReadOnly());
    }
    EXPECT_FALSE(option(1)->isChecked());
    EXPECT_TRUE(option(2)->isChecked());
    EXPECT_EQ(option(1)->text(), "SI");
    EXPECT_EQ(option(2)->text(), "Imperial");
    // Imperial: the inch and foot boxes take typing and are sunken; their mm/m partners are locked and flat.
    for (int n : {7, 8, 9, 20, 13}) {
        SCOPED_TRACE(testing::Message() << "Text" << n);
        EXPECT_FALSE(box(n)->isReadOnly());
        EXPECT_TRUE(gui::IsSunken(box(n)));
    }
    for (int n : {1, 2, 3, 19}) {
        SCOPED_TRACE(testing::Message() << "Text" << n);
        EXPECT_TRUE(box(n)->isReadOnly());
        EXPECT_FALSE(gui::IsSunken(box(n)));
    }
    for (int n : {4, 10, 14, 15}) EXPECT_TRUE(box(n)->isReadOnly()) << "Text" << n;

    EXPECT_EQ(window_->windowTitle(), "Duct design tool");
    // A fixed border: the form keeps its size; a close box but no minimise or maximise box.
    EXPECT_EQ(window_->minimumSize(), window_->maximumSize());
    auto* frame = qobject_cast<QMdiSubWindow*>(window_->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(frame->windowFlags() & Qt::WindowCloseButtonHint);
    const char* captions[] = {nullptr,
                              "Duct height",
                              "Duct width",
                              "Duct length",
                              "Equivalent diameter of duct",
                              "Hydraulic diameter of duct",
                              "Air flow",
                              "Gauge for Circular Ducts for Heating and General Ventilation",
                              "Sheet metal thickness",
                              "Gauge for Circular Ducts for industrial exhaust work",
                              "Sheet metal thickness",
                              "Pressure loss",
                              "Velocity"};
    for (int i = 1; i <= 12; ++i) {
        SCOPED_TRACE(testing::Message() << "ft(" << i << ")");
        QLineEdit* caption = control<QLineEdit>(QStringLiteral("ft(%1)").arg(i));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), captions[i]);
        EXPECT_EQ(caption->font().family(), QString::fromStdString(Text(199)));
        EXPECT_GE(caption->width(), caption->fontMetrics().horizontalAdvance(caption->text()));
    }
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("ft(13)"))->text(), QString::fromStdString(Text(147)));
    EXPECT_EQ(control<QLabel>(QStringLiteral("Label26"))->text(), "Velocity pressure:");
    QPushButton* command1 = control<QPushButton>(QStringLiteral("Command1"));
    EXPECT_EQ(command1->text(), "Calculate");
    EXPECT_TRUE(command1->isDefault());

    EXPECT_TRUE(logMessages().contains("Duct design toolbox succefully loaded."));
    EXPECT_EQ(main_->browser()->windowTitle(), QString::fromStdString(Text(1831)));
}

struct TypingCase {
    const char* name;
    bool si;
    int box;
    const char* typed;
    std::vector<std::pair<int, const char*>> expected;
};

TEST_F(DuctDesignWindowTest, TypingRunsTheChainedHandlers) {
    const std::vector<TypingCase> cases = {
        // 12 in = 304.8 mm; De(304.8, 254) = 303.9 mm -> 11.965 in -> back to 303.91 mm;
        // Dh = 277.1 mm = 10.909 in.
        {"Imperial height 12 in", false, 7, "12",
         {{1, "304.8"}, {2, "254"}, {3, "303.91"}, {4, "277.1"}, {9, "11.965"}, {10, "10.909"}}},
        // Width in Imperial: the same duct turned on its side.
        {"Imperial width 12 in", false, 8, "12",
         {{1, "254"}, {2, "304.8"}, {3, "303.91"}, {4, "277.1"}, {9, "11.965"}, {10, "10.909"}}},
        // 300 mm = 11.811 in; De(300, 254) = 301.5 mm = 11.87 in; Dh = 275.1 mm = 10.831 in.
        {"SI height 300 mm", true, 1, "300",
         {{7, "11.811"}, {3, "301.5"}, {9, "11.87"}, {4, "275.1"}, {10, "10.831"}}},
        {"SI width 300 mm", true, 2, "300",
         {{8, "11.811"}, {3, "301.5"}, {9, "11.87"}, {4, "275.1"}, {10, "10.831"}}},
        // 100 m x 3.281 = 328.1 ft; 100 ft x 0.3048 = 30.48 m.
        {"SI length 100 m", true, 19, "100", {{20, "328.1"}}},
        {"Imperial length 100 ft", false, 20, "100", {{19, "30.48"}}},
        // The SI diameter: 300 mm = 11.811 in.
        {"SI equivalent diameter 300 mm", true, 3, "300", {{9, "11.811"}}},
        // The inch diameter: 12 in = 304.8 mm.
        {"Imperial equivalent diameter 12 in", false, 9, "12", {{3, "304.8"}}},
        // In SI the inch boxes do not feed back.
        {"Imperial box typed in SI mode", true, 7, "12", {{1, "254"}, {3, "277.7"}}},
        // The gauge boxes fill their thicknesses: 20 ga = 0.0375 in = 0.95 mm, 16 ga = 0.0625 in = 1.59 mm.
        {"gauge 20", false, 5, "20", {{11, "0.95"}}},
        {"gauge 16", true, 6, "16", {{12, "1.59"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stop();
        open(QStringLiteral("DDTBM"), QStringLiteral("DDTB"));
        if (c.si) option(1)->click();
        const qsizetype logged = logMessages().size();
        type(box(c.box), c.typed);
        EXPECT_EQ(text(c.box), c.typed);
        for (const auto& [number, expected] : c.expected) {
            EXPECT_EQ(text(number), expected) << "Text" << number;
        }
        EXPECT_TRUE(newLog(logged).isEmpty()) << newLog(logged).join('\n').toStdString();
    }
}

TEST_F(DuctDesignWindowTest, AirFlowIsShownInCubicMetresPerHourAndLitresPerSecond) {
    box(13)->setFocus();
    box(13)->clear();
    EXPECT_EQ(text(14), "0");
    EXPECT_EQ(text(15), "0");
    QTest::keyClicks(box(13), "100");
    // 1 cfm = 0.3048^3 m3/min = 1.69901 m3/h = 0.47195 litre/s.
    EXPECT_EQ(text(14), "169.901");
    EXPECT_EQ(text(15), "47.195");
    // A height, width, length or diameter change converts the air flow too.
    box(14)->setText("1");
    type(box(20), "300");
    EXPECT_EQ(text(14), "169.901");
}

// The report rows of the design-time duct: 25 rows, rows 3 ... 7 in the selected system.
std::vector<ReportItem> ExpectedReport(bool si) {
    const std::string time = "17:38:25";
    std::vector<ReportItem> rows = {
        {"Tool", "Duct design tool"},
        {"Time", time},
        {"Date", Text(1971)},
        {"Duct height", si ? "254 mm" : "10 in"},
        {"Duct width", si ? "254 mm" : "10 in"},
        {"Duct length", si ? "61 m" : "200 ft"},
        {"Equivalent diameter of duct", si ? "277.7 mm" : "10.9 inch"},
        {"Hydraulic diameter of duct", si ? "254 mm" : "10 inch"},
        {"Air flow", "100 cfm"},
        {"Air flow", "168 m3/h"},
        {"Air flow", "47 litre/s"},
        {"Gauge for Circular Ducts for Heating and General Ventilation", "26"},
        {"Sheet metal thickness", "0.47 mm"},
        {"Gauge for Circular Ducts for industrial exhaust work", "22"},
        {"Sheet metal thickness", "0.79 mm"},
        // F = 0.109136 x 100^1.9 / 10.9^5.02 = 0.00426665 in. of water per 100 ft
        {"Pressure loss", "0.004267 inWG/100ft"},
        {"Pressure loss", "0.034867 Pa/m"},     // F x 249.082 / 30.48
        {"Pressure loss", "0.003556 mmWG/m"},   // F x 25.4 / 30.48
        {"Pressure loss", "0.008533 inWG"},     // F x 200 ft / 100
        {"Pressure loss", "2.126886 Pa"},       // F x 249.082 / 30.48 x 61 m
        {"Pressure loss", "0.216888 mmWG"},     // F x 25.4 / 30.48 x 61 m
        // V = 576 x 100 / (3.14 x 10.9^2) = 154.397349 fpm
        {"Velocity", "154.397349 fpm"},
        {"Velocity", "0.78434 m/s"},            // V / 196.85
        {"Velocity pressure", "0.001486 inWG"}, // (V / 4005)^2
        {"Velocity pressure", "0.370183 Pa."},  // x 249.082
    };
    return rows;
}

TEST_F(DuctDesignWindowTest, CalculateWithDesignTimeValuesFillsResultsAndReport) {
    for (bool si : {false, true}) {
        SCOPED_TRACE(si ? "SI" : "Imperial");
        if (si) option(1)->click(); else option(2)->click();
        const qsizetype logged = logMessages().size();
        calculate();
        EXPECT_TRUE(newLog(logged).isEmpty()) << newLog(logged).join('\n').toStdString();
        EXPECT_NEAR(ReadLenient(text(24).toStdString()), 154.4, 0.01);
        EXPECT_EQ(text(5), "26");
        EXPECT_EQ(text(11), "0.47");
        EXPECT_EQ(text(6), "22");
        EXPECT_EQ(text(12), "0.79");

        const ReportState& report = SharedReport();
        EXPECT_EQ(report.Caption, "Duct design tool");
        const std::vector<ReportItem> expected = ExpectedReport(si);
        ASSERT_EQ(report.ReportItemCount, 25);
        for (int r = 0; r < 25; ++r) {
            SCOPED_TRACE(testing::Message() << "row " << r);
            EXPECT_EQ(report.ReportItems[r].label, expected[r].label);
            EXPECT_EQ(report.ReportItems[r].value, expected[r].value);
        }
    }
}

TEST_F(DuctDesignWindowTest, SwitchingUnitSystemsChangesNoValue) {
    calculate();
    const auto before = snapshot();
    option(1)->click();
    EXPECT_EQ(snapshot(), before);
    for (int n : {1, 2, 3, 19}) {
        EXPECT_FALSE(box(n)->isReadOnly()) << "Text" << n;
        EXPECT_TRUE(gui::IsSunken(box(n))) << "Text" << n;
    }
    for (int n : {7, 8, 9, 20}) {
        EXPECT_TRUE(box(n)->isReadOnly()) << "Text" << n;
        EXPECT_FALSE(gui::IsSunken(box(n))) << "Text" << n;
    }
    option(2)->click();
    EXPECT_EQ(snapshot(), before);
    EXPECT_FALSE(box(7)->isReadOnly());
    EXPECT_TRUE(box(1)->isReadOnly());
}

TEST_F(DuctDesignWindowTest, ClearingTheSiDiameterLogsOneErrorAndKeepsTheInchDiameter) {
    option(1)->click();
    const qsizetype logged = logMessages().size();
    type(box(3), "");
    EXPECT_EQ(newLog(logged), QStringList({"Error: Type mismatch"}));
    EXPECT_EQ(text(9), "10.9");
    // The gauges come from D = 0 mm, friction and velocity from the unchanged 10.9 in.
    calculate();
    EXPECT_EQ(text(5), "26");
    EXPECT_EQ(text(6), "24");
    EXPECT_EQ(text(24), "154.397349");
    EXPECT_EQ(text(16), "0.004267");
}

TEST_F(DuctDesignWindowTest, ClearingTheInchDiameterGivesZeroFlowResults) {
    type(box(9), "");
    const qsizetype logged = logMessages().size();
    calculate();
    // Ducting logs its own division errors and returns 0; the calculation goes on.
    const QStringList log = newLog(logged);
    EXPECT_EQ(log.size(), 2);
    for (const QString& line : log) EXPECT_EQ(line, "Error:  : Division by zero");
    for (int n : {16, 17, 18, 21, 22, 23, 24, 25, 26, 27}) EXPECT_EQ(text(n), "0") << "Text" << n;
    EXPECT_EQ(text(5), "26");  // the gauges still come from 277.7 mm
    EXPECT_EQ(SharedReport().ReportItemCount, 25);
}

TEST_F(DuctDesignWindowTest, GaugeBoxesTrapBadGauges) {
    const struct {
        const char* typed;
        const char* thickness;
        const char* logged;
    } cases[] = {
        {"37", "0", "Error:  : Sheet metal gauge should be an integer between 0 and 36"},
        {"-1", "0", "Error:  : Sheet metal gauge should be an integer between 0 and 36"},
        {"40000", "0.12", "Error: Overflow"},  // integer reading fails: thickness kept
        {"abc", "0.12", "Error: Type mismatch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        type(box(5), "11");  // 0.125 in = 3.175 mm
        EXPECT_EQ(text(11), "3.18");
        box(11)->setText("0.12");
        const qsizetype logged = logMessages().size();
        type(box(5), c.typed);
        EXPECT_EQ(text(11), c.thickness);
        EXPECT_EQ(newLog(logged), QStringList({c.logged}));
    }
}

// An error in Calculate stops it where it is: boxes already set keep their new texts,
// later ones their old ones, and the report is not filled.
TEST_F(DuctDesignWindowTest, FailedCalculateStopsWhereItIsAndFillsNoReport) {
    // d = 1e-40 in makes F about 4E+204 in. of water per 100 ft: finite, but the loss
    // over 1E+308 ft overflows.
    type(box(9), "1e-40");
    type(box(20), "1e308");
    SharedReport().ReportItemCount = 0;
    const qsizetype logged = logMessages().size();
    calculate();
    EXPECT_EQ(newLog(logged), QStringList({"Error: Overflow"}));
    EXPECT_EQ(text(5), "26");
    EXPECT_NE(text(16), "0");
    EXPECT_NE(text(18), "0");
    EXPECT_EQ(text(21), "0");
    EXPECT_EQ(text(24), "0");
    EXPECT_EQ(SharedReport().ReportItemCount, 0);
}

// Every handler survives any text in any box, in both systems: errors end as run-log
// lines, no exception escapes, no box shows an infinity or NaN, and the chains settle.
TEST_F(DuctDesignWindowTest, EveryHandlerSurvivesAnyText) {
    const QString nasty[] = {"", "abc", "1e400", "-1e400", "-0", "-5", "1e-400", "1e308", "12abc",
                             " 7 ", "NaN", "inf", ".", "-", "1e", "0", QString(5000, '9'),
                             QString::fromUtf8("۱۲")};
    for (bool si : {false, true}) {
        if (si) option(1)->click(); else option(2)->click();
        for (int n = 1; n <= 27; ++n) {
            for (const QString& typed : nasty) {
                SCOPED_TRACE(testing::Message() << (si ? "SI " : "Imperial ") << "Text" << n << " = \""
                                                << typed.left(20).toStdString() << "\"");
                const qsizetype logged = logMessages().size();
                EXPECT_NO_THROW(type(box(n), typed));
                EXPECT_NO_THROW(calculate());
                for (int m = 1; m <= 27; ++m) {
                    if (m == n) continue;
                    EXPECT_FALSE(text(m).contains("Infinity") || text(m).contains("NaN")) << "Text" << m;
                }
                for (const QString& line : newLog(logged)) EXPECT_TRUE(line.startsWith("Error: ")) << line.toStdString();
                type(box(n), "10");
            }
        }
    }
}

// Keys go through the window system, as a user's do, so the main window's menu shortcut
// of Ctrl+S is in play: the tool window must still be the one that takes the key.
TEST_F(DuctDesignWindowTest, CtrlSCapturesAndCtrlShiftSDoesNot) {
    main_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main_));
    for (int n : {13, 7}) {
        SCOPED_TRACE(testing::Message() << "focus in Text" << n);
        box(n)->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), box(n));
        qsizetype logged = logMessages().size();
        QTest::keyClick(main_->windowHandle(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(newLog(logged).isEmpty());
        logged = logMessages().size();
        const QString before = text(n);
        QTest::keyClick(main_->windowHandle(), Qt::Key_S, Qt::ControlModifier);
        // One capture line: the saved file's path, or the capture's error line.
        EXPECT_EQ(newLog(logged).size(), 1);
        EXPECT_EQ(text(n), before);  // the control never saw the key
    }
}

}  // namespace
}  // namespace varkan::test

namespace varkan::test {
namespace {

// A Persian user types with a Persian keyboard: Persian (or Arabic-Indic) digits and the
// Arabic decimal separator, one key at a time.
class DuctDesignWindowPersianTest : public CalculatorWindowFixture {
protected:
    void SetUp() override {
        locale->languageName = QStringLiteral("Persian");
        ASSERT_NE(open(QStringLiteral("DDTBM"), QStringLiteral("DDTB")), nullptr);
        ASSERT_EQ(CurrentLanguage, Persian);
    }
};

TEST_F(DuctDesignWindowPersianTest, PersianDigitsTypedInInchesGiveMillimetres) {
    const struct {
        const char* typed;
        const char* millimetres;
    } cases[] = {{"۱۲", "304.8"}, {"١٢", "304.8"}, {"۱۲٫۵", "317.5"}, {"۰٫۵", "12.7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QLineEdit* inches = box(7);
        inches->setFocus();
        inches->clear();
        for (const QChar ch : QString::fromUtf8(c.typed))
            QTest::sendKeyEvent(QTest::Click, inches, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        EXPECT_EQ(inches->text(), QString::fromUtf8(c.typed));
        EXPECT_EQ(text(1), QString::fromUtf8(c.millimetres));
    }
}

}  // namespace
}  // namespace varkan::test
