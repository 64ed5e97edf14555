/*
 * Tests the project description dialog opened from the main window's Project action. It checks the
 * default names with all four switches on, that Save stores the fields and switches in a
 * per-language settings section, and that Cancel stores nothing. It also checks that the page
 * built by FillReport carries the switched-on lines, escaped. The dialog is modal, so
 * WithDialogOpen queues its checks on the event loop before triggering the action, and they run
 * inside the dialog's own loop while it is shown.
 */
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "core/common/texts.h"
#include "gui/help/browser_window.h"
#include "gui/report/project_dialog.h"
#include "support/report_window_support.h"

namespace varkan::test {
namespace {

using ProjectDialogTest = ReportWindowFixture;

// Opens the dialog from the main window's Project item; `act` runs while it is shown.
void WithDialogOpen(gui::MainWindow* main, const std::function<void(gui::ProjectDialog&)>& act) {
    // singleShot(0) fires inside the modal loop that trigger starts, so the captured locals are
    // still alive when the lambda runs; if the dialog never became visible, ran stays false and
    // the check after trigger fails.
    bool ran = false;
    QTimer::singleShot(0, main, [&] {
        auto* dialog = main->findChild<gui::ProjectDialog*>("Projectf");
        // The dialog is looked up by object name; a missing or hidden dialog skips act rather than
        // dereferencing null.
        if (!dialog || !dialog->isVisible()) return;
        ran = true;
        act(*dialog);
        if (dialog->isVisible()) dialog->reject();  // never leave the modal loop open
    });
    main->action("Project")->trigger();
    EXPECT_TRUE(ran);
}

TEST_F(ProjectDialogTest, EmptySettingsShowTheDefaultsAndThePageCarriesAllFourLines) {
    startWithPanel();
    WithDialogOpen(main_, [](gui::ProjectDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Project description:"));
        EXPECT_EQ(d.switchBox(1)->text(), QStringLiteral("Project name:"));
        EXPECT_EQ(d.switchBox(2)->text(), QStringLiteral("User name:"));
        EXPECT_EQ(d.switchBox(3)->text(), QStringLiteral("Client:"));
        EXPECT_EQ(d.switchBox(4)->text(), QStringLiteral("Project address:"));
        const char* defaults[4] = {"Sample project", "Great designer", "Dear client", "Project Address"};
        for (int i = 1; i <= 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(d.box(i)->text(), QString::fromLatin1(defaults[i - 1]));
            EXPECT_TRUE(d.switchBox(i)->isChecked());
        }
        EXPECT_EQ(d.findChild<QPushButton*>("Command1")->text(), QStringLiteral("Save"));
        EXPECT_TRUE(d.findChild<QPushButton*>("Command1")->isDefault());
    });
    // The page is only built when a computation fills the report; each project line closes with
    // h4, and the address closes with h5.
    gui::FillReport(calculator("Parser"), {{"2+3*4", "14"}});
    const QString page = find<QPlainTextEdit>("htmlbox")->toPlainText();
    for (const char* line : {"Project name: Sample project</h4>", "User name: Great designer</h4>",
                             "Client: Dear client</h4>", "Project address: Project Address</h5>"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(line))) << line;
}

TEST_F(ProjectDialogTest, SavingWithCheck4OffRemovesTheAddressLineAndEachLanguageKeepsItsOwn) {
    startWithPanel();
    WithDialogOpen(main_, [](gui::ProjectDialog& d) {
        // The angle brackets show that the setting keeps the raw text while the page escapes it,
        // as the &lt;B&gt; check below confirms.
        d.box(1)->setText("Tower <B>");
        d.switchBox(4)->setChecked(false);
        d.findChild<QPushButton*>("Command1")->click();
        EXPECT_FALSE(d.isVisible());
    });
    auto* settings = gui::AppServices().settings.get();
    EXPECT_EQ(settings->read("Project description:", "field1", ""), QStringLiteral("Tower <B>"));
    // Switches are stored as "0" or "1", one key per line.
    EXPECT_EQ(settings->read("Project description:", "Check4", ""), QStringLiteral("0"));
    EXPECT_EQ(settings->read("Project description:", "Check1", ""), QStringLiteral("1"));
    gui::FillReport(calculator("Parser"), {{"2+3*4", "14"}});
    QString page = find<QPlainTextEdit>("htmlbox")->toPlainText();
    // The address is the only h5 line, so the absence of any h5 means it was dropped.
    EXPECT_FALSE(page.contains("<h5"));
    EXPECT_TRUE(page.contains("Project name: Tower &lt;B&gt;</h4>"));

    // French keeps its own section: the defaults again, all switches on.
    main_->chooseFrench();
    WithDialogOpen(main_, [](gui::ProjectDialog& d) {
        EXPECT_EQ(d.windowTitle(), Q(Text(1999, French)));
        EXPECT_EQ(d.box(1)->text(), QStringLiteral("Sample project"));
        EXPECT_TRUE(d.switchBox(4)->isChecked());
    });
}

TEST_F(ProjectDialogTest, CancelWritesNothingAndTheNextOpeningShowsTheStoredValues) {
    startWithPanel();
    gui::BrowserWindow* browser = main_->browser();
    // A pending address is set so the check below can show that closing the dialog with Cancel
    // leaves the browser timer stopped.
    browser->setPendingAddress("https://example.org/help");
    WithDialogOpen(main_, [](gui::ProjectDialog& d) {
        d.box(2)->setText("Someone else");
        d.switchBox(2)->setChecked(false);
        d.findChild<QPushButton*>("Command2")->click();
    });
    EXPECT_FALSE(browser->timer()->isActive());
    // The "missing" fallback proves the field2 key was never written.
    EXPECT_EQ(gui::AppServices().settings->read("Project description:", "field2", "missing"), QStringLiteral("missing"));
    WithDialogOpen(main_, [](gui::ProjectDialog& d) {
        EXPECT_EQ(d.box(2)->text(), QStringLiteral("Great designer"));
        EXPECT_TRUE(d.switchBox(2)->isChecked());
    });
}

}  // namespace
}  // namespace varkan::test
