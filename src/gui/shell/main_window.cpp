/*
 * Builds the main multiple-document window: named menu actions, tool registration and opening,
 * child-window placement, language switching, the one-time load and the exit clean-up. The
 * constructor builds the menus with empty captions and then hands the window to
 * RegisterToolWindows. load() captions everything and creates the fixed help browser and run log.
 * It then lets the report panel create itself through a signal, places the fixed windows, and
 * swaps a non-dot decimal symbol for a dot. cleanUp puts that symbol back and closes MIDI exactly
 * once, whether it is reached from closeEvent or from the destructor.
 */
#include "gui/shell/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <algorithm>

#include "core/common/texts.h"
#include "core/common/trap.h"
#include "gui/help/browser_window.h"
#include "gui/help/midi.h"
#include "gui/help/terms_window.h"
#include "gui/shell/form.h"
#include "gui/shell/general.h"
#include "gui/shell/invisible_window.h"
#include "core/shell/language.h"
#include "gui/shell/run_log_window.h"
#include "gui/shell/services.h"
#include "gui/shell/start_page.h"
#include "gui/shell/tool_windows.h"
#include "gui/shell/toolkit_language.h"

namespace varkan::gui {
namespace {

// One menu item: parent menu name, item name, caption text number (0 = fixed caption).
struct MenuItem {
    const char* menu;
    const char* name;
    int text;
    const char* fixedCaption;
    QKeySequence shortcut;
};

// Other addresses are formed by appending a path to this one, as with "download".
const QString kSite = QString::fromLatin1(kMakerSite.data(), static_cast<qsizetype>(kMakerSite.size()));

// The four public engineering reference sites of the Links menu.
struct Link { const char* name; const char* address; };
// Each name is both the action's object name and its key in actions_. The address is the item's
// caption and also what the item opens.
constexpr Link kLinks[] = {
    {"entb", "https://www.engineeringtoolbox.com/"},
    {"efunda", "https://www.efunda.com/"},
    {"eng", "https://www.eng-tips.com/"},
    {"hsw", "https://www.howstuffworks.com/"},
};

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), mdi_(new QMdiArea(this)) {
    setObjectName(QStringLiteral("MForm"));
    mdi_->setObjectName(QStringLiteral("MdiArea"));
    setCentralWidget(mdi_);
    SetColours(this, QColor(255, 192, 128));
    mdi_->setBackground(QColor(255, 192, 128));
    // Menus must exist before tools register, because registerTool looks its action up by name and
    // quietly ignores unknown names.
    buildMenus();
    RegisterToolWindows(*this);
}

// cleanUp guards itself with cleanedUp_, so running it here after closeEvent does no work twice.
MainWindow::~MainWindow() { cleanUp(); }

// Returns nullptr for a name that no menu or item was registered under.
QAction* MainWindow::action(const QString& name) const { return actions_.value(name); }

void MainWindow::buildMenus() {
    auto* bar = menuBar();
    QHash<QString, QMenu*> menus;
    // Each menu is recorded twice: in the local table, for addItem, and in actions_ through its
    // menu action. That lets applyCaptions caption menus and items alike. Captions start empty.
    auto addMenu = [&](QMenu* parentMenu, const QString& name) {
        QMenu* m = parentMenu ? parentMenu->addMenu(QString()) : bar->addMenu(QString());
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
        menus.insert(name, m);
        actions_.insert(name, m->menuAction());
        return m;
    };
    // The parent menu must already have been added, because menus.value gives nullptr for an
    // unknown menu.
    auto addItem = [&](const QString& menu, const QString& name, const QKeySequence& shortcut = {}) {
        QAction* a = menus.value(menu)->addAction(QString());
        a->setObjectName(name);
        if (!shortcut.isEmpty()) a->setShortcut(shortcut);
        actions_.insert(name, a);
        return a;
    };
    QMenu* file = addMenu(nullptr, QStringLiteral("File"));
    addMenu(file, QStringLiteral("langsel"));
    // The language items carry fixed captions, each written in its own language; kCaptions does
    // not list them.
    addItem(QStringLiteral("langsel"), QStringLiteral("lpersian"), QKeySequence(Qt::CTRL | Qt::Key_N))->setText(QStringLiteral("Persian"));
    addItem(QStringLiteral("langsel"), QStringLiteral("lenglish"), QKeySequence(Qt::CTRL | Qt::Key_E))->setText(QStringLiteral("English"));
    addItem(QStringLiteral("langsel"), QStringLiteral("lfrench"), QKeySequence(Qt::CTRL | Qt::Key_F))->setText(QStringLiteral("Français"));
    addItem(QStringLiteral("File"), QStringLiteral("Repsave"), QKeySequence(Qt::CTRL | Qt::Key_R));
    addItem(QStringLiteral("File"), QStringLiteral("Screenshot"), QKeySequence(Qt::CTRL | Qt::Key_S));
    addItem(QStringLiteral("File"), QStringLiteral("Project"), QKeySequence(Qt::CTRL | Qt::Key_P));
    addItem(QStringLiteral("File"), QStringLiteral("Parm"), QKeySequence(Qt::CTRL | Qt::Key_I));
    addItem(QStringLiteral("File"), QStringLiteral("Exit"));
    addMenu(nullptr, QStringLiteral("HVAC"));
    addItem(QStringLiteral("HVAC"), QStringLiteral("DDTBM"), QKeySequence(Qt::CTRL | Qt::Key_A));
    addMenu(nullptr, QStringLiteral("Sanit"));
    addItem(QStringLiteral("Sanit"), QStringLiteral("DHWCT"), QKeySequence(Qt::CTRL | Qt::Key_H));
    addItem(QStringLiteral("Sanit"), QStringLiteral("SWPSC"), QKeySequence(Qt::CTRL | Qt::Key_W));
    addItem(QStringLiteral("Sanit"), QStringLiteral("DWPRHT"), QKeySequence(Qt::CTRL | Qt::Key_T));
    addItem(QStringLiteral("Sanit"), QStringLiteral("JDT"), QKeySequence(Qt::CTRL | Qt::Key_J));
    addItem(QStringLiteral("Sanit"), QStringLiteral("Gutter"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    addMenu(nullptr, QStringLiteral("GPCP"));
    addItem(QStringLiteral("GPCP"), QStringLiteral("GPCS"), QKeySequence(Qt::CTRL | Qt::Key_G));
    addMenu(nullptr, QStringLiteral("Sans"));
    addItem(QStringLiteral("Sans"), QStringLiteral("PUHLC"), QKeySequence(Qt::CTRL | Qt::Key_M));
    addItem(QStringLiteral("Sans"), QStringLiteral("PLHLC"), QKeySequence(Qt::CTRL | Qt::Key_K));
    QMenu* help = addMenu(nullptr, QStringLiteral("Help"));
    addItem(QStringLiteral("Help"), QStringLiteral("Website"));
    addItem(QStringLiteral("Help"), QStringLiteral("HCNS"));
    addItem(QStringLiteral("Help"), QStringLiteral("dlv"));
    addMenu(help, QStringLiteral("Links"));
    // Link captions are set plain here; applyCaptions later wraps them for right-to-left reading.
    for (const Link& link : kLinks)
        addItem(QStringLiteral("Links"), QString::fromLatin1(link.name))->setText(QString::fromLatin1(link.address));
    addItem(QStringLiteral("Help"), QStringLiteral("Tous"));
    addItem(QStringLiteral("Help"), QStringLiteral("about"), QKeySequence(Qt::CTRL | Qt::Key_Z));

    // The list of open child windows follows the File menu's items.
    connect(file, &QMenu::aboutToShow, this, [this, file] {
        for (QAction* a : file->actions())
            if (a->property("childWindowItem").toBool()) { file->removeAction(a); a->deleteLater(); }
        const auto windows = mdi_->subWindowList();
        // The separator is tagged as well, so the next rebuild removes it.
        if (!windows.isEmpty()) file->addSeparator()->setProperty("childWindowItem", true);
        for (QMdiSubWindow* w : windows) {
            QAction* a = file->addAction(w->windowTitle());
            a->setProperty("childWindowItem", true);
            // Using w as the context object drops this connection once the sub-window is
            // destroyed.
            connect(a, &QAction::triggered, w, [this, w] { mdi_->setActiveSubWindow(w); });
        }
    });

    connect(action(QStringLiteral("lpersian")), &QAction::triggered, this, &MainWindow::choosePersian);
    connect(action(QStringLiteral("lenglish")), &QAction::triggered, this, &MainWindow::chooseEnglish);
    connect(action(QStringLiteral("lfrench")), &QAction::triggered, this, &MainWindow::chooseFrench);
    connect(action(QStringLiteral("Exit")), &QAction::triggered, this, &QWidget::close);
    connect(action(QStringLiteral("Website")), &QAction::triggered, this, [] { OpenAddress(kSite); });
    connect(action(QStringLiteral("HCNS")), &QAction::triggered, this, [] { OpenAddress(Tx(1863)); });
    connect(action(QStringLiteral("dlv")), &QAction::triggered, this, [] { OpenAddress(kSite + QStringLiteral("download")); });
    for (const Link& link : kLinks) {
        const QString address = QString::fromLatin1(link.address);
        connect(action(QString::fromLatin1(link.name)), &QAction::triggered, this, [address] { OpenAddress(address); });
    }
    // The terms dialog lives on the stack. exec blocks until it closes, and the dialog is
    // destroyed when the handler returns.
    connect(action(QStringLiteral("Tous")), &QAction::triggered, this, [this] {
        TermsWindow terms(this);
        terms.exec();
    });
    // Items whose windows are not built yet stay disabled until a window registers.
    for (const char* tool : {"Repsave", "Project", "Parm", "DDTBM", "DHWCT", "SWPSC", "DWPRHT", "JDT", "Gutter",
                             "GPCS", "PUHLC", "PLHLC", "about"})
        action(QString::fromLatin1(tool))->setEnabled(false);
}

// Unknown names are ignored. A second registration under the same name replaces the factory but
// keeps the single connection, because openTool reads the current factory from factories_ each
// time.
void MainWindow::registerTool(const QString& actionName, WindowFactory factory) {
    QAction* a = action(actionName);
    if (!a) return;
    // Qt::UniqueConnection does not work with a lambda: connect once, at the first registration.
    const bool connected = factories_.contains(actionName);
    factories_.insert(actionName, std::move(factory));
    a->setEnabled(true);
    if (!connected) connect(a, &QAction::triggered, this, [this, actionName] { openTool(actionName); });
}

// A tool's frame is found again through its "tool" property, which holds "tool:" plus the action
// name; a match is brought forward rather than built twice. With no factory, or a factory that
// returns nullptr, the result stays nullptr.
QWidget* MainWindow::openTool(const QString& actionName) {
    QWidget* result = nullptr;
    Trap(ErrorLine::Prefix, [&] {
        const QString key = QStringLiteral("tool:") + actionName;
        for (QMdiSubWindow* w : mdi_->subWindowList()) {
            if (w->property("tool").toString() == key) {
                mdi_->setActiveSubWindow(w);
                w->raise();
                result = w->widget();
                // This return leaves only the lambda, after result has already been set.
                return;
            }
        }
        const auto factory = factories_.value(actionName);
        if (!factory) return;
        QWidget* widget = factory();
        if (!widget) return;
        // A non-fixed child is deleted on close, so the lookup above fails afterwards and the next
        // choice builds the tool again.
        QMdiSubWindow* sub = addChild(widget, false);
        sub->setProperty("tool", key);
        result = widget;
    });
    return result;
}

// Fixed windows get only a title bar. A tool whose minimum and maximum sizes are equal gets a
// title, a system menu and a close box. Any other tool keeps the default frame with all its boxes.
QMdiSubWindow* MainWindow::addChild(QWidget* widget, bool fixed) {
    Qt::WindowFlags flags = Qt::SubWindow;
    if (fixed) flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // A window of fixed size gets a fixed border: a close box but no minimise or maximise box.
    else if (widget->minimumSize() == widget->maximumSize())
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // The widget's own size is kept before the widget is placed in the frame, so the frame can be
    // sized around it afterwards.
    const QSize wanted = widget->size();
    QMdiSubWindow* sub = mdi_->addSubWindow(widget, flags);
    sub->setAttribute(Qt::WA_DeleteOnClose, !fixed);
    widget->show();
    sub->show();
    // The frame takes the window's own size plus its title bar and borders.
    const QSize frame = sub->size() - sub->contentsRect().size();
    sub->resize(wanted + frame);
    if (!fixed) {
        // A tool window opens wholly inside the area where it fits (the fixed windows have
        // their own places).
        const QSize area = mdi_->viewport()->size();
        // Example: in an 800×600 viewport, a 300-wide frame at x 650 moves to x 500. A frame wider
        // than the area goes to x 0, because the upper bound never drops below 0.
        sub->move(std::clamp(sub->x(), 0, std::max(0, area.width() - sub->width())),
                  std::clamp(sub->y(), 0, std::max(0, area.height() - sub->height())));
    }
    return sub;
}

// loaded_ makes later calls do nothing. Order matters here. Captions come first, so new windows
// get current texts. Both fixed windows must have frames before placeFixedWindows runs. The report
// panel must exist before it is looked up by name.
void MainWindow::load() {
    if (loaded_) return;
    loaded_ = true;
    applyCaptions();
    browser_ = new BrowserWindow();
    addChild(browser_, true);
    runLog_ = new RunLogWindow();
    addChild(runLog_, true);
    // Receivers create the report panel during this emit; ReportPanelWidget finds it afterwards by
    // its object name.
    emit loadingReportPanel(this);
    placeFixedWindows();
    QWidget* report = ReportPanelWidget(this);
    // The run log gets the main window, the report panel and that panel's ft(1) label as colour
    // targets. With no report panel, the last two are nullptr.
    runLog_->setColourTargets(this, report, report ? report->findChild<QWidget*>(QStringLiteral("ft(1)")) : nullptr);
    checkDecimalSymbol();
    LoadDataTables();
}

// Stacks the fixed frames at the left edge: the report frame on top, the browser below it at the
// run log's width, and the run log directly under the browser. It moves the sub-window frames
// (parentWidget), not the widgets. Example: a 120-pixel report frame and a 300-pixel browser put
// the browser at y 120 and the run log at y 420.
void MainWindow::placeFixedWindows() {
    QWidget* report = ReportPanelWidget(this);
    QWidget* reportFrame = report ? report->parentWidget() : nullptr;
    if (reportFrame) reportFrame->move(0, 0);
    const int top = reportFrame ? reportFrame->height() : 0;
    QWidget* browserFrame = browser_->parentWidget();
    QWidget* runLogFrame = runLog_->parentWidget();
    browserFrame->setGeometry(0, top, runLogFrame->width(), browserFrame->height());
    runLogFrame->move(browserFrame->x(), browserFrame->y() + browserFrame->height());
}

// Searches every descendant of the main window for an object named Report. Returns nullptr for a
// null window or when no panel exists.
QWidget* ReportPanelWidget(MainWindow* mainWindow) {
    return mainWindow ? mainWindow->findChild<QWidget*>(QStringLiteral("Report")) : nullptr;
}

void MainWindow::applyCaptions() {
    static const std::pair<const char*, int> kCaptions[] = {
        {"File", 55}, {"langsel", 59}, {"Repsave", 2023}, {"Screenshot", 2031}, {"Project", 1999},
        {"Parm", 1875}, {"Exit", 63}, {"HVAC", 67}, {"DDTBM", 71}, {"Sanit", 87}, {"DHWCT", 91},
        {"SWPSC", 95}, {"DWPRHT", 99}, {"JDT", 103}, {"Gutter", 1879}, {"GPCP", 107}, {"GPCS", 111},
        {"Sans", 75}, {"PUHLC", 79}, {"PLHLC", 83}, {"Help", 115}, {"Website", 119}, {"HCNS", 123},
        {"dlv", 127}, {"Links", 131}, {"Tous", 135}, {"about", 139},
    };
    // Every name in kCaptions must be a registered action, because action()'s result is used
    // without a check.
    for (const auto& [name, text] : kCaptions) action(QString::fromLatin1(name))->setText(Tx(text));
    // The link items show web addresses: in a right-to-left menu they keep their own order.
    for (const Link& link : kLinks)
        action(QString::fromLatin1(link.name))->setText(InReadingOrder(QString::fromLatin1(link.address)));
    // Only Persian switches to right-to-left; English and French both read left to right. The
    // direction is applied to the application, then the toolkit language, then this window.
    const Qt::LayoutDirection direction = CurrentLanguage == Persian ? Qt::RightToLeft : Qt::LeftToRight;
    QApplication::setLayoutDirection(direction);
    ApplyToolkitLanguage(CurrentLanguage);
    setLayoutDirection(direction);
    const QString caption = Tx(143) + QLatin1Char(' ') + VersionText();
    setWindowTitle(caption);
    // The caption and text 147 go to the run log on every language change, not only at load.
    AppendRunLog(ToStd(caption));
    AppendRunLog(Text(147));
    // The language number is saved as LnID in the Language section each time captions are applied,
    // so the last choice is the one stored.
    AppServices().settings->save(QStringLiteral("Language"), QStringLiteral("LnID"), QString::number(CurrentLanguage));
    emit captionsApplied();
}

void MainWindow::chooseEnglish() {
    // The language changes first, so applyCaptions reads the new texts.
    Trap(ErrorLine::Prefix, [this] {
        CurrentLanguage = English;
        applyCaptions();
    });
}

void MainWindow::chooseFrench() {
    Trap(ErrorLine::Prefix, [this] {
        CurrentLanguage = French;
        applyCaptions();
    });
}

// Writes one row per locale: the last four hex digits of the id, then the decimal id, abbreviation
// and name, separated by tabs. Example: id 0x0429 formats as 00000429 and shows as 0429 with 1065.
// Any FAR row sets persianLocaleSeen_, and nothing here clears it again.
void MainWindow::listLocales(const QString& heading, const QVector<LocaleInfo>& locales) {
    AppendRunLog(ToStd(heading));
    AppendRunLog("   hex\tdec\tabv\tlanguage");
    for (const LocaleInfo& l : locales) {
        const QString hex = QStringLiteral("%1").arg(l.id, 8, 16, QLatin1Char('0')).toUpper();
        AppendRunLog(ToStd(QStringLiteral("   ") + hex.right(4) + QLatin1Char('\t') + QString::number(l.id) +
                           QLatin1Char('\t') + l.abbreviation + QLatin1Char('\t') + l.fullName));
        if (l.abbreviation == QStringLiteral("FAR")) persianLocaleSeen_ = true;
    }
}

// Persian is chosen only when the system locale's language name is recognised as Persian.
// Otherwise the user is told why and both locale lists are logged. Which addresses open depends on
// whether a FAR locale appeared, and the language then falls back to English. Captions are applied
// in both cases.
void MainWindow::choosePersian() {
    Trap(ErrorLine::Prefix, [this] {
        Services& s = AppServices();
        const QString name = s.locale->systemLanguageName();
        AppendRunLog("System locale language:  " + ToStd(name));
        if (IsPersianLanguageName(ToStd(name))) {
            CurrentLanguage = Persian;
        } else {
            s.messageBox->showMessage(
                QStringLiteral(" Your system local language is currently set to: ") + name +
                QStringLiteral(" . This application needs it to be set on Persian (or farsi in windows XP) for persian "
                               "language support. You can read documentations for language setting or use software in "
                               "another language."));
            listLocales(QStringLiteral("Installed Locales:"), s.locale->installedLocales());
            AppendRunLog("");
            listLocales(QStringLiteral("Supported Locales:"), s.locale->supportedLocales());
            // Set by listLocales from either list that was just written.
            if (persianLocaleSeen_) {
                s.messageBox->showMessage(QStringLiteral(
                    "Persian language is already installed on your system. you should just change the settings."));
            } else {
                s.messageBox->showMessage(QStringLiteral("Persian language is not installed on your system."));
                OpenAddress(QStringLiteral("https://www.microsoft.com/en-us/windows/language-packs"));
                OpenAddress(kSite + QStringLiteral("download"));
            }
            OpenAddress(kSite + QStringLiteral("home/persian/persian-language-setting"));
            CurrentLanguage = English;
        }
        applyCaptions();
    });
}

// An empty symbol or a dot leaves the user setting alone. Any other symbol, a comma for example,
// is shown to the user, kept in savedDecimal_ and replaced by a dot until cleanUp restores it.
void MainWindow::checkDecimalSymbol() {
    Trap(ErrorLine::Prefix, [this] {
        LocaleService& locale = *AppServices().locale;
        const QString symbol = locale.userDecimalSymbol();
        if (symbol.isEmpty() || symbol == QStringLiteral(".")) return;
        AppServices().messageBox->showMessage(Tx(927) + symbol + Tx(931));
        savedDecimal_ = symbol;
        locale.setUserDecimalSymbol(QStringLiteral("."));
    });
}

// cleanedUp_ is set before the steps, so a second call does nothing. Each step is trapped on its
// own, so a failure while restoring the symbol still lets MIDI close.
void MainWindow::cleanUp() {
    if (cleanedUp_) return;
    cleanedUp_ = true;
    Trap(ErrorLine::Prefix, [this] {
        // Restores only when load replaced a symbol and the locale service still exists.
        if (!savedDecimal_.isEmpty() && AppServices().locale) AppServices().locale->setUserDecimalSymbol(savedDecimal_);
    });
    Trap(ErrorLine::Prefix, [] { MidiClose(); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    cleanUp();
    event->accept();
    // Closing the main window ends the application's event loop.
    QCoreApplication::quit();
}

// The window is built once and tracked through a QPointer. Closing its frame deletes it, which
// turns the pointer null, so the next call builds a new one; otherwise the existing frame is
// activated.
QWidget* MainWindow::showInvisibleWindow() {
    if (!invisible_) {
        invisible_ = new InvisibleWindow();
        addChild(invisible_, false);
    } else {
        mdi_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(invisible_->parentWidget()));
    }
    return invisible_;
}

}  // namespace varkan::gui
