#include <QApplication>
#include <clocale>

#include "gui/shell/program.h"
#include "gui/shell/services.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // QApplication sets the C locale from the environment; number texts must keep ".".
    std::setlocale(LC_NUMERIC, "C");
    varkan::gui::InstallRealServices();
    varkan::gui::Program program;
    program.start();
    return app.exec();
}
