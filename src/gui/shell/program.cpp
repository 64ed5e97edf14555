#include "gui/shell/program.h"

#include <QGuiApplication>
#include <QScreen>

#include "gui/shell/main_window.h"
#include "gui/shell/program_icon.h"
#include "gui/shell/resources.h"
#include "gui/shell/run_log_window.h"
#include "gui/shell/start_page.h"
#include "gui/shell/toolkit_language.h"

namespace varkan::gui {

Program::Program() {
    VarkanInitResources();
    InstallFontSubstitutes();
    // Every window, child windows included, shows the program's icon.
    QGuiApplication::setWindowIcon(ProgramIcon());
    InstallRunLogSink();
    start_ = new StartPage([this] { showMainWindow(); });
}

Program::~Program() {
    delete main_;
    delete start_;
}

void Program::showMainWindow() {
    if (!main_) main_ = new MainWindow();
    // The screen's whole work area also where no window manager maximises the window.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) main_->setGeometry(screen->availableGeometry());
    main_->showMaximized();
    main_->load();
}

void Program::start() {
    start_->load();
    start_->show();
}

MainWindow* Program::startWithoutWaiting() {
    start_->load();
    start_->timer()->stop();
    while (start_->tickCount() < 80) start_->tick();
    return main_;
}

}  // namespace varkan::gui
