/*
 * Joins each tool window to the main window by registering a name with a factory that creates the
 * window on demand, and installs the reporting and about-box parts. It also gives start-up one
 * place to load the shared pipe data.
 */
#include "gui/shell/tool_windows.h"

#include "gui/duct/duct_design_window.h"
#include "gui/parser/parser_window.h"
#include "core/pumps/pipes.h"
#include "gui/report/reporting.h"
#include "gui/shell/main_window.h"
#include "gui/water/jacuzzi_window.h"
#include "gui/gas/gas_pipe_window.h"
#include "gui/pumps/pipeline_window.h"
#include "gui/pumps/pump_head_window.h"
#include "gui/water/pipe_size_window.h"
#include "gui/water/pump_tank_window.h"
#include "gui/water/hot_water_window.h"
#include "gui/water/gutter_window.h"
#include "gui/help/about_box.h"

namespace varkan::gui {

void RegisterToolWindows(MainWindow& mainWindow) {
    mainWindow.registerTool(QStringLiteral("DDTBM"), [] { return new DuctDesignWindow(); });
    InstallReporting(mainWindow);
    mainWindow.registerTool(QStringLiteral("Parm"), [] { return new Parser(); });
    mainWindow.registerTool(QStringLiteral("JDT"), [] { return new JacuzziWindow(); });
    mainWindow.registerTool(QStringLiteral("GPCS"), [] { return new GasPipeWindow(); });
    mainWindow.registerTool(QStringLiteral("PLHLC"), [] { return new PipelineWindow(); });
    mainWindow.registerTool(QStringLiteral("PUHLC"), [] { return new PumpHeadWindow(); });
    mainWindow.registerTool(QStringLiteral("SWPSC"), [] { return new PipeSizeWindow(); });
    // The factory and the window's callback both hold a reference to mainWindow, so the main
    // window must outlive them. The callback asks it for the SWPSC tool, and qobject_cast yields
    // null if that is not a PipeSizeWindow.
    mainWindow.registerTool(QStringLiteral("DWPRHT"), [&mainWindow] {
        return new PumpTankWindow([&mainWindow] { return qobject_cast<PipeSizeWindow*>(mainWindow.openTool(QStringLiteral("SWPSC"))); });
    });
    mainWindow.registerTool(QStringLiteral("DHWCT"), [] { return new HotWaterWindow(); });
    mainWindow.registerTool(QStringLiteral("Gutter"), [] { return new GutterWindow(); });
    InstallAboutBox(mainWindow);
}

void LoadDataTables() { varkan::LoadPipeData(); }

}  // namespace varkan::gui
