// The gas pipe size window GPC, opened from the Gas menu and driven offscreen. Capacities
// are read off the 0.65 relative density table by hand: at 70 m "1 1/2" carries 10.4,
// "2" 20 and "2 1/2" 31.8 m³/h; at 75 m "2" carries 18.8.
#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/common/errors.h"
#include "core/common/texts.h"
#include "core/report/report_model.h"
#include "gui/shell/input_box.h"
#include "support/calculator_window_fixture.h"

namespace varkan::test {
namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// Two overloads so that string literals pick the const char* one and are decoded as UTF-8, which
// the French names such as "Chaudière" need. Strings returned by Text() take the std::string
// overload.
QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Q(const char* s) { return QString::fromUtf8(s); }

// Answers the input box as a user would, one answer each time it is shown (nothing:
// Cancel), and keeps what each prompt showed: "caption | prompt | default answer".
class PromptAnswers : public QObject {
public:
    // Hooks into the one shared InputBox for as long as this object lives. The destructor unhooks
    // it again, so answers given for one choose() call never leak into the next. An empty optional
    // in the queue stands for pressing Cancel.
    explicit PromptAnswers(std::deque<std::optional<QString>> answers) : answers_(std::move(answers)) {
        gui::InputBox::instance().installEventFilter(this);
    }
    ~PromptAnswers() override { gui::InputBox::instance().removeEventFilter(this); }
    QStringList shown;
    bool allUsed() const { return answers_.empty(); }

protected:
    // Returns false so the Show event still reaches the box. The answer is queued with a zero
    // timer rather than given inside the Show event, so it runs from the event loop after showing
    // has finished. The recorded line joins caption, prompt and default answer with " | ".
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto& box = gui::InputBox::instance();
            shown << box.windowTitle() + " | " + box.prompt()->text() + " | " + box.answer()->text();
            QTimer::singleShot(0, this, [this] { answer(); });
        }
        return false;
    }

private:
    // Answers are used in order. Once the queue is empty every further prompt is cancelled, so an
    // unexpected prompt ends rather than waits, and it still shows up in the recorded lines.
    void answer() {
        auto& box = gui::InputBox::instance();
        const std::optional<QString> next = answers_.empty() ? std::nullopt : answers_.front();
        if (!answers_.empty()) answers_.pop_front();
        if (next) {
            box.answer()->setText(*next);
            box.okButton()->click();
        } else {
            box.cancelButton()->click();
        }
    }
    std::deque<std::optional<QString>> answers_;
};

// Each test starts with the window opened through the GPCS menu action. The helpers below reach
// the controls by object name: row k of the consumer grid is Combo3(k), T1(k) and T2(k).
class GasPipeWindowTest : public CalculatorWindowFixture {
protected:
    void SetUp() override { ASSERT_NE(open(QStringLiteral("GPCS"), QStringLiteral("GPC")), nullptr); }

    QComboBox* consumer(int row) const { return list(QStringLiteral("Combo3(%1)").arg(row)); }
    QLineEdit* flow(int row) const { return control<QLineEdit>(QStringLiteral("T1(%1)").arg(row)); }
    QLineEdit* number(int row) const { return control<QLineEdit>(QStringLiteral("T2(%1)").arg(row)); }
    // A row reads as consumer, consumption per appliance and quantity. An untouched row reads
    // "Please select", "0", "0".
    QStringList row(int k) const { return {consumer(k)->currentText(), flow(k)->text(), number(k)->text()}; }
    // The size list's text and the capacity shown.
    QStringList size() const { return {list(QStringLiteral("Combo2"))->currentText(), text(3)}; }
    // Sets the list position from code, not with the mouse.
    void pick(const QString& name, int position) const { list(name)->setCurrentIndex(position); }
    void calculate() const { click(QStringLiteral("Command1")); }
    // Chooses a list position in a row, answering the input box when it asks.
    QStringList choose(int k, int position, std::deque<std::optional<QString>> answers = {}) {
        PromptAnswers prompts(std::move(answers));
        consumer(k)->setCurrentIndex(position);
        EXPECT_TRUE(prompts.allUsed());
        return prompts.shown;
    }
    // The form of error line that the Calculate handler and the custom-consumer prompts log:
    // Text(323), then " : ", then the error description.
    static QString errorLine(const char* description) { return Q(Text(323) + " : " + description); }
};

// Positions in each consumer list: 1 and 4 are appliances with known consumptions. Positions 10 to
// 15 are the six "Custom" places.
constexpr int kQuickWaterHeater = 1, kCommercialCooker = 4, kFirstCustom = 10;

TEST_F(GasPipeWindowTest, OpensFromTheGasMenuWithItsDesignTimeState) {
    EXPECT_EQ(main_->action(QStringLiteral("GPCS"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Natural gas pipes capacity calculator"));
    EXPECT_TRUE(logMessages().contains(QStringLiteral("Natural gas pipes capacity calculator succesfully loaded.")));
    EXPECT_EQ(main_->browser()->windowTitle(), Q(Text(1847)));
    // Design-time inputs: 70 m of pipe, 15 m³/h, relative density 0.65 and correction factor 1.
    EXPECT_EQ((QStringList{text(1), text(4), list(QStringLiteral("Combo1"))->currentText(), text(2)}),
              (QStringList{"70", "15", "0.65", "1"}));
    // At 70 m, "2" is the size shown and carries 20 m³/h.
    EXPECT_EQ(size(), (QStringList{"2", "20"}));
    EXPECT_EQ(list(QStringLiteral("Combo1"))->count(), 10);
    EXPECT_EQ(list(QStringLiteral("Combo2"))->count(), 10);
    EXPECT_EQ(list(QStringLiteral("Combo2"))->itemText(9), QStringLiteral("Out of range"));
    const QStringList consumerItems = {"Please select", "Quick Water Heater", "Storage Water Heater",
                                       "Domestic Gas Cooker (5 sets)", "Commercial Gas Cooker", "Domestic Heater",
                                       "Barbecue grill or Broiler,residential", "Barbecue grill or Broiler,Commercial",
                                       "Lighting", "Fireplace Gas Log", "Custom", "Custom", "Custom", "Custom",
                                       "Custom", "Custom"};
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        QStringList items;
        for (int i = 0; i < consumer(k)->count(); ++i) items << consumer(k)->itemText(i);
        EXPECT_EQ(items, consumerItems);
        EXPECT_EQ(row(k), (QStringList{"Please select", "0", "0"}));
    }
    // Every box that takes typing has this light green base; the computed boxes 2 and 3 are
    // read-only.
    const QColor green(192, 255, 192);
    for (QLineEdit* input : {box(1), box(4), flow(1), number(10)}) {
        EXPECT_FALSE(input->isReadOnly()) << input->objectName().toStdString();
        EXPECT_EQ(input->palette().color(QPalette::Base), green) << input->objectName().toStdString();
    }
    EXPECT_TRUE(box(2)->isReadOnly());
    EXPECT_TRUE(box(3)->isReadOnly());
    // Index 0 is unused, so that position i holds the text number for ft(i).
    const int captionTexts[] = {0, 491, 495, 499, 503, 507, 511, 515, 115, 519, 147};
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(ft(i)->text(), Q(Text(captionTexts[i]))) << "ft(" << i << ")";
        EXPECT_EQ(ft(i)->font().family(), Q(Text(199))) << "ft(" << i << ")";
    }
    // ft(8) is drawn as a green underlined link; HelpLinkOpensTheHelpPage clicks it.
    EXPECT_TRUE(ft(8)->font().underline());
    EXPECT_EQ(ft(8)->palette().color(QPalette::Text), QColor(0, 128, 0));
    EXPECT_EQ(control<QPushButton>(QStringLiteral("Command1"))->text(), QStringLiteral("Calculate"));
    // Nothing is sized at opening.
    EXPECT_NE(SharedReport().Caption, "Natural gas pipes capacity calculator");
    auto* frame = qobject_cast<QMdiSubWindow*>(window_->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
}

// Worked: 2 x 2.5 + 1 x 3.5 = 8.5 m³/h. At 70 m "1 1/2" carries 10.4, which covers 8.5, so it is
// the smallest size that fits and is taken over "2".
TEST_F(GasPipeWindowTest, TwoQuickWaterHeatersAndACommercialCookerNeedOneAndAHalfInch) {
    EXPECT_TRUE(choose(1, kQuickWaterHeater).isEmpty());
    EXPECT_EQ(row(1), (QStringList{"Quick Water Heater", "2.5", "1"}));
    type(number(1), QStringLiteral("2"));
    choose(2, kCommercialCooker);
    EXPECT_EQ(row(2), (QStringList{"Commercial Gas Cooker", "3.5", "1"}));
    calculate();
    EXPECT_TRUE(newLog().isEmpty()) << newLog().join('\n').toStdString();
    EXPECT_EQ(text(4), QStringLiteral("8.5"));
    EXPECT_EQ(size(), (QStringList{"1 1/2", "10.4"}));
    const Rows expected = {
        {"Tool", "Natural gas pipes capacity calculator"}, {"Time", "17:38:25"}, {"Date", Text(1971)},
        {"Length of piping between regulator and most far consumer", "70 meters"},
        {"Consumer type", ", Quick Water Heater 2.5 m3/h- Quantity: 2, Commercial Gas Cooker 3.5 m3/h- Quantity: 1"},
        {"Required gas capacity", "8.5 m3/hr"}, {"Gas density", "0.65"}, {"Correction factor", "1"},
        {"Pipe size", "1 1/2 inches"}, {"Maximum gas pipes capacity", "10.4 m3/hr"}};
    // The consumer row starts with ", " because each appliance is appended with a leading
    // separator.
    EXPECT_EQ(reportRows(), expected);
    // "Please select" empties the row again.
    choose(2, 0);
    EXPECT_EQ(row(2), (QStringList{"Please select", "0", "0"}));
}

TEST_F(GasPipeWindowTest, EveryRowEntersTheSumAndTheConsumerList) {
    // Row k holds k appliances of list entry k (row 10: entry 1 again):
    // 2.5 + 2 x 1.5 + 3 x 0.7 + 4 x 3.5 + 5 x 0.6 + 6 x 0.3 + 7 x 3.5 + 8 x 0.1 + 9 x 0.3 + 10 x 2.5 = 79.4,
    // which over 70 m needs "4" (116.1; "3" carries 56.5).
    QString consumers;
    for (int k = 1; k <= 10; ++k) {
        // Row 10 uses entry 1 instead of entry 10, because entry 10 is a "Custom" place and would
        // open the prompts.
        choose(k, k == 10 ? 1 : k);
        type(number(k), QString::number(k));
        // Builds the expected report text in the same form the window writes, one part per row.
        consumers += ", " + consumer(k)->currentText() + " " + flow(k)->text() + " m3/h- Quantity: " + QString::number(k);
    }
    calculate();
    EXPECT_EQ(text(4), QStringLiteral("79.4"));
    EXPECT_EQ(size(), (QStringList{"4", "116.1"}));
    ASSERT_EQ(reportRows().size(), 10u);
    EXPECT_EQ(Q(reportRows()[4].second), consumers);
    EXPECT_EQ(consumers.count(QStringLiteral("Quantity")), 10);
}

// The density corrects the capacity of the size shown at once; the size itself is chosen
// again only when the length or the required flow changes. The smallest size whose corrected
// capacity carries the flow is taken: 20 x 0.8 = 16 still carries 15 m³/h.
TEST_F(GasPipeWindowTest, DensityCorrectsTheCapacityAndTheSizeFollowsLengthAndFlow) {
    // Picking a density refreshes the capacity shown but leaves the report as it was. Only the
    // length and flow changes below refill the report, which is why row 6 reads "1" after each
    // step.
    const auto rowsBefore = reportRows();
    // Worked: the capacity of "2" becomes 20 x 0.8 = 16 m³/h.
    pick(QStringLiteral("Combo1"), 9);  // "1"
    EXPECT_EQ(text(2), QStringLiteral("0.8"));
    EXPECT_EQ(size(), (QStringList{"2", "16"}));
    EXPECT_EQ(reportRows(), rowsBefore);

    // The steps run in order and each builds on the previous one's length and flow. Worked: flow
    // 17 is above 16, so "2 1/2" is needed, 31.8 x 0.8 = 25.44. At 75 m, 18.8 x 0.8 = 15.04 still
    // covers 15. The lenient texts are read by their leading number only.
    const struct {
        const char* name;
        int box;  // 1 length, 4 flow
        const char* typed;
        QStringList size;
    } steps[] = {
        {"flow 17 needs 2 1/2 at factor 0.8", 4, "17", {"2 1/2", "25.44"}},
        {"flow 15 is carried by 2 at factor 0.8", 4, "15", {"2", "16"}},
        {"75 m keeps 2 and shows its capacity there", 1, "75", {"2", "15.04"}},
        {"301 m: nothing carries the flow", 1, "301", {"Out of range", "0"}},
        {"300 m: 3 carries 25.9 x 0.8", 1, "300", {"3", "20.72"}},
        {"no flow: the smallest size", 4, "0", {"1/2", "0.312"}},
        {"a flow beyond every size", 4, "1e300", {"Out of range", "0"}},
        {"lenient flow: 2 1/2 carries 14.6 x 0.8 at 300 m", 4, "8.5 m3/h", {"2 1/2", "11.68"}},
        {"lenient length: 1 1/2 carries only 8.32 at 70 m", 1, "70 m of pipe", {"2", "16"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        markLog();
        typeInto(step.box, Q(step.typed));
        EXPECT_TRUE(newLog().isEmpty()) << newLog().join('\n').toStdString();
        EXPECT_EQ(size(), step.size);
        // After each step the report holds all ten rows again.
        ASSERT_EQ(reportRows().size(), 10u);
        EXPECT_EQ(reportRows()[6], (std::pair<std::string, std::string>{"Gas density", "1"}));
        EXPECT_EQ(reportRows()[7], (std::pair<std::string, std::string>{"Correction factor", "0.8"}));
        EXPECT_EQ(Q(reportRows()[8].second), step.size[0] + " inches");
        EXPECT_EQ(Q(reportRows()[9].second), step.size[1] + " m3/hr");
    }
    // A size picked by hand shows its capacity without sizing anew.
    pick(QStringLiteral("Combo2"), 7);
    EXPECT_EQ(size(), (QStringList{"3", "45.2"}));
}

// An empty optional means the prompt is cancelled. defined says whether the place should turn into
// a named consumer.
struct CustomCase {
    const char* name;
    std::optional<const char*> consumerName;  // nothing: Cancel
    std::optional<const char*> consumption;
    bool defined;
    QStringList log;
};

// Both prompts appear in every case, even when the first one is cancelled. The second prompt's own
// text begins with a space, hence the two spaces after the separator.
TEST_F(GasPipeWindowTest, CustomConsumersAreDefinedThroughTwoPrompts) {
    const QString caption = window_->windowTitle();
    const QStringList prompts = {caption + " | Please enter consumer name | Consumer type",
                                 caption + " |  Please enter consumption, m3/hr | 0"};
    const CustomCase cases[] = {
        {"first prompt cancelled", std::nullopt, "4", false, {}},
        {"second prompt cancelled", "Boiler", std::nullopt, false, {}},
        {"empty name", "", "4", false, {}},
        {"no consumption", "Boiler", "0", false, {}},
        {"consumption not a number", "Boiler", "abc", false, {}},
        {"negative consumption", "Boiler", "-4", false, {}},
        {"consumption beyond the double range", "Boiler", "1e400", false, {errorLine("Overflow")}},
        {"name and consumption", "Boiler", "4", true, {}},
    };
    for (const CustomCase& c : cases) {
        SCOPED_TRACE(c.name);
        markLog();
        // Maps a missing answer to Cancel and a given one to its UTF-8 text.
        const auto answer = [](std::optional<const char*> a) { return a ? std::optional<QString>(Q(*a)) : std::nullopt; };
        EXPECT_EQ(choose(3, kFirstCustom, {answer(c.consumerName), answer(c.consumption)}), prompts);
        EXPECT_EQ(newLog(), c.log);
        // A failed definition resets the row and leaves the place named "Custom" in the other
        // rows' lists too, here row 5.
        if (!c.defined) {
            EXPECT_EQ(row(3), (QStringList{"Please select", "0", "0"}));
            EXPECT_EQ(consumer(5)->itemText(kFirstCustom), QStringLiteral("Custom"));
        }
    }
    // Only the last case defines a consumer. It fills row 3 with quantity 1 and renames place 10
    // in all ten lists, while place 11 is still offered as "Custom".
    EXPECT_EQ(row(3), (QStringList{"Boiler", "4", "1"}));
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(consumer(k)->itemText(kFirstCustom), QStringLiteral("Boiler")) << k;
        EXPECT_EQ(consumer(k)->itemText(kFirstCustom + 1), QStringLiteral("Custom")) << k;
    }
    // Boiler is now an ordinary consumer: choosing it asks nothing.
    EXPECT_TRUE(choose(7, kFirstCustom).isEmpty());
    EXPECT_EQ(row(7), (QStringList{"Boiler", "4", "1"}));
    // Editing a row's consumption leaves the consumer's own.
    type(flow(7), QStringLiteral("6"));
    choose(8, kFirstCustom);
    EXPECT_EQ(row(8), (QStringList{"Boiler", "4", "1"}));
    calculate();
    EXPECT_EQ(text(4), QStringLiteral("14"));  // 4 + 6 + 4
}

// start() and chooseFrench() come before open(), because the custom places are matched by their
// wording in the language that is active when the window opens.
class GasPipeWindowFrenchTest : public GasPipeWindowTest {
protected:
    void SetUp() override {
        start();
        main_->chooseFrench();
        ASSERT_NE(open(QStringLiteral("GPCS"), QStringLiteral("GPC")), nullptr);
    }
};

// The custom places are found by their wording in the language the window opened in.
TEST_F(GasPipeWindowFrenchTest, CustomPlacesAskAndTheReportSpeaksFrench) {
    ASSERT_EQ(consumer(1)->itemText(kFirstCustom), QString::fromUtf8("Personnalisé"));
    // The two answers name the consumer and give 2.5 m³/h; both prompts are shown.
    EXPECT_EQ(choose(1, kFirstCustom, {QString::fromUtf8("Chaudière"), QStringLiteral("2.5")}).size(), 2);
    EXPECT_EQ(row(1), (QStringList{QString::fromUtf8("Chaudière"), "2.5", "1"}));
    calculate();
    // At 70 m and density 0.65, "1" is the smallest size that carries 2.5 m³/h, with 3.3.
    EXPECT_EQ(size(), (QStringList{"1", "3.3"}));
    ASSERT_EQ(reportRows().size(), 10u);
    EXPECT_EQ(reportRows()[4], (std::pair<std::string, std::string>{"Type d'appareil", ", Chaudière 2.5 m3/h- Quantité: 1"}));
}

// An empty action means the typing alone must trigger the logged error.
struct ErrorCase {
    const char* name;
    std::vector<std::pair<QString, QString>> typed;  // box name, text
    const char* action;                              // "Calculate", "Combo1" or "Combo2"
    QStringList log;
};

// Each case first restores length 70, flow 15, empty rows and density position 3. So before is a
// known size, and each case sees only its own log lines.
TEST_F(GasPipeWindowTest, EachHandlerLogsItsOwnLineAndStops) {
    const ErrorCase cases[] = {
        {"cleared T2(3)", {{"T2(3)", ""}}, "Calculate", {errorLine("Type mismatch")}},
        {"letters in T1(5)", {{"T1(5)", "abc"}}, "Calculate", {errorLine("Type mismatch")}},
        {"a sum beyond the double range", {{"T1(1)", "1e200"}, {"T2(1)", "1e200"}}, "Calculate", {errorLine("Overflow")}},
        {"length beyond the double range", {{"Text1", "1e400"}}, "",
         {"Error at Text1_Change. Description: Overflow"}},
        {"flow beyond the double range", {{"Text4", "1e400"}}, "", {"Error at Text4_Change. Description: Overflow"}},
        {"size picked with an unreadable length", {{"Text1", "1e400"}}, "Combo2",
         {"Error at Text1_Change. Description: Overflow", "Error at Combo2_Click. Description: Overflow"}},
        {"density picked with an unreadable length", {{"Text1", "1e400"}}, "Combo1",
         {"Error at Text1_Change. Description: Overflow", "Error at Combo2_Click. Description: Overflow"}},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        typeInto(1, QStringLiteral("70"));
        typeInto(4, QStringLiteral("15"));
        for (int k = 1; k <= 10; ++k) {
            type(flow(k), QStringLiteral("0"));
            type(number(k), QStringLiteral("0"));
        }
        pick(QStringLiteral("Combo1"), 3);
        const QStringList before = size();
        markLog();
        for (const auto& [name, typed] : c.typed) type(control<QLineEdit>(name), typed);
        // The density case expects a line that names Combo2_Click, so picking a density runs
        // through the size list's handler.
        if (QString(c.action) == "Calculate") calculate();
        if (QString(c.action) == "Combo1") pick(QStringLiteral("Combo1"), 0);
        if (QString(c.action) == "Combo2") pick(QStringLiteral("Combo2"), 2);
        EXPECT_EQ(newLog(), c.log);
        // A failed Calculate leaves the flow box at 15: it stops before writing the new sum.
        if (QString(c.action) == "Calculate") EXPECT_EQ(text(4), QStringLiteral("15"));
        if (QString(c.action) != "Combo2") EXPECT_EQ(size(), before);
    }
}

// Only ft(8) opens anything, and it opens the same page whose title the browser takes when the
// window opens.
TEST_F(GasPipeWindowTest, HelpLinkOpensTheHelpPage) {
    QTest::mouseClick(ft(1), Qt::LeftButton);
    QTest::mouseClick(ft(10), Qt::LeftButton);
    EXPECT_TRUE(shell->opened.isEmpty());
    QTest::mouseClick(ft(8), Qt::LeftButton);
    EXPECT_EQ(shell->opened, QStringList{Q(Text(1847))});
}

// The key goes through the main window's handle, as a user's would. The box with focus must not
// change, and exactly one log line naming a .bmp file must appear.
TEST_F(GasPipeWindowTest, CtrlSSavesAnImage) {
    main_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main_));
    box(1)->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), box(1));
    markLog();
    QTest::keyClick(main_->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(newLog().size(), 1);
    EXPECT_TRUE(newLog()[0].endsWith(QStringLiteral(".bmp"))) << newLog()[0].toStdString();
    EXPECT_EQ(text(1), QStringLiteral("70"));
}

// Row 1 holds a quick water heater so the sum is not zero before the hostile texts arrive. The
// boxes cover length, flow and both boxes of each of the ten rows, 22 in all.
TEST_F(GasPipeWindowTest, EveryBoxAndAnswerSurvivesHostileText) {
    choose(1, kQuickWaterHeater);
    std::vector<QLineEdit*> boxes = {box(1), box(4)};
    for (int k = 1; k <= 10; ++k) boxes.insert(boxes.end(), {flow(k), number(k)});
    // What the window computes (the typed text itself is the user's own).
    const auto computedFinite = [this](const QLineEdit* typedInto) {
        // The box typed into is skipped because it shows the user's own text.
        for (int n : {2, 3, 4}) {
            if (box(n) != typedInto) EXPECT_FALSE(ShowsNonFinite(text(n))) << "Text" << n << " = " << text(n).toStdString();
        }
        const auto rows = reportRows();
        // Report rows 5, 7 and 9 are the required capacity, the correction factor and the maximum
        // capacity. Each is checked only if the report has that many rows. Row 5 is skipped when
        // the flow box itself was typed into.
        for (std::size_t r : {5u, 7u, 9u}) {
            if (r < rows.size() && !(r == 5 && typedInto == box(4))) EXPECT_FALSE(ShowsNonFinite(Q(rows[r].second))) << rows[r].first;
        }
    };
    typeHostileTexts(boxes, [&](QLineEdit* input) {
        EXPECT_NO_THROW(calculate());
        computedFinite(input);
        expectNewLogLinesStartWith(QStringLiteral("Error"));
    });
    // The answers to the custom consumer's prompts.
    // An answer that defines a consumer takes its place for good, so each answer goes to a
    // place still offered as "Custom".
    for (const QString& typed : HostileTexts()) {
        SCOPED_TRACE(testing::Message() << "answers \"" << typed.left(20).toStdString() << "\"");
        // Looks for the first place in 10 to 15 that still reads "Custom". Running out of such
        // places fails the test.
        int place = kFirstCustom;
        while (place < 16 && consumer(2)->itemText(place) != QStringLiteral("Custom")) ++place;
        ASSERT_LT(place, 16);
        markLog();
        // The same text answers both the name and the consumption prompts.
        EXPECT_EQ(choose(2, place, {typed, typed}).size(), 2);
        EXPECT_FALSE(ShowsNonFinite(flow(2)->text())) << flow(2)->text().toStdString();
        expectNewLogLinesStartWith(QStringLiteral("Error: "));
        // Puts row 2 back to "Please select" before the next text.
        choose(2, 0);
    }
}

}  // namespace
}  // namespace varkan::test
