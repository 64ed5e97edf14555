/*
 * Keeps a single help browser reachable through a guarded static pointer. The constructor
 * registers itself and shows the download page of the maker's site. setPendingAddress starts a
 * five-second timer whose timerFired navigates and then stops the timer. navigate chooses between
 * a local file, a bundled page under :/help/ for addresses on the maker's site, and a generated
 * page holding a link; clicked links go to OpenAddress.
 */
#include "gui/help/browser_window.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "core/common/texts.h"
#include "core/common/trap.h"
#include "gui/shell/form.h"
#include "gui/shell/general.h"

namespace varkan::gui {
namespace {
// QPointer turns null when the window is deleted, so instance() never returns a destroyed window.
QPointer<BrowserWindow>& Instance() {
    static QPointer<BrowserWindow> w;
    return w;
}

QString Escaped(const QString& s) { return s.toHtmlEscaped(); }
}  // namespace

BrowserWindow* BrowserWindow::instance() { return Instance(); }

BrowserWindow::BrowserWindow(QWidget* parent)
    : QWidget(parent), view_(new QTextBrowser(this)), timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("Browser"));
    setWindowTitle(InReadingOrder(QStringLiteral("Varkan ROZ Home.")));
    resize(Px(8010), Px(3780));
    view_->setObjectName(QStringLiteral("WebBrowser1"));
    view_->setOpenLinks(false);
    connect(view_, &QTextBrowser::anchorClicked, this, [](const QUrl& url) { OpenAddress(url.toString()); });
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(5000);
    connect(timer_, &QTimer::timeout, this, &BrowserWindow::timerFired);
    Instance() = this;
    navigate(FromStd(std::string(kMakerSite)) + QStringLiteral("download"));
}

BrowserWindow::~BrowserWindow() {
    // Clearing only when this window is registered keeps a newer window's registration when an
    // older one is destroyed.
    if (Instance() == this) Instance() = nullptr;
}

void BrowserWindow::setPendingAddress(const QString& address) {
    pending_ = address;
    setWindowTitle(InReadingOrder(address));
    timer_->start();
}

void BrowserWindow::navigate(const QString& address) {
    current_ = address;
    const QFileInfo file(address);
    // An address containing "://" is never treated as a file, even if a file of that name exists.
    if (!address.contains(QStringLiteral("://")) && file.isFile()) {
        view_->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    } else {
        const QString site = FromStd(std::string(kMakerSite));
        QString bundled;
        // For example, kMakerSite + "about-me" becomes ":/help/about-me.html"; addresses off the
        // site leave bundled empty.
        if (address.startsWith(site)) bundled = QStringLiteral(":/help/") + address.mid(site.size()) + QStringLiteral(".html");
        if (!bundled.isEmpty() && QFile::exists(bundled)) {
            // Prefixing "qrc" to ":/help/..." forms the qrc:/help/... resource URL.
            view_->setSource(QUrl(QStringLiteral("qrc") + bundled));
        } else {
            // Every inserted value is HTML-escaped, so an address cannot add markup to the page.
            view_->setHtml(QStringLiteral("<html><body><h3>%1</h3><p><a href=\"%2\">%3</a></p></body></html>")
                               .arg(Escaped(Tx(143)), Escaped(address), Escaped(InReadingOrder(address))));
        }
    }
    // When text 1979 is "1", every block of whatever was just loaded is set right to left and
    // right-aligned.
    if (Text(1979) == "1") {
        // QTextBrowser aligns right-to-left blocks to the left unless told absolutely.
        QTextCursor cursor(view_->document());
        QTextBlockFormat format;
        format.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
        format.setLayoutDirection(Qt::RightToLeft);
        cursor.select(QTextCursor::Document);
        cursor.mergeBlockFormat(format);
    }
}

void BrowserWindow::stop() {
    // QTextBrowser loads a page synchronously, so there is no load in progress to cancel.
    timer_->stop();
}

void BrowserWindow::timerFired() {
    // On an error the timer stays on, so the navigation is tried again five seconds later.
    Trap(ErrorLine::Prefix, [this] {
        // The timer is stopped only after navigate returns, so an error leaves it running.
        navigate(pending_);
        timer_->stop();
    });
}

void BrowserWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The view is inset 100 units at the left, top and right and leaves 500 below. Both sizes are
    // clamped at 0 for a very small window.
    view_->setGeometry(Px(100), Px(100), std::max(0, width() - Px(200)), std::max(0, height() - Px(600)));
}

}  // namespace varkan::gui
