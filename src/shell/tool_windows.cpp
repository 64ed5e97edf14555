#include "shell/tool_windows.h"

#include "duct/duct_design_window.h"
#include "parser/parser_window.h"
#include "pumps/pipes.h"
#include "report/reporting.h"
#include "shell/main_window.h"

namespace varkan::gui {

void RegisterToolWindows(MainWindow& mainWindow) {
    mainWindow.registerTool(QStringLiteral("DDTBM"), [] { return new DuctDesignWindow(); });
    InstallReporting(mainWindow);
    mainWindow.registerTool(QStringLiteral("Parm"), [] { return new Parser(); });
}

void LoadDataTables() { varkan::LoadPipeData(); }

}  // namespace varkan::gui
