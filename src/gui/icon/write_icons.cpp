// Writes the program's icon as PNG files of the desktop's icon theme layout:
// <folder>/<N>x<N>/apps/varkan.png for each size N given. Run at build time for installation.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "gui/shell/program_icon.h"

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: write_icons FOLDER SIZE...\n");
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        if (size <= 0) {
            std::fprintf(stderr, "write_icons: not a size: %s\n", argv[i]);
            return 2;
        }
        const QString folder = QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("%1x%1/apps").arg(size));
        if (!QDir().mkpath(folder) ||
            !varkan::gui::ProgramIconImage(size).save(QDir(folder).filePath(QStringLiteral("varkan.png")))) {
            std::fprintf(stderr, "write_icons: cannot write into %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
