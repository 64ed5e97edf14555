#pragma once
// Window image capture: saves a bitmap of a window (frame and title included) into the
// dated image folder and logs its path. Errors are thrown to the caller's trap.
#include <QWidget>

namespace varkan::gui {

void CaptureWindow(QWidget* window);

}  // namespace varkan::gui
