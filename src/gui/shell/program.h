#pragma once
// Starting the program: services, the run-log sink, the start page and the main window.
#include <QPointer>

#include "gui/shell/main_window.h"
#include "gui/shell/start_page.h"

namespace varkan::gui {


class Program {
public:
    // Installs the run-log sink and creates the start page (not yet loaded).
    Program();
    ~Program();

    // The normal start: the start page loads, shows and its timer shows the main window.
    void start();

    // The start for tests: the start page loads and its 80 ticks are driven at once, so
    // the main window is shown and loaded without waiting 3.2 s.
    MainWindow* startWithoutWaiting();

    StartPage* startPage() const { return start_; }
    MainWindow* mainWindow() const { return main_; }

private:
    void showMainWindow();
    QPointer<StartPage> start_;
    QPointer<MainWindow> main_;
};

}  // namespace varkan::gui
