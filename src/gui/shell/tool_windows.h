#pragma once
// The one place where tool windows join the main window's menus and where the data
// tables are loaded at start. Each subsystem adds its line here.

namespace varkan::gui {

class MainWindow;

// Registers every built tool window with its menu item (which enables the item).
void RegisterToolWindows(MainWindow& mainWindow);

// Loads the data tables the calculators share (the main window's load runs it).
void LoadDataTables();

}  // namespace varkan::gui
