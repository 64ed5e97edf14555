// The Parser window driven offscreen through the main window's menu: opening state,
// results, failures in three languages, the report rows, the help link, and the plot of an
// expression of one variable. Expected texts are the calculator's worked cases and the
// wordings of the text table.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>

#include "core/common/texts.h"
#include "gui/help/browser_window.h"
#include "support/curve_expectations.h"
#include "gui/parser/expression_plot.h"
#include "gui/parser/parser_window.h"
#include "core/report/clock.h"
#include "gui/report/output_files.h"
#include "core/report/report_model.h"
#include "gui/shell/general.h"
#include "support/calculator_window_fixture.h"

namespace varkan::test {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

const QString kHelpAddress = Q(std::string(kMakerSite)) + QStringLiteral("home/english/parser-en");

class ParserWindowTest : public CalculatorWindowFixture {
protected:
    // Opens the window from the main window's File menu item.
    gui::Parser* open() {
        return static_cast<gui::Parser*>(CalculatorWindowFixture::open(QStringLiteral("Parm"), QStringLiteral("Parser")));
    }
    gui::Parser* parserWindow() const { return static_cast<gui::Parser*>(window_); }

    QLineEdit* expt() const { return control<QLineEdit>(QStringLiteral("expt")); }
    QLineEdit* rest() const { return control<QLineEdit>(QStringLiteral("rest")); }
    QString label1() const { return control<QLabel>(QStringLiteral("Label1"))->text(); }
    QRadioButton* option(int i) const { return control<QRadioButton>(QStringLiteral("Option%1").arg(i)); }

    // Clicks an angle option on its round indicator, as a user does.
    void clickOption(int i) {
        QRadioButton* button = option(i);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    // Types the expression and presses Calculate.
    void calculate(const QString& expression) {
        type(expt(), expression);
        QTest::mouseClick(control<QPushButton>(QStringLiteral("Command1")), Qt::LeftButton);
    }
};

TEST_F(ParserWindowTest, OpensWithRadiansAnEmptyLabelAndOneLogLine) {
    start();
    const qsizetype before = logMessages().size();
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(logMessages().mid(before), QStringList{QStringLiteral("Parser succesfully loaded.")});
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Parser"));
    EXPECT_EQ(rest()->text(), QStringLiteral("0"));
    EXPECT_TRUE(rest()->isReadOnly());
    EXPECT_EQ(label1(), QString());
    EXPECT_TRUE(option(1)->isChecked());
    EXPECT_FALSE(option(2)->isChecked());
    EXPECT_FALSE(option(3)->isChecked());
    EXPECT_EQ(parserWindow()->parser().AngleUnit(), "RAD");
    EXPECT_EQ(option(1)->text(), QStringLiteral("Rad"));
    EXPECT_EQ(option(2)->text(), QStringLiteral("Deg"));
    EXPECT_EQ(option(3)->text(), QStringLiteral("Grad"));
    EXPECT_EQ(control<QGroupBox>(QStringLiteral("Frame1"))->title(), QStringLiteral("Angle Unit"));
    auto* command1 = control<QPushButton>(QStringLiteral("Command1"));
    EXPECT_EQ(command1->text(), QStringLiteral("Calculate"));
    EXPECT_TRUE(command1->isDefault());
    EXPECT_EQ(command1->font().family(), QStringLiteral("MS Sans Serif"));
    auto* ft1 = control<QLineEdit>(QStringLiteral("ft(1)"));
    auto* ft2 = control<QLineEdit>(QStringLiteral("ft(2)"));
    EXPECT_EQ(ft1->text(), QStringLiteral("© 2026 Varkan Engineering Rivurov. All rights reserved."));
    EXPECT_EQ(ft1->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(ft2->text(), QStringLiteral("Help"));
    EXPECT_EQ(ft2->font().family(), QStringLiteral("Tahoma"));
    EXPECT_TRUE(ft1->isReadOnly() && ft2->isReadOnly());
    EXPECT_EQ(expt()->toolTip(), QStringLiteral("Expression evaluator"));
    EXPECT_EQ(ft1->toolTip(), QStringLiteral("Expression evaluator"));
    // The help browser is pointed at the parser's page.
    EXPECT_EQ(main_->browser()->pendingAddress(), kHelpAddress);
    // A fixed child window: no minimise or maximise box.
    auto* frame = qobject_cast<QMdiSubWindow*>(window_->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Choosing the item again brings the same window forward and logs nothing.
    gui::Parser* first = parserWindow();
    const qsizetype afterOpening = logMessages().size();
    EXPECT_EQ(open(), first);
    EXPECT_EQ(logMessages().size(), afterOpening);
}

TEST_F(ParserWindowTest, ClickingTheRightsLineOrHelpShowsTheHelpPage) {
    open();
    for (const char* name : {"ft(1)", "ft(2)"}) {
        SCOPED_TRACE(name);
        gui::ShowHelpPage(QStringLiteral("https://example.org/elsewhere"));
        QTest::mouseClick(control<QLineEdit>(QString::fromLatin1(name)), Qt::LeftButton);
        EXPECT_EQ(main_->browser()->pendingAddress(), kHelpAddress);
    }
}

// Ctrl+S with the focus in the expression box saves an image of the whole child window
// (frame and title bar included) into the dated image folder and logs its path;
// Ctrl+Shift+S saves nothing.
TEST_F(ParserWindowTest, CtrlSSavesAnImageOfTheWindow) {
    const QString program = dir_.filePath(QStringLiteral("program"));
    ASSERT_TRUE(QDir().mkpath(program));
    gui::SetOutputBaseFolders(program, dir_.filePath(QStringLiteral("documents")));
    open();
    const QString path = program + QStringLiteral("/Save image/20131230/scsh20131230173825.bmp");
    QTest::keyClick(expt(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(QFile::exists(path));
    const qsizetype before = logMessages().size();
    QTest::keyClick(expt(), Qt::Key_S, Qt::ControlModifier);
    gui::SetOutputBaseFolders(QString(), QString());
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(logMessages().mid(before), QStringList{QFileInfo(path).absoluteFilePath()});
    const QImage image(path);
    EXPECT_EQ(image.size(), window_->parentWidget()->size());
    EXPECT_EQ(expt()->text(), QString());  // the key did not reach the box as typing
}

struct ResultCase {
    const char* name;
    int angleOption;  // 1 Rad, 2 Deg, 3 Grad
    const char* expression;
    const char* result;
    const char* angleRow;
};

TEST_F(ParserWindowTest, ResultLabelAndFiveReportRows) {
    const ResultCase cases[] = {
        {"precedence", 1, "2+3*4", "14", "Radian"},
        {"sine in degrees", 2, "sin(30)", "0.5", "Degree"},
        {"sine in grads", 3, "sin(100)", "1", "Gradian"},
        {"a variable is 0", 1, "x+1", "1", "Radian"},
        {"blanks kept in the label", 1, " 7 \\ 2 ", "3", "Radian"},
        {"small result in exponent form", 1, "1/200000", "5E-06", "Radian"},
    };
    open();
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.name);
        clickOption(c.angleOption);
        calculate(QString::fromLatin1(c.expression));
        EXPECT_EQ(rest()->text(), QString::fromLatin1(c.result));
        EXPECT_EQ(label1(), QString::fromLatin1(c.expression) + QStringLiteral(" = ") + QString::fromLatin1(c.result));
        const std::vector<std::pair<std::string, std::string>> expected = {
            {"Tool", "Parser"}, {"Time", "17:38:25"}, {"Date", Text(1971)}, {c.expression, c.result},
            {"Angle Unit", c.angleRow}};
        EXPECT_EQ(reportRows(), expected);
        EXPECT_EQ(SharedReport().Caption, "Parser");
        // The report panel lists the rows under this window's caption.
        QWidget* panel = gui::ReportPanelWidget(main_);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->windowTitle(), QStringLiteral("Parser"));
        EXPECT_FALSE(SharedReport().TableBuilt);
    }
}

TEST_F(ParserWindowTest, EnterPressesCalculate) {
    open();
    type(expt(), QStringLiteral("(2+3)*4"));
    QTest::keyClick(expt(), Qt::Key_Return);
    EXPECT_EQ(rest()->text(), QStringLiteral("20"));
    EXPECT_EQ(label1(), QStringLiteral("(2+3)*4 = 20"));
}

// The angle unit belongs to the parser kept by the window: it persists between
// calculations, and choosing it recalculates nothing.
TEST_F(ParserWindowTest, AngleUnitPersistsAndIsNotAppliedUntilCalculate) {
    open();
    clickOption(2);
    EXPECT_EQ(parserWindow()->parser().AngleUnit(), "DEG");
    calculate(QStringLiteral("atn(1)"));
    EXPECT_EQ(rest()->text(), QStringLiteral("45"));
    calculate(QStringLiteral("acot(1)"));
    EXPECT_EQ(rest()->text(), QStringLiteral("45"));
    clickOption(1);
    EXPECT_EQ(parserWindow()->parser().AngleUnit(), "RAD");
    EXPECT_EQ(rest()->text(), QStringLiteral("45"));
    EXPECT_EQ(label1(), QStringLiteral("acot(1) = 45"));
    EXPECT_EQ(SharedReport().ReportItems[4].value, "Degree");
    clickOption(3);
    EXPECT_EQ(parserWindow()->parser().AngleUnit(), "GRAD");
}

struct FailureCase {
    const char* name;
    const char* expression;
    const char* message;
};

// A failure shows in Label1 only: rest keeps the last result, the report and the run log
// are untouched (the Time row would show the later clock if the report were refilled).
TEST_F(ParserWindowTest, FailuresShowInTheLabelOnly) {
    const FailureCase cases[] = {
        {"sign after an operator", "2*-3", "Error: missing argument"},
        {"division by zero", "1/0", "Error: Evaluation error < 1 / 0 > at pos: 2"},
        {"unknown function", "foo(2)", "Error: Function < foo > unknown at pos: 1"},
        {"root of a negative number", "sqr(-4)", "Error: Evaluation error < sqr(-4) > at pos: 4"},
        {"unclosed bracket", "(1+2", "Error: Not enough closing brackets"},
        {"empty expression", "", "Error: missing argument"},
    };
    open();
    calculate(QStringLiteral("2+3*4"));
    ASSERT_EQ(rest()->text(), QStringLiteral("14"));
    const auto rowsBefore = reportRows();
    SetReportClock(ReportClock{[] { return LocalDateTime{2014, 1, 2, 9, 5, 7}; }, TwentyFourHourTimeText,
                               DateOrder::MonthDayYear});
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype logBefore = logMessages().size();
        calculate(QString::fromLatin1(c.expression));
        EXPECT_EQ(label1(), QString::fromLatin1(c.message));
        EXPECT_EQ(rest()->text(), QStringLiteral("14"));
        EXPECT_EQ(reportRows(), rowsBefore);
        EXPECT_EQ(logMessages().size(), logBefore);
    }
}

TEST_F(ParserWindowTest, ErrorPrefixFollowsTheLanguage) {
    struct LanguageCase {
        const char* item;  // the Language menu's item
        QString prefix;
    };
    locale->languageName = QStringLiteral("Persian");
    start();
    open();
    const LanguageCase cases[] = {
        {"lfrench", QStringLiteral("Erreur: ")},
        {"lpersian", QStringLiteral("خطا :")},
        {"lenglish", QStringLiteral("Error: ")},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.item);
        main_->action(c.item)->trigger();
        calculate(QStringLiteral("2*-3"));
        EXPECT_EQ(label1(), c.prefix + QStringLiteral("missing argument"));
        calculate(QStringLiteral("1/0"));
        EXPECT_EQ(label1(), c.prefix + QStringLiteral("Evaluation error < 1 / 0 > at pos: 2"));
    }
}

TEST_F(ParserWindowTest, OpenedInFrenchTakesTheFrenchWording) {
    start();
    main_->chooseFrench();
    const qsizetype before = logMessages().size();
    open();
    EXPECT_EQ(logMessages().mid(before), QStringList{QStringLiteral("Analyseur d'expressions chargé avec succès.")});
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Analyseur d'expressions"));
    EXPECT_EQ(control<QPushButton>(QStringLiteral("Command1"))->text(), QStringLiteral("Calculer"));
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("ft(2)"))->text(), QStringLiteral("Aide"));
    // The angle captions are not translated; the report rows take the window caption.
    EXPECT_EQ(option(2)->text(), QStringLiteral("Deg"));
    calculate(QStringLiteral("2+3*4"));
    ASSERT_GE(SharedReport().ReportItemCount, 5);
    EXPECT_EQ(SharedReport().ReportItems[0].label, "Outil");
    EXPECT_EQ(SharedReport().ReportItems[0].value, "Analyseur d'expressions");
    EXPECT_EQ(SharedReport().ReportItems[4].label, "Angle Unit");
}

// ---- The plot of an expression of one variable ----

struct PlotFixture : ParserWindowTest {
    void setRange(const QString& from, const QString& to) {
        type(control<QLineEdit>(QStringLiteral("plotFrom")), from);
        type(control<QLineEdit>(QStringLiteral("plotTo")), to);
    }
    const std::vector<CurvePoint>& curve() const { return parserWindow()->plot()->curve(); }
};

TEST_F(PlotFixture, SquareWaveTakesOnlyPlusAndMinusOne) {
    open();
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("plotFrom"))->text(), QStringLiteral("0"));
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("plotTo"))->text(), QStringLiteral("10"));
    setRange(QStringLiteral("0"), QStringLiteral("4"));
    calculate(QStringLiteral("wsqr(x,2)"));
    // The result, label and report are those of x = 0, as without a plot.
    EXPECT_EQ(rest()->text(), QStringLiteral("1"));
    EXPECT_EQ(label1(), QStringLiteral("wsqr(x,2) = 1"));
    EXPECT_EQ(SharedReport().ReportItemCount, 5);
    ASSERT_EQ(curve().size(), static_cast<std::size_t>(gui::Parser::kPlotIntervals) + 1);
    EXPECT_EQ(curve().front().x, 0.0);
    EXPECT_EQ(curve().back().x, 4.0);
    int plus = 0, minus = 0;
    for (const CurvePoint& p : curve()) {
        SCOPED_TRACE("x = " + std::to_string(p.x));
        ASSERT_TRUE(p.y.has_value());
        // Period 2: 1 in the first half of each period, -1 in the second.
        const double phase = p.x / 2 - std::floor(p.x / 2);
        EXPECT_EQ(*p.y, phase < 0.5 ? 1.0 : -1.0);
        (*p.y > 0 ? plus : minus)++;
    }
    EXPECT_GT(plus, 100);
    EXPECT_GT(minus, 100);
    EXPECT_EQ(parserWindow()->plot()->variable(), QStringLiteral("x"));
    EXPECT_EQ(control<QLabel>(QStringLiteral("plotVariable"))->text(), QStringLiteral("≤ x ≤"));
}

TEST_F(PlotFixture, FailingRegionIsAGapNotZeros) {
    open();
    setRange(QStringLiteral("-1"), QStringLiteral("1"));
    calculate(QStringLiteral("sqr(x)"));
    EXPECT_EQ(rest()->text(), QStringLiteral("0"));
    EXPECT_EQ(label1(), QStringLiteral("sqr(x) = 0"));
    ASSERT_EQ(curve().size(), static_cast<std::size_t>(gui::Parser::kPlotIntervals) + 1);
    EXPECT_EQ(ExpectSquareRootWithGapsLeftOfZero(curve()), gui::Parser::kPlotIntervals / 2);
}

// The plot runs after the result: the result is that of x = 0 even though the plot
// leaves the variable at the end of the range, and a result that fails at x = 0 does not
// keep the curve from being drawn.
TEST_F(PlotFixture, PlotDoesNotChangeTheResult) {
    open();
    calculate(QStringLiteral("x+1"));
    EXPECT_EQ(rest()->text(), QStringLiteral("1"));
    ASSERT_FALSE(curve().empty());
    EXPECT_EQ(curve().back().y, std::optional<double>(11.0));
    calculate(QStringLiteral("x+1"));
    EXPECT_EQ(rest()->text(), QStringLiteral("1"));
    calculate(QStringLiteral("sqr(t-5)"));
    EXPECT_EQ(label1(), QStringLiteral("Error: Evaluation error < sqr(-5) > at pos: 4"));
    EXPECT_EQ(rest()->text(), QStringLiteral("1"));
    ASSERT_FALSE(curve().empty());
    EXPECT_FALSE(curve().front().y.has_value());
    EXPECT_EQ(curve().back().y, std::optional<double>(std::sqrt(5.0)));
    EXPECT_EQ(control<QLabel>(QStringLiteral("plotVariable"))->text(), QStringLiteral("≤ t ≤"));
}

TEST_F(PlotFixture, NoCurveWithoutExactlyOneVariable) {
    struct Case {
        const char* name;
        const char* expression;
    };
    open();
    for (const Case& c : {Case{"constant", "2+3"}, Case{"two variables", "x+y"}, Case{"does not compile", "x+"}}) {
        SCOPED_TRACE(c.name);
        calculate(QStringLiteral("x^2"));
        ASSERT_FALSE(curve().empty());
        calculate(QString::fromLatin1(c.expression));
        EXPECT_TRUE(curve().empty());
        EXPECT_TRUE(parserWindow()->plot()->message().isEmpty());
    }
}

TEST_F(PlotFixture, UnreadableRangeIsReportedInThePlot) {
    open();
    calculate(QStringLiteral("2+3*4"));
    setRange(QStringLiteral("abc"), QStringLiteral("10"));
    calculate(QStringLiteral("x*2"));
    EXPECT_EQ(rest()->text(), QStringLiteral("0"));
    EXPECT_EQ(label1(), QStringLiteral("x*2 = 0"));
    EXPECT_TRUE(curve().empty());
    EXPECT_EQ(parserWindow()->plot()->message(), QStringLiteral("Error: Type mismatch"));
}

}  // namespace
}  // namespace varkan::test
