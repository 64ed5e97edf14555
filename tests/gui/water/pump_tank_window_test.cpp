// The water pump, tank and piping pressure loss calculator DWPRH, opened from the Sanitary
// menu and driven offscreen. The worked building: a lavatory (8 psi) 30 ft up at the end of
// a 200 ft run, a 5 psi water meter on a 45 psi city main; five people using 150 litres a
// day each.
#include <QAction>
#include <QRadioButton>
#include <QTest>

#include "core/common/texts.h"
#include "core/report/report_model.h"
#include "gui/shell/calculator_form.h"
#include "gui/shell/form.h"
#include "support/calculator_window_fixture.h"

namespace varkan::test {
namespace {

// The inputs of the direct connection, including the boxes shared with the tanks. Together with
// kTankInputs they are the boxes given hostile texts.
constexpr int kDirectInputs[] = {1, 3, 4, 5, 7, 8, 9};
constexpr int kTankInputs[] = {2, 6, 17, 11, 12};
// The tank results in the order tankResults() returns them and the tank cases list them: tank
// capacity, head in feet and metres, pump flow, then the two expansion figures.
constexpr int kTankResults[] = {15, 19, 13, 14, 18, 16};

class PumpTankWindowTest : public CalculatorWindowFixture {
protected:
    void SetUp() override { ASSERT_NE(open(QStringLiteral("DWPRHT"), QStringLiteral("DWPRH")), nullptr); }
    // Types into one box of a metres/feet pair after clicking it, as a user does.
    void clickAndType(int number, const QString& typed) {
        // The click before typing matters. Only the box last clicked converts into its partner,
        // and typing into a pair where no box was clicked leaves the partner untouched.
        QTest::mouseClick(box(number), Qt::LeftButton);
        typeInto(number, typed);
    }
    void lavatoryThirtyFeetUpAtTheEndOfTwoHundredFeet() {
        // Entry 7 sets the minimum pressure Text3 to 8 psi. 200 ft in Text9 gives 60.94 m in
        // Text8, and 30 ft in Text5 gives 9.141 m in Text4.
        list(QStringLiteral("Combo1"))->setCurrentIndex(7);  // Lavatory
        clickAndType(9, QStringLiteral("200"));
        clickAndType(5, QStringLiteral("30"));
    }
    // Looks up the pipe sizing form by its form name. The result stays null until something opens
    // that form.
    QWidget* pipeSizing() const { return find<QWidget>(QStringLiteral("SWPC")); }
    QString pipeSizingText(int number) const {
        return pipeSizing()->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(number))->text();
    }
    QStringList tankResults() const {
        QStringList texts;
        for (int n : kTankResults) texts << text(n);
        return texts;
    }
    void choose(const char* option) { control<QRadioButton>(QString::fromLatin1(option))->click(); }
};

TEST_F(PumpTankWindowTest, LoadsOnTheDirectConnectionWithItsFixtureKinds) {
    EXPECT_EQ(main_->action(QStringLiteral("DWPRHT"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Domestic water pump, tank, and piping pressure loss calculator"));
    EXPECT_TRUE(logMessages().contains(
        QStringLiteral("Domestic water pump, tank, and piping pressure loss calculator succesfully loaded.")));
    EXPECT_EQ(main_->browser()->windowTitle(), QString::fromStdString(Text(1843)));
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("Option3"))->isChecked());
    const char* designTime[][2] = {{"3", "0"},  {"8", "0"},   {"9", "0"},  {"4", "0"},  {"5", "0"},  {"7", "0"},
                                   {"1", "45"}, {"10", "0"},  {"2", "5"},  {"6", "150"}, {"17", "8"}, {"11", "6"},
                                   {"12", "6"}, {"15", "0"},  {"19", "0"}, {"13", "0"},  {"14", "0"}, {"18", "0"},
                                   {"16", "0"}};
    for (const auto& [number, expected] : designTime) EXPECT_EQ(text(QString(number).toInt()), expected) << "Text" << number;
    auto* combo = list(QStringLiteral("Combo1"));
    ASSERT_EQ(combo->count(), 17);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(combo->itemText(7), QStringLiteral("Lavatory"));
    EXPECT_EQ(combo->itemText(16), QStringLiteral("Toilet"));
    const QColor cyan(192, 255, 255);
    // Cyan marks the fixture list, the minimum pressure and both metres/feet pairs.
    EXPECT_EQ(combo->palette().color(QPalette::Base), cyan);
    for (int n : {3, 4, 5, 8, 9}) EXPECT_EQ(box(n)->palette().color(QPalette::Base), cyan) << "Text" << n;
    EXPECT_EQ(box(7)->toolTip(), QStringLiteral("Is determined using the manufacturer's catalogue."));
    EXPECT_EQ(box(11)->toolTip(), QStringLiteral("Double click to load calculator"));
    EXPECT_EQ(ft(18)->text(), QStringLiteral("Persons"));
    EXPECT_EQ(ft(20)->font().family(), QString::fromStdString(Text(199)));
}

TEST_F(PumpTankWindowTest, EachArrangementEnablesItsControls) {
    const QColor enabled = box(10)->palette().color(QPalette::Base);
    // Enabled line edits are compared with Text10's base colour, which is enabled at load, and
    // disabled ones with the window background. The assertion makes sure the two colours can be
    // told apart.
    const QColor disabled = window_->palette().color(QPalette::Window);
    ASSERT_NE(enabled, disabled);
    const struct {
        const char* name;
        bool direct, ground, roof;
    } controls[] = {
        {"Text1", 1, 0, 0},  {"Text7", 1, 0, 0},  {"Text10", 1, 0, 0}, {"Command1", 1, 0, 0}, {"Command2", 1, 0, 0},
        {"Text2", 0, 1, 1},  {"Text6", 0, 1, 1},  {"Text12", 0, 1, 1}, {"Text15", 0, 1, 1},  {"Text19", 0, 1, 1},
        {"Text13", 0, 1, 1}, {"Text14", 0, 1, 1}, {"Text18", 0, 1, 1}, {"Command3", 0, 1, 1}, {"Text11", 0, 1, 0},
        {"Text16", 0, 0, 1}, {"Text17", 0, 0, 1},
        {"Combo1", 1, 1, 1}, {"Text3", 1, 1, 1},  {"Text4", 1, 1, 1},  {"Text5", 1, 1, 1},   {"Text8", 1, 1, 1},
        {"Text9", 1, 1, 1},
    };
    for (const char* option : {"Option1", "Option2", "Option3"}) {
        SCOPED_TRACE(option);
        choose(option);
        for (const auto& c : controls) {
            // option[6] is the digit of "OptionN": 3 is the direct connection, 1 the ground tank
            // and 2 the roof tank.
            const bool on = option[6] == '3' ? c.direct : option[6] == '1' ? c.ground : c.roof;
            QWidget* w = control<QWidget>(QString::fromLatin1(c.name));
            EXPECT_EQ(w->isEnabled(), on) << c.name;
            const bool shared = c.direct && c.ground && c.roof;
            if (!shared && qobject_cast<QLineEdit*>(w))
                EXPECT_EQ(w->palette().color(QPalette::Base), on ? enabled : disabled) << c.name;
        }
    }
}

TEST_F(PumpTankWindowTest, MetresAndFeetConvertOnlyFromTheClickedBox) {
    typeInto(4, QStringLiteral("10"));  // no box of the pair chosen yet
    EXPECT_EQ(text(5), QStringLiteral("0"));
    const struct {
        int clicked;
        const char* typed;
        int partner;
        const char* converted;
    } cases[] = {{4, "12", 5, "39.372"},  {5, "100", 4, "30.47"}, {8, "1.23456", 9, "4.0506"},
                 {9, "200", 8, "60.94"}, {9, "abc", 8, "0"},     {4, "-3", 5, "-9.843"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Text" << c.clicked << " = " << c.typed);
        clickAndType(c.clicked, QString::fromUtf8(c.typed));
        EXPECT_EQ(text(c.partner), QString::fromUtf8(c.converted));
        EXPECT_EQ(text(c.clicked), QString::fromUtf8(c.typed));
        EXPECT_TRUE(box(c.partner)->isReadOnly());
        EXPECT_TRUE(gui::IsSunken(box(c.clicked)));
        EXPECT_FALSE(gui::IsSunken(box(c.partner)));
    }
}

TEST_F(PumpTankWindowTest, FixtureKindSetsItsMinimumPressure) {
    auto* combo = list(QStringLiteral("Combo1"));
    const struct {
        int entry;
        const char* psi;
    } cases[] = {{2, "4"}, {9, "20"}, {13, "15"}, {0, "15"}, {1, "8"}, {16, "20"}, {0, "20"}};
    for (const auto& c : cases) {
        combo->setCurrentIndex(c.entry);
        EXPECT_EQ(text(3), QString::fromUtf8(c.psi)) << "entry " << c.entry;
    }
}

TEST_F(PumpTankWindowTest, PipingLossOfTheDirectConnectionGoesToThePipeSizing) {
    lavatoryThirtyFeetUpAtTheEndOfTwoHundredFeet();
    typeInto(7, QStringLiteral("5"));
    markLog();
    // In the loss below, 13.02 equals 30 ft × 0.434, and 300 equals the 200 ft run × 1.5.
    click(QStringLiteral("Command1"));
    EXPECT_TRUE(newLog().isEmpty()) << newLog().join('\n').toStdString();
    EXPECT_EQ(text(10), QStringLiteral("6.3267"));  // (45 − 8 − 5 − 13.02) × 100 ÷ 300
    // Twenty-two rows. The length and the elevation each appear in metres and in feet. The tank
    // and pump rows are still 0 because Command3 has not run.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Tool", "Domestic water pump, tank, and piping pressure loss calculator"}, {"Time", "17:38:25"},
        {"Date", Text(1971)},
        {"Minimum required pressure for the furthest fixture:", "Lavatory; 8psi"},
        {"Maximum length of piping: ", "60.94 meter"}, {"Maximum length of piping: ", "200 ft"},
        {"Elevation of the top fixture: ", "9.141 meter"}, {"Elevation of the top fixture: ", "30 ft"},
        {"Water meter pressure loss: ", "5 psi"}, {"City water pressure: ", "45 psi"},
        {"Piping pressure loss: ", "6.3267 psi/100ft"},
        {"Number of people:", "5Persons"}, {"Water consumption:", "150Litres per capita per day"},
        {"Hours of pump working per 24hr:", "8 Hours"}, {"Minimum required water flow of building", "6 GPM"},
        {"Design piping pressure loss:", "6 Psi/100ft"}, {"Main tank capacity", "0 litres"},
        {"Pump head:", "0 ft"}, {"Pump head:", "0 meters"}, {"Pump flow:", "0 GPM"},
        {"Diaphragm expansion tank capacity", "0 Gallons"}, {"Interim tank capacity", "0 Gallons"},
    };
    EXPECT_EQ(reportRows(), expected);
    EXPECT_EQ(SharedReport().ReportItemCount, 22);

    EXPECT_EQ(pipeSizing(), nullptr);
    // Command2 recalculates and opens the pipe sizing. It hands the loss on rounded to a whole
    // number, 6.3267 -> 6, with Text10 as the source, so Text11 there becomes 6 ÷ 44.
    click(QStringLiteral("Command2"));
    ASSERT_NE(pipeSizing(), nullptr);
    EXPECT_EQ(pipeSizingText(10), QStringLiteral("6"));
    EXPECT_EQ(pipeSizingText(11), QStringLiteral("0.136363636363636"));
    EXPECT_TRUE(pipeSizing()->findChild<QLineEdit*>(QStringLiteral("Text11"))->isReadOnly());
    // The shared report keeps the pump calculator's caption, so opening the pipe sizing writes no
    // report of its own.
    EXPECT_EQ(SharedReport().Caption, "Domestic water pump, tank, and piping pressure loss calculator");

    // Too little city pressure: a negative loss, handed on as a negative whole number.
    typeInto(1, QStringLiteral("20"));
    click(QStringLiteral("Command2"));
    // (20 − 8 − 5 − 13.02) × 100 ÷ 300 = -2.0067, which is handed on as -2.
    EXPECT_EQ(text(10), QStringLiteral("-2.0067"));
    EXPECT_EQ(pipeSizingText(10), QStringLiteral("-2"));
}

TEST_F(PumpTankWindowTest, NoPipingLengthLogsADivisionErrorAndKeepsTheLoss) {
    lavatoryThirtyFeetUpAtTheEndOfTwoHundredFeet();
    click(QStringLiteral("Command1"));
    const auto rowsBefore = reportRows();
    // A length of 0 makes the 200 × 1.5 divisor 0.
    clickAndType(9, QStringLiteral("0"));
    markLog();
    click(QStringLiteral("Command1"));
    EXPECT_EQ(newLog(), QStringList{QStringLiteral("Error:  : Division by zero")});
    EXPECT_EQ(text(10), QStringLiteral("7.9933"));  // (45 − 8 − 13.02) × 100 ÷ 300, from before
    EXPECT_EQ(reportRows(), rowsBefore);
    // Calculate and add still opens the pipe sizing with the loss shown: 7.9933 -> 8.
    markLog();
    click(QStringLiteral("Command2"));
    // Command2 repeats the failed calculation and logs the error again, yet still opens the pipe
    // sizing.
    EXPECT_EQ(newLog(), QStringList({"Error:  : Division by zero", "Domestic water pipe size calculator succesfully loaded."}));
    ASSERT_NE(pipeSizing(), nullptr);
    EXPECT_EQ(pipeSizingText(10), QStringLiteral("8"));
}

TEST_F(PumpTankWindowTest, TankPumpAndExpansionTankOfBothTankArrangements) {
    lavatoryThirtyFeetUpAtTheEndOfTwoHundredFeet();
    const struct {
        const char* name;
        const char* option;
        QStringList shown;  // Text15, Text19, Text13, Text14, Text18, Text16
    } cases[] = {
        // (8 + 200 × 6 × 1.5 ÷ 100) × 2.306 + 30 = 89.956 ft; 750 L × 0.264 ÷ 480 min
        {"roof tank", "Option2", {"750", "89.96", "27.41", "0.4125", "2.0625", "4.125"}},
        {"ground tank", "Option1", {"750", "89.96", "27.41", "6", "30", "0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        choose(c.option);
        markLog();
        click(QStringLiteral("Command3"));
        EXPECT_TRUE(newLog().isEmpty()) << newLog().join('\n').toStdString();
        EXPECT_EQ(tankResults(), c.shown);
        // Row 17 is the pump head in feet and row 21 the interim tank capacity.
        EXPECT_EQ(reportRows()[17].second, c.shown[1].toStdString() + " ft");
        EXPECT_EQ(reportRows()[21].second, c.shown[5].toStdString() + " Gallons");
    }
    // A roof tank without pump hours: the tank and head are shown, the flows and report stay.
    choose("Option2");
    click(QStringLiteral("Command3"));
    const auto rowsBefore = reportRows();
    // Zero pump hours make the minutes divisor of the roof tank flow 0. 200 L per person still
    // gives the 1000 L tank shown before the failure.
    typeInto(17, QStringLiteral("0"));
    typeInto(6, QStringLiteral("200"));
    markLog();
    click(QStringLiteral("Command3"));
    EXPECT_EQ(newLog(), QStringList{QStringLiteral("Error:  : Division by zero")});
    EXPECT_EQ(tankResults(), QStringList({"1000", "89.96", "27.41", "0.4125", "2.0625", "4.125"}));
    EXPECT_EQ(reportRows(), rowsBefore);
}

TEST_F(PumpTankWindowTest, DoubleClickOnTheBuildingFlowOpensThePipeSizing) {
    // Text11 is enabled only on the ground tank arrangement, so Option1 is chosen before the
    // double click.
    choose("Option1");
    EXPECT_EQ(pipeSizing(), nullptr);
    QTest::mouseDClick(box(11), Qt::LeftButton);
    ASSERT_NE(pipeSizing(), nullptr);
    EXPECT_EQ(pipeSizingText(10), QStringLiteral("6"));  // only shown: no design loss handed on
    EXPECT_EQ(pipeSizingText(11), QStringLiteral("0.136"));
}

TEST_F(PumpTankWindowTest, EveryBoxSurvivesHostileText) {
    lavatoryThirtyFeetUpAtTheEndOfTwoHundredFeet();
    click(QStringLiteral("Command2"));  // the pipe sizing is open from here on
    std::vector<QLineEdit*> boxes;
    for (int n : kDirectInputs) boxes.push_back(box(n));
    for (int n : kTankInputs) boxes.push_back(box(n));
    typeHostileTexts(boxes, [this](QLineEdit* typedInto) {
        // Each hostile text is run through every arrangement: Command1 and Command2 on the direct
        // connection, then Command3 on each tank. No box other than the one typed into, and
        // neither box of the pipe sizing's design loss pair, may show a non-finite value.
        choose("Option3");
        EXPECT_NO_THROW(click(QStringLiteral("Command1")));
        EXPECT_NO_THROW(click(QStringLiteral("Command2")));
        for (const char* option : {"Option1", "Option2"}) {
            choose(option);
            EXPECT_NO_THROW(click(QStringLiteral("Command3")));
        }
        for (int m = 1; m <= 19; ++m)
            if (box(m) != typedInto) EXPECT_FALSE(ShowsNonFinite(text(m))) << "Text" << m << " = " << text(m).toStdString();
        EXPECT_FALSE(ShowsNonFinite(pipeSizingText(10)));
        EXPECT_FALSE(ShowsNonFinite(pipeSizingText(11)));
        expectNewLogLinesStartWith(QStringLiteral("Error: "));
    });
}

}  // namespace
}  // namespace varkan::test
