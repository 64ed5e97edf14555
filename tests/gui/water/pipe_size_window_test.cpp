// The domestic water pipe size calculator SWPC, opened from the Sanitary menu and driven
// offscreen. The worked example: ten public gravity-tank water closets (50 fixture units)
// on the flush tank curve, steel pipe DIN 2440, galvanised surface, 6 psi per 100 ft.
#include <QAction>
#include <QEvent>
#include <QRadioButton>
#include <QGroupBox>
#include <QTest>
#include <QTimer>

#include <deque>
#include <optional>

#include "core/common/texts.h"
#include "core/report/report_model.h"
#include "gui/shell/calculator_form.h"
#include "gui/shell/form.h"
#include "gui/shell/input_box.h"
#include "gui/water/pipe_size_window.h"
#include "support/calculator_window_fixture.h"

namespace varkan::test {
namespace {

// The result arrays of one column j, in display order. The pipe size list PSL is a combo box
// rather than a text box, so column() reads it separately and inserts it after LPST.
const QStringList kResultArrays = {"SFUT", "GPMT", "LPST", "IDM", "Vms", "REYN", "CFFT", "DHLT"};
// The per-row arrays: S1, S2 and S3 hold the cold, hot and total units of one fixture, and N1
// holds the quantity. Each array has cells 1 to 15.
const QStringList kRowArrays = {"S1", "S2", "S3", "N1"};

// Builds a control-array object name such as "SFUT(3)" or "Fixture(1)", which is how cells and
// lists are looked up.
QString Named(const QString& array, int index) { return QStringLiteral("%1(%2)").arg(array).arg(index); }

// Answers the input box's questions in turn as it shows: a text to accept, or nothing to cancel.
class InputAnswers : public QObject {
public:
    // Watches the single shared input box for its whole lifetime. While two of these exist, both
    // filters see each Show and both would answer it.
    explicit InputAnswers(std::deque<std::optional<QString>> answers) : answers_(std::move(answers)) {
        gui::InputBox::instance().installEventFilter(this);
    }
    // Removing the filter on destruction ends the answering. That is why each loop case and the
    // block below scope their own object.
    ~InputAnswers() override { gui::InputBox::instance().removeEventFilter(this); }
    // Counts the Show events seen. Together with prompts, it lets a test check that every question
    // was asked, and in which order.
    int asked = 0;
    QStringList prompts;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Only Show events are handled. Every event, Show included, is passed on unchanged by
        // returning false.
        if (event->type() != QEvent::Show) return false;
        ++asked;
        prompts << gui::InputBox::instance().prompt()->text();
        std::optional<QString> answer;
        // When the queue is exhausted the answer stays nullopt. Any question beyond the given
        // answers is therefore cancelled.
        if (!answers_.empty()) {
            answer = answers_.front();
            answers_.pop_front();
        }
        // The answer is applied on a later event-loop turn rather than inside the Show event, so
        // the box is fully shown before its text is set and a button clicked. The lambda captures
        // its own copy of the answer because the queue has already moved on.
        QTimer::singleShot(0, this, [answer] {
            auto& box = gui::InputBox::instance();
            if (answer) {
                box.answer()->setText(*answer);
                box.okButton()->click();
            } else {
                box.cancelButton()->click();
            }
        });
        return false;
    }

private:
    std::deque<std::optional<QString>> answers_;
};

class PipeSizeWindowTest : public CalculatorWindowFixture {
protected:
    void SetUp() override { ASSERT_NE(open(QStringLiteral("SWPSC"), QStringLiteral("SWPC")), nullptr); }
    QLineEdit* cell(const QString& array, int index) const { return control<QLineEdit>(Named(array, index)); }
    QString shown(const QString& array, int index) const { return cell(array, index)->text(); }
    QComboBox* fixture(int row) const { return list(Named(QStringLiteral("Fixture"), row)); }
    QComboBox* size(int column) const { return list(Named(QStringLiteral("PSL"), column)); }
    // One result column as shown: SFUT, GPMT, LPST, PSL, IDM, Vms, REYN, CFFT, DHLT.
    QStringList column(int j) const {
        QStringList texts;
        // mid(0, 3) yields SFUT, GPMT and LPST, and mid(3) yields the remaining five arrays. The
        // list therefore has nine texts, with PSL's current text fourth.
        for (const QString& a : kResultArrays.mid(0, 3)) texts << shown(a, j);
        texts << size(j)->currentText();
        for (const QString& a : kResultArrays.mid(3)) texts << shown(a, j);
        return texts;
    }
    // The base colour of the velocity cell, set by the window per column. In the cases here it is
    // red for velocities of about 1.4 m/s and above, and white for 0.1018 m/s and below.
    QColor velocityColour(int j) const { return cell(QStringLiteral("Vms"), j)->palette().color(QPalette::Base); }
    // Row 1: ten "Water closet with gravity tank, Public".
    void tenGravityClosets() {
        // Entry 2 of every fixture list is "Water closet with gravity tank, Public". Selecting it
        // fills S1, S2 and S3 of row 1 with 5, 0 and 5, so ten of them give 50 cold and 50 total
        // units.
        fixture(1)->setCurrentIndex(2);
        type(cell(QStringLiteral("N1"), 1), QStringLiteral("10"));
    }
    std::vector<QLineEdit*> inputBoxes() const {
        // The boxes given hostile texts: the design loss pair Text10/Text11, the roughness ARCT
        // and all 60 row cells, 63 in all.
        std::vector<QLineEdit*> boxes = {box(10), box(11), control<QLineEdit>(QStringLiteral("ARCT"))};
        for (const QString& a : kRowArrays)
            for (int i = 1; i <= 15; ++i) boxes.push_back(cell(a, i));
        return boxes;
    }
};

TEST_F(PipeSizeWindowTest, LoadsWithItsListsAndEveryResultColumnAtFiveEighthsInch) {
    EXPECT_EQ(main_->action(QStringLiteral("SWPSC"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_W));
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Domestic water pipe size calculator"));
    EXPECT_TRUE(logMessages().contains(QStringLiteral("Domestic water pipe size calculator succesfully loaded.")));
    EXPECT_EQ(main_->browser()->windowTitle(), QString::fromStdString(Text(1839)));
    for (int i = 1; i <= 15; ++i) {
        // Each of the 15 fixture lists has 31 entries with entry 0 selected, and every row cell
        // starts at "0".
        ASSERT_EQ(fixture(i)->count(), 31);
        EXPECT_EQ(fixture(i)->currentIndex(), 0);
        EXPECT_EQ(fixture(i)->itemText(2), QStringLiteral("Water closet with gravity tank, Public"));
        EXPECT_EQ(fixture(i)->itemText(11), QStringLiteral("Drinking fountain"));
        EXPECT_EQ(fixture(i)->itemText(30), QStringLiteral("Custom"));
        for (const QString& a : kRowArrays) EXPECT_EQ(shown(a, i), QStringLiteral("0")) << Named(a, i).toStdString();
    }
    EXPECT_EQ(list(QStringLiteral("PTL"))->count(), 12);
    EXPECT_EQ(list(QStringLiteral("PTL"))->currentText(), QStringLiteral("Steel pipes, DIN 2440"));
    EXPECT_EQ(list(QStringLiteral("ARCL"))->count(), 18);
    EXPECT_EQ(list(QStringLiteral("ARCL"))->currentText(), QStringLiteral("Galvanized steel"));
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("ARCT"))->text(), QStringLiteral("0.00015"));
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("Option1"))->isChecked());
    EXPECT_EQ(control<QGroupBox>(QStringLiteral("Frame1"))->title(), QStringLiteral("System type"));
    EXPECT_EQ(text(10), QStringLiteral("6"));
    EXPECT_EQ(text(11), QStringLiteral("0.136"));
    EXPECT_FALSE(box(10)->isReadOnly());
    EXPECT_FALSE(box(11)->isReadOnly());
    // DIN 2440 makes no 5/8 in. pipe: every column shows diameter 0 and nothing else.
    for (int j = 1; j <= 3; ++j) {
        // Every size list has 19 entries, and the last is "Out of range". The window selects it
        // when no size meets the design loss, as the 0 psi case below shows.
        ASSERT_EQ(size(j)->count(), 19);
        EXPECT_EQ(size(j)->itemText(18), QStringLiteral("Out of range"));
        EXPECT_EQ(column(j), QStringList({"0", "0", "0", "5/8 in.-18", "0", "0", "0", "0", "0"}));
        for (const QString& a : kResultArrays) EXPECT_TRUE(cell(a, j)->isReadOnly());
    }
    EXPECT_EQ(ft(21)->text(), QStringLiteral("Darcy-Weisbach"));
    EXPECT_EQ(ft(19)->font().family(), QString::fromStdString(Text(199)));
    EXPECT_NE(SharedReport().Caption, "Domestic water pipe size calculator");
}

TEST_F(PipeSizeWindowTest, FiftyFixtureUnitsSizeTheTotalPipeOneAndAHalfInch) {
    tenGravityClosets();
    // The row cells fill as soon as the fixture and quantity are set, before any Calculate.
    EXPECT_EQ(QStringList({shown("S1", 1), shown("S2", 1), shown("S3", 1)}), QStringList({"5", "0", "5"}));
    markLog();
    click(QStringLiteral("Command1"));
    EXPECT_TRUE(newLog().isEmpty()) << newLog().join('\n').toStdString();
    // 1 1/4 in. (35.9 mm) loses 6.92 psi/100 ft and is passed over; cold carries the same 50 units.
    const QStringList total = {"50", "30.63625", "1.93008375", "1 1/2in.- 40", "41.8", "1.4073", "52058", "0.0296", "3.1481"};
    EXPECT_EQ(column(3), total);
    EXPECT_EQ(column(1), total);
    EXPECT_EQ(velocityColour(3), QColor(Qt::red));
    // No hot water: the smallest size DIN 2440 makes, all figures 0, slow.
    EXPECT_EQ(column(2), QStringList({"0", "0", "0", "1/8 in.-6", "6.2", "0", "0", "0", "0"}));
    EXPECT_EQ(velocityColour(2), QColor(Qt::white));

    // The fixture row names each used row with its quantity and per-fixture cold, hot and total
    // units, and ends with a space.
    const std::string fixtures = "Water closet with gravity tank, Public Quantity:10 Fixture Units Cold:5 Hot:0 Total:5 ";
    // Thirty-seven rows: the headers, the fixtures, the system type and the design loss in both
    // units. Then come the units and the flows in GPM and LPS, followed by each pipe figure, every
    // one given as Cold, Hot and Total.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Tool", "Domestic water pipe size calculator"}, {"Time", "17:38:25"}, {"Date", Text(1971)},
        {"Fixture Units", fixtures},
        {"System type", "System works with flush tank"},
        {"Design piping pressure loss:", "6Psi/100ft"}, {"Design piping pressure loss:", "0.136m/m"},
        {"Total fixture units: Cold", "50"}, {"Total fixture units: Hot", "0"}, {"Total fixture units: Total", "50"},
        {"Water flow Cold", "30.63625 GPM"}, {"Water flow Hot", "0 GPM"}, {"Water flow Total", "30.63625 GPM"},
        {"Water flow Cold", "1.93008375 LPS"}, {"Water flow Hot", "0 LPS"}, {"Water flow Total", "1.93008375 LPS"},
        {"Pipe type", "Steel pipes, DIN 2440"}, {"Pipe material", "Galvanized steel"}, {"Absolute roughness", "0.00015 m"},
        {"Pipe size, Cold", "1 1/2in.- 40"}, {"Pipe size, Hot", "1/8 in.-6"}, {"Pipe size, Total", "1 1/2in.- 40"},
        {"Internal diameter, Cold", "41.8 mm"}, {"Internal diameter, Hot", "6.2 mm"}, {"Internal diameter, Total", "41.8 mm"},
        {"Velocity, Cold", "1.4073 m/s"}, {"Velocity, Hot", "0 m/s"}, {"Velocity, Total", "1.4073 m/s"},
        {"Reynold number, Cold", "52058"}, {"Reynold number, Hot", "0"}, {"Reynold number, Total", "52058"},
        {"Friction coefficient, Cold", "0.0296"}, {"Friction coefficient, Hot", "0"}, {"Friction coefficient, Total", "0.0296"},
        {"Head loss (Psi/100ft), Cold", "3.1481"}, {"Head loss (Psi/100ft), Hot", "0"}, {"Head loss (Psi/100ft), Total", "3.1481"},
    };
    EXPECT_EQ(reportRows(), expected);
    EXPECT_EQ(SharedReport().ReportItemCount, 37);

    // Choosing a size evaluates its column; a size DIN 2440 does not make leaves the figures.
    size(3)->setCurrentIndex(8);
    EXPECT_EQ(column(3), QStringList({"50", "30.63625", "1.93008375", "1 1/4in.-32", "35.9", "1.9079", "60614", "0.0304", "6.92"}));
    // Entry 5, 5/8 in., is not made in DIN 2440. Only the diameter becomes 0; velocity, Reynolds
    // number, friction and loss keep the 1 1/4 in. values.
    size(3)->setCurrentIndex(5);
    EXPECT_EQ(column(3), QStringList({"50", "30.63625", "1.93008375", "5/8 in.-18", "0", "1.9079", "60614", "0.0304", "6.92"}));
    markLog();
    // Entry 0 has no size behind it and logs one subscript error from pipesch. The column is not
    // checked afterwards.
    size(3)->setCurrentIndex(0);
    EXPECT_EQ(newLog(), QStringList{QStringLiteral("Error:  : -pipesch-Subscript out of range")});
}

TEST_F(PipeSizeWindowTest, DesignLossCurveAndPipeTypeDecideTheTotalColumn) {
    const struct {
        const char* name;
        const char* designLoss;
        bool flushValves;
        int pipeType;
        QStringList total;
        QColor velocity;
    } cases[] = {
        {"no size is within 0 psi/100 ft; DIN 2440 makes no 12 in.", "0", false, 4,
         {"50", "30.63625", "1.93008375", "Out of range", "0", "0.1018", "14003", "0.03", "0.0045"}, Qt::white},
        {"ANSI schedule 40 shows the 12 in. figures beside Out of range", "0", false, 1,
         {"50", "30.63625", "1.93008375", "Out of range", "303.276", "0.0267", "7175", "0.0344", "0.0002"}, Qt::white},
        // 49.995 gpm = 3.149685 L/s: 41.8 mm loses 8.17 psi/100 ft, 53 mm carries it at 1.43 m/s
        {"flush valves", "6", true, 4,
         {"50", "49.995", "3.149685", "2 in.- 50", "53", "1.4285", "67001", "0.0277", "2.3895"}, Qt::red},
        {"20 psi/100 ft allows 1 1/4 in.", "20", false, 4,
         {"50", "30.63625", "1.93008375", "1 1/4in.-32", "35.9", "1.9079", "60614", "0.0304", "6.92"}, Qt::red},
        {"design loss read leniently", "4psi", false, 4,
         {"50", "30.63625", "1.93008375", "1 1/2in.- 40", "41.8", "1.4073", "52058", "0.0296", "3.1481"}, Qt::red},
    };
    // The closets are chosen once. Each case then sets the design loss, the system type and the
    // pipe type before Calculate: index 4 is DIN 2440 and index 1 is ANSI schedule 40, as the case
    // names state.
    tenGravityClosets();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        typeInto(10, QString::fromUtf8(c.designLoss));
        // Option1 selects the flush tank system and Option2 the flush valve system, as the report
        // row checked below confirms.
        control<QRadioButton>(c.flushValves ? QStringLiteral("Option2") : QStringLiteral("Option1"))->click();
        list(QStringLiteral("PTL"))->setCurrentIndex(c.pipeType);
        markLog();
        click(QStringLiteral("Command1"));
        EXPECT_TRUE(newLog().isEmpty()) << newLog().join('\n').toStdString();
        EXPECT_EQ(column(3), c.total);
        EXPECT_EQ(velocityColour(3), c.velocity);
        // Row 4 comes after Tool, Time, Date and Fixture Units, and names the system type.
        EXPECT_EQ(reportRows()[4].second, c.flushValves ? "System works with flush valve" : "System works with flush tank");
    }
}

TEST_F(PipeSizeWindowTest, PipeTypeSetsItsSurfaceAndTheSurfaceItsRoughness) {
    auto* ptl = list(QStringLiteral("PTL"));
    auto* arcl = list(QStringLiteral("ARCL"));
    auto* arct = control<QLineEdit>(QStringLiteral("ARCT"));
    const struct {
        int pipeType;
        const char* surface;
        const char* roughness;
    } cases[] = {
        {2, "PVC and Plastic Pipes", "4.25E-06"},
        {9, "Copper, Lead, Brass, Aluminum (new)", "1.5E-06"},
        {5, "Galvanized steel", "0.00015"},
        {0, "Galvanized steel", "0.00015"},  // "Please select": nothing happens
    };
    // The pipe type list sets the surface list, and the surface list sets the roughness text.
    // Index 0 changes neither.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pipeType);
        ptl->setCurrentIndex(c.pipeType);
        EXPECT_EQ(arcl->currentText(), QString::fromUtf8(c.surface));
        EXPECT_EQ(arct->text(), QString::fromUtf8(c.roughness));
    }
    // Neither choice re-evaluates the columns.
    EXPECT_EQ(shown("IDM", 1), QStringLiteral("0"));
    // Surface entry 8 gives a roughness of 0.002. Surface entry 0 then logs a subscript error and
    // leaves that roughness in ARCT.
    arcl->setCurrentIndex(8);
    EXPECT_EQ(arct->text(), QStringLiteral("0.002"));
    markLog();
    arcl->setCurrentIndex(0);  // no roughness
    EXPECT_EQ(newLog(), QStringList{QStringLiteral("Error:  : Subscript out of range")});
    EXPECT_EQ(arct->text(), QStringLiteral("0.002"));
}

TEST_F(PipeSizeWindowTest, DesignLossPairConvertsByFortyFour) {
    // Before any click both boxes take typing; one exchange per edit keeps the typed text.
    typeInto(10, QStringLiteral("5000"));
    EXPECT_EQ(text(10), QStringLiteral("5000"));
    // Typing 5000 psi/100 ft gives 5000 ÷ 44 = 113.636363636364 m/m. Typing 0.1 m/m back gives 0.1
    // × 44 = 4.4. The box being typed into is never rewritten.
    EXPECT_EQ(text(11), QStringLiteral("113.636363636364"));
    typeInto(11, QStringLiteral("0.1"));
    EXPECT_EQ(text(10), QStringLiteral("4.4"));
    EXPECT_EQ(text(11), QStringLiteral("0.1"));

    // A click makes the clicked box the only source: its partner becomes read-only, and only the
    // clicked box is drawn sunken.
    QTest::mouseClick(box(10), Qt::LeftButton);
    EXPECT_TRUE(box(11)->isReadOnly());
    EXPECT_TRUE(gui::IsSunken(box(10)));
    EXPECT_FALSE(gui::IsSunken(box(11)));
    typeInto(10, QStringLiteral("6"));
    // 6 ÷ 44 is shown to fifteen significant digits, unlike the design-time 0.136.
    EXPECT_EQ(text(11), QStringLiteral("0.136363636363636"));
    QTest::mouseClick(box(11), Qt::LeftButton);
    EXPECT_TRUE(box(10)->isReadOnly());
    EXPECT_FALSE(box(11)->isReadOnly());
    typeInto(11, QStringLiteral("0.2"));
    EXPECT_EQ(text(10), QStringLiteral("8.8"));
}

TEST_F(PipeSizeWindowTest, AddfricMakesText10TheSourceAndConvertsIt) {
    // addfric is a method of PipeSizeWindow, so window_ must be cast to reach it.
    auto* window = qobject_cast<gui::PipeSizeWindow*>(window_);
    ASSERT_NE(window, nullptr);
    // Negative values are taken as given: -3 ÷ 44 = -0.0681818181818182. Text10 becomes the source
    // just as a click on it would make it.
    window->addfric(-3);
    EXPECT_EQ(text(10), QStringLiteral("-3"));
    EXPECT_EQ(text(11), QStringLiteral("-0.0681818181818182"));
    EXPECT_TRUE(box(11)->isReadOnly());
    EXPECT_TRUE(gui::IsSunken(box(10)));
}

TEST_F(PipeSizeWindowTest, CustomFixtureRenamesEveryListOrClearsItsRow) {
    using Answers = std::deque<std::optional<QString>>;
    // The four questions the Custom entry asks, in the order they must appear.
    const QString prompts[] = {"Please enter fixture name", "Please enter cold water fixture unit value.",
                               "Please enter hot water fixture unit value.", "Please enter total fixture unit value."};
    const struct {
        const char* name;
        Answers answers;
    } refused[] = {
        {"name cancelled", {std::nullopt, "2", "1", "3"}},
        {"cold cancelled", {"Sauna", std::nullopt, "1", "3"}},
        {"hot cancelled", {"Sauna", "2", std::nullopt, "3"}},
        {"total cancelled", {"Sauna", "2", "1", std::nullopt}},
        {"empty name", {"", "2", "1", "3"}},
        {"no hot water", {"Sauna", "2", "0", "3"}},
        {"letters for a value", {"Sauna", "two", "1", "3"}},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        // Row 3 first gets a nonzero S1, so the zeros checked below prove the row was cleared
        // rather than left at its starting values.
        type(cell("S1", 3), QStringLiteral("9"));
        InputAnswers answers(c.answers);
        // Entry 26 is the Custom entry. Selecting it while undefined asks the four questions
        // through the input box.
        fixture(3)->setCurrentIndex(26);
        EXPECT_EQ(answers.asked, 4);  // always all four questions
        EXPECT_EQ(answers.prompts, QStringList(std::begin(prompts), std::end(prompts)));
        EXPECT_EQ(fixture(3)->currentIndex(), 0);
        for (const QString& a : kRowArrays) EXPECT_EQ(shown(a, 3), QStringLiteral("0"));
        // After a refusal, entry 26 is still named "Custom" in every list.
        for (int i = 1; i <= 15; ++i) EXPECT_EQ(fixture(i)->itemText(26), QStringLiteral("Custom"));
    }

    {
        // "3x" is accepted for the total and read as 3, and the hot value 1.5 is kept as typed.
        InputAnswers answers({"Sauna", "2", "1.5", "3x"});
        fixture(3)->setCurrentIndex(26);
        // The input box carries this window's title while it asks.
        EXPECT_EQ(gui::InputBox::instance().windowTitle(), window_->windowTitle());
    }
    for (int i = 1; i <= 15; ++i) {
        // Defining the fixture renames entry 26 in all 15 lists, while entry 25 shows "Custom".
        EXPECT_EQ(fixture(i)->itemText(26), QStringLiteral("Sauna")) << "Fixture(" << i << ")";
        EXPECT_EQ(fixture(i)->itemText(25), QStringLiteral("Custom"));
    }
    // The row receives the given units and a quantity of 1.
    EXPECT_EQ(QStringList({shown("S1", 3), shown("S2", 3), shown("S3", 3), shown("N1", 3)}),
              QStringList({"2", "1.5", "3", "1"}));
    // Defined once: choosing it again in another row only copies its values.
    InputAnswers none({});
    fixture(7)->setCurrentIndex(26);
    EXPECT_EQ(none.asked, 0);
    EXPECT_EQ(QStringList({shown("S1", 7), shown("S2", 7), shown("S3", 7), shown("N1", 7)}),
              QStringList({"2", "1.5", "3", "1"}));
    // Returning to entry 0 zeroes all four cells of the row.
    fixture(7)->setCurrentIndex(0);
    EXPECT_EQ(QStringList({shown("S1", 7), shown("S2", 7), shown("S3", 7), shown("N1", 7)}),
              QStringList({"0", "0", "0", "0"}));
}

TEST_F(PipeSizeWindowTest, UnreadableRowBoxStopsCalculateWithOneLine) {
    tenGravityClosets();
    click(QStringLiteral("Command1"));
    // The columns and report of the valid 50-unit calculation are kept, so each failed Calculate
    // can be shown to change none of them.
    const QStringList before[] = {column(1), column(2), column(3)};
    const auto rowsBefore = reportRows();
    const struct {
        const char* box;
        int row;
        const char* typed;
    } cases[] = {{"S1", 2, "abc"}, {"S2", 15, ""}, {"S3", 7, "12,5"}, {"N1", 1, "10 pieces"}, {"N1", 4, "1e400"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.box << "(" << c.row << ") = \"" << c.typed << "\"");
        const QString saved = shown(c.box, c.row);
        type(cell(c.box, c.row), QString::fromUtf8(c.typed));
        markLog();
        click(QStringLiteral("Command1"));
        ASSERT_EQ(newLog().size(), 1);
        EXPECT_TRUE(newLog()[0].startsWith(QStringLiteral("Error:  : "))) << newLog()[0].toStdString();
        EXPECT_EQ(column(1), before[0]);
        EXPECT_EQ(column(2), before[1]);
        EXPECT_EQ(column(3), before[2]);
        EXPECT_EQ(reportRows(), rowsBefore);
        // Restores the cell, so the next case starts again from the valid 50-unit rows.
        type(cell(c.box, c.row), saved);
    }
    // An unreadable roughness shows the fixture unit sums but sizes nothing.
    type(control<QLineEdit>(QStringLiteral("ARCT")), QStringLiteral("rough"));
    type(cell("N1", 1), QStringLiteral("20"));
    markLog();
    click(QStringLiteral("Command1"));
    EXPECT_EQ(newLog(), QStringList{QStringLiteral("Error:  : -pipesch-Type mismatch")});
    // N1(1) = 20 gives 20 × 5 = 100 units in SFUT(3) before sizing fails. The size list keeps 1
    // 1/2 in. from the earlier calculation.
    EXPECT_EQ(shown("SFUT", 3), QStringLiteral("100"));
    EXPECT_EQ(size(3)->currentText(), QStringLiteral("1 1/2in.- 40"));
    EXPECT_EQ(reportRows(), rowsBefore);
}

TEST_F(PipeSizeWindowTest, EveryBoxSurvivesHostileText) {
    tenGravityClosets();
    // For each hostile text, Calculate must not throw. No result cell in the three columns may
    // show a non-finite value, and neither may the design loss box that was not typed into.
    typeHostileTexts(inputBoxes(), [this](QLineEdit* input) {
        EXPECT_NO_THROW(click(QStringLiteral("Command1")));
        for (int j = 1; j <= 3; ++j)
            for (const QString& a : kResultArrays) EXPECT_FALSE(ShowsNonFinite(shown(a, j))) << Named(a, j).toStdString();
        for (QLineEdit* other : {box(10), box(11)})
            if (other != input) EXPECT_FALSE(ShowsNonFinite(other->text())) << other->objectName().toStdString();
        // Error lines of the window, and the hydraulics functions' own ("Error at colebrook
        // function" for a negative flow or roughness).
        expectNewLogLinesStartWith(QStringLiteral("Error"));
    });
}

}  // namespace
}  // namespace varkan::test
