#include "shell/tool_windows.h"

#include "duct/duct_design_window.h"
#include "pumps/pipes.h"
#include "report/reporting.h"
#include "shell/main_window.h"

namespace varkan::gui {

void RegisterToolWindows(MainWindow& mainWindow) {
    mainWindow.registerTool(QStringLiteral("DDTBM"), [] { return new DuctDesignWindow(); });
    InstallReporting(mainWindow);
}

void LoadDataTables() { varkan::LoadPipeData(); }

}  // namespace varkan::gui
