#pragma once
// Key codes and shift states as the classic desktop reports them (letters and digits are
// their ASCII codes, Escape 27, F1 112, ...; shift state 1 Shift, 2 Ctrl, 4 Alt), which the
// windows write to the run log and test against.
#include <QKeyEvent>

namespace varkan::gui {

int ClassicKeyCode(int qtKey);
int ClassicShiftState(Qt::KeyboardModifiers modifiers);

// True for exactly Ctrl+S (no Shift, no Alt).
bool IsCaptureKey(const QKeyEvent* event);

}  // namespace varkan::gui
