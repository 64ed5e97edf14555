/*
 * Checks two help windows on the shared program fixture. The browser sets its title to a requested
 * address at once but loads that address only when its five-second timer fires. The terms window
 * shows the terms in the current language, and once it exists no help load is pending. It also
 * logs each key press on its text as a key code followed by a modifier number.
 */
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "core/common/texts.h"
#include "gui/help/browser_window.h"
#include "gui/help/terms_window.h"
#include "gui/shell/general.h"
#include "support/gui_test_support.h"

namespace varkan::test {
namespace {

using HelpWindowsTest = ProgramFixture;

TEST_F(HelpWindowsTest, HelpPageIsShownFiveSecondsAfterTheRequest) {
    start();
    gui::BrowserWindow* browser = main_->browser();
    ASSERT_NE(browser, nullptr);
    const QString site = QString::fromStdString(std::string(kMakerSite));
    EXPECT_EQ(browser->currentAddress(), site + "download");
    main_->chooseFrench();
    gui::ShowHelpPage(QString::fromStdString(Text(1855)));
    EXPECT_EQ(browser->windowTitle(), site + "home/francais/pump-headloss-and-npsh-calculator-fr");
    EXPECT_TRUE(browser->timer()->isActive());
    EXPECT_EQ(browser->timer()->interval(), 5000);
    // Until the timer fires, the browser stays on the address it opened at start.
    EXPECT_EQ(browser->currentAddress(), site + "download");
    // Called directly so the test need not wait out the five seconds. Firing loads the pending
    // address and stops the timer.
    browser->timerFired();
    EXPECT_EQ(browser->currentAddress(), site + "home/francais/pump-headloss-and-npsh-calculator-fr");
    EXPECT_FALSE(browser->timer()->isActive());
    EXPECT_TRUE(browser->view()->source().toLocalFile().endsWith("/fr/pump-head.html"));
}

TEST_F(HelpWindowsTest, TermsShowTheLanguageCancelPendingHelpAndLogEveryKey) {
    start();
    gui::BrowserWindow* browser = main_->browser();
    gui::ShowHelpPage("https://example.org/x");
    main_->chooseFrench();
    gui::TermsWindow terms(main_);
    // The timer armed by the help request above is no longer running once the language is chosen
    // and the terms window exists.
    EXPECT_FALSE(browser->timer()->isActive());
    EXPECT_EQ(terms.windowTitle(), QString::fromStdString(Text(135, French)));
    EXPECT_EQ(terms.shown()->toPlainText(), gui::TermsText(French));
    EXPECT_FALSE(gui::TermsText(French).isEmpty());
    EXPECT_NE(gui::TermsText(Persian), gui::TermsText(English));
    const qsizetype before = logMessages().size();
    QTest::keyClick(terms.shown(), Qt::Key_A);
    QTest::keyClick(terms.shown(), Qt::Key_X, Qt::ShiftModifier);
    QStringList log = logMessages().mid(before);
    EXPECT_EQ(log, QStringList({"65", "0", "16", "1", "88", "1"}));  // Shift itself is a key press too
    // Ctrl+W opens the hidden list window.
    QTest::keyClick(terms.shown(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_NE(find("invisible"), nullptr);
    log = logMessages().mid(before);
    // Entries 0 to 5 are the two earlier clicks. Ctrl then appears as its own press with modifier
    // 2, followed by the W with the same modifier.
    EXPECT_EQ(log.mid(6), QStringList({"17", "2", "87", "2"}));
}

}  // namespace
}  // namespace varkan::test
