#include "gui/shell/run_log_window.h"

#include <QFont>
#include <QLocale>
#include <QMainWindow>
#include <QMdiArea>
#include <QRandomGenerator>
#include <cmath>

#include "core/common/runlog.h"
#include "core/common/texts.h"
#include "gui/shell/form.h"
#include "core/shell/persian_date.h"
#include "gui/shell/services.h"

namespace varkan::gui {
namespace {

QPointer<RunLogWindow>& Window() {
    static QPointer<RunLogWindow> window;
    return window;
}

QStringList& Lines() {
    static QStringList lines;
    return lines;
}

// Colour component: nearest integer, halves to even.
int Component(double v) { return static_cast<int>(std::nearbyint(v)); }

// A colour of the cycle. The frame's colour is its client area's; a window with controls
// gets it painted under them (a palette change would reach, and be cached for, every
// control each tick); a single box through its palette.
void Paint(QWidget* w, const QColor& c) {
    if (!w) return;
    if (auto* main = qobject_cast<QMainWindow*>(w)) {
        if (auto* area = qobject_cast<QMdiArea*>(main->centralWidget())) area->setBackground(c);
    } else if (w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty()) {
        SetColours(w, c);
    } else {
        SetPaintedBackground(w, c);
    }
}

}  // namespace

QString RunLogDateText(const QDate& date) {
    if (CurrentLanguage == Persian)
        return FromStd(PersianDate({date.year(), date.month(), date.day()}, 0));
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

namespace {

// The locale's long time format without its time zone: an unquoted "t" goes, with the
// brackets or blanks left around it ("H:mm:ss (t)" -> "H:mm:ss").
QString TimeFormatWithoutZone(const QString& format) {
    QString out;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\'')) quoted = !quoted;
        if (!quoted && c == QLatin1Char('t')) continue;
        out += c;
    }
    out.replace(QStringLiteral("()"), QString());
    return out.simplified();
}

}  // namespace

QString RunLogTimeText(const QTime& time) {
    if (CurrentLanguage == Persian) {
        // The Persian clock of the interface: twelve hours with the designator ق.ظ (before
        // noon) or ب.ظ (after noon), in the ASCII digits of the Persian calendar date that
        // starts the same line. The locale's own format has no designator.
        const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
        return QStringLiteral("%1:%2:%3 %4")
            .arg(hour)
            .arg(time.minute(), 2, 10, QLatin1Char('0'))
            .arg(time.second(), 2, 10, QLatin1Char('0'))
            .arg(time.hour() < 12 ? QStringLiteral("ق.ظ") : QStringLiteral("ب.ظ"));
    }
    // The system's time text; the date of the line is the same locale's short date, so
    // both carry the same digits.
    const QLocale system = QLocale::system();
    return system.toString(time, TimeFormatWithoutZone(system.timeFormat(QLocale::LongFormat)));
}

const QStringList& RunLogLines() { return Lines(); }

void InstallRunLogSink() {
    SetRunLogSink([](const std::string& message) {
        const QDateTime now = AppServices().clock ? AppServices().clock->now() : QDateTime::currentDateTime();
        const QString line = FromStd(RunLogLine(ToStd(RunLogDateText(now.date())),
                                                ToStd(RunLogTimeText(now.time())), message));
        Lines().append(line);
        if (RunLogWindow* w = Window()) w->list()->linesAppended();
    });
}

RunLogWindow::RunLogWindow(QWidget* parent)
    : QWidget(parent), list_(new RunLogList(Lines(), this)), timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("RegF"));
    setWindowTitle(QStringLiteral("Status bar"));
    resize(Px(9390), Px(1650));
    SetColours(this, QColor(255, 0, 0));
    list_->setObjectName(QStringLiteral("RL"));
    list_->setGeometry(Px(90), Px(105), Px(9210), Px(1470));
    const QColor text(255, 255, 128);
    SetColours(list_, QColor(192, 0, 0), &text);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(9.75);
    list_->setFont(f);
    list_->linesAppended();
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(50);
    connect(timer_, &QTimer::timeout, this, &RunLogWindow::tick);
    random_ = [] { return QRandomGenerator::global()->generateDouble(); };
    caption_ = QStringLiteral("oOOOoooOOo");
    setWindowTitle(caption_);
    Window() = this;
    timer_->start();
}

RunLogWindow::~RunLogWindow() {
    if (Window() == this) Window() = nullptr;
}

void RunLogWindow::setColourTargets(QWidget* mainWindow, QWidget* reportPanel, QWidget* reportCounter) {
    mainWindow_ = mainWindow;
    reportPanel_ = reportPanel;
    reportCounter_ = reportCounter;
}

void RunLogWindow::tick() {
    ++ticks_;
    const double c = ticks_;
    Paint(mainWindow_, QColor(Component(150 + 100 * std::sin(c / 1000)), Component(150 + 100 * std::sin(c / 3000)),
                              Component(150 + 100 * std::sin(c / 2000))));
    Paint(this, QColor(Component(150 + 100 * std::sin(c / 60)), Component(150 + 100 * std::sin(c / 80)),
                       Component(150 + 100 * std::sin(c / 70))));
    const QColor report(Component(200 + 50 * std::sin(c / 100)), Component(200 + 50 * std::sin(c / 80)),
                        Component(200 + 50 * std::sin(c / 70)));
    Paint(reportPanel_, report);
    Paint(reportCounter_, report);
    if (ticks_ == 32000) ticks_ = 0;
    const double r = random_();
    caption_ = caption_.mid(1, 40) + (10 * r < 5 ? QStringLiteral("o") : QStringLiteral("O"));
    setWindowTitle(caption_);
    emit captionChanged(caption_);
}

}  // namespace varkan::gui
