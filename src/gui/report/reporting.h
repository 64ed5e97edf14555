#pragma once
// Joins the reporting windows to the main window: the report panel shown at load and
// re-captioned after a language change, the Repsave and Project menu items, and the
// capture key of the fixed run log and help browser windows.

namespace varkan::gui {

class MainWindow;

void InstallReporting(MainWindow& mainWindow);

}  // namespace varkan::gui
