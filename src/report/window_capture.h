#pragma once
// Window image capture. Ctrl+S (exactly Ctrl: no Shift, no Alt) in a window that joins
// the capture key saves a bitmap of the whole window, frame and title bar included, as
// <output folder>/<text 2031>/<year month day>/scsh<year month day hour minute second>.bmp
// and appends the file's path to the run log. A failure becomes one run-log line
// (text 323 + description); nothing is shown.
#include <QString>
#include <QWidget>

namespace varkan::gui {

// Whether a window sees the key before its controls (a calculator window) or only when
// the focused control does not take it (the report panel, the run log, the help browser).
enum class CaptureKeyOrder { BeforeControls, AfterControls };

// Makes Ctrl+S capture the window. One line per window, usually in its constructor; the
// registration ends with the window.
void JoinCaptureKey(QWidget* window, CaptureKeyOrder order);

// Saves a bitmap of the window (of its child-window frame when it sits in the main
// window) and logs the path; returns the path. Throws varkan::Error on a failure.
QString CaptureWindow(QWidget* window);

}  // namespace varkan::gui
