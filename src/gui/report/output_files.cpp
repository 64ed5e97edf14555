#include "gui/report/output_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

[[noreturn]] void CannotWrite(const QString& path, int error) {
    Fail(QStringLiteral("Path/File access error: %1 cannot be written (%2)")
             .arg(path, QString::fromLocal8Bit(std::strerror(error))));
}

// Removes the unfinished temporary file, then fails.
[[noreturn]] void Discard(const QByteArray& temporary, const QString& path, int error) {
    ::unlink(temporary.constData());
    CannotWrite(path, error);
}

}  // namespace

void SetOutputBaseFolders(const QString& programFolder, const QString& documentsFolder) {
    Overrides() = {programFolder, documentsFolder};
}

QString OutputBaseFolder() {
    const QString program = ProgramFolder();
    const QFileInfo info(program);
    const bool installed = QFileInfo(QDir(program).filePath(QStringLiteral("../share/applications/varkan.desktop"))).isFile();
    return info.isDir() && info.isWritable() && !installed ? program : DocumentsFolder();
}

QString MakeOutputFolder(const QString& base, const QString& name) {
    const QString folder =
        QDir(base).absoluteFilePath(QString::fromStdString(SafeFileName(name.toStdString())));
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        Fail(QStringLiteral("Path/File access error: the folder %1 cannot be created").arg(folder));
    return folder;
}

QString WriteNewFile(const QString& path, const QByteArray& bytes) {
    const QFileInfo wanted(path);
    QByteArray temporary = QFile::encodeName(wanted.absoluteDir().filePath(QStringLiteral(".saving-XXXXXX")));
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) CannotWrite(path, errno);
    // mkstemp makes the file private; a saved page is an ordinary file of the user's.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    // Unbuffered writes, each checked: a full disk shows at the write that does not fit, and
    // at the sync for a file system that allocates late, never only after the file is named.
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            const int error = written < 0 ? errno : ENOSPC;
            ::close(fd);
            Discard(temporary, path, error);
        }
        next += written;
        left -= written;
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        Discard(temporary, path, error);
    }
    if (::close(fd) != 0) Discard(temporary, path, errno);
    // The first free name; the rename refuses to replace an entry another save made meanwhile.
    for (int n = 1; n <= 9999; ++n) {
        const QString candidate = wanted.absoluteDir().filePath(
            QString::fromStdString(NumberedFileName(wanted.fileName().toStdString(), n)));
        const QByteArray target = QFile::encodeName(candidate);
        if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
            return candidate;
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS) Discard(temporary, path, errno);
        // A file system without no-replace renames: a hard link also refuses to replace.
        if (::link(temporary.constData(), target.constData()) == 0) {
            ::unlink(temporary.constData());
            return candidate;
        }
        if (errno != EEXIST) Discard(temporary, path, errno);
    }
    Discard(temporary, path, EEXIST);
}

}  // namespace varkan::gui
