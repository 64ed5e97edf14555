#include "gui/report/output_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "core/common/errors.h"
#include "core/report/report_files.h"

namespace varkan::gui {
namespace {

struct BaseFolders {
    QString program;
    QString documents;
};

BaseFolders& Overrides() {
    static BaseFolders folders;
    return folders;
}

QString ProgramFolder() {
    const QString& set = Overrides().program;
    return set.isEmpty() ? QCoreApplication::applicationDirPath() : set;
}

QString DocumentsFolder() {
    const QString& set = Overrides().documents;
    return set.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : set;
}

[[noreturn]] void Fail(const QString& what) { throw Error(ErrorCode::FileError, what.toStdString()); }

}  // namespace

void SetOutputBaseFolders(const QString& programFolder, const QString& documentsFolder) {
    Overrides() = {programFolder, documentsFolder};
}

QString OutputBaseFolder() {
    const QString program = ProgramFolder();
    const QFileInfo info(program);
    return info.isDir() && info.isWritable() ? program : DocumentsFolder();
}

QString MakeOutputFolder(const QString& base, const QString& name) {
    const QString folder =
        QDir(base).absoluteFilePath(QString::fromStdString(SafeFileName(name.toStdString())));
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        Fail(QStringLiteral("Path/File access error: the folder %1 cannot be created").arg(folder));
    return folder;
}

void WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        Fail(QStringLiteral("Path/File access error: %1 cannot be written (%2)").arg(path, file.errorString()));
}

}  // namespace varkan::gui
