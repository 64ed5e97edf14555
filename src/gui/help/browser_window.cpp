#include "gui/help/browser_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <optional>

#include "core/common/texts.h"
#include "core/common/trap.h"
#include "core/help/help_pages.h"
#include "gui/shell/form.h"
#include "gui/shell/general.h"

namespace varkan::gui {
namespace {
QPointer<BrowserWindow>& Instance() {
    static QPointer<BrowserWindow> w;
    return w;
}

QString Escaped(const QString& s) { return s.toHtmlEscaped(); }

// The language of a bundled help page (a file in a language folder of the help folder);
// nothing for any other file.
std::optional<int> BundledLanguage(const QFileInfo& file) {
    const QDir folder = file.absoluteDir();
    if (QDir(folder.absoluteFilePath(QStringLiteral(".."))).canonicalPath() != QDir(BrowserWindow::helpFolder()).canonicalPath())
        return std::nullopt;
    for (const int language : {Persian, English, French})
        if (folder.dirName() == FromStd(std::string(HelpPages::LanguageFolder(language)))) return language;
    return std::nullopt;
}
}  // namespace

QString BrowserWindow::helpFolder() {
    // The install folder is relative to the prefix, the folder above bin (or absolute).
    const QDir prefix(QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("..")));
    const QString installed = prefix.absoluteFilePath(QStringLiteral(VARKAN_HELP_INSTALL_DIR));
    if (QFileInfo(installed).isDir()) return QDir(installed).canonicalPath();
    return QStringLiteral(VARKAN_HELP_SOURCE_DIR);
}

BrowserWindow* BrowserWindow::instance() { return Instance(); }

BrowserWindow::BrowserWindow(QWidget* parent)
    : QWidget(parent), view_(new QTextBrowser(this)), timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("Browser"));
    setWindowTitle(InReadingOrder(QStringLiteral("Varkan ROZ Home.")));
    resize(Px(8010), Px(3780));
    view_->setObjectName(QStringLiteral("WebBrowser1"));
    view_->setOpenLinks(false);
    // Links between the bundled pages stay in this window; any other link opens in the system browser.
    connect(view_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.isLocalFile() && BundledLanguage(QFileInfo(url.toLocalFile()))) {
            navigate(url.toLocalFile());
        } else {
            OpenAddress(url.toString());
        }
    });
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(5000);
    connect(timer_, &QTimer::timeout, this, &BrowserWindow::timerFired);
    Instance() = this;
    navigate(FromStd(std::string(kMakerSite)) + QStringLiteral("download"));
}

BrowserWindow::~BrowserWindow() {
    if (Instance() == this) Instance() = nullptr;
}

void BrowserWindow::setPendingAddress(const QString& address) {
    pending_ = address;
    setWindowTitle(InReadingOrder(address));
    timer_->start();
}

void BrowserWindow::navigate(const QString& address) {
    current_ = address;
    // Pages of the program's own writing run right to left in Persian; a bundled page in
    // the direction of its own language.
    bool rightToLeft = Text(1979) == "1";
    const QFileInfo file(address);
    const auto page = HelpPages::PageFor(ToStd(address), CurrentLanguage);
    const QString bundled = page ? QDir(helpFolder()).absoluteFilePath(FromStd(page->RelativePath())) : QString();
    if (!address.contains(QStringLiteral("://")) && file.isFile()) {
        view_->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
        if (const auto language = BundledLanguage(file)) rightToLeft = *language == Persian;
    } else if (page && QFileInfo(bundled).isFile()) {
        view_->setSource(QUrl::fromLocalFile(bundled));
        rightToLeft = page->language == Persian;
    } else {
        view_->setHtml(QStringLiteral("<html><body><h3>%1</h3><p><a href=\"%2\">%3</a></p></body></html>")
                           .arg(Escaped(Tx(143)), Escaped(address), Escaped(InReadingOrder(address))));
    }
    if (rightToLeft) {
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
        navigate(pending_);
        timer_->stop();
    });
}

void BrowserWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    view_->setGeometry(Px(100), Px(100), std::max(0, width() - Px(200)), std::max(0, height() - Px(600)));
}

}  // namespace varkan::gui
