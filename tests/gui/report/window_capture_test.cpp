/*
 * Checks that Ctrl+S writes a BMP of the whole window that holds the focus, and logs its path as
 * one line. It covers the report panel, the run log, the help browser and the project dialog.
 * PressCtrlS activates the target's top-level window and focuses the target before it sends the
 * key, so the key arrives as a user's would. Other modifier sets must create nothing and log
 * nothing. An unwritable output folder gives one error line, and Persian uses its own folder name.
 */
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QTest>

#include "core/common/texts.h"
#include "gui/help/browser_window.h"
#include "gui/report/project_dialog.h"
#include "gui/report/window_capture.h"
#include "support/report_window_support.h"

namespace varkan::test {
namespace {

using WindowCaptureTest = ReportWindowFixture;

// Every capture in these tests is expected at this one path under the given base: the image
// folder, a date folder, and a file named with the same date and time stamp.
QString ExpectedImage(const QString& base) {
    return QDir(base).filePath(QStringLiteral("Save image/20131230/scsh20131230173825.bmp"));
}

// The key as a user presses it: in the active window, where the main window's File menu
// also has Ctrl+S as the shortcut of its Screenshot item.
void PressCtrlS(QWidget* target, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QWidget* window = target->window();
    window->activateWindow();
    // Fails the test if the window never becomes active, instead of sending the key to a window
    // without focus.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    target->setFocus();
    QTest::keyClick(target, Qt::Key_S, modifiers);
}

TEST_F(WindowCaptureTest, CtrlSInTheReportPanelSavesABitmapOfTheWholeChildWindow) {
    gui::ReportPanel* panel = startWithPanel();
    const qsizetype before = logMessages().size();
    PressCtrlS(find<QListWidget>("List1"));
    const QString path = ExpectedImage(programDir_.path());
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(logMessages().mid(before), QStringList{path});
    QImage image;
    ASSERT_TRUE(image.load(path, "BMP"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The first two bytes are the BMP signature, checked on the file itself and not only through
    // the image loader.
    EXPECT_EQ(file.read(2), QByteArray("BM"));
    // The frame and title bar are in the picture: the size of the child window, not of the panel.
    EXPECT_EQ(image.size(), panel->outerWindow()->size());
    // Without this the size check would prove nothing about the frame, since an outer window that
    // is the panel itself has the panel's size.
    EXPECT_NE(panel->outerWindow(), static_cast<QWidget*>(panel));
}

TEST_F(WindowCaptureTest, CtrlShiftSAndCtrlAltSDoNothing) {
    startWithPanel();
    const qsizetype before = logMessages().size();
    PressCtrlS(find<QListWidget>("List1"), Qt::ControlModifier | Qt::ShiftModifier);
    PressCtrlS(find<QListWidget>("List1"), Qt::ControlModifier | Qt::AltModifier);
    // With no modifier the key is an ordinary s typed into the list, which must not capture
    // either.
    PressCtrlS(find<QListWidget>("List1"), Qt::NoModifier);
    EXPECT_FALSE(QDir(programDir_.filePath("Save image")).exists());
    EXPECT_EQ(logMessages().mid(before), QStringList());
}

TEST_F(WindowCaptureTest, ACaptureIntoAnUnwritableFolderLogsOneErrorLine) {
    gui::SetOutputBaseFolders(impossibleFolder("program"), impossibleFolder("documents"));
    startWithPanel();
    const qsizetype before = logMessages().size();
    PressCtrlS(find<QListWidget>("List1"));
    const QStringList lines = logMessages().mid(before);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Error: "))) << lines[0].toStdString();
}

TEST_F(WindowCaptureTest, TheRunLogAndTheHelpBrowserAnswerCtrlS) {
    startWithPanel();
    for (const char* name : {"RL", "Browser"}) {
        SCOPED_TRACE(name);
        QWidget* target = find(QString::fromLatin1(name));
        ASSERT_NE(target, nullptr);
        if (auto* browser = qobject_cast<gui::BrowserWindow*>(target)) target = browser->view();
        const QString path = ExpectedImage(programDir_.path());
        // Both iterations write the same path, so the image left by the run log would otherwise
        // satisfy the browser's check.
        QFile::remove(path);
        PressCtrlS(target);
        EXPECT_TRUE(QFile::exists(path));
    }
}

TEST_F(WindowCaptureTest, CtrlSInTheProjectDialogCapturesItAtItsWindowSize) {
    startWithPanel();
    gui::ProjectDialog& dialog = gui::ProjectDialog::instance(main_);
    dialog.show();  // shown without its modal loop so the test can press keys in it
    PressCtrlS(dialog.box(1));
    const QString path = ExpectedImage(programDir_.path());
    ASSERT_TRUE(QFile::exists(path));
    // frameGeometry includes the window frame, so the image takes in the title bar, as it does for
    // the report panel.
    EXPECT_EQ(QImage(path).size(), dialog.frameGeometry().size());
    EXPECT_EQ(dialog.box(1)->text(), QStringLiteral("Sample project"));  // the box did not take the key
    dialog.hide();
}

TEST_F(WindowCaptureTest, PersianUsesItsFolderWordingAndGregorianNumbers) {
    locale->languageName = QStringLiteral("Persian");
    startWithPanel();
    ASSERT_EQ(CurrentLanguage, Persian);
    const QString path = gui::CaptureWindow(find("Report"));
    EXPECT_EQ(path, QDir(programDir_.path()).filePath(Q(Text(2031, Persian)) + "/20131230/scsh20131230173825.bmp"));
    EXPECT_TRUE(QFile::exists(path));
}

}  // namespace
}  // namespace varkan::test
