#include "report/reporting.h"

#include <QAction>

#include "report/project_dialog.h"
#include "report/report_panel.h"
#include "report/window_capture.h"
#include "shell/main_window.h"

namespace varkan::gui {

void InstallReporting(MainWindow& mainWindow) {
    QObject::connect(&mainWindow, &MainWindow::loadingReportPanel, &mainWindow, [](MainWindow* main) {
        auto* panel = new ReportPanel();
        main->addChild(panel, true);
        panel->load();
        JoinCaptureKey(main->runLog(), CaptureKeyOrder::AfterControls);
        JoinCaptureKey(main->browser(), CaptureKeyOrder::AfterControls);
    });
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
