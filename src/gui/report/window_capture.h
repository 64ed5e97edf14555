#pragma once
// Window image capture: a bitmap of the whole window, frame and title bar included, saved
// as <output folder>/<text 2031>/<year month day>/scsh<year month day hour minute second>.bmp,
// and the file's path appended to the run log. Windows answer Ctrl+S through
// InstallCaptureKey (shell/capture_key.h), which traps a failure into one run-log line.
#include <QString>
#include <QWidget>

namespace varkan::gui {

// Saves a bitmap of the window (of its child-window frame when it sits in the main
// window) and logs the path; returns the path. Throws varkan::Error on a failure.
QString CaptureWindow(QWidget* window);

}  // namespace varkan::gui
