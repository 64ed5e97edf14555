#pragma once
// The main window MForm: a multiple-document frame with the menus that open each tool,
// the language choice, the version caption and the exit clean-up.
#include <QHash>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <functional>

#include "gui/help/browser_window.h"
#include "gui/shell/run_log_window.h"

namespace varkan::gui {


class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The load sequence: captions, help browser, run log, report panel, decimal check,
    // pipe data. Runs once, when the start page shows the window.
    void load();

    QMdiArea* mdiArea() const { return mdi_; }
    QAction* action(const QString& name) const;
    BrowserWindow* browser() const { return browser_; }
    RunLogWindow* runLog() const { return runLog_; }

    // A tool window opened by a menu item: created at the first choice, brought forward
    // afterwards. Registering enables the item.
    using WindowFactory = std::function<QWidget*()>;
    void registerTool(const QString& actionName, WindowFactory factory);
    // Opens (or brings forward) the tool of a menu item; returns its window.
    QWidget* openTool(const QString& actionName);

    // Shows a widget as a child window; fixed windows have no close box.
    QMdiSubWindow* addChild(QWidget* widget, bool fixed);

    // Applies every menu caption and the version caption, logs them, saves LnID and
    // re-captions the report panel.
    void applyCaptions();

    // Language menu actions.
    void chooseEnglish();
    void chooseFrench();
    void choosePersian();

    // Restores the decimal symbol replaced at load (every way out runs it).
    void cleanUp();
    QString savedDecimalSymbol() const { return savedDecimal_; }

    // The hidden list window (opened by Ctrl+W in the terms of use).
    QWidget* showInvisibleWindow();

signals:
    // Emitted at the end of applyCaptions (the report panel re-captions itself).
    void captionsApplied();
    // Emitted during load where the report panel is shown (it creates itself there).
    void loadingReportPanel(MainWindow* mainWindow);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void checkDecimalSymbol();
    void placeFixedWindows();
    void listLocales(const QString& heading, const QVector<struct LocaleInfo>& locales);

    QMdiArea* mdi_;
    QHash<QString, QAction*> actions_;
    QHash<QString, WindowFactory> factories_;
    QPointer<BrowserWindow> browser_;
    QPointer<RunLogWindow> runLog_;
    QPointer<QWidget> invisible_;
    QString savedDecimal_;
    bool persianLocaleSeen_ = false;
    bool loaded_ = false;
    bool cleanedUp_ = false;
};

// The report panel, when one is open (for placement and colours).
QWidget* ReportPanelWidget(MainWindow* mainWindow);

}  // namespace varkan::gui
