#pragma once
// The help browser window: shows the help page of the tool opened last, five seconds
// after it opened, and each report page right after it is saved.
#include <QPointer>
#include <QString>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace varkan::gui {

class BrowserWindow : public QWidget {
    Q_OBJECT
public:
    explicit BrowserWindow(QWidget* parent = nullptr);
    ~BrowserWindow() override;

    static BrowserWindow* instance();
    // The folder of the bundled help pages: the installed one (share/varkan/help beside the
    // program's bin folder) when it exists, otherwise the source tree's data/help.
    static QString helpFolder();

    QTextBrowser* view() const { return view_; }
    QTimer* timer() const { return timer_; }
    QString pendingAddress() const { return pending_; }
    // The address the view shows (after the last navigation).
    QString currentAddress() const { return current_; }

    // ShowHelpPage: remember the address, caption the window with it, (re)start the timer.
    void setPendingAddress(const QString& address);
    // Shows an address at once: a local file (a saved report, a bundled help page), a help
    // address of the maker's site (its bundled page when there is one, otherwise a short page
    // with a link that opens the system browser), or any other address as such a short page.
    void navigate(const QString& address);
    // Switches the timer off and stops loading.
    void stop();

public slots:
    // Timer1: navigates to the pending address and switches the timer off.
    void timerFired();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QTextBrowser* view_;
    QTimer* timer_;
    QString pending_;
    QString current_;
};

}  // namespace varkan::gui
