#include "shell/tool_windows.h"

#include "shell/main_window.h"

namespace varkan::gui {

void RegisterToolWindows(MainWindow& mainWindow) {
    (void)mainWindow;
}

void LoadDataTables() {}

}  // namespace varkan::gui
