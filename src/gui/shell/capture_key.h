#pragma once
// Ctrl+S in a window saves an image of it (CaptureWindow). A window that sees key presses
// before its controls gets the key wherever the focus is inside it; either way Ctrl+S
// is kept from the main window's menu shortcut of the same key, so the window that has
// the focus is the one captured. A failed capture becomes one run-log line, text 323 +
// description.
#include <QWidget>

namespace varkan::gui {

enum class KeyOrder {
    BeforeControls,  // the window sees every key first (its controls never get Ctrl+S)
    AfterControls,   // the window gets the key only when no control of its own takes it
};

// Makes Ctrl+S (exactly Control, no Shift or Alt) capture the window.
void InstallCaptureKey(QWidget* window, KeyOrder order);

}  // namespace varkan::gui
