#include "report/window_capture.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QVector>

#include "common/errors.h"
#include "common/runlog.h"
#include "common/texts.h"
#include "common/trap.h"
#include "report/output_files.h"
#include "report/report_files.h"
#include "shell/keys.h"
#include "shell/services.h"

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

// The capture key for the joined windows: one application-wide filter, so controls added
// to a window later are covered too.
class CaptureKeyFilter : public QObject {
public:
    struct Joined {
        QPointer<QWidget> window;
        CaptureKeyOrder order;
    };

    static CaptureKeyFilter& Instance() {
        static CaptureKeyFilter* filter = [] {
            auto* f = new CaptureKeyFilter(qApp);
            qApp->installEventFilter(f);
            return f;
        }();
        return *filter;
    }

    void join(QWidget* window, CaptureKeyOrder order) {
        joined_.removeIf([window](const Joined& j) { return j.window.isNull() || j.window == window; });
        joined_.push_back({window, order});
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!IsCaptureKey(key) || !watched->isWidgetType()) return false;
        auto* receiver = static_cast<QWidget*>(watched);
        const Joined* owner = owningWindow(receiver);
        if (!owner) return false;
        if (type == QEvent::ShortcutOverride) {
            // The key belongs to the window, not to the main window's menu shortcut: an
            // accepted override makes Qt deliver it as a key press.
            key->accept();
            return true;
        }
        if (owner->order == CaptureKeyOrder::AfterControls && receiver != owner->window) return false;
        QWidget* window = owner->window;
        Trap(ErrorLine::Prefix, [window] { CaptureWindow(window); });
        return true;
    }

private:
    using QObject::QObject;

    // The innermost joined window that is the receiver or holds it.
    const Joined* owningWindow(QWidget* receiver) const {
        for (QWidget* w = receiver; w; w = w->parentWidget())
            for (const Joined& j : joined_)
                if (j.window == w) return &j;
        return nullptr;
    }

    QVector<Joined> joined_;
};

}  // namespace

void JoinCaptureKey(QWidget* window, CaptureKeyOrder order) { CaptureKeyFilter::Instance().join(window, order); }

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
    WriteFileAtomically(path, bytes);
    AppendRunLog(path.toStdString());
    return path;
}

}  // namespace varkan::gui
