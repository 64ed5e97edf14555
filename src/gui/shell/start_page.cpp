/*
 * Shows the start page: the constructor lays out a frameless, fixed-size page over a gradient
 * pixmap, with the title, rights and version boxes at zero width. load picks the language, fills
 * the texts, widens the page if they do not fit, and starts the timer. Each 40 ms timeout runs
 * tick, which grows the boxes over ticks 1 to 39 and, at tick 80, hands over to the main window
 * and hides the page.
 */
#include "gui/shell/start_page.h"

#include <QFont>
#include <algorithm>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

#include "core/common/texts.h"
#include "core/common/version.h"
#include "core/common/trap.h"
#include "gui/shell/capture.h"
#include "gui/shell/form.h"
#include "gui/shell/keys.h"
#include "core/shell/language.h"
#include "core/shell/persian_date.h"
#include "gui/shell/run_log_window.h"
#include "gui/shell/services.h"
#include "gui/shell/toolkit_language.h"

namespace varkan::gui {

namespace {

// The boxes grow for this many ticks.
constexpr int kGrowTicks = 39;

// Width of a growing box at a tick: unitsPerTick layout units a tick, as designed; where the
// text needs more than the last tick gives, the growth is scaled so the box ends as wide
// as its text.
int GrownWidth(int unitsPerTick, int tick, int needed) {
    // The designed growth is used as is when it reaches the needed width by tick 39; otherwise
    // growth is linear, rounded up, and ends at exactly the needed width: needed 780 at tick 13
    // gives (780*13+38)/39 = 260.
    if (needed <= Px(unitsPerTick * kGrowTicks)) return Px(unitsPerTick * tick);
    return (needed * tick + kGrowTicks - 1) / kGrowTicks;
}

// The width a label needs for its text, its frame included.
int LabelWidthNeeded(const QLabel* label) {
    return label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->frameWidth() + 2 * label->margin() + 2;
}

QPixmap Background(QSize size) {
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor(0, 64, 96));
    g.setColorAt(1, QColor(0, 160, 176));
    p.fillRect(pixmap.rect(), g);
    return pixmap;
}
}  // namespace

// The explicit size means the text does not depend on a terminating zero.
QString VersionText() { return QString::fromLatin1(kProgramVersion.data(), static_cast<qsizetype>(kProgramVersion.size())); }

void ChooseLanguageAndFillTexts() {
    Services& s = AppServices();
    // With no saved choice this reads "0", and ChooseStartLanguage weighs it against the system
    // language.
    const QString saved = s.settings->read(QStringLiteral("Language"), QStringLiteral("LnID"), QStringLiteral("0"));
    CurrentLanguage = ChooseStartLanguage(ToStd(saved), ToStd(s.locale->systemLanguageName()));
    const QDate today = s.clock->now().date();
    FillTextTable(PersianDate({today.year(), today.month(), today.day()}, 0),
                  ToStd(QLocale::system().toString(today, QLocale::ShortFormat)));
    // Runs last so that it receives the newly chosen CurrentLanguage.
    ApplyToolkitLanguage(CurrentLanguage);
}

StartPage::StartPage(std::function<void()> showMainWindow, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), showMainWindow_(std::move(showMainWindow)),
      title_(new QLineEdit(this)), rights_(new QLineEdit(this)), version_(new QLabel(this)),
      image_(new QLabel(this)), timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("Start"));
    setWindowTitle(QStringLiteral("Start page"));
    setFixedSize(Px(7500), Px(4935));
    image_->setObjectName(QStringLiteral("Image1"));
    image_->setGeometry(rect());
    image_->setPixmap(Background(size()));
    // Lowered so that the boxes stay drawn above the background.
    image_->lower();
    for (QLineEdit* box : {title_, rights_}) {
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignCenter);
        box->setFocusPolicy(Qt::NoFocus);
    }
    title_->setObjectName(QStringLiteral("nset"));
    // The boxes start with zero width; tick widens them.
    title_->setGeometry(Px(3750), Px(1200), 0, Px(600));
    rights_->setObjectName(QStringLiteral("arr"));
    rights_->setGeometry(Px(300), Px(4200), 0, Px(360));
    version_->setObjectName(QStringLiteral("Label1"));
    version_->setFrameShape(QFrame::Box);
    version_->setText(QStringLiteral("Version "));
    version_->setGeometry(Px(300), Px(3600), 0, Px(400));
    timer_->setObjectName(QStringLiteral("Timer1"));
    // The timer is only set up here; load starts it, so the 80 ticks take about 3.2 s from that
    // point.
    timer_->setInterval(40);
    connect(timer_, &QTimer::timeout, this, &StartPage::tick);
    // Without a primary screen, the page keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void StartPage::load() {
    ChooseLanguageAndFillTexts();
    // Fonts and texts are set before the width check below, because the measured widths depend on
    // them.
    QFont versionFont = version_->font();
    versionFont.setPointSize(12);
    version_->setFont(versionFont);
    version_->setText(QStringLiteral("Version ") + VersionText());
    QFont rightsFont = rights_->font();
    rightsFont.setFamily(Tx(199));
    rights_->setFont(rightsFont);
    rights_->setText(Tx(147));
    QFont titleFont = title_->font();
    titleFont.setFamily(Tx(199));
    titleFont.setPointSize(18);
    titleFont.setBold(true);
    title_->setFont(titleFont);
    title_->setText(Tx(143));
    // A page too narrow for its rights line or title grows around its centre.
    const int needed = std::max(TextWidthNeeded(rights_) + 2 * rights_->x(), TextWidthNeeded(title_) + 2 * Px(300));
    // Keeps the old centre, and repaints the background because its pixmap was drawn for the old
    // size.
    if (needed > width()) {
        const QPoint centre = geometry().center();
        setFixedSize(needed, height());
        image_->setGeometry(rect());
        image_->setPixmap(Background(size()));
        move(centre - rect().center());
    }
    timer_->start();
}

void StartPage::tick() {
    ++ticks_;
    // Ticks 40 to 79 change nothing; they only hold the page.
    if (ticks_ <= kGrowTicks) {
        title_->move(width() / 2 - title_->width() / 2, title_->y());
        title_->resize(GrownWidth(170, ticks_, TextWidthNeeded(title_)), title_->height());
        version_->resize(GrownWidth(43, ticks_, LabelWidthNeeded(version_)), version_->height());
        rights_->resize(GrownWidth(110, ticks_, TextWidthNeeded(rights_)), rights_->height());
    }
    // The timer stops before the callback runs, so no further tick can follow; an empty callback
    // is skipped.
    if (ticks_ == 80) {
        timer_->stop();
        if (showMainWindow_) showMainWindow_();
        hide();
    }
}

void StartPage::keyPressEvent(QKeyEvent* event) {
    // The capture key is consumed here with its errors routed through Trap; every other key goes
    // on to QWidget.
    if (IsCaptureKey(event)) {
        Trap(ErrorLine::Prefix, [this] { CaptureWindow(this); });
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace varkan::gui
