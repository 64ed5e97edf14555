#include "gui/report/window_capture.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QScreen>

#include "core/common/errors.h"
#include "core/common/runlog.h"
#include "core/common/texts.h"
#include "gui/report/output_files.h"
#include "core/report/report_files.h"
#include "gui/shell/services.h"

namespace varkan::gui {
namespace {

// The outer window: the child-window frame around a widget shown in the main window, or
// the widget's own top-level window.
QWidget* OuterWindow(QWidget* window) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget())) return frame;
    return window->window();
}

// The pixels of the whole outer window at its screen size. A child window draws its own
// frame and title bar; a top-level window's frame belongs to the window manager, so it is
// read from the screen when the screen can give it, else the window draws itself.
QImage GrabWindow(QWidget* window) {
    QWidget* outer = OuterWindow(window);
    if (!outer->isWindow()) return outer->grab().toImage();
    const QRect frame = outer->frameGeometry();
    if (QScreen* screen = outer->screen()) {
        const QPixmap shot = screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
        if (!shot.isNull() && shot.size() == frame.size()) return shot.toImage();
    }
    return outer->grab().toImage();
}

}  // namespace

QString CaptureWindow(QWidget* window) {
    if (!window) throw Error(ErrorCode::InvalidCall);
    const QDateTime now = AppServices().clock->now();
    const LocalDateTime at{now.date().year(), now.date().month(), now.date().day(),
                           now.time().hour(), now.time().minute(), now.time().second()};
    const QImage image = GrabWindow(window);
    if (image.isNull()) throw Error(ErrorCode::FileError, "The window has no pixels to save");
    const QString images = MakeOutputFolder(OutputBaseFolder(), QString::fromStdString(Text(2031)));
    const QString day = MakeOutputFolder(images, QString::fromStdString(CaptureDayFolderName(at)));
    const QString path = QDir(day).absoluteFilePath(QString::fromStdString(CaptureFileName(at)));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP")) throw Error(ErrorCode::FileError, "The bitmap cannot be encoded");
    const QString saved = WriteNewFile(path, bytes);
    AppendRunLog(saved.toStdString());
    return saved;
}

}  // namespace varkan::gui
