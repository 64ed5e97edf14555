// What a Persian or French user meets beyond the text table: Qt's own button texts, the
// Persian typeface, the run log's time text, left-to-right fragments in right-to-left
// text, and controls wide enough for their wording in every language.
#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include "core/common/runlog.h"
#include "core/report/report_model.h"
#include "core/common/texts.h"
#include "gui/help/browser_window.h"
#include "gui/report/report_panel.h"
#include "gui/shell/form.h"
#include "gui/shell/run_log_window.h"
#include "gui/shell/services.h"
#include "gui/shell/toolkit_language.h"
#include "support/gui_test_support.h"

namespace varkan::test {
namespace {

using InterfaceLanguageTest = ProgramFixture;

// The system language name that makes the program start in each language.
QString SystemNameOf(std::int16_t language) {
    // English and any value other than Persian or French fall to the default name, so those start
    // in English.
    switch (language) {
        case Persian: return QStringLiteral("Persian");
        case French: return QStringLiteral("French (France)");
        default: return QStringLiteral("English (United States)");
    }
}

TEST_F(InterfaceLanguageTest, MessageBoxesCarryTheProgramTitleAndTranslatedButtons) {
    // The cases run in this order on purpose, so each switch replaces a translation that is
    // already installed rather than starting from none.
    const struct {
        std::int16_t language;
        QString ok, cancel, yes, no;
    } cases[] = {
        {French, "OK", "Annuler", "&Oui", "&Non"},
        {Persian, "تأیید", "انصراف", "&بله", "&نه"},
        {English, "OK", "Cancel", "&Yes", "&No"},  // and back: the previous translation goes
    };
    // Starting on a Persian system means the first case, French, has to replace the Persian button
    // texts.
    locale->languageName = SystemNameOf(Persian);
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The nested conditional picks the language menu action by name. The ASSERT stops the
        // whole test if the trigger did not change CurrentLanguage, since every later check would
        // then be about the wrong language.
        main_->action(c.language == French ? "lfrench" : c.language == Persian ? "lpersian" : "lenglish")->trigger();
        ASSERT_EQ(CurrentLanguage, c.language);
        const auto box = gui::NewMessageBox(QStringLiteral("text"));
        // Every box from NewMessageBox must carry the program title whatever the language.
        EXPECT_EQ(box->windowTitle(), QString::fromStdString(Text(143)));
        EXPECT_EQ(box->button(QMessageBox::Ok)->text(), c.ok);
        // This box is built directly rather than through NewMessageBox, so its button texts come
        // only from the toolkit's own translation. The ampersand before Yes and No marks their
        // mnemonic letter.
        QMessageBox buttons(QMessageBox::Question, QString(), QString(),
                            QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(buttons.button(QMessageBox::Cancel)->text(), c.cancel);
        EXPECT_EQ(buttons.button(QMessageBox::Yes)->text(), c.yes);
        EXPECT_EQ(buttons.button(QMessageBox::No)->text(), c.no);
    }
}

TEST_F(InterfaceLanguageTest, PersianLabelsAreSetInAPersianTypefaceWithTheirFontSettingKept) {
    locale->languageName = SystemNameOf(Persian);
    start();
    auto* counter = find<gui::ReportPanel>("Report")->findChild<QLineEdit*>("ft(1)");
    ASSERT_NE(counter, nullptr);
    // The requested family is the stored font setting, compared in upper case, and it equals the
    // text-table entry checked on the next line.
    EXPECT_EQ(counter->font().family().toUpper(), QStringLiteral("TAHOMA"));
    EXPECT_EQ(Text(199), "TAHOMA");
    // QFontInfo reports the family actually resolved for drawing, which here differs from the
    // family asked for.
    EXPECT_EQ(QFontInfo(counter->font()).family(), QStringLiteral("Noto Sans Arabic"));
    // The run log asks for Tahoma in every language.
    EXPECT_EQ(QFontInfo(find<QWidget>("RL")->font()).family(), QStringLiteral("Noto Sans Arabic"));
}

TEST_F(InterfaceLanguageTest, PersianRunLogTimeHasItsDesignatorAndTheDigitsOfTheDate) {
    locale->languageName = SystemNameOf(Persian);
    start();
    ASSERT_EQ(CurrentLanguage, Persian);
    auto* list = find<gui::RunLogList>("RL");
    const struct {
        QTime time;
        const char* line;
    } cases[] = {
        {QTime(4, 26, 49), "1392/10/09 - 4:26:49 ق.ظ - پیام"},
        {QTime(17, 38, 5), "1392/10/09 - 5:38:05 ب.ظ - پیام"},
        {QTime(0, 5, 0), "1392/10/09 - 12:05:00 ق.ظ - پیام"},
        {QTime(12, 0, 0), "1392/10/09 - 12:00:00 ب.ظ - پیام"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The fake clock is set before each append because the run log stamps every line with the
        // clock's time.
        clock->time = QDateTime(QDate(2013, 12, 30), c.time);
        AppendRunLog("پیام");
        // Appended lines go to the end of the list, so the last row is the one just written. The
        // cases trace the 12-hour form: 0:05 shows as 12:05:00 with the morning designator, and
        // 12:00 shows as 12:00:00 with the afternoon one.
        EXPECT_EQ(list->text(list->count() - 1), QString::fromUtf8(c.line));
    }
    // The report's Time row, and so the saved page, carries the same time text.
    clock->time = QDateTime(QDate(2013, 12, 30), QTime(16, 0, 1));
    FillReport("Tool", {});
    // Item 1 of the shared report holds the time and item 2 the date, formatted the same way as
    // the run log line.
    EXPECT_EQ(SharedReport().ReportItems[1].value, "4:00:01 ب.ظ");
    EXPECT_EQ(SharedReport().ReportItems[2].value, "1392/10/09");
}

TEST_F(InterfaceLanguageTest, LeftToRightFragmentsKeepTheirOrderInPersianOnly) {
    // U+2068 and U+2069 are the Unicode first-strong-isolate and pop-directional-isolate marks.
    const QChar isolate(0x2068), end(0x2069);
    const QString path = QStringLiteral("/home/user/Report/Report-Duct design tool2013123017 38 25.htm");
    // Each pass starts the program under its own system language and stops it at the end, so the
    // second pass begins fresh.
    for (const std::int16_t language : {Persian, English}) {
        SCOPED_TRACE(language);
        locale->languageName = SystemNameOf(language);
        start();
        const bool persian = language == Persian;
        // In Persian each fragment is wrapped in an isolate pair; in English the text is left
        // unchanged.
        const auto shown = [&](const QString& s) { return persian ? isolate + s + end : s; };
        auto* list = find<gui::RunLogList>("RL");
        AppendRunLog(path.toStdString());
        const int row = list->count() - 1;
        EXPECT_TRUE(list->text(row).endsWith(QStringLiteral(" - ") + path));  // stored as logged
        // text() returns the stored line and shownText() the displayed one. Splitting on " - "
        // gives date, time and message, which works only because the path holds no " - " of its
        // own.
        const QStringList fields = list->text(row).split(QStringLiteral(" - "));
        ASSERT_EQ(fields.size(), 3);
        EXPECT_EQ(list->shownText(row), shown(fields[0]) + " - " + shown(fields[1]) + " - " + shown(path));
        const QString address = QStringLiteral("https://example.org/help");
        // Setting a pending address retitles the browser with that address, isolated in Persian.
        gui::BrowserWindow::instance()->setPendingAddress(address);
        EXPECT_EQ(gui::BrowserWindow::instance()->windowTitle(), shown(address));
        EXPECT_EQ(main_->action("efunda")->text(), shown(QStringLiteral("https://www.efunda.com/")));
        // A report row: the value with its unit, and a row in English, read in their own order.
        FillReport("Tool", {{"قطر", "10.9 inch"}, {"Velocity pressure:", "0.37 Pa."}});
        const auto* rows = find<QListWidget>("List1");
        // FillReport puts four rows before the two given ones, so the given rows are items 4 and
        // 5.
        ASSERT_EQ(rows->count(), 6);
        // The isolates nest: the whole row is isolated, and inside it the value with its unit is
        // isolated again.
        EXPECT_EQ(rows->item(4)->text(), shown(QStringLiteral("قطر: ") + shown(QStringLiteral("10.9 inch"))));
        EXPECT_EQ(rows->item(5)->text(),
                  shown(QStringLiteral("Velocity pressure: ") + shown(QStringLiteral("0.37 Pa."))));
        stop();
    }
}

// The room a control gives its text, measured with the style as it draws the control.
int TextRoom(const QWidget* w) {
    // For a line edit, the room is the style's contents rectangle minus the text margins and a
    // fixed inset.
    if (const auto* box = qobject_cast<const QLineEdit*>(w)) {
        QStyleOptionFrame option;
        option.initFrom(box);
        option.rect = box->rect();
        // The frame width is filled in only when the box has a frame, the same way the line edit
        // fills its own option before drawing.
        option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
        const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
        return contents.width() - 4 - box->textMargins().left() - box->textMargins().right();
    }
    if (const auto* radio = qobject_cast<const QRadioButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.rect = radio->rect();
        return radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio).width();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = button->rect();
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    }
    const auto* label = qobject_cast<const QLabel*>(w);
    // A label loses its margin on both sides. Any other widget gets 0 room, so it could pass only
    // with empty text.
    return label ? label->contentsRect().width() - 2 * label->margin() : 0;
}

QString ShownText(const QWidget* w) {
    if (const auto* box = qobject_cast<const QLineEdit*>(w)) return box->text();
    // Ampersands are removed because they mark mnemonics and are not drawn.
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) return QString(button->text()).remove('&');
    if (const auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    return {};
}

// Every visible caption, label and button of the window shows its whole text and lies
// inside the window. Text boxes are captions when they are locked and named ft(i), or
// are the start page's boxes.
void ExpectWholeTexts(const QWidget* window, bool allLockedBoxes = false) {
    // Only visible direct children of the window are checked, so geometry() is already in the
    // window's coordinates. A window in which nothing gets checked fails the final expectation.
    ASSERT_NE(window, nullptr);
    int checked = 0;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->parentWidget() != window) continue;
        const auto* box = qobject_cast<const QLineEdit*>(w);
        // With allLockedBoxes set, every read-only line edit is checked. Otherwise the only line
        // edits checked are those whose name starts with "ft(", whether locked or not.
        if (box && !(allLockedBoxes ? box->isReadOnly() : box->objectName().startsWith(QStringLiteral("ft("))))
            continue;
        const QString text = ShownText(w);
        if (text.isEmpty() || !(box || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w)))
            continue;
        SCOPED_TRACE(window->objectName().toStdString() + " " + w->objectName().toStdString() + " \"" +
                     text.toStdString() + "\"");
        // The text is measured with the widget's own font, so a widget with a larger font needs
        // more room.
        EXPECT_GE(TextRoom(w), w->fontMetrics().horizontalAdvance(text));
        EXPECT_TRUE(window->rect().contains(w->geometry()));
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// Parameterised by language; each test sets the system language from the parameter before
// starting.
class TextFitTest : public ProgramFixture, public ::testing::WithParamInterface<std::int16_t> {};

TEST_P(TextFitTest, EveryCaptionLabelAndButtonShowsItsWholeText) {
    locale->languageName = SystemNameOf(GetParam());
    start();
    ASSERT_EQ(CurrentLanguage, GetParam());
    const QWidget* startPage = nullptr;
    // The start page is a top-level window found by name. If none matches, the pointer stays null
    // and ExpectWholeTexts fails at its ASSERT.
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("Start")) startPage = w;
    ExpectWholeTexts(startPage, true);

    // The menu bar gives each menu the width of its caption.
    QMenuBar* bar = main_->menuBar();
    for (QAction* menu : bar->actions()) {
        SCOPED_TRACE(menu->text().toStdString());
        EXPECT_GE(bar->actionGeometry(menu).width(), bar->fontMetrics().horizontalAdvance(menu->text().remove('&')));
    }

    // The duct window opens wholly inside the main window's area, here 1100 x 900.
    main_->showNormal();
    main_->resize(1100, 900);
    main_->action("DDTBM")->trigger();
    QWidget* duct = find<QWidget>("DDTB");
    ExpectWholeTexts(duct);
    // Each tool form sits inside an MDI sub-window, so the frame checked against the area's
    // viewport is the form's parent.
    const auto* sub = qobject_cast<QMdiSubWindow*>(duct->parentWidget());
    EXPECT_TRUE(main_->mdiArea()->viewport()->rect().contains(sub->geometry()));
    duct->findChild<QPushButton*>("Command1")->click();
    auto* panel = find<gui::ReportPanel>("Report");
    // The animation timer is stopped and twenty animation steps are driven by hand, so the panel's
    // state when checked does not depend on timing.
    panel->rfop();
    panel->animationTimer()->stop();
    for (int s = 1; s <= 20; ++s) panel->animationTick();
    ExpectWholeTexts(panel);
    auto* list = panel->findChild<QListWidget*>("List1");
    // The duct tool's calculation is expected to fill the report list with 26 rows.
    ASSERT_EQ(list->count(), 26);
    // Each row's text must fit in the viewport beside one indicator's width.
    const int indicator = list->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list);
    for (int i = 0; i < list->count(); ++i) {
        SCOPED_TRACE(list->item(i)->text().toStdString());
        const QRect shown = list->visualItemRect(list->item(i));
        EXPECT_TRUE(list->viewport()->rect().contains(shown));
        EXPECT_GE(list->viewport()->width(), indicator + list->fontMetrics().horizontalAdvance(list->item(i)->text()));
    }
}

// This test covers the tools not checked above, each opened in the same 1100 x 900 main window.
TEST_P(TextFitTest, EveryToolWindowShowsItsWholeTextInsideTheArea) {
    locale->languageName = SystemNameOf(GetParam());
    start();
    main_->showNormal();
    main_->resize(1100, 900);
    const struct {
        const char* item;
        const char* window;
    } tools[] = {{"DHWCT", "DHWC"}, {"SWPSC", "SWPC"}, {"DWPRHT", "DWPRH"}, {"JDT", "JDF"},   {"Gutter", "gct"},
                 {"GPCS", "GPC"},   {"PUHLC", "PHF"},  {"PLHLC", "Pipe"},   {"Parm", "Parser"}};
    for (const auto& tool : tools) {
        SCOPED_TRACE(tool.window);
        main_->action(tool.item)->trigger();
        const QWidget* window = find<QWidget>(tool.window);
        ASSERT_NE(window, nullptr);
        ExpectWholeTexts(window);
        // The sub-window frame, the form's parent, must lie wholly inside the MDI viewport.
        EXPECT_TRUE(main_->mdiArea()->viewport()->rect().contains(window->parentWidget()->geometry()));
    }
}

// Runs each TextFitTest case once for Persian, English and French.
INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, ::testing::Values(Persian, English, French));

}  // namespace
}  // namespace varkan::test
