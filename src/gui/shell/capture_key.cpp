#include "gui/shell/capture_key.h"

#include <QEvent>
#include <QKeyEvent>

#include "core/common/trap.h"
#include "gui/shell/capture.h"
#include "gui/shell/keys.h"

namespace varkan::gui {
namespace {

// Watches the window (and, for BeforeControls, each of its controls) for Ctrl+S.
class CaptureKeyFilter : public QObject {
public:
    explicit CaptureKeyFilter(QWidget* window) : QObject(window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
        if (!IsCaptureKey(static_cast<QKeyEvent*>(event))) return false;
        if (event->type() == QEvent::ShortcutOverride) {
            // Accepting the override delivers Ctrl+S as a key press instead of firing the
            // menu shortcut.
            event->accept();
            return true;
        }
        (void)watched;
        Trap(ErrorLine::Prefix, [this] { CaptureWindow(window_); });
        return true;
    }

private:
    QWidget* window_;
};

}  // namespace

void InstallCaptureKey(QWidget* window, KeyOrder order) {
    auto* filter = new CaptureKeyFilter(window);
    window->installEventFilter(filter);
    if (order == KeyOrder::BeforeControls) {
        for (QWidget* child : window->findChildren<QWidget*>()) child->installEventFilter(filter);
    }
}

}  // namespace varkan::gui
