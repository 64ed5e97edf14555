/*
 * Wires reporting into the main window through signal connections. On loadingReportPanel a report
 * panel is created, added as a child and loaded; later caption and menu events reach it through
 * findChild. Each menu action is a no-op while no panel exists.
 */
#include "gui/report/reporting.h"

#include <QAction>

#include "gui/report/project_dialog.h"
#include "gui/report/report_panel.h"
#include "gui/shell/capture_key.h"
#include "gui/shell/main_window.h"

namespace varkan::gui {

void InstallReporting(MainWindow& mainWindow) {
    QObject::connect(&mainWindow, &MainWindow::loadingReportPanel, &mainWindow, [](MainWindow* main) {
        auto* panel = new ReportPanel();
        // The panel is added before load(), so load moves and sizes the sub-window frame rather
        // than a bare widget.
        main->addChild(panel, true);
        panel->load();
        InstallCaptureKey(main->runLog(), KeyOrder::AfterControls);
        InstallCaptureKey(main->browser(), KeyOrder::AfterControls);
    });
    // With mainWindow as the context object, these connections end when it is destroyed, so the
    // captured reference is never used afterwards.
    QObject::connect(&mainWindow, &MainWindow::captionsApplied, &mainWindow, [&mainWindow] {
        if (auto* panel = mainWindow.findChild<ReportPanel*>()) panel->langchanger();
    });
    QAction* save = mainWindow.action(QStringLiteral("Repsave"));
    save->setEnabled(true);
    QObject::connect(save, &QAction::triggered, &mainWindow, [&mainWindow] {
        if (auto* panel = mainWindow.findChild<ReportPanel*>()) panel->saveReport();
    });
    QAction* project = mainWindow.action(QStringLiteral("Project"));
    project->setEnabled(true);
    QObject::connect(project, &QAction::triggered, &mainWindow, [&mainWindow] { OpenProjectDialog(&mainWindow); });
}

}  // namespace varkan::gui
