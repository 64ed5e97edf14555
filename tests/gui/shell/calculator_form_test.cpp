// The calculator window kit on a bare form: paired unit boxes, lists and indexed handlers,
// report rows and the classic colours.
#include <QComboBox>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/common/errors.h"
#include "core/common/numbers.h"
#include "core/common/texts.h"
#include "gui/shell/calculator_form.h"
#include "gui/shell/form.h"
#include "support/language_scope.h"
#include "support/run_log_capture.h"

namespace varkan::test {
namespace {

using gui::UnitPair;

// Two units 44 : 1 shown to two decimals, which do not round-trip: 5000 shows 113.64 in the
// partner, which would come back as 5000.16 if the partner wrote back.
double Times44(const QLineEdit* b) { return RoundHalfEven(gui::LenientOf(b) * 44.0, 2); }
// Each conversion reads the box it is listed with and returns the partner's value: Over44 on 5000
// gives 113.6363..., rounded half-even to 113.64, while Times44 on 113.64 would give 5000.16.
double Over44(const QLineEdit* b) { return RoundHalfEven(gui::LenientOf(b) / 44.0, 2); }

// A bare window with count line edits named Text0, Text1 and so on, each made with the window as
// parent; window is declared first, so it exists before the boxes are made.
struct Form {
    QWidget window;
    std::vector<QLineEdit*> boxes;
    explicit Form(int count) {
        for (int i = 0; i < count; ++i) boxes.push_back(gui::MakeTextBox(&window, QStringLiteral("Text%1").arg(i)));
    }
};

TEST(UnitPair, TypingIntoAPairWritableOnBothSidesKeepsTheTypedText) {
    Form form(2);
    auto* pair = new UnitPair({form.boxes[0], Over44}, {form.boxes[1], Times44});
    // Both: either box may be typed into, and each writes the other.
    pair->setSource(UnitPair::Source::Both);
    form.boxes[0]->setText(QStringLiteral("5000"));
    EXPECT_EQ(form.boxes[0]->text(), QStringLiteral("5000"));
    // Box 0 still reads 5000 rather than 5000.16, so the partner's write did not convert back into
    // the typed box.
    EXPECT_EQ(form.boxes[1]->text(), QStringLiteral("113.64"));
    form.boxes[1]->setText(QStringLiteral("6"));
    EXPECT_EQ(form.boxes[1]->text(), QStringLiteral("6"));
    // From the other side, 6 times 44 gives 264.
    EXPECT_EQ(form.boxes[0]->text(), QStringLiteral("264"));
    EXPECT_FALSE(form.boxes[0]->isReadOnly());
    EXPECT_FALSE(form.boxes[1]->isReadOnly());
}

// A ring of pairs, each writable both ways: without the guard each write would go round the
// ring for ever (a stack overflow). With it, one edit converts each box once and stops.
TEST(UnitPair, ARingOfPairsSettlesAfterOneRound) {
    constexpr int kBoxes = 300;
    Form form(kBoxes);
    std::vector<int> conversions(kBoxes, 0);
    for (int i = 0; i < kBoxes; ++i) {
        // The last box pairs with box 0, which closes the ring.
        const int next = (i + 1) % kBoxes;
        // count(target) charges each conversion to the box its result is written into: the first
        // side converts box i into next's value, and the second converts next into i's. Each
        // conversion returns the value it reads plus one.
        auto count = [&conversions](int target) {
            return [&conversions, target](const QLineEdit* b) {
                ++conversions[static_cast<std::size_t>(target)];
                return gui::LenientOf(b) + 1;
            };
        };
        new UnitPair({form.boxes[static_cast<std::size_t>(i)], count(next)},
                     {form.boxes[static_cast<std::size_t>(next)], count(i)});
    }
    form.boxes[0]->setText(QStringLiteral("1"));
    EXPECT_EQ(form.boxes[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(conversions[0], 0);  // nothing wrote back into the typed box
    for (int i = 1; i < kBoxes; ++i) EXPECT_GE(conversions[static_cast<std::size_t>(i)], 1) << i;
    // A box has two neighbours, and each may write it once in a round, so two is the most a
    // settled ring allows.
    for (int i = 1; i < kBoxes; ++i) EXPECT_LE(conversions[static_cast<std::size_t>(i)], 2) << i;
}

TEST(UnitPair, OnlyTheSourceWritesAndAClickChoosesTheSource) {
    Form form(2);
    auto* pair = new UnitPair({form.boxes[0], Over44}, {form.boxes[1], Times44});
    pair->setSource(UnitPair::Source::First);
    EXPECT_FALSE(form.boxes[0]->isReadOnly());
    // The writable side is drawn sunken and the derived side flat.
    EXPECT_TRUE(gui::IsSunken(form.boxes[0]));
    EXPECT_TRUE(form.boxes[1]->isReadOnly());
    EXPECT_FALSE(gui::IsSunken(form.boxes[1]));
    form.boxes[1]->setText(QStringLiteral("88"));  // the derived side written from code
    // Writing the derived side converted nothing back into the source.
    EXPECT_EQ(form.boxes[0]->text(), QString());

    pair->chooseSourceByClick();
    // The window is shown so that the mouse click reaches the box.
    form.window.show();
    QTest::mouseClick(form.boxes[1], Qt::LeftButton);
    EXPECT_EQ(pair->source(), UnitPair::Source::Second);
    EXPECT_FALSE(form.boxes[1]->isReadOnly());
    EXPECT_TRUE(gui::IsSunken(form.boxes[1]));
    EXPECT_TRUE(form.boxes[0]->isReadOnly());
    form.boxes[1]->setText(QStringLiteral("0.5"));
    EXPECT_EQ(form.boxes[0]->text(), QStringLiteral("22"));
}

TEST(UnitPair, AFailingConversionIsOneLineAndSkipsTheRest) {
    RunLogCapture log;
    Form form(2);
    bool restRan = false;
    // The first side's third element runs after its conversion succeeds; the second side has no
    // conversion. StrictOf fails on abc, which logs one line and leaves restRan false. With 3, the
    // value reaches box 1 and the follow-up runs.
    new UnitPair({form.boxes[0], [](const QLineEdit* b) { return gui::StrictOf(b); }, [&] { restRan = true; }},
                 {form.boxes[1], {}});
    form.boxes[0]->setText(QStringLiteral("abc"));
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Error: Type mismatch"});
    EXPECT_FALSE(restRan);
    form.boxes[0]->setText(QStringLiteral("3"));
    EXPECT_TRUE(restRan);
    EXPECT_EQ(form.boxes[1]->text(), QStringLiteral("3"));
}

// Handlers of control arrays get the element's index; lists filled by FillList run no handler.
class ArrayWindow : public QWidget {
public:
    std::vector<int> changed;
    std::vector<int> picked;
    void boxChanged(int i) {
        // Index 3 throws, so the test can show that a failing handler is logged while the others
        // still run.
        if (i == 3) throw Error(ErrorCode::DivisionByZero);
        changed.push_back(i);
    }
    void listPicked(int i) { picked.push_back(i); }
};

TEST(ControlArrays, IndexedHandlersAreTrappedAndFillingAListRunsNone) {
    RunLogCapture log;
    ArrayWindow window;
    std::vector<QLineEdit*> boxes;
    std::vector<QComboBox*> lists;
    for (int i = 1; i <= 4; ++i) {
        boxes.push_back(gui::MakeTextBox(&window, gui::ControlName(QStringLiteral("S1"), i)));
        gui::OnChangeAt(boxes.back(), i, &window, &ArrayWindow::boxChanged);
        lists.push_back(new QComboBox(&window));
        gui::OnPickAt(lists.back(), i, &window, &ArrayWindow::listPicked);
        // The list is filled after its handler is attached, yet picked stays empty: filling a list
        // runs no handler.
        gui::FillList(lists.back(), {243, 1875});
    }
    EXPECT_TRUE(window.picked.empty());
    EXPECT_EQ(lists[0]->count(), 2);
    // Filling selects the first item.
    EXPECT_EQ(lists[0]->currentText(), QString::fromStdString(Text(243)));
    boxes[1]->setText(QStringLiteral("x"));
    boxes[2]->setText(QStringLiteral("y"));
    // These boxes carry indices 2, 3 and 4. The one at 3 throws, so changed holds 2 and 4, and the
    // log holds one error line.
    boxes[3]->setText(QStringLiteral("z"));
    // The fourth list carries index 4, which picked records.
    lists[3]->setCurrentIndex(1);
    EXPECT_EQ(window.changed, (std::vector<int>{2, 4}));
    EXPECT_EQ(window.picked, std::vector<int>{4});
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Error: Division by zero"});
}

// Elements of control arrays built one by one, and handlers that log their own literal.
class LiteralWindow : public QWidget {
public:
    void fail() { throw Error(ErrorCode::Overflow); }
};

TEST(CalculatorForm, ArrayElementsAreNamedAndHandlersLogTheirOwnLiteral) {
    RunLogCapture log;
    LiteralWindow window;
    gui::CalculatorForm form(&window, QStringLiteral("Test"), 103);
    const QColor green = gui::ClassicColour(0x00C0FFC0);
    // An input box with a unit gets a companion widget named after it plus Unit; the result box
    // below has an empty unit and gets none.
    QLineEdit* input = form.addBox(QStringLiteral("T1(2)"), "0", gui::BoxRole::Input, 0, 1, " m3/h", green);
    QLineEdit* result = form.addBox(QStringLiteral("T9(1)"), "5", gui::BoxRole::Result, 1, 1, "", green);
    QComboBox* list = form.addList(QStringLiteral("Combo3(4)"), 2, 0);
    EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("T1(2)")), input);
    EXPECT_EQ(input->palette().color(QPalette::Base), green);
    ASSERT_NE(window.findChild<QWidget*>(QStringLiteral("T1(2)Unit")), nullptr);
    EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("T9(1)Unit")), nullptr);
    EXPECT_TRUE(result->isReadOnly());
    EXPECT_EQ(form.list("Combo3(4)"), list);
    input->setText(QStringLiteral("abc"));
    // Non-numeric text in an input box is marked as not a number; the result box is left unmarked.
    EXPECT_TRUE(gui::ShowsNotANumber(input));
    EXPECT_FALSE(gui::ShowsNotANumber(result));

    gui::OnChange(input, &window, &LiteralWindow::fail, "Error at T1_Change. Description: ");
    gui::OnPick(list, &window, &LiteralWindow::fail, "Error at Combo3_Click. Description: ");
    // Filling the list runs neither handler, so the log holds exactly two lines, from the text
    // change and from the index change, each with its own prefix.
    gui::FillList(list, QStringList{QStringLiteral("a"), QStringLiteral("b")});
    input->setText(QStringLiteral("1"));
    list->setCurrentIndex(1);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Error at T1_Change. Description: Overflow",
                                                     "Error at Combo3_Click. Description: Overflow"}));
}

// Records the label text a list draws.
class LabelRecorder : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        // Only the combo box label is recorded; drawn is mutable because drawControl is const.
        if (element == CE_ComboBoxLabel)
            if (const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option)) drawn = box->currentText;
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    mutable QString drawn;
};

TEST(CalculatorForm, ListsDrawLatinItemsInTheirOwnOrderInPersianOnly) {
    const QString item = QStringLiteral("2 in.- 50");
    for (const std::int16_t language : {Persian, English}) {
        SCOPED_TRACE(language);
        LanguageScope scope(language);
        QWidget window;
        gui::CalculatorForm form(&window, QStringLiteral("Test"), 103);
        QComboBox* list = form.addList(QStringLiteral("Combo1"), 0, 0);
        gui::FillList(list, QStringList{item}, 0);
        LabelRecorder recorder;
        list->setStyle(&recorder);
        // Grabbing paints the list, which makes the style draw its label.
        list->grab();
        // In Persian the label is wrapped in U+2068 and U+2069, the Unicode first-strong isolate
        // and its closing mark, so the Latin item keeps its own order inside right-to-left text;
        // in English it is drawn unchanged.
        EXPECT_EQ(recorder.drawn, language == Persian ? QChar(0x2068) + item + QChar(0x2069) : item);
        EXPECT_EQ(list->currentText(), item);  // what the window computes with stays as it is
        // recorder is destroyed before window at the end of each loop pass, so the list must drop
        // its pointer to the recorder first.
        list->setStyle(nullptr);
    }
}

TEST(CalculatorForm, ReportRowsReadControlsTextsAndFixedWords) {
    QWidget window;
    gui::CalculatorForm form(&window, QStringLiteral("Test"), 103);
    const gui::BoxSpec boxes[] = {{2, "1.5", gui::BoxRole::Input, 0, 1, "m"}, {6, "7", gui::BoxRole::Result, 1, 1}};
    const gui::CaptionSpec captions[] = {{8, 611, 0, 0}, {2, 587, 1, 0}};
    form.addBoxes(boxes, gui::ClassicColour(0x00FF80FF));
    form.addCaptions(captions);
    const gui::ListSpec lists[] = {{"Combo1", 2, 1}};
    form.addLists(lists);
    // Index 1 selects Copper, which the second report row reads.
    gui::FillList(form.list("Combo1"), QStringList{QStringLiteral("PVC"), QStringLiteral("Copper")}, 1);
    form.applyCaptions();
    EXPECT_EQ(window.objectName(), QStringLiteral("Test"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Jaccuzzi design tool"));
    EXPECT_EQ(form.ft(8)->text(), QStringLiteral("Radious 1(m)"));
    EXPECT_EQ(form.ft(2)->width(), form.ft(8)->width());  // one caption column, one width
    EXPECT_TRUE(form.box(6)->isReadOnly());
    EXPECT_THROW(form.box(99), Error);

    // Each row takes its label from one source and its value from another, and appends the
    // optional suffix to the value: box 2 reads 1.5 and becomes 1.5 m, box 6 reads 7 and becomes 7
    // Pa.
    const gui::ReportRowSpec rows[] = {{gui::Ft(8), gui::Box(2), " m"},
                                       {gui::TextNo(1943), gui::Control("Combo1")},
                                       {gui::Fixed("Velocity pressure"), gui::Box(6), " Pa."}};
    const std::vector<ReportItem> items = form.reportRows(rows);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].label, "Radious 1(m)");
    EXPECT_EQ(items[0].value, "1.5 m");
    EXPECT_EQ(items[1].label, "Tool");
    EXPECT_EQ(items[1].value, "Copper");
    EXPECT_EQ(items[2].label, "Velocity pressure");
    EXPECT_EQ(items[2].value, "7 Pa.");
}

TEST(ClassicColour, ReadsBlueGreenRedFromTheHighByteDown) {
    // The value is laid out as 0x00BBGGRR: 0x00FF80FF gives blue FF, green 80 and red FF, that is
    // 255, 128, 255; 0x0000FFFF leaves blue at 0 and gives yellow.
    EXPECT_EQ(gui::ClassicColour(0x00FF80FF), QColor(255, 128, 255));
    EXPECT_EQ(gui::ClassicColour(0x0000FFFF), QColor(255, 255, 0));  // yellow
    EXPECT_EQ(gui::ClassicColour(0x00C0C0FF), QColor(255, 192, 192));
}

}  // namespace
}  // namespace varkan::test
