#include "shell/tool_windows.h"

#include "pumps/pipes.h"
#include "shell/main_window.h"

namespace varkan::gui {

void RegisterToolWindows(MainWindow& mainWindow) {
    (void)mainWindow;
}

void LoadDataTables() { varkan::LoadPipeData(); }

}  // namespace varkan::gui
