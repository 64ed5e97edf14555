#pragma once
// The run log window RegF: a list RL of dated lines and a 50 ms timer that cycles the
// background colours of the main window, itself and the report panel, and scrolls its
// caption.
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "gui/shell/run_log_list.h"

namespace varkan::gui {

class RunLogWindow : public QWidget {
    Q_OBJECT
public:
    explicit RunLogWindow(QWidget* parent = nullptr);
    ~RunLogWindow() override;

    RunLogList* list() const { return list_; }
    QTimer* timer() const { return timer_; }
    qint16 tickCount() const { return ticks_; }

    // Windows whose colours the timer cycles (any may be null).
    void setColourTargets(QWidget* mainWindow, QWidget* reportPanel, QWidget* reportCounter);

    // Caption cycling uses r in [0, 1); tests can fix it.
    void setRandomSource(std::function<double()> random) { random_ = std::move(random); }

public slots:
    void tick();

signals:
    void captionChanged(const QString& caption);

private:
    RunLogList* list_;
    QTimer* timer_;
    qint16 ticks_ = 0;
    QString caption_;
    QPointer<QWidget> mainWindow_, reportPanel_, reportCounter_;
    std::function<double()> random_;
};

// Installs the run-log sink that dates each message and shows it in the window. Lines
// logged before the window exists are kept and shown when it is created.
void InstallRunLogSink();

// Every line logged so far in this run (what RL shows).
const QStringList& RunLogLines();

// Date and time texts of a run-log line: the Persian calendar date when the language is
// Persian, the system's short date otherwise; the system's time text.
QString RunLogDateText(const QDate& date);
QString RunLogTimeText(const QTime& time);

}  // namespace varkan::gui
