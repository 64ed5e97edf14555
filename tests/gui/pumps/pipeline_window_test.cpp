// The pipeline head-loss calculator Pipe, opened from the Pump and piping menu and driven
// offscreen. Figures are worked by hand (V = 1274 Q / D², Re = V D / ν, fittings
// Σ n K V² / 19.62); the friction factor is the Colebrook root found by the hydraulics module.
#include <QAction>
#include <QCoreApplication>
#include <QListWidget>
#include <QTest>

#include "core/common/texts.h"
#include "core/report/report_model.h"
#include "gui/shell/calculator_form.h"
#include "gui/shell/form.h"
#include "support/calculator_window_fixture.h"

namespace varkan::test {
namespace {

// Box numbers of the seven inputs: diameter, roughness, length in metres and in feet, viscosity,
// flow in GPM and in litres per second; the hostile-text test types into each of them.
constexpr int kInputs[] = {20, 37, 19, 33, 1, 38, 3};
// Box numbers of the results that Calculate fills; results() reads them and the hostile-text test
// checks each for a non-finite value.
constexpr int kResults[] = {2, 39, 40, 4, 5, 36, 35, 41};
// The diameter box is pink while it holds a value from the size table, and yellow when that value
// is 0 or the box is empty.
const QColor kPink(255, 192, 255);
const QColor kYellow(255, 255, 0);
const QString kError = QStringLiteral("Error: ");

class PipelineWindowTest : public CalculatorWindowFixture {
protected:
    // Every test starts with the window open through the PLHLC menu item; an ASSERT in SetUp stops
    // the test before its body runs if the window is missing.
    void SetUp() override { ASSERT_NE(open(QStringLiteral("PLHLC"), QStringLiteral("Pipe")), nullptr); }
    QComboBox* combo(int n) const { return list(QStringLiteral("Combo%1").arg(n)); }
    QStringList items(QComboBox* c) const {
        QStringList texts;
        for (int i = 0; i < c->count(); ++i) texts << c->itemText(i);
        return texts;
    }
    // The eight result boxes followed by the regime caption ft(21), so a failed Calculate can be
    // compared against the state before it in one expectation.
    QStringList results() const {
        QStringList texts;
        for (int n : kResults) texts << text(n);
        return texts << ft(21)->text();
    }
    QStringList fittings() const {
        QStringList texts;
        auto* l = control<QListWidget>(QStringLiteral("fitli"));
        for (int i = 0; i < l->count(); ++i) texts << l->item(i)->text();
        return texts;
    }
    // Chooses an entry in the fittings list, types its count and presses Add to list; position 0
    // of fitls is "Please select".
    void addFittings(int fitting, const QString& count) {
        list(QStringLiteral("fitls"))->setCurrentIndex(fitting);
        type(control<QLineEdit>(QStringLiteral("fittn")), count);
        click(QStringLiteral("Command1"));
    }
    // Reads the Base colour, the role a line edit fills its text area with.
    QColor background(int n) const { return box(n)->palette().color(QPalette::Base); }
};

TEST_F(PipelineWindowTest, OpensWithTwoInchSteelAndFreshWaterAt25Degrees) {
    EXPECT_EQ(main_->action(QStringLiteral("PLHLC"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Pipeline head loss calculator"));
    EXPECT_TRUE(logMessages().contains(QStringLiteral("Pipeline head loss calculator succesfully loaded.")));
    EXPECT_EQ(main_->browser()->windowTitle(), QString::fromStdString(Text(1859)));

    EXPECT_EQ(combo(2)->currentText(), QStringLiteral("Steel pipes, DIN 2440"));
    EXPECT_EQ(combo(1)->currentText(), QStringLiteral("2 in.- 50"));
    EXPECT_EQ(combo(3)->currentText(), QStringLiteral("Galvanized steel"));
    EXPECT_EQ(combo(4)->currentText(), QStringLiteral("Water, fresh"));
    EXPECT_EQ(combo(5)->currentText(), QStringLiteral("25"));
    // Each count includes "Please select" at position 0, so Combo1 holds 17 sizes, the last at
    // position 17.
    const int counts[][2] = {{1, 18}, {2, 12}, {3, 18}, {4, 147}, {5, 21}};
    for (const auto& [n, count] : counts) {
        EXPECT_EQ(combo(n)->count(), count) << "Combo" << n;
        EXPECT_EQ(combo(n)->itemText(0), QStringLiteral("Please select"));
    }
    EXPECT_EQ(combo(1)->itemText(17), QStringLiteral("10 in.-250"));
    EXPECT_EQ(list(QStringLiteral("fitls"))->count(), 26);
    EXPECT_EQ(list(QStringLiteral("fitls"))->currentIndex(), 0);
    EXPECT_TRUE(fittings().isEmpty());

    // The two lengths agree: 100 ft x 0.3047 = 30.47 m.
    const char* shown[][2] = {{"20", "53"}, {"37", "0.00015"}, {"19", "30.47"}, {"33", "100"}, {"1", "0.89"},
                              {"41", "1000"}, {"38", "15.87"}, {"3", "1"}, {"2", "0"}, {"36", "0"}};
    for (const auto& [n, expected] : shown) EXPECT_EQ(text(QString(n).toInt()), expected) << "Text" << n;
    EXPECT_EQ(background(20), kPink);
    EXPECT_EQ(ft(16)->text(), QStringLiteral("Friction coefficient Darcy-Weisbach"));
    EXPECT_EQ(ft(5)->text(), QStringLiteral("Internal diameter"));
    EXPECT_EQ(ft(20)->text(), QString::fromStdString(Text(147)));
    EXPECT_EQ(control<QPushButton>(QStringLiteral("Command1"))->text(), QStringLiteral("Add to list"));
    EXPECT_EQ(control<QPushButton>(QStringLiteral("Command4"))->text(), QStringLiteral("Clear list"));
    // The feet and the litres per second drive their partners until the other box is clicked.
    EXPECT_TRUE(box(19)->isReadOnly());
    EXPECT_FALSE(box(33)->isReadOnly());
    EXPECT_TRUE(box(38)->isReadOnly());
    EXPECT_FALSE(box(3)->isReadOnly());
    // The shared report keeps another caption until Calculate is first pressed in this window.
    EXPECT_EQ(SharedReport().Caption == "Pipeline head loss calculator", false);  // nothing calculated yet
}

TEST_F(PipelineWindowTest, CalculateShowsTheResultsAndTwentyTwoReportRows) {
    click(QStringLiteral("Command2"));
    // V = 1274/53² = 0.45354; Re = 0.4535 x 0.053 / 0.89e-6 = 27006.18; f within 0.0000122 of
    // the Colebrook root 0.029997; h = f L V²/(2gD) = 0.1808 m; 0.181 x 3.281 = 0.593861 ft.
    EXPECT_EQ(text(2), QStringLiteral("0.4535"));
    EXPECT_EQ(text(39), QStringLiteral("27006.2"));
    // The tolerance 0.0000125 leaves room for the 0.0000122 gap between the shown factor and the
    // Colebrook root.
    EXPECT_NEAR(text(40).toDouble(), 0.029997, 0.0000125);
    EXPECT_EQ(ft(21)->text(), QStringLiteral("Turbulent"));
    // Twenty-two rows; row 15 joins the Reynolds number with the regime and row 17 lists the
    // fittings, which the later tests index directly.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Tool", "Pipeline head loss calculator"}, {"Time", "17:38:25"}, {"Date", Text(1971)},
        {"Pipe size:", "2 in.- 50"}, {"Pipe length", "30.47 m"}, {"Pipe length", "100 ft"},
        {"Pipe type", "Steel pipes, DIN 2440"}, {"Pipe material", "Galvanized steel"},
        {"Internal diameter", "53 mm"}, {"Absolute roughness", "0.00015"}, {"Fluid type", "Water, fresh"},
        {"Fluid temperature", "25 \u00B0C"}, {"Fluid kinematic viscosity", "0.89 cSt"}, {"Fluid flow", "15.87 GPM"},
        {"Velocity", "0.4535 m/s"}, {"Reynold number", "27006.2 Turbulent"},
        {"Friction coefficient Darcy-Weisbach", text(40).toStdString()}, {"Fittings list:", ""},
        {"Total fittings head loss:", "0 m"}, {"Pipe head loss", "0.181 m"}, {"Total head loss", "0.181 m"},
        {"Total head loss", "0.594 ft"}};
    EXPECT_EQ(reportRows(), expected);
}

TEST_F(PipelineWindowTest, LiquidsOfferTheirDataPoints) {
    const struct {
        int liquid;
        QStringList temperatures;  // after "Please select"
        int pick;                  // temperature position chosen afterwards
        const char* viscosity;
        const char* density;
    } cases[] = {
        {11, {"15"}, 1, "0.74", "786.5"},        // methyl alcohol: its second point at 0 °C is not offered
        {34, {"-1.1"}, 1, "0.52", "599"},        // butane likewise
        {43, {"20", "60"}, 2, "0.35", "\u2014"},  // chloroform has no density at 60 °C
        {10, {"20", "37.8"}, 2, "1.2", "785.1"},
        {143, {}, 20, "0.3", "1000"},            // water at 100 °C
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.liquid);
        markLog();
        combo(4)->setCurrentIndex(c.liquid);
        // Water (143) keeps its full temperature list, so the offered temperatures are checked
        // only for the liquids with their own data points.
        if (!c.temperatures.isEmpty()) EXPECT_EQ(items(combo(5)), QStringList{"Please select"} + c.temperatures);
        combo(5)->setCurrentIndex(c.pick);
        EXPECT_EQ(text(1), QString::fromUtf8(c.viscosity));
        EXPECT_EQ(text(41), QString::fromUtf8(c.density));
        // Choosing a liquid and one of its temperatures must log nothing.
        EXPECT_TRUE(newLog().isEmpty()) << newLog().join('\n').toStdString();
    }
    // "Please select" is no liquid: one error line, the temperature list holds only "Please select".
    markLog();
    combo(4)->setCurrentIndex(0);
    // Position 0 is not a liquid, so the lookup fails with one index error and the temperature
    // list is cut down to its "Please select" entry.
    EXPECT_EQ(newLog(), QStringList{kError + "Subscript out of range"});
    EXPECT_EQ(items(combo(5)), QStringList{"Please select"});
}

TEST_F(PipelineWindowTest, AStandardSetsItsSurfaceAndASizeItsDiameter) {
    // A standard sets the surface in Combo3 and the roughness in Text37, but leaves the diameter
    // until a size is chosen.
    combo(2)->setCurrentIndex(3);  // PEX SDR9 Pipe- AWWA C904
    EXPECT_EQ(combo(3)->currentText(), QStringLiteral("PVC and Plastic Pipes"));
    EXPECT_EQ(text(37), QStringLiteral("4.25E-06"));
    EXPECT_EQ(text(20), QStringLiteral("53"));  // until a size is chosen again
    combo(1)->setCurrentIndex(14);            // 5 in.-125: no such PEX pipe
    EXPECT_EQ(text(20), QStringLiteral("0"));
    EXPECT_EQ(background(20), kYellow);
    combo(1)->setCurrentIndex(10);
    EXPECT_EQ(text(20), QStringLiteral("41.38"));
    EXPECT_EQ(background(20), kPink);
    // An empty diameter box turns yellow just as a 0 from the table does.
    typeInto(20, QString());
    EXPECT_EQ(background(20), kYellow);

    // No diameter: Calculate fails with one line and changes no result or report row.
    typeInto(20, QStringLiteral("0"));
    const QStringList before = results();
    const auto rowsBefore = reportRows();
    markLog();
    // With diameter 0 the velocity divides by zero; Calculate logs that single error and writes no
    // result or report row.
    click(QStringLiteral("Command2"));
    EXPECT_EQ(newLog(), QStringList{kError + "Division by zero"});
    EXPECT_EQ(results(), before);
    EXPECT_EQ(reportRows(), rowsBefore);
    combo(2)->setCurrentIndex(10);  // copper type L
    EXPECT_EQ(combo(3)->currentText(), QStringLiteral("Copper, Lead, Brass, Aluminum (new)"));
    EXPECT_EQ(text(37), QStringLiteral("1.5E-06"));
}

TEST_F(PipelineWindowTest, PleaseSelectIsNoTableEntry) {
    const QString indexError = kError + "Subscript out of range";
    const struct {
        const char* name;
        int list;
        int liquidFirst;  // Combo4 position chosen before, 0: left as it is
        QStringList log;
    } cases[] = {
        {"size", 1, 0, {indexError}},
        {"surface", 3, 0, {indexError}},
        {"temperature of a liquid", 5, 10, {indexError}},
        {"temperature of water: nothing happens", 5, 143, {}},
        {"standard: nothing happens", 2, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The temperature cases need a liquid first: 10 has its own temperature table, while 143
        // (water) makes "Please select" do nothing.
        if (c.liquidFirst) combo(4)->setCurrentIndex(c.liquidFirst);
        const QString viscosity = text(1), diameter = text(20), roughness = text(37);
        markLog();
        // Choosing "Please select" must leave viscosity, diameter and roughness as they were,
        // whether or not it logs an error.
        combo(c.list)->setCurrentIndex(0);
        EXPECT_EQ(newLog(), c.log);
        EXPECT_EQ(text(1), viscosity);
        EXPECT_EQ(text(20), diameter);
        EXPECT_EQ(text(37), roughness);
        // Returns the list to a real entry so the next case starts from a valid state.
        combo(c.list)->setCurrentIndex(1);
    }
}

TEST_F(PipelineWindowTest, FittingsListAddsDeletesAndClears) {
    addFittings(14, QStringLiteral("2"));
    // The entry reads name, " - ", count, two blanks and "pieces".
    EXPECT_EQ(fittings(), QStringList{QStringLiteral("Globe valve, fully open - 2  pieces")});
    click(QStringLiteral("Command2"));
    // 2 x 10 x 0.4535² / 19.62 = 0.209646 -> 0.2096; total 0.181 + 0.2096 = 0.3906 -> 0.391 m.
    EXPECT_EQ(text(4), QStringLiteral("0.2096"));
    EXPECT_EQ(text(36), QStringLiteral("0.391"));
    EXPECT_EQ(text(35), QStringLiteral("1.283"));
    // Row 17 joins the entries, each followed by "; ", including the last.
    EXPECT_EQ(reportRows()[17].second, "Globe valve, fully open - 2  pieces; ");

    // A count of 0, a count that rounds to 0, or "Please select" adds nothing.
    addFittings(14, QStringLiteral("0"));
    addFittings(14, QStringLiteral("0.4"));
    // Position 0 is "Please select", so even a valid count adds nothing.
    addFittings(0, QStringLiteral("3"));
    EXPECT_EQ(fittings().size(), 1);
    markLog();
    // An unreadable count logs one Type mismatch line and adds no entry.
    addFittings(1, QStringLiteral("abc"));
    EXPECT_EQ(newLog(), QStringList{kError + "Type mismatch"});

    addFittings(1, QStringLiteral("3"));
    addFittings(25, QStringLiteral("1"));
    auto* l = control<QListWidget>(QStringLiteral("fitli"));
    // Row 1 holds the three pieces of fitting 1; Delete removes only that row and keeps the order
    // of the others.
    l->setCurrentRow(1);
    click(QStringLiteral("Command3"));
    EXPECT_EQ(fittings(), (QStringList{QStringLiteral("Globe valve, fully open - 2  pieces"),
                                       QStringLiteral("Pipe entrance or exit - 1  pieces")}));
    click(QStringLiteral("Command2"));
    EXPECT_EQ(reportRows()[17].second,
              "Globe valve, fully open - 2  pieces; Pipe entrance or exit - 1  pieces; ");
    click(QStringLiteral("Command4"));
    EXPECT_TRUE(fittings().isEmpty());
    // Delete with an empty list must not fail; the Calculate after it gives a fittings head loss
    // of 0.
    click(QStringLiteral("Command3"));  // nothing selected in an empty list
    click(QStringLiteral("Command2"));
    EXPECT_EQ(text(4), QStringLiteral("0"));
}

TEST_F(PipelineWindowTest, TheListHoldsAHundredFittings) {
    // i % 25 + 1 cycles through positions 1 to 25, never choosing "Please select".
    for (int i = 0; i < 100; ++i) addFittings(i % 25 + 1, QStringLiteral("1"));
    EXPECT_EQ(fittings().size(), 100);
    markLog();
    // The 101st entry is refused with an index error and the list stays at 100.
    addFittings(14, QStringLiteral("1"));
    EXPECT_EQ(newLog(), QStringList{kError + "Subscript out of range"});
    EXPECT_EQ(fittings().size(), 100);
}

// The regime follows the Reynolds number as it is shown: the third case's 3999.98 is shown as 4000
// and counts as Turbulent, and each boundary is approached from both sides.
TEST_F(PipelineWindowTest, RegimeAtTheReynoldsBoundaries) {
    // Re = 0.4535 x 0.053 / ν: the viscosities give 2100.01, 2099.89, 3999.98 and 3999.85.
    const struct {
        const char* viscosity;
        const char* reynolds;
        const char* regime;
    } cases[] = {{"11.4454", "2100", "Transition"}, {"11.446", "2099.9", "Laminar"},
                 {"6.0089", "4000", "Turbulent"},   {"6.0091", "3999.9", "Transition"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.viscosity);
        typeInto(1, QString::fromUtf8(c.viscosity));
        click(QStringLiteral("Command2"));
        EXPECT_EQ(text(39), QString::fromUtf8(c.reynolds));
        EXPECT_EQ(ft(21)->text(), QString::fromUtf8(c.regime));
        EXPECT_EQ(reportRows()[15].second, std::string(c.reynolds) + " " + c.regime);
    }
}

TEST_F(PipelineWindowTest, TheClickedBoxOfAPairDrivesItsPartner) {
    // At opening the litres-per-second box drives the pair, so typing GPM here changes nothing.
    typeInto(38, QStringLiteral("100"));  // not clicked: the litres per second stay
    EXPECT_EQ(text(3), QStringLiteral("1"));
    QTest::mouseClick(box(3), Qt::LeftButton);
    typeInto(3, QStringLiteral("2"));
    // After the box is clicked, its value drives the GPM box.
    EXPECT_EQ(text(38), QStringLiteral("31.746"));  // 2 / 0.063 = 31.746031
    QTest::mouseClick(box(38), Qt::LeftButton);
    EXPECT_FALSE(box(38)->isReadOnly());
    EXPECT_TRUE(box(3)->isReadOnly());
    // Clicking the GPM box swaps the roles: it becomes writable and drives litres per second, 100
    // x 0.063 = 6.3.
    typeInto(38, QStringLiteral("100"));
    EXPECT_EQ(text(3), QStringLiteral("6.3"));

    // The feet box drives the metres at opening.
    typeInto(33, QStringLiteral("200"));
    EXPECT_EQ(text(19), QStringLiteral("60.94"));  // 200 x 0.3047
    QTest::mouseClick(box(19), Qt::LeftButton);
    typeInto(19, QStringLiteral("10"));
    EXPECT_EQ(text(33), QStringLiteral("32.81"));
    markLog();
    // An unreadable length logs one Type mismatch line and leaves the feet box as it was.
    typeInto(19, QStringLiteral("abc"));  // the length is read strictly
    EXPECT_EQ(newLog(), QStringList{kError + "Type mismatch"});
    EXPECT_EQ(text(33), QStringLiteral("32.81"));
}

TEST_F(PipelineWindowTest, OpenedAfterALanguageSwitchTheDataNamesFollow) {
    window_->parentWidget()->close();
    // Delivers the pending deletion, so the closed window is gone and choosing the menu item again
    // builds a new window in French.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main_->chooseFrench();
    ASSERT_NE(open(QStringLiteral("PLHLC"), QStringLiteral("Pipe")), nullptr);
    EXPECT_EQ(window_->windowTitle(), QString::fromStdString(Text(83, French)));
    // The expected names come from the French text table, so the defaults keep their positions
    // (liquid 143, standard 4, fitting 14) while their wording changes.
    EXPECT_EQ(combo(4)->currentText(), QString::fromStdString(Text(1031 + 4 * 143, French)));
    EXPECT_EQ(combo(2)->currentText(), QString::fromStdString(Text(879 + 4 * 4, French)));
    EXPECT_EQ(combo(4)->itemText(0), QString::fromStdString(Text(243, French)));
    // The numbers do not depend on the language.
    EXPECT_EQ(text(20), QStringLiteral("53"));
    EXPECT_EQ(text(1), QStringLiteral("0.89"));
    addFittings(14, QStringLiteral("2"));
    EXPECT_EQ(fittings(), QStringList{QString::fromStdString(Text(1631 + 4 * 14, French) + " - 2  " +
                                                             Text(1019, French))});
}

TEST_F(PipelineWindowTest, CtrlSSavesAnImage) {
    // Ctrl+S logs one line, the path of the saved image.
    const QStringList log = pressCtrlS(box(20));
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].endsWith(QStringLiteral(".bmp"))) << log[0].toStdString();
    // The diameter is unchanged, so the key press was not typed into the box.
    EXPECT_EQ(text(20), QStringLiteral("53"));
}

TEST_F(PipelineWindowTest, EveryBoxSurvivesHostileText) {
    std::vector<QLineEdit*> boxes;
    for (int n : kInputs) boxes.push_back(box(n));
    boxes.push_back(control<QLineEdit>(QStringLiteral("fittn")));
    // Clicking the metres box makes it writable, so hostile text reaches both sides of the length
    // pair.
    QTest::mouseClick(box(19), Qt::LeftButton);  // both sides of the length pair get typed into
    typeHostileTexts(boxes, [this](QLineEdit*) {
        list(QStringLiteral("fitls"))->setCurrentIndex(21);  // the backward check valve, K = 1e10
        // Add and Calculate must not throw on whatever text the boxes hold.
        EXPECT_NO_THROW(click(QStringLiteral("Command1")));
        EXPECT_NO_THROW(click(QStringLiteral("Command2")));
        for (int m : kResults) EXPECT_FALSE(ShowsNonFinite(text(m))) << "Text" << m << " = " << text(m).toStdString();
        // Whatever the run logs must be error lines.
        expectNewLogLinesStartWith(QStringLiteral("Error"));
        // Clearing the list after each text keeps repeated additions from reaching the 100-entry
        // limit, which would add its own error line.
        click(QStringLiteral("Command4"));
    });
}

}  // namespace
}  // namespace varkan::test
