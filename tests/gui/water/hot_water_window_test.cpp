// The domestic hot water tank calculator DHWC, opened from the Sanitary menu and driven
// offscreen. Demands are those of the ASHRAE hot water demand table; expected figures are
// worked by hand (499.8 BTU/h per GPH).
#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "core/common/texts.h"
#include "core/report/report_model.h"
#include "gui/shell/form.h"
#include "support/calculator_window_fixture.h"

namespace varkan::test {
namespace {

// Fixture kinds (entries of Combo1) and building types (entries of Combo2).
enum Fixture { None = 0, PrivateBasins = 1, Bathtubs = 2, Dishwashers = 3, KitchenSink = 4, Showers = 8,
               HubbardBaths = 11, LegBaths = 12 };
// Entries of Combo2; index 0 is the "Building type." prompt, which the tests use as having no
// building type.
enum Building { NoBuilding = 0, Apartment = 1, Office = 2, Hotel = 7, Hospital = 8 };

// Numbers of the eight read-only result boxes; results() lists them in this order, which matches
// the result captions and report rows from total fixture units down to heating power.
constexpr int kResults[] = {1, 2, 3, 4, 5, 6, 7, 8};

class HotWaterWindowTest : public CalculatorWindowFixture {
protected:
    // A fatal failure here skips the test body, so no test runs against a window that failed to
    // open.
    void SetUp() override { ASSERT_NE(open(QStringLiteral("DHWCT"), QStringLiteral("DHWC")), nullptr); }

    // Rows are numbered 1 to 10, and each control is found by an indexed object name such as
    // Combo1(3), FNT(3) or TNF(3).
    QComboBox* kind(int row) const { return list(QStringLiteral("Combo1(%1)").arg(row)); }
    QComboBox* building() const { return list(QStringLiteral("Combo2")); }
    QLineEdit* demand(int row) const { return control<QLineEdit>(QStringLiteral("FNT(%1)").arg(row)); }
    QLineEdit* quantity(int row) const { return control<QLineEdit>(QStringLiteral("TNF(%1)").arg(row)); }
    // Row as shown: fixture entry, demand, quantity.
    std::tuple<int, QString, QString> shownRow(int row) const {
        return {kind(row)->currentIndex(), demand(row)->text(), quantity(row)->text()};
    }
    // The fixture is chosen first so that the window fills in its demand; a count is typed only
    // when given, so a null count keeps whatever quantity the choice leaves.
    void choose(int row, int fixture, const char* count = nullptr) {
        kind(row)->setCurrentIndex(fixture);
        if (count) type(quantity(row), QString::fromUtf8(count));
    }
    QStringList results() const {
        QStringList texts;
        for (int n : kResults) texts << text(n);
        return texts;
    }
};

TEST_F(HotWaterWindowTest, OpensFromTheSanitaryMenuWithEmptyRowsAndTheApartmentHouse) {
    EXPECT_EQ(main_->action(QStringLiteral("DHWCT"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Domestic hot water tank calculation"));
    EXPECT_TRUE(logMessages().contains(QStringLiteral("Domestic hot water tank calculator succesfully loaded.")));
    EXPECT_EQ(main_->browser()->windowTitle(), QString::fromStdString(Text(1835)));

    const QColor yellow(255, 255, 192);
    ASSERT_EQ(building()->count(), 10);
    EXPECT_EQ(building()->itemText(0), QStringLiteral("Building type."));
    EXPECT_EQ(building()->itemText(9), QStringLiteral("Industrial and plant"));
    EXPECT_EQ(building()->currentText(), QStringLiteral("Apartment house"));
    EXPECT_EQ(building()->font().family(), QString::fromStdString(Text(199)));
    for (int row = 1; row <= 10; ++row) {
        SCOPED_TRACE(row);
        ASSERT_EQ(kind(row)->count(), 18);
        EXPECT_EQ(kind(row)->itemText(0), QStringLiteral("Please select"));
        EXPECT_EQ(kind(row)->itemText(17), QStringLiteral("Circular wash sinks"));
        // Each row starts with no fixture and 0 in both boxes; the demand box stays editable so
        // that a table value can be overridden.
        EXPECT_EQ(shownRow(row), std::make_tuple(0, QString("0"), QString("0")));
        EXPECT_FALSE(demand(row)->isReadOnly());
        EXPECT_EQ(quantity(row)->palette().color(QPalette::Base), yellow);
        EXPECT_EQ(kind(row)->font().family(), QString::fromStdString(Text(199)));
    }
    for (int n : kResults) {
        EXPECT_EQ(text(n), QStringLiteral("0")) << "Text" << n;
        EXPECT_TRUE(box(n)->isReadOnly()) << "Text" << n;
    }
    // Index 0 is a placeholder so that captions[i] lines up with ft(i).
    const char* captions[] = {nullptr, "Fixture type", "Fixture Units", "Quantity", "Total fixture units:",
                              "Demand Factor:", "Storage Capacity Factor:", "Possible maximum demand (GPH):",
                              "Probable maximum demand (GPH):", "Heater or coil capacity (GPH):",
                              "Storage tank capacity(Gallon):", "Required heating power (BTU/hr)"};
    for (int i = 1; i <= 11; ++i) {
        EXPECT_EQ(ft(i)->text(), captions[i]) << "ft(" << i << ")";
        // Each caption must be wide enough to show its whole text in its own font.
        EXPECT_GE(ft(i)->width(), ft(i)->fontMetrics().horizontalAdvance(ft(i)->text())) << "ft(" << i << ")";
    }
    EXPECT_EQ(ft(12)->text(), QString::fromStdString(Text(147)));
    EXPECT_EQ(control<QPushButton>(QStringLiteral("Command1"))->text(), QStringLiteral("Calculate"));
    EXPECT_TRUE(control<QPushButton>(QStringLiteral("Command1"))->isDefault());
}

// The heating power is in BTU/h (499.8 per GPH = 8.33 lb/gal × 60 °F), in every language.
TEST_F(HotWaterWindowTest, TheHeatingPowerLabelNamesBtuPerHour) {
    for (int language : {Persian, English, French}) {
        // Caption 195 must name BTU/hr and not kcal in each of the three languages.
        EXPECT_NE(Text(195, language).find("(BTU/hr)"), std::string::npos) << language;
        EXPECT_EQ(Text(195, language).find("kcal"), std::string::npos) << language;
    }
}

TEST_F(HotWaterWindowTest, ApartmentHouseExampleGivesTheWorkedFiguresAndThirteenReportRows) {
    choose(1, PrivateBasins, "10");
    choose(2, Bathtubs, "10");
    choose(4, Showers, "10");  // a gap: row 3 stays empty and is not listed
    choose(5, KitchenSink, "10");
    EXPECT_EQ(shownRow(4), std::make_tuple(int(Showers), QString("30"), QString("10")));
    markLog();
    click(QStringLiteral("Command1"));
    EXPECT_TRUE(newLog().isEmpty()) << newLog().join('\n').toStdString();
    // Units are demand × quantity summed: 2×10 + 20×10 + 30×10 + 10×10 = 620. The apartment
    // factors 0.3 and 1.25 give 186 GPH and 232.5 gal, and 186 × 499.8 = 92962.8 BTU/h.
    EXPECT_EQ(results(), (QStringList{"620", "0.3", "1.25", "620", "186", "186", "232.5", "92962.8"}));
    // The fixture row joins each chosen row in row order, each entry starting with "; ", so the
    // empty row 3 leaves no entry.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Tool", "Domestic hot water tank calculation"}, {"Time", "17:38:25"}, {"Date", Text(1971)},
        {"Fixture type",
         "; Basins, private lavatory  Fixture Units: 2 Quantity: 10; Bathtubs  Fixture Units: 20 Quantity: 10"
         "; Showers  Fixture Units: 30 Quantity: 10; Kitchen Sink  Fixture Units: 10 Quantity: 10"},
        {"Building type.", "Apartment house"},
        {"Total fixture units:", "620"}, {"Demand Factor:", "0.3"}, {"Storage Capacity Factor:", "1.25"},
        {"Possible maximum demand (GPH):", "620"}, {"Probable maximum demand (GPH):", "186"},
        {"Heater or coil capacity (GPH):", "186"}, {"Storage tank capacity(Gallon):", "232.5"},
        {"Required heating power (BTU/hr)", "92962.8"}};
    EXPECT_EQ(reportRows(), expected);
}

TEST_F(HotWaterWindowTest, FactorsFollowTheBuildingTypeAndStayWithoutOne) {
    const struct {
        int building;
        const char* demandFactor;
        const char* storageFactor;
    } cases[] = {{Office, "0.3", "2"}, {Hotel, "0.25", "0.8"}, {Hospital, "0.25", "0.6"}, {4, "0.4", "1"},
                 {NoBuilding, "0.4", "1"},  // no building type: the factors shown stay in use
                 {3, "0.3", "0.7"}, {5, "0.3", "0.9"}};
    // The cases run in order, so building 4 sets 0.4 and 1, and the no-building case after it
    // shows that those factors stay.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.building);
        building()->setCurrentIndex(c.building);
        click(QStringLiteral("Command1"));
        // No rows: 0 everywhere but the two factors.
        EXPECT_EQ(results(), (QStringList{"0", c.demandFactor, c.storageFactor, "0", "0", "0", "0", "0"}));
        // The fourth report row, the fixture list, is empty when no row has a fixture.
        EXPECT_EQ(reportRows()[3].second, "");
    }
}

TEST_F(HotWaterWindowTest, AFixtureABuildingTypeLacksIsRefusedWithItsLogLine) {
    // Hubbard baths are defined only for hospitals; every other index, 0 included, logs a line
    // naming the current building text and resets the row, including the quantity 4 typed
    // beforehand.
    for (int b = NoBuilding; b <= 9; ++b) {
        SCOPED_TRACE(b);
        building()->setCurrentIndex(b);
        type(quantity(3), QStringLiteral("4"));
        markLog();
        choose(3, HubbardBaths);
        // A valid choice fills in 600 units and sets the quantity to 1, replacing the 4; row 3 is
        // then cleared for the next index.
        if (b == Hospital) {
            EXPECT_TRUE(newLog().isEmpty());
            EXPECT_EQ(shownRow(3), std::make_tuple(int(HubbardBaths), QString("600"), QString("1")));
            choose(3, None);
        } else {
            EXPECT_EQ(newLog(), QStringList{QStringLiteral("Hubbard baths for %1 is not defined. ")
                                                .arg(building()->currentText())});
            EXPECT_EQ(shownRow(3), std::make_tuple(0, QString("0"), QString("0")));
        }
    }
    building()->setCurrentIndex(Office);
    markLog();
    choose(6, Bathtubs);
    // The log line quotes the building entry's full text.
    EXPECT_EQ(newLog(), QStringList{QStringLiteral("Bathtubs for Office building is not defined. ")});
    // Without a building type every fixture is refused.
    building()->setCurrentIndex(NoBuilding);
    markLog();
    choose(6, PrivateBasins);
    // With no building, the message uses the prompt text itself as the building name.
    EXPECT_EQ(newLog(), QStringList{QStringLiteral("Basins, private lavatory for Building type. is not defined. ")});
    EXPECT_EQ(shownRow(6), std::make_tuple(0, QString("0"), QString("0")));
}

TEST_F(HotWaterWindowTest, HospitalToHotelClearsHospitalOnlyRowsAndKeepsTheOthersQuantities) {
    building()->setCurrentIndex(Hospital);
    choose(1, HubbardBaths, "2");
    choose(2, Showers, "3");
    choose(3, LegBaths, "1");
    choose(4, Dishwashers, "4");
    type(quantity(5), QStringLiteral("7"));  // a quantity without a fixture
    EXPECT_EQ(shownRow(2), std::make_tuple(int(Showers), QString("75"), QString("3")));
    markLog();
    // Switching to a hotel logs nothing: rows whose fixture the hotel lacks are cleared, and kept
    // rows take the hotel's demand with their quantities intact.
    building()->setCurrentIndex(Hotel);
    EXPECT_TRUE(newLog().isEmpty()) << newLog().join('\n').toStdString();
    EXPECT_EQ(shownRow(1), std::make_tuple(0, QString("0"), QString("0")));
    EXPECT_EQ(shownRow(2), std::make_tuple(int(Showers), QString("75"), QString("3")));
    EXPECT_EQ(shownRow(3), std::make_tuple(0, QString("0"), QString("0")));
    EXPECT_EQ(shownRow(4), std::make_tuple(int(Dishwashers), QString("125"), QString("4")));
    // A quantity typed without a fixture survives the switch untouched.
    EXPECT_EQ(shownRow(5), std::make_tuple(0, QString("0"), QString("7")));
    // Back to an apartment house: the hotel's dishwasher demand becomes 15.
    building()->setCurrentIndex(Apartment);
    EXPECT_EQ(shownRow(4), std::make_tuple(int(Dishwashers), QString("15"), QString("4")));
}

TEST_F(HotWaterWindowTest, EditedDemandsAndANegativeQuantityAreUsedAndListed) {
    choose(1, Showers, "3");
    // A negative quantity is accepted and takes its fixture units off the total.
    choose(2, Bathtubs, "-1");
    // Typing a demand after the choice replaces the table's 30 with 40, and the report lists the
    // edited value.
    type(demand(1), QStringLiteral("40"));
    click(QStringLiteral("Command1"));
    // 40 × 3 − 20 = 100 GPH; × 0.3 = 30; × 1.25 = 37.5 gal; 30 × 499.8 = 14994 BTU/h.
    EXPECT_EQ(results(), (QStringList{"100", "0.3", "1.25", "100", "30", "30", "37.5", "14994"}));
    EXPECT_EQ(reportRows()[3].second,
              "; Showers  Fixture Units: 40 Quantity: 3; Bathtubs  Fixture Units: 20 Quantity: -1");
}

TEST_F(HotWaterWindowTest, ABoxWithoutANumberLogsOneLineAndChangesNoResultOrReportRow) {
    choose(1, Showers, "2");
    click(QStringLiteral("Command1"));
    // A valid result from row 1 is kept as the baseline that every bad input below must leave in
    // place, report rows included.
    const QStringList before = results();
    const auto rowsBefore = reportRows();
    const struct {
        const char* demand;
        const char* quantity;
        const char* line;
    } cases[] = {{"abc", "0", "Error: Type mismatch"},  {"0", "", "Error: Type mismatch"},
                 {"12,5", "1", "Error: Type mismatch"}, {"0", "۱۲a", "Error: Type mismatch"},
                 {"1e400", "0", "Error: Overflow"},     {"1e200", "1e200", "Error: Overflow"}};
    // Each case logs exactly one line; in the last, both numbers parse but their product, 1e400,
    // overflows.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.demand << " x " << c.quantity);
        // Row 7 has no fixture, yet its boxes are still parsed by the calculation.
        type(demand(7), QString::fromUtf8(c.demand));
        type(quantity(7), QString::fromUtf8(c.quantity));
        markLog();
        click(QStringLiteral("Command1"));
        EXPECT_EQ(newLog(), QStringList{QString::fromUtf8(c.line)});
        EXPECT_EQ(results(), before);
        EXPECT_EQ(reportRows(), rowsBefore);
    }
}

// The window sees Ctrl+S before its controls: a box with the focus does not keep the key.
TEST_F(HotWaterWindowTest, CtrlSSavesAnImage) {
    const QStringList lines = pressCtrlS(quantity(2));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(".bmp"))) << lines[0].toStdString();
    // The focused box still reads 0, so the S never reached it.
    EXPECT_EQ(quantity(2)->text(), QStringLiteral("0"));
}

TEST_F(HotWaterWindowTest, EveryBoxSurvivesHostileText) {
    // Row 1 holds a fixture so that each click has real figures to compute.
    choose(1, Showers, "2");
    std::vector<QLineEdit*> inputs;
    for (int row = 1; row <= 10; ++row) inputs.insert(inputs.end(), {demand(row), quantity(row)});
    // After each hostile text, a click must not throw and may log at most one line, an error,
    // while no result may show a non-finite value.
    typeHostileTexts(inputs, [this](QLineEdit*) {
        EXPECT_NO_THROW(click(QStringLiteral("Command1")));
        EXPECT_LE(newLog().size(), 1);
        expectNewLogLinesStartWith(QStringLiteral("Error: "));
        for (int n : kResults) EXPECT_FALSE(ShowsNonFinite(text(n))) << "Text" << n << " = " << text(n).toStdString();
    });
}

}  // namespace
}  // namespace varkan::test
