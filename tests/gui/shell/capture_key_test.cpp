// Ctrl+S captures the window that has the focus, in both key orders, even with the
// main window's menu shortcut of the same key; Ctrl+Shift+S and Ctrl+S taken by a
// control do not capture.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "gui/shell/capture_key.h"
#include "support/gui_test_support.h"

namespace varkan::test {
namespace {

using CaptureKeyTest = ProgramFixture;

// A control that takes Ctrl+S itself (it accepts the key press).
struct KeyTakingBox : QLineEdit {
    int ctrlS = 0;
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_S && event->modifiers() == Qt::ControlModifier) {
            ++ctrlS;
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
};

// A tool-like window with an ordinary line edit and a control that takes Ctrl+S.
struct ToolWindow : QWidget {
    QLineEdit* line = new QLineEdit(this);
    KeyTakingBox* editor = new KeyTakingBox;
    ToolWindow() {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(line);
        layout->addWidget(editor);
    }
};

TEST_F(CaptureKeyTest, CtrlSCapturesTheFocusedWindowInEitherKeyOrder) {
    for (gui::KeyOrder order : {gui::KeyOrder::BeforeControls, gui::KeyOrder::AfterControls}) {
        const bool before = order == gui::KeyOrder::BeforeControls;
        SCOPED_TRACE(before ? "before controls" : "after controls");
        stop();
        start();
        auto* window = new ToolWindow;
        main_->addChild(window, false);
        gui::InstallCaptureKey(window, order);
        main_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main_));

        window->line->setFocus();
        qsizetype logged = logMessages().size();
        QTest::keyClick(main_->windowHandle(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(logMessages().size(), logged);
        QTest::keyClick(main_->windowHandle(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(logMessages().size(), logged + 1);  // the capture's one line

        // A control that takes Ctrl+S keeps it unless the window sees keys first.
        window->editor->setFocus();
        logged = logMessages().size();
        QTest::keyClick(main_->windowHandle(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(logMessages().size(), logged + (before ? 1 : 0));
        EXPECT_EQ(window->editor->ctrlS, before ? 0 : 1);
    }
}

}  // namespace
}  // namespace varkan::test
