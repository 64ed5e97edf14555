// The gutter calculation tool gct, opened from the Sanitary menu and driven offscreen.
// Sizes come from the Uniform Plumbing Code tables; flows in L/s are GPM ÷ 15.873 rounded.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include "core/common/texts.h"
#include "core/report/report_model.h"
#include "gui/shell/form.h"
#include "gui/water/gutter_window.h"
#include "support/calculator_window_fixture.h"

namespace varkan::test {
namespace {

constexpr int kResults[] = {3, 2, 10, 9, 7, 8, 1, 4};

class GutterWindowTest : public CalculatorWindowFixture {
protected:
    void SetUp() override { ASSERT_NE(open(QStringLiteral("Gutter"), QStringLiteral("gct")), nullptr); }

    QLineEdit* named(const char* name) const { return control<QLineEdit>(QString::fromLatin1(name)); }
    QComboBox* rainfall() const { return list(QStringLiteral("rrph")); }
    QComboBox* slope() const { return list(QStringLiteral("shsd")); }
    QRadioButton* option(int i) const { return control<QRadioButton>(QStringLiteral("ow%1").arg(i)); }
    QLineEdit* dimension(int i) const { return control<QLineEdit>(QStringLiteral("lw%1").arg(i)); }
    QLabel* horizontalNote() const { return control<QLabel>(QStringLiteral("hdsizNote")); }

    // Rainfall and slope by their texts, then the area typed in square feet.
    void size(const char* rate, const char* slopeText, const char* squareFeet) {
        type(named("a1"), QStringLiteral("1"));
        slope()->setCurrentIndex(slope()->findText(QString::fromLatin1(slopeText)));
        rainfall()->setCurrentIndex(rainfall()->findText(QString::fromLatin1(rate)));
        markLog();
        type(named("a1"), QString::fromLatin1(squareFeet));
    }
    // The sizes and figures shown: horizontal, vertical, gutter (list texts) and the eight boxes.
    QStringList shown() const {
        QStringList s{list(QStringLiteral("hdsiz"))->currentText(), list(QStringLiteral("svsd"))->currentText(),
                      list(QStringLiteral("dsg"))->currentText()};
        for (int n : kResults) s << text(n);
        return s;
    }
    std::vector<bool> sunken() const {
        return {gui::IsSunken(dimension(1)), gui::IsSunken(dimension(2)), gui::IsSunken(dimension(3))};
    }
    std::vector<bool> locked() const {
        return {dimension(1)->isReadOnly(), dimension(2)->isReadOnly(), dimension(3)->isReadOnly()};
    }
    QStringList dimensions() const { return {dimension(1)->text(), dimension(2)->text(), dimension(3)->text()}; }
};

TEST_F(GutterWindowTest, OpensFromTheSanitaryMenuWithTheFiguresOfItsDefaultRoof) {
    EXPECT_EQ(main_->action(QStringLiteral("Gutter"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Gutter calculation tool"));
    EXPECT_TRUE(logMessages().contains(QStringLiteral("Gutter calculation tool succesfully loaded.")));
    EXPECT_EQ(main_->browser()->windowTitle(), QString::fromStdString(Text(2035)));
    const struct {
        const char* name;
        int count, entry;
        const char* first;
        const char* last;
    } lists[] = {{"rrph", 13, 4, "1", "12"},  {"shsd", 5, 1, "1/16", "1/2"}, {"hdsiz", 10, 4, "2", "15"},
                 {"svsd", 10, 3, "2", "15"}, {"dsg", 8, 7, "3", "10"}};
    for (const auto& l : lists) {
        QComboBox* c = list(QString::fromLatin1(l.name));
        EXPECT_EQ(c->count(), l.count) << l.name;
        EXPECT_EQ(c->currentIndex(), l.entry) << l.name;
        EXPECT_EQ(c->itemText(0), QStringLiteral("Please select")) << l.name;
        EXPECT_EQ(c->itemText(1), l.first) << l.name;
        EXPECT_EQ(c->itemText(c->count() - 1), l.last) << l.name;
    }
    // The results of 4 inch/hr, 2153 sq ft and slope 1/16, none calculated at load.
    EXPECT_EQ(shown(), (QStringList{"5", "4", "10", "97", "6", "144", "9", "150", "9", "39.3", "253.6"}));
    EXPECT_NE(SharedReport().Caption, "Gutter calculation tool");
    for (int n : kResults) EXPECT_TRUE(box(n)->isReadOnly()) << "Text" << n;
    EXPECT_EQ(named("a1")->text(), QStringLiteral("2153"));
    EXPECT_EQ(named("b1")->text(), QStringLiteral("200"));
    for (const char* name : {"a1", "b1"}) {
        EXPECT_FALSE(named(name)->isReadOnly()) << name;
        EXPECT_TRUE(gui::IsSunken(named(name))) << name;
        EXPECT_EQ(named(name)->palette().color(QPalette::Base), QColor(192, 255, 192)) << name;
    }
    EXPECT_EQ(dimensions(), (QStringList{"10", "5.72", "5"}));
    EXPECT_EQ(sunken(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(locked(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(option(3)->isChecked());
    const char* options[] = {"Width 1", "Width 2", "Height"};
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(option(i)->text(), options[i - 1]);
    const std::pair<int, const char*> captions[] = {
        {1, "Rate of Rainfall per hour:"}, {10, "Projected Roof Area:"}, {5, "Slope of horizontal storm drain:"},
        {3, "Size of horizontal storm drain:"}, {27, "Size of vertical storm drain:"},
        {15, "Diameter of semicircular gutter:"}, {14, "Size of roof gutters"}, {2, "inch/hr"}, {0, "LPS"},
        {17, "Sq.cm"}, {28, "in."}};
    for (const auto& [i, caption] : captions) {
        EXPECT_EQ(ft(i)->text(), caption) << "ft(" << i << ")";
        EXPECT_GE(ft(i)->width(), ft(i)->fontMetrics().horizontalAdvance(ft(i)->text())) << "ft(" << i << ")";
        EXPECT_EQ(ft(i)->font().family(), QString::fromStdString(Text(199))) << "ft(" << i << ")";
    }
    EXPECT_EQ(ft(23)->text(), QString::fromStdString(Text(147)));
    EXPECT_FALSE(horizontalNote()->isVisible());
}

struct RoofCase {
    const char* name;
    const char* rate;
    const char* slope;
    const char* squareFeet;
    QStringList shown;  // hdsiz, svsd, dsg, Text3, Text2, Text10, Text9, Text7, Text8, Text1, Text4
};

TEST_F(GutterWindowTest, EveryChangeSizesDrainsAndGutterAndFillsTwentyOneReportRows) {
    const RoofCase cases[] = {
        {"4 in/hr, 2153 sq ft, 1/16", "4", "1/16", "2153",
         {"5", "4", "10", "97", "6", "144", "9", "150", "9", "39.3", "253.6"}},
        // No gutter is large enough: 3600 × 4 ÷ 6 = 2400 < 5000.
        {"6 in/hr, 5000 sq ft, 1/8", "6", "1/8", "5000", {"8", "6", "Please select", "479", "30", "424", "27", "0", "0", "0", "0"}},
        // Equal to a table value needs the next size: 2334 is the 5 in. drain's own area.
        {"4 in/hr, 2334 sq ft, 1/16", "4", "1/16", "2334", {"6", "4", "10", "157", "10", "144", "9", "150", "9", "39.3", "253.6"}},
        {"4 in/hr, 2333.99 sq ft, 1/16", "4", "1/16", "2333.99", {"5", "4", "10", "97", "6", "144", "9", "150", "9", "39.3", "253.6"}},
        // 2 in. and 3 in. are never chosen at 1/16; the smallest gutter: 3² × 3.14159 ÷ 8 = 3.5 sq in.
        {"12 in/hr, 10 sq ft, 1/16", "12", "1/16", "10", {"4", "2", "3", "53", "3", "23", "1", "7", "0", "3.5", "22.6"}},
    };
    for (const RoofCase& c : cases) {
        SCOPED_TRACE(c.name);
        size(c.rate, c.slope, c.squareFeet);
        EXPECT_TRUE(newLog().isEmpty()) << newLog().join('\n').toStdString();
        EXPECT_EQ(shown(), c.shown);
        EXPECT_FALSE(horizontalNote()->isVisible());
        const std::string metres = named("b1")->text().toStdString();
        const auto s = [&](int i) { return c.shown[i].toStdString(); };
        const std::vector<std::pair<std::string, std::string>> expected = {
            {"Tool", "Gutter calculation tool"}, {"Time", "17:38:25"}, {"Date", Text(1971)},
            {"Rate of Rainfall per hour:", std::string(c.rate) + " inch/hr"},
            {"Projected Roof Area:", std::string(c.squareFeet) + " Sq.ft"},
            {"Projected Roof Area:", metres + " Sq.m"},
            {"Slope of horizontal storm drain:", std::string(c.slope) + " inch/ft"},
            {"Size of horizontal storm drain:", s(0) + " in."},
            {"Design flow of horizontal drain:", s(3) + " GPM"}, {"Design flow of horizontal drain:", s(4) + " LPS"},
            {"Size of vertical storm drain:", s(1) + " in."},
            {"Design flow of vertical drain:", s(5) + " GPM"}, {"Design flow of vertical drain:", s(6) + " LPS"},
            {"Diameter of semicircular gutter:", s(2) + " in."},
            {"Design flow of gutter:", s(7) + " GPM"}, {"Design flow of gutter:", s(8) + " LPS"},
            {"Size of roof gutters", s(9) + " Sq.in"}, {"Size of roof gutters", s(10) + " Sq.cm"},
            {"Width 1", "10 in"}, {"Width 2", "5.72 in"}, {"Height", "5 in"}};
        EXPECT_EQ(reportRows(), expected);
    }
    // The square metres follow the square feet: 2333.99 ÷ 10.764 = 216.833 -> 216.83.
    size("4", "1/16", "2333.99");
    EXPECT_EQ(named("b1")->text(), QStringLiteral("216.83"));
}

// At 1/2 inch/ft and 10 inch/hr the 12 in. and 15 in. drains are not used, so no horizontal
// drain takes 20000 sq ft: the note stands in the size's place, its flows are empty, the rest
// is shown, one error line is logged and the report keeps its rows.
TEST_F(GutterWindowTest, ARoofNoHorizontalDrainTakesShowsTheNoteAndNoStaleFigure) {
    // 15000 sq ft fits the 10 in. drain (16728) at this slope and rate, and the 10 in. leader (15933).
    size("10", "1/2", "15000");
    EXPECT_EQ(shown().mid(0, 2), (QStringList{"10", "10"}));
    const auto rowsBefore = reportRows();
    markLog();
    type(named("a1"), QStringLiteral("20000"));
    EXPECT_EQ(newLog(), QStringList{QStringLiteral("Error: Subscript out of range")});
    EXPECT_TRUE(horizontalNote()->isVisible());
    EXPECT_EQ(horizontalNote()->text(), QString::fromStdString(Text(1927)));
    EXPECT_FALSE(list(QStringLiteral("hdsiz"))->isVisible());
    EXPECT_FALSE(ft(4)->isVisible());
    EXPECT_EQ(shown(), (QStringList{"", "12", "Please select", "", "", "2692", "170", "0", "0", "0", "0"}));
    EXPECT_EQ(reportRows(), rowsBefore);
    // A roof it can take again brings the size back.
    markLog();
    type(named("a1"), QStringLiteral("15000"));
    EXPECT_TRUE(newLog().isEmpty());
    EXPECT_FALSE(horizontalNote()->isVisible());
    EXPECT_TRUE(list(QStringLiteral("hdsiz"))->isVisible());
    EXPECT_EQ(shown().mid(0, 5), (QStringList{"10", "10", "Please select", "1738", "109"}));
}

TEST_F(GutterWindowTest, NoRainfallOrSlopeChosenSizesNothingThatDependsOnIt) {
    markLog();
    rainfall()->setCurrentIndex(0);
    EXPECT_EQ(newLog(), QStringList{QStringLiteral("Error: Subscript out of range")});
    EXPECT_EQ(shown(), (QStringList{"", "", "Please select", "", "", "", "", "0", "0", "0", "0"}));
    rainfall()->setCurrentIndex(4);
    markLog();
    slope()->setCurrentIndex(0);
    EXPECT_EQ(newLog(), QStringList{QStringLiteral("Error: Subscript out of range")});
    EXPECT_EQ(shown(), (QStringList{"", "4", "10", "", "", "144", "9", "150", "9", "39.3", "253.6"}));
}

TEST_F(GutterWindowTest, TheAreaKeepsWhatIsTypedInEitherUnit) {
    const struct {
        const char* box;
        const char* typed;
        const char* partner;
    } cases[] = {{"a1", "5000", "464.51"}, {"b1", "200", "2152.8"}, {"b1", "464.51", "4999.99"}, {"a1", "2153", "200.02"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        markLog();
        type(named(c.box), QString::fromLatin1(c.typed));
        EXPECT_EQ(named(c.box)->text(), QString::fromLatin1(c.typed));
        EXPECT_EQ(named(std::string(c.box) == "a1" ? "b1" : "a1")->text(), QString::fromLatin1(c.partner));
        EXPECT_TRUE(newLog().isEmpty());
    }
    // The area in square metres sizes the roof through the square feet: 464.51 m² = 4999.99 sq ft.
    size("6", "1/8", "1");
    type(named("b1"), QStringLiteral("464.51"));
    EXPECT_EQ(shown()[0], QStringLiteral("8"));
    // A click makes a box the source: its partner is drawn flat and locked.
    QTest::mouseClick(named("b1"), Qt::LeftButton);
    EXPECT_TRUE(gui::IsSunken(named("b1")));
    EXPECT_FALSE(gui::IsSunken(named("a1")));
    EXPECT_TRUE(named("a1")->isReadOnly());
    type(named("b1"), QStringLiteral("100"));
    EXPECT_EQ(named("a1")->text(), QStringLiteral("1076.4"));
    QTest::mouseClick(named("a1"), Qt::LeftButton);
    EXPECT_TRUE(named("b1")->isReadOnly());
    type(named("a1"), QStringLiteral("5000"));
    EXPECT_EQ(named("a1")->text(), QStringLiteral("5000"));
    EXPECT_EQ(named("b1")->text(), QStringLiteral("464.51"));
}

TEST_F(GutterWindowTest, OptionsHoldADimensionAndPressesChooseTheBoxTyped) {
    const struct {
        int option;
        std::vector<bool> locked, sunken;
    } clicks[] = {{1, {true, false, false}, {false, false, true}},
                  {2, {false, true, false}, {true, false, false}},
                  {3, {false, false, true}, {false, true, false}}};
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.option);
        option(c.option)->click();
        EXPECT_EQ(locked(), c.locked);
        EXPECT_EQ(sunken(), c.sunken);
        // A press on a free box makes it the only sunken one; on the held box it does nothing.
        for (int i = 1; i <= 3; ++i) {
            const std::vector<bool> before = sunken();
            QTest::mousePress(dimension(i), Qt::LeftButton);
            QTest::mouseRelease(dimension(i), Qt::LeftButton);
            if (i == c.option) {
                EXPECT_EQ(sunken(), before) << "lw" << i;
            } else {
                EXPECT_EQ(sunken(), (std::vector<bool>{i == 1, i == 2, i == 3})) << "lw" << i;
            }
        }
    }
    EXPECT_EQ(dimensions(), (QStringList{"10", "5.72", "5"}));  // no press or click solves anything
}

TEST_F(GutterWindowTest, EditingADimensionKeepsTheSectionAreaThatOfTheGutter) {
    // Height held (as at load, every box sunken): Width 2 of 12 gives Width 1 = 78.6 ÷ 5 − 12 = 3.72.
    type(dimension(2), QStringLiteral("12"));
    EXPECT_EQ(dimensions(), (QStringList{"3.72", "12", "5"}));
    // Typing Width 1 keeps what is typed and solves Width 2: 15.72 − 8 = 7.72.
    type(dimension(1), QStringLiteral("8"));
    EXPECT_EQ(dimensions(), (QStringList{"8", "7.72", "5"}));
    // Width 1 held at 10: Width 2 of 5.72 gives the height 78.6 ÷ 15.72 = 5.
    type(dimension(1), QStringLiteral("10"));
    option(1)->click();
    QTest::mouseClick(dimension(2), Qt::LeftButton);
    type(dimension(2), QStringLiteral("6"));
    EXPECT_EQ(dimensions(), (QStringList{"10", "6", "4.9125"}));  // 78.6 ÷ 16
    type(dimension(2), QStringLiteral("5.72"));
    EXPECT_EQ(dimensions(), (QStringList{"10", "5.72", "5"}));
    // Width 2 held: the height of 6 gives Width 1 = 78.6 ÷ 6 − 5.72 = 7.38.
    option(2)->click();
    QTest::mouseClick(dimension(3), Qt::LeftButton);
    type(dimension(3), QStringLiteral("6"));
    EXPECT_EQ(dimensions(), (QStringList{"7.38", "5.72", "6"}));
    // A flat box solves nothing.
    type(dimension(1), QStringLiteral("9"));
    EXPECT_EQ(dimensions(), (QStringList{"9", "5.72", "6"}));
    // A new gutter area does not re-solve the section; the next edit uses it (6.3 sq in for 4 in.).
    size("1", "1/4", "680");
    EXPECT_EQ(dimensions(), (QStringList{"9", "5.72", "6"}));
    type(dimension(3), QStringLiteral("1"));
    EXPECT_EQ(dimensions(), (QStringList{"6.88", "5.72", "1"}));  // 12.6 − 5.72
    // The report lists the section as shown.
    type(named("a1"), QStringLiteral("679"));
    EXPECT_EQ(reportRows()[18], (std::pair<std::string, std::string>{"Width 1", "6.88 in"}));
    EXPECT_EQ(reportRows()[20], (std::pair<std::string, std::string>{"Height", "1 in"}));
}

TEST_F(GutterWindowTest, ADimensionThatIsNoNumberOrGivesNoSectionLogsOneLine) {
    const struct {
        int box;
        const char* typed;
        const char* line;
    } cases[] = {{2, "abc", "Error: Type mismatch"}, {2, "", "Error: Type mismatch"}, {1, "12,5", "Error: Type mismatch"},
                 {2, "1e400", "Error: Overflow"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QStringList before = dimensions();
        markLog();
        type(dimension(c.box), QString::fromUtf8(c.typed));
        EXPECT_EQ(newLog(), QStringList{QString::fromLatin1(c.line)});
        QStringList after = before;
        after[c.box - 1] = QString::fromUtf8(c.typed);
        EXPECT_EQ(dimensions(), after);
        type(dimension(c.box), before[c.box - 1]);
    }
    // Width 1 held, height solved from widths that add up to nothing: division by zero.
    option(1)->click();
    QTest::mouseClick(dimension(2), Qt::LeftButton);
    markLog();
    type(dimension(2), QStringLiteral("-10"));
    EXPECT_EQ(newLog(), QStringList{QStringLiteral("Error: Division by zero")});
}

TEST_F(GutterWindowTest, PublicSizeSearchesReturnAnEntryOrZero) {
    auto* gct = qobject_cast<gui::GutterWindow*>(window_);
    ASSERT_NE(gct, nullptr);
    const struct {
        double rate, area, slope;
        double horizontal, vertical;
        int lines;
    } rows[] = {
        {4, 2153, 1, 4, 3, 0},   {6, 5000, 2, 6, 5, 0},    {4, 2334, 1, 5, 3, 0},
        {10, 20000, 4, 0, 8, 0},  // none fits: 0 and no line
        {4.4, 2153, 1.4, 4, 3, 0},  // entries are rounded to whole numbers
        {4, 2153, -1, 0, 3, 0},   // a negative slope: 0 at once
        {0, 2153, 1, 0, 0, 2},    // no rainfall entry: each search logs its line
        {4, 2153, 5, 0, 3, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.rate << " in/hr, " << r.area << " sq ft, slope " << r.slope);
        markLog();
        EXPECT_EQ(gct->shsdc(r.rate, r.area, r.slope), r.horizontal);
        EXPECT_EQ(gct->svsdc(r.rate, r.area), r.vertical);
        EXPECT_EQ(newLog().size(), r.lines);
        for (const QString& line : newLog()) EXPECT_EQ(line, QStringLiteral("Error: Subscript out of range"));
    }
}

TEST_F(GutterWindowTest, CtrlSSavesAnImageWhenNoControlHasTheFocus) {
    const QStringList lines = pressCtrlS(window_);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(".bmp"))) << lines[0].toStdString();
}

TEST_F(GutterWindowTest, EveryBoxSurvivesHostileText) {
    const std::vector<QLineEdit*> inputs{named("a1"), named("b1"), dimension(1), dimension(2), dimension(3)};
    std::vector<QLineEdit*> shownBoxes = inputs;
    for (int n : kResults) shownBoxes.push_back(box(n));
    typeHostileTexts(inputs, [&](QLineEdit* input) {
        EXPECT_LE(newLog().size(), 1);
        expectNewLogLinesStartWith(QStringLiteral("Error: "));
        for (QLineEdit* b : shownBoxes) {
            if (b == input) continue;
            EXPECT_FALSE(ShowsNonFinite(b->text())) << b->objectName().toStdString() << " = " << b->text().toStdString();
        }
    });
}

}  // namespace
}  // namespace varkan::test
