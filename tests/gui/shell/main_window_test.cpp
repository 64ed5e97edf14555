/*
 * Tests the main window and its start-up through the program fixture, whose fake locale, message,
 * shell and settings services are set before start(). The first language comes from the saved
 * setting or else the system language name. A language choice re-captions the menus at once, and
 * Persian lays the window out right to left. Persian on a system without it produces logged locale
 * tables and opened pages. Further tests cover the decimal symbol swap and restore, a failing
 * shell open, the input box, the hidden list window and the tool menu items.
 */
#include <QAction>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/common/texts.h"
#include "gui/shell/general.h"
#include "gui/shell/input_box.h"
#include "core/pumps/pipes.h"
#include "gui/shell/invisible_window.h"
#include "gui/shell/form.h"
#include "gui/shell/start_page.h"
#include "support/gui_test_support.h"

namespace varkan::test {
namespace {

using MainWindowTest = ProgramFixture;

// Shorthand for converting the text table's std::string results to QString.
QString Q(const std::string& s) { return QString::fromStdString(s); }

TEST_F(MainWindowTest, StartsInTheSystemLanguageWithVersionCaptionAndMenus) {
    // A French name with a region other than France still starts the program in French.
    locale->languageName = QStringLiteral("French (Canada)");
    gui::MainWindow* w = start();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(CurrentLanguage, French);
    // The title is the text-table program name followed by the version.
    EXPECT_EQ(w->windowTitle(), Q(Text(143, French)) + QStringLiteral(" 2.0.0"));
    EXPECT_EQ(w->action("File")->text(), Q(Text(55, French)));
    EXPECT_EQ(w->action("DDTBM")->text(), Q(Text(3, French)));
    EXPECT_EQ(w->action("lfrench")->text(), QStringLiteral("Français"));
    EXPECT_EQ(w->action("DDTBM")->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
    EXPECT_EQ(w->action("Parm")->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
    EXPECT_EQ(w->action("about")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    // The version caption and the rights notice are logged, LnID is saved.
    const QStringList log = logMessages();
    EXPECT_TRUE(log.contains(w->windowTitle()));
    EXPECT_TRUE(log.contains(Q(Text(147, French))));
    // French is stored as LnID "3"; "0" is only the default returned when the key is missing.
    EXPECT_EQ(gui::AppServices().settings->read("Language", "LnID", "0"), QStringLiteral("3"));
    // The three fixed child windows.
    EXPECT_NE(find("Browser"), nullptr);
    EXPECT_NE(find("RegF"), nullptr);
    EXPECT_EQ(w->layoutDirection(), Qt::LeftToRight);
    // The load fills the pipe, fluid and fitting tables.
    EXPECT_GT(FluidCount, 0);
    EXPECT_EQ(PipeMaterialName(1), Text(883, French));
}

// The first run saves French. The second run's English system name does not override that saved
// choice.
TEST_F(MainWindowTest, SavedLanguageIsUsedAtTheNextStart) {
    start();
    main_->chooseFrench();
    stop();
    locale->languageName = QStringLiteral("English (United States)");
    start();
    EXPECT_EQ(CurrentLanguage, French);
    EXPECT_EQ(main_->action("Help")->text(), Q(Text(115, French)));
}

// The program is built here without start(), so the test drives the start page's load and ticks
// itself and must clean up at the end.
TEST_F(MainWindowTest, MainWindowAppearsAtTheEightiethTick) {
    gui::Program program;
    gui::StartPage* page = program.startPage();
    page->load();
    EXPECT_TRUE(page->timer()->isActive());
    EXPECT_EQ(page->timer()->interval(), 40);
    auto* title = page->findChild<QLineEdit*>("nset");
    EXPECT_EQ(title->text(), Q(Text(143)));
    EXPECT_EQ(page->findChild<QLabel*>("Label1")->text(), QStringLiteral("Version 2.0.0"));
    EXPECT_EQ(page->findChild<QLineEdit*>("arr")->text(), Q(Text(147)));
    // With a 40 ms interval, 79 ticks is 3160 ms of start page, and the main window must not exist
    // yet.
    for (int i = 0; i < 79; ++i) page->tick();
    EXPECT_EQ(program.mainWindow(), nullptr);
    EXPECT_EQ(title->width(), gui::Px(39 * 170));  // the boxes stop growing after tick 39
    // The eightieth tick, at 3200 ms, creates and shows the main window, hides the page and stops
    // its timer.
    page->tick();
    ASSERT_NE(program.mainWindow(), nullptr);
    EXPECT_TRUE(program.mainWindow()->isVisible());
    EXPECT_FALSE(page->isVisible());
    EXPECT_FALSE(page->timer()->isActive());
    // Needed because this program was not made by the fixture's start(), so stop() will not clean
    // it up.
    program.mainWindow()->cleanUp();
}

TEST_F(MainWindowTest, LanguageMenuRecaptionsAtOnceAndPersianIsRightToLeft) {
    locale->languageName = QStringLiteral("Persian");
    start();
    EXPECT_EQ(CurrentLanguage, Persian);
    EXPECT_EQ(main_->layoutDirection(), Qt::RightToLeft);
    main_->action("lenglish")->trigger();
    EXPECT_EQ(main_->action("HVAC")->text(), QStringLiteral("HVAC"));
    EXPECT_EQ(main_->windowTitle(), QStringLiteral("Varkan Engineering Rivurov 2.0.0"));
    EXPECT_EQ(main_->layoutDirection(), Qt::LeftToRight);
    // Choosing Persian on a Persian system: one locale line, no message, Persian at once.
    const qsizetype before = logMessages().size();
    main_->action("lpersian")->trigger();
    EXPECT_EQ(CurrentLanguage, Persian);
    EXPECT_TRUE(messages->shown.isEmpty());
    EXPECT_EQ(logMessages().at(before), QStringLiteral("System locale language:  Persian"));
    EXPECT_EQ(main_->action("File")->text(), Q(Text(55, Persian)));
    // Persian is stored as LnID "1".
    EXPECT_EQ(gui::AppServices().settings->read("Language", "LnID", "0"), QStringLiteral("1"));
}

TEST_F(MainWindowTest, PersianOnANonPersianSystemListsLocalesAndOpensPages) {
    // The fixture's system language name is left as it is, so the first message reports English
    // (United States). Persian is absent from the supported list.
    locale->supported = {{0x0409, "ENU", "English (United States)"}, {0x040C, "FRA", "French (France)"}};
    start();
    main_->action("lpersian")->trigger();
    EXPECT_EQ(CurrentLanguage, English);
    ASSERT_EQ(messages->shown.size(), 2);
    EXPECT_TRUE(messages->shown[0].startsWith(" Your system local language is currently set to: English (United States) ."));
    EXPECT_EQ(messages->shown[1], QStringLiteral("Persian language is not installed on your system."));
    const QStringList log = logMessages();
    const qsizetype installed = log.indexOf("Installed Locales:");
    ASSERT_GE(installed, 0);
    // The installed table has a header, one row per installed locale and a blank line. The
    // supported table follows, so installed + 7 is its second row. Each row gives the code in hex
    // and decimal, for example 0x0409 as 1033.
    EXPECT_EQ(log[installed + 1], QStringLiteral("   hex\tdec\tabv\tlanguage"));
    EXPECT_EQ(log[installed + 2], QStringLiteral("   0409\t1033\tENU\tEnglish (United States)"));
    EXPECT_EQ(log[installed + 3], QString());
    EXPECT_EQ(log[installed + 4], QStringLiteral("Supported Locales:"));
    EXPECT_EQ(log[installed + 7], QStringLiteral("   040C\t1036\tFRA\tFrench (France)"));
    const QString site = Q(std::string(kMakerSite));
    // Three pages open in this order: the language-pack page, the download page and the Persian
    // settings page.
    EXPECT_EQ(shell->opened, QStringList({QStringLiteral("https://www.microsoft.com/en-us/windows/language-packs"),
                                          site + "download", site + "home/persian/persian-language-setting"}));
    // Once a Persian locale has been listed, the choice says it is installed and opens no download.
    locale->supported.push_back({0x0429, "FAR", "Persian"});
    shell->opened.clear();
    messages->shown.clear();
    main_->action("lpersian")->trigger();
    ASSERT_EQ(messages->shown.size(), 2);
    EXPECT_EQ(messages->shown[1],
              QStringLiteral("Persian language is already installed on your system. you should just change the settings."));
    EXPECT_EQ(shell->opened, QStringList({site + "home/persian/persian-language-setting"}));
}

TEST_F(MainWindowTest, DecimalSymbolIsReplacedForTheRunAndRestored) {
    locale->decimal = QStringLiteral("/");
    start();
    // The decimal swap raises exactly one message at start.
    ASSERT_EQ(messages->shown.size(), 1);
    EXPECT_EQ(messages->shown[0], QStringLiteral("Decimal symbol in system is defined as /. This value will change to dot "
                                                 "during execution of software."));
    // The fake locale holds a dot while the program runs, and closing the main window puts the
    // system's own symbol back.
    EXPECT_EQ(locale->decimal, QStringLiteral("."));
    main_->close();
    EXPECT_EQ(locale->decimal, QStringLiteral("/"));
}

TEST_F(MainWindowTest, FailingShellOpenLogsOneLine) {
    start();
    // From here every shell open reports failure.
    shell->succeed = false;
    const qsizetype before = logMessages().size();
    main_->action("Website")->trigger();
    const QStringList log = logMessages();
    // The failure adds exactly one log line, and the attempted address is still recorded.
    ASSERT_EQ(log.size(), before + 1);
    EXPECT_TRUE(log.last().startsWith(QStringLiteral("Error:  : "))) << log.last().toStdString();
    EXPECT_EQ(shell->opened, QStringList({Q(std::string(kMakerSite))}));
}

TEST_F(MainWindowTest, HelpMenuOpensTheSiteAddresses) {
    start();
    main_->chooseFrench();
    main_->action("dlv")->trigger();
    main_->action("efunda")->trigger();
    const QString site = Q(std::string(kMakerSite));
    EXPECT_EQ(shell->opened, QStringList({site + "download", "https://www.efunda.com/"}));
}

TEST_F(MainWindowTest, EscapeInTheInputBoxCancels) {
    start();
    // AskInput blocks in a modal loop, so a zero-delay timer queues the key press to run inside
    // that loop.
    QTimer::singleShot(0, [] {
        auto& box = gui::InputBox::instance();
        EXPECT_EQ(box.answer()->text(), QStringLiteral("default"));
        EXPECT_EQ(box.cancelButton()->text(), QStringLiteral("Cancel"));
        EXPECT_EQ(box.okButton()->text(), QStringLiteral("Save"));
        QTest::keyClick(box.answer(), Qt::Key_Escape);
    });
    // Escape cancels: the result is nullopt and the answer box is cleared, as the next line
    // checks.
    EXPECT_EQ(gui::AskInput("Caption", "Prompt", "default"), std::nullopt);
    EXPECT_TRUE(gui::InputBox::instance().answer()->text().isEmpty());
    QTimer::singleShot(0, [] {
        auto& box = gui::InputBox::instance();
        box.answer()->setText("typed");
        QTest::keyClick(box.answer(), Qt::Key_Return);
    });
    // Return accepts whatever is typed, and the caption and prompt come from AskInput's arguments.
    EXPECT_EQ(gui::AskInput("Caption", "Prompt", "default"), std::optional<QString>(QStringLiteral("typed")));
    EXPECT_EQ(gui::InputBox::instance().windowTitle(), QStringLiteral("Caption"));
    EXPECT_EQ(gui::InputBox::instance().prompt()->text(), QStringLiteral("Prompt"));
}

TEST_F(MainWindowTest, HiddenListWindowListsThePersianLiquidNames) {
    start();
    auto* w = static_cast<gui::InvisibleWindow*>(main_->showInvisibleWindow());
    // Before Command1 is clicked, the text box holds only its initial "Text1".
    EXPECT_EQ(w->text()->toPlainText(), QStringLiteral("Text1"));
    w->findChild<QPushButton*>("Command1")->click();
    const QStringList parts = w->text()->toPlainText().split(QStringLiteral(", "));
    // Command1 replaces the text with 147 comma-separated names. The checks cover the second name
    // and the last one.
    ASSERT_EQ(parts.size(), 147);
    EXPECT_EQ(parts[1], Q(Text(1035, Persian)));
    EXPECT_EQ(parts[146], Q(Text(1615, Persian)));
}

TEST_F(MainWindowTest, EveryToolItemOpensItsWindow) {
    start();
    const struct {
        const char* item;
        const char* window;
    } tools[] = {{"DDTBM", "DDTB"}, {"DHWCT", "DHWC"}, {"SWPSC", "SWPC"}, {"DWPRHT", "DWPRH"},
                 {"JDT", "JDF"},    {"Gutter", "gct"},  {"GPCS", "GPC"},   {"PUHLC", "PHF"},
                 {"PLHLC", "Pipe"}, {"Parm", "Parser"}};
    // Each item must be enabled and must open a visible window found by its object name.
    for (const auto& t : tools) {
        SCOPED_TRACE(t.item);
        QAction* item = main_->action(t.item);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isEnabled());
        item->trigger();
        QWidget* window = find(QString::fromLatin1(t.window));
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
    }
    EXPECT_TRUE(main_->action("Tous")->isEnabled());
    EXPECT_TRUE(main_->action("lpersian")->isEnabled());
}

}  // namespace
}  // namespace varkan::test
