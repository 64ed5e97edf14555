/*
 * Builds the terms-of-use dialog and its key handling. TermsText reads one language's terms from
 * the program's Qt resources. The constructor keeps all three texts in hidden boxes named Text2 to
 * Text4 and copies the current language's text into the visible Text1, right-aligned and right to
 * left for Persian. Keys are caught by an event filter on Text1 and, when the control ignores
 * them, again in keyPressEvent; handled_ makes sure each press is logged and acted on only once.
 */
#include "gui/help/terms_window.h"

#include <QFile>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "core/common/texts.h"
#include "core/common/trap.h"
#include "gui/help/browser_window.h"
#include "gui/shell/capture.h"
#include "gui/shell/form.h"
#include "gui/shell/keys.h"
#include "gui/shell/main_window.h"
#include "gui/shell/resources.h"

namespace varkan::gui {

// Language 1 to 3 selects kFiles[language - 1]; any other number, or a resource that cannot be
// opened, gives an empty text.
QString TermsText(int language) {
    static const char* const kFiles[] = {":/terms/terms_fa.txt", ":/terms/terms_en.txt", ":/terms/terms_fr.txt"};
    // The resources are registered before the file is opened, so the ":/terms" paths can be found.
    VarkanInitResources();
    if (language < 1 || language > 3) return {};
    QFile f(QString::fromLatin1(kFiles[language - 1]));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

TermsWindow::TermsWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      text1_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("TOU"));
    setFixedSize(Px(8280), Px(5865));
    SetColours(this, QColor(0, 192, 192));
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setReadOnly(true);
    const QColor white(255, 255, 255);
    SetColours(text1_, QColor(0, 64, 0), &white);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text1_);
    // Hidden boxes holding the terms in Persian, English and French.
    for (int l = 1; l <= 3; ++l) {
        auto* hidden = new QPlainTextEdit(this);
        // Box names start at Text2 (language 1 becomes Text2), so Text1 remains the visible box.
        hidden->setObjectName(QStringLiteral("Text%1").arg(l + 1));
        hidden->setPlainText(TermsText(l));
        hidden->hide();
    }
    const int language = CurrentLanguage;
    // English (2) is read from Text3; a language outside 1 to 3 finds no box and leaves Text1
    // empty.
    auto* source = findChild<QPlainTextEdit*>(QStringLiteral("Text%1").arg(language + 1));
    if (source) text1_->setPlainText(source->toPlainText());
    QTextOption option = text1_->document()->defaultTextOption();
    option.setAlignment(language == Persian ? (Qt::AlignRight | Qt::AlignAbsolute) : Qt::AlignHCenter);
    option.setTextDirection(language == Persian ? Qt::RightToLeft : Qt::LeftToRight);
    text1_->document()->setDefaultTextOption(option);
    QFont f = text1_->font();
    f.setFamily(Tx(199));
    text1_->setFont(f);
    setWindowTitle(Tx(135));
    if (BrowserWindow* browser = BrowserWindow::instance()) browser->stop();
    // The filter lets the dialog see every key before the read-only control.
    text1_->installEventFilter(this);
}

void TermsWindow::handleKey(QKeyEvent* event) {
    Trap(ErrorLine::Prefix, [&] {
        const int code = ClassicKeyCode(event->key());
        const int shift = ClassicShiftState(event->modifiers());
        AppendRunLog(std::to_string(code));
        AppendRunLog(std::to_string(shift));
        // Code 83 with shift state 2 captures this window; code 87 with shift state 2 asks a
        // MainWindow parent to show its invisible window.
        if (code == 83 && shift == 2) CaptureWindow(this);
        if (code == 87 && shift == 2) {
            if (auto* main = qobject_cast<MainWindow*>(parentWidget())) main->showInvisibleWindow();
        }
    });
}

bool TermsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        handleKey(static_cast<QKeyEvent*>(event));
        // Only the event's address is kept, so keyPressEvent can recognise the same event if the
        // control passes it on.
        handled_ = event;  // a key the control ignores reaches keyPressEvent too: log it once
        // Escape still closes the window; other keys go on to the control.
    }
    return QDialog::eventFilter(watched, event);
}

void TermsWindow::keyPressEvent(QKeyEvent* event) {
    if (event != handled_) handleKey(event);
    // Cleared after each use, so a later event that reuses this address is not skipped.
    handled_ = nullptr;
    QDialog::keyPressEvent(event);
}

}  // namespace varkan::gui
