/*
 * Runs the report panel, a window listing the shared report's rows with check boxes.
 * BuildHtmlReport is the central pass: it refills the list from SharedReport with each row's check
 * mark read from the settings, hands the ticked rows to RebuildReport, then copies the built
 * sections and page into hidden text boxes and recolours the option buttons and counter. Clicks,
 * check toggles and saves all end in that pass. Timer2 counts idle 100 ms ticks and Timer1
 * animates rolling up or down in 20 steps. A static QPointer holds the one panel, so the free
 * BuildHtmlReport and the report refresh hook can reach it.
 */
#include "gui/report/report_panel.h"

#include <QDir>
#include <QEvent>
#include <QLocale>
#include <QMdiSubWindow>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "core/common/errors.h"
#include "core/common/runlog.h"
#include "core/common/texts.h"
#include "core/common/trap.h"
#include "gui/report/output_files.h"
#include "gui/report/report_pdf.h"
#include "core/report/page_encoding.h"
#include "core/report/project_info.h"
#include "core/report/report_files.h"
#include "core/report/report_page.h"
#include "gui/shell/capture_key.h"
#include "gui/shell/form.h"
#include "gui/shell/general.h"
#include "gui/shell/run_log_window.h"
#include "gui/shell/services.h"

namespace varkan::gui {
namespace {

// Layout units of the panel (1/1440 inch).
constexpr int kWidth = 3690;
// The height at load is below the rolled-up height; the first unroll still starts from
// kRolledUpHeight, because animationTick measures from the two fixed ends.
constexpr int kLoadHeight = 585;
constexpr int kRolledUpHeight = 960;
// Each roll step moves (5385 - 960) / 20 = 221.25 units.
constexpr int kUnrolledHeight = 5385;
constexpr int kRollSteps = 20;
constexpr int kIdleTicksBeforeRollUp = 100;  // 100 x 100 ms = ten seconds

// Option buttons are painted green when IsSectionBuilt reports their section built, yellow
// otherwise.
const QColor kBuilt(0, 255, 0);
const QColor kNotBuilt(255, 255, 0);
const QColor kCounterText(64, 0, 64);

// A function-local QPointer reads null before the panel exists and after it is destroyed, so
// callers can test it rather than hold a dangling pointer.
QPointer<ReportPanel>& Instance() {
    static QPointer<ReportPanel> panel;
    return panel;
}

// Option index 0, 1, 2 maps to mode values 1, 2, 3; chooseMode and mode() rely on the same order
// (Header, Table, Results).
ReportMode ModeOfOption(int index) { return static_cast<ReportMode>(index + 1); }

// The order of the day, month and year in the system's short date (text 1971 in English
// and French is written in it).
DateOrder ShortDateOrder() {
    // Example: "dd/MM/yyyy" gives d=0, M=3, y=6, so y is not first and d precedes M: DayMonthYear.
    // "yyyy-MM-dd" gives YearMonthDay, and "M/d/yy" falls through to MonthDayYear, as does any
    // format missing d or M.
    const QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    const qsizetype d = format.indexOf(QLatin1Char('d'));
    const qsizetype m = format.indexOf(QLatin1Char('M'));
    const qsizetype y = format.indexOf(QLatin1Char('y'));
    if (y >= 0 && (m < 0 || y < m) && (d < 0 || y < d)) return DateOrder::YearMonthDay;
    if (d >= 0 && m >= 0 && d < m) return DateOrder::DayMonthYear;
    return DateOrder::MonthDayYear;
}

// The report's clock is the program's clock service; the Time row is the system's time text.
void InstallReportClock() {
    // The current time is read from the clock service on every call, while the date order is
    // computed once here, at installation.
    SetReportClock({[] {
                        const QDateTime now = AppServices().clock->now();
                        return LocalDateTime{now.date().year(), now.date().month(), now.date().day(),
                                             now.time().hour(), now.time().minute(), now.time().second()};
                    },
                    [](const LocalDateTime& t) {
                        return ToStd(RunLogTimeText(QTime(t.hour, t.minute, t.second)));
                    },
                    ShortDateOrder()});
}

// Adapts the settings service to the std::string callback that ReadProjectInfo expects.
SettingReader SettingsReader() {
    return [](const std::string& section, const std::string& key, const std::string& fallback) {
        return ToStd(AppServices().settings->read(FromStd(section), FromStd(key), FromStd(fallback)));
    };
}

// Both the Button and Window roles are set and the background auto-filled, so the colour appears
// whichever role the style paints.
void PaintButton(QPushButton* button, const QColor& colour) {
    QPalette p = button->palette();
    p.setColor(QPalette::Button, colour);
    p.setColor(QPalette::Window, colour);
    button->setAutoFillBackground(true);
    button->setPalette(p);
}

void SetTextColour(QLineEdit* box, const QColor& colour) {
    QPalette p = box->palette();
    p.setColor(QPalette::Text, colour);
    box->setPalette(p);
}

// A row as the list shows it. In right-to-left text a value with its unit ("10.9 inch") and
// a row in English keep their own reading order; the report's texts stay as they are.
QString ShownItemText(const ReportItem& row) {
    // The value is put into reading order first, then the whole line, so a unit stays beside its
    // number; only the displayed text changes, never the report row.
    const ReportItem shown{row.label, ToStd(InReadingOrder(FromStd(row.value)))};
    return InReadingOrder(FromStd(ReportItemText(shown)));
}

// The height a button needs for a line of its text with a little room around it (its size
// hint asks for more than the classic 375 units even where the text fits).
int TextHeight(const QPushButton* button) { return button->fontMetrics().height() + 6; }

// Geometry is given in layout units and converted by Px; layOut later replaces these positions.
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, const QRect& units) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(Px(units.x()), Px(units.y()), Px(units.width()), Px(units.height()));
    return button;
}

}  // namespace

// Mouse tracking plus the event filter on the panel, the list and its viewport deliver plain mouse
// moves, which unroll the panel via rfop.
ReportPanel::ReportPanel(QWidget* parent)
    : QWidget(parent), list_(new QListWidget(this)), counter_(MakeLabelBox(this, QStringLiteral("ft"), 1)),
      htmlbox_(new QPlainTextEdit(this)), timer1_(new QTimer(this)), timer2_(new QTimer(this)) {
    setObjectName(QStringLiteral("Report"));
    resize(Px(kWidth), Px(kUnrolledHeight));
    setMouseTracking(true);
    installEventFilter(this);

    const char* captions[3] = {"Header", "Table", "Results"};
    for (int i = 0; i < 3; ++i) {
        options_[i] = MakeButton(this, QStringLiteral("Option%1").arg(i + 1), QString::fromLatin1(captions[i]),
                                 QRect(60 + 1200 * i, 60, 1170, 375));
        // Auto-exclusive checkable buttons keep exactly one option checked; option 0 (Header) is
        // the starting mode.
        options_[i]->setCheckable(true);
        options_[i]->setAutoExclusive(true);
        connect(options_[i], &QPushButton::clicked, this, [this, i] { chooseMode(ModeOfOption(i)); });
    }
    options_[0]->setChecked(true);

    list_->setObjectName(QStringLiteral("List1"));
    list_->setGeometry(Px(60), Px(480), Px(3570), Px(3300));
    list_->setMouseTracking(true);
    list_->viewport()->setMouseTracking(true);
    list_->viewport()->installEventFilter(this);
    list_->installEventFilter(this);
    // itemChanged also fires while BuildHtmlReport fills the list; rebuilding_ stops those
    // programmatic changes from being written back to the settings. rfop runs outside Trap, so a
    // toggle unrolls the panel even if storing fails.
    connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (rebuilding_) return;
        Trap(ErrorLine::Prefix, [&] { storeCheckMark(item); });
        rfop();
    });

    command3_ = MakeButton(this, QStringLiteral("Command3"), QStringLiteral("Add to table"), QRect(60, 3840, 1770, 375));
    command2_ = MakeButton(this, QStringLiteral("Command2"), QStringLiteral("Reset table"), QRect(1860, 3840, 1770, 375));
    command1_ = MakeButton(this, QStringLiteral("Command1"), QStringLiteral("Save Report"), QRect(60, 4260, 3570, 375));
    // The table buttons stay disabled until Table mode is chosen through applyModeButtons.
    command3_->setEnabled(false);
    command2_->setEnabled(false);
    connect(command3_, &QPushButton::clicked, this, &ReportPanel::addToTable);
    connect(command2_, &QPushButton::clicked, this, &ReportPanel::resetTable);
    connect(command1_, &QPushButton::clicked, this, [this] { saveReport(); });

    counter_->setGeometry(Px(60), Px(4680), Px(3570), Px(300));
    counter_->setAlignment(Qt::AlignCenter);
    SetTextColour(counter_, kCounterText);

    // The section and page texts, kept out of sight.
    const char* sectionNames[3] = {"Text1", "Text2", "Text3"};
    // These hidden boxes receive HeaderSection, TableSection and ResultsSection; htmlbox receives
    // the whole page.
    for (int i = 0; i < 3; ++i) {
        sections_[i] = new QPlainTextEdit(this);
        sections_[i]->setObjectName(QString::fromLatin1(sectionNames[i]));
        sections_[i]->setVisible(false);
    }
    htmlbox_->setObjectName(QStringLiteral("htmlbox"));
    htmlbox_->setVisible(false);

    timer1_->setObjectName(QStringLiteral("Timer1"));
    // At 10 ms a tick, the 20-step roll takes about 200 ms; Timer1 runs only during a roll, while
    // Timer2 runs for the panel's whole life.
    timer1_->setInterval(10);
    connect(timer1_, &QTimer::timeout, this, &ReportPanel::animationTick);
    timer2_->setObjectName(QStringLiteral("Timer2"));
    timer2_->setInterval(100);
    connect(timer2_, &QTimer::timeout, this, &ReportPanel::idleTick);
    timer2_->start();

    // The refresh hook goes through the free BuildHtmlReport, so a refresh requested after the
    // panel is gone does nothing.
    Instance() = this;
    InstallReportClock();
    SetReportRefresh([] { gui::BuildHtmlReport(); });
    InstallCaptureKey(this, KeyOrder::AfterControls);
}

ReportPanel::~ReportPanel() {
    // Clears the registry only if it still names this panel.
    if (Instance() == this) Instance() = nullptr;
}

ReportPanel* ReportPanel::instance() { return Instance(); }

QWidget* ReportPanel::outerWindow() {
    // In the main window's MDI area, moves and resizes must act on the sub-window frame rather
    // than the panel inside it.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) return frame;
    return this;
}

void ReportPanel::setOuterHeight(int units) {
    // Remembered so layOut can reapply the height after the width changes. Example: 960 units
    // gives unrolledPart 0, 5385 gives 1, and 3172.5 gives 0.5, adding half of extraHeight_; 585
    // clamps to 0.
    heightUnits_ = units;
    // The extra height of a long list or a taller font grows in with the unrolling.
    const double unrolledPart =
        std::clamp(static_cast<double>(units - kRolledUpHeight) / (kUnrolledHeight - kRolledUpHeight), 0.0, 1.0);
    outerWindow()->resize(std::max(width_, Px(kWidth)),
                          Px(units) + static_cast<int>(std::lround(extraHeight_ * unrolledPart)));
}

void ReportPanel::layOut() {
    // The classic layout in layout units: a margin of 60, options of 1170 x 375 with gaps of
    // 30, the list 3300 high 45 below them, the table buttons 1770 wide 60 below the list,
    // "Save report" and the counter below, each 45 further down.
    const int margin = Px(60);
    const int gap = Px(30);
    int optionWidth = Px(1170);
    int optionHeight = Px(375);
    for (QPushButton* option : options_) {
        // All three options take the widest hint, so they stay equal in width.
        optionWidth = std::max(optionWidth, option->sizeHint().width());
        optionHeight = std::max(optionHeight, TextHeight(option));
    }
    int halfWidth = Px(1770);
    int buttonHeight = Px(375);
    for (QPushButton* button : {command3_, command2_, command1_}) {
        // Save spans the full width, so its hint feeds `full` rather than halfWidth.
        if (button != command1_) halfWidth = std::max(halfWidth, button->sizeHint().width());
        buttonHeight = std::max(buttonHeight, TextHeight(button));
    }
    const QFontMetrics counterMetrics = counter_->fontMetrics();
    constexpr int kBoxMargins = 8;  // a line edit's text margins on both sides
    const int counterHeight = std::max(Px(300), counterMetrics.height() + 2);  // a frameless box's line

    // The main window's area bounds the panel; the list scrolls beyond it.
    const QWidget* area = outerWindow()->parentWidget();
    // The frame's extra size is zero when the panel is its own outer window.
    const int frameWidth = outerWindow()->width() - width();
    const int frameHeight = outerWindow()->height() - height();
    // With no parent area (a top-level panel), the width is unbounded.
    const int maxWidth = area ? std::max(Px(kWidth), area->width()) : QWIDGETSIZE_MAX;

    const int listFrame = 2 * list_->frameWidth();
    const int rows = list_->count();
    // Rows differ in height: a row holding characters of a fallback font is taller.
    int rowsHeight = 0;
    for (int row = 0; row < rows; ++row) rowsHeight += list_->sizeHintForRow(row);
    const int scrollBar = list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list_);
    // The widest row plus the frame; an empty list contributes only the frame.
    int listWidth = (rows > 0 ? list_->sizeHintForColumn(0) : 0) + listFrame;

    int full = std::max({Px(3570), 3 * optionWidth + 2 * gap, 2 * halfWidth + gap, command1_->sizeHint().width(),
                         counterMetrics.horizontalAdvance(counter_->text()) + kBoxMargins, listWidth});
    // The area bound wins over content width; rows wider than `full` are reached by horizontal
    // scrolling.
    full = std::min(full, maxWidth - frameWidth - 2 * margin);
    // With nothing larger, full = 3570 units gives (3570 - 60) / 3 = 1170 and (3570 - 30) / 2 =
    // 1770, the classic sizes.
    optionWidth = (full - 2 * gap) / 3;
    halfWidth = (full - gap) / 2;

    const int listTop = margin + optionHeight + Px(45);
    const int belowList = Px(60) + buttonHeight + Px(45) + buttonHeight + Px(45) + counterHeight;
    // Room is added for the horizontal scroll bar that appears when rows are wider than the list.
    int listHeight = std::max(Px(3300), rowsHeight + listFrame + (listWidth > full ? scrollBar : 0));
    if (area) {
        // Unrolled, the panel stays inside the area.
        const int room = area->height() - frameHeight - listTop - belowList;
        // The list never drops below 3300 units, even when the area is smaller.
        listHeight = std::max(Px(3300), std::min(listHeight, room));
    }

    for (int i = 0; i < 3; ++i) options_[i]->setGeometry(margin + i * (optionWidth + gap), margin, optionWidth, optionHeight);
    list_->setGeometry(margin, listTop, full, listHeight);
    const int buttonsTop = listTop + listHeight + Px(60);
    command3_->setGeometry(margin, buttonsTop, halfWidth, buttonHeight);
    // Command2 takes whatever width remains, so the remainder of the integer division lands on it.
    command2_->setGeometry(margin + halfWidth + gap, buttonsTop, full - halfWidth - gap, buttonHeight);
    const int saveTop = buttonsTop + buttonHeight + Px(45);
    command1_->setGeometry(margin, saveTop, full, buttonHeight);
    const int counterTop = saveTop + buttonHeight + Px(45);
    counter_->setGeometry(margin, counterTop, full, counterHeight);

    width_ = full + 2 * margin + frameWidth;
    // Unrolled, the classic height less the frame must hold the counter.
    extraHeight_ = std::max(0, counterTop + counterHeight - (Px(kUnrolledHeight) - frameHeight));
    // Before the first setOuterHeight, heightUnits_ is 0 and the height is left alone.
    if (heightUnits_ > 0) setOuterHeight(heightUnits_);
}

void ReportPanel::load() {
    // langchanger lays out and reapplies the 585-unit height with the new width; unrolled_ is
    // false afterwards, so the first mouse move unrolls.
    outerWindow()->move(0, 0);
    setOuterHeight(kLoadHeight);
    langchanger();
    unrolled_ = false;
}

ReportMode ReportPanel::mode() const {
    if (options_[0]->isChecked()) return ReportMode::Header;
    if (options_[1]->isChecked()) return ReportMode::Table;
    return ReportMode::Results;
}

void ReportPanel::langchanger() {
    Trap(ErrorLine::Prefix, [this] {
        const int optionTexts[3] = {2003, 2007, 2011};
        for (int i = 0; i < 3; ++i) {
            options_[i]->setText(Tx(optionTexts[i]));
            ApplyLabelFont(options_[i]);
        }
        command3_->setText(Tx(2015));
        command2_->setText(Tx(2019));
        command1_->setText(Tx(2023));
        // storeCheckMark saves under windowTitle(), BuildHtmlReport reads under report.Caption and
        // copies it into the title, so both use one settings section.
        SharedReport().Caption = Text(2027);
        setWindowTitle(Tx(2027));
        counter_->setText(Tx(1975));
        for (QWidget* w : {static_cast<QWidget*>(counter_), static_cast<QWidget*>(command1_),
                           static_cast<QWidget*>(command2_), static_cast<QWidget*>(command3_)})
            ApplyLabelFont(w);
        layOut();
    });
}

// Row 0 is the heading, so list row r+1 is report item r. Example: ticking the first report item
// yields {1}.
std::vector<int> ReportPanel::tickedItems() const {
    std::vector<int> ticked;
    for (int i = 1; i < list_->count(); ++i)
        if (list_->item(i)->checkState() == Qt::Checked) ticked.push_back(i);
    return ticked;
}

void ReportPanel::BuildHtmlReport() {
    Trap(ErrorLine::Prefix, [this] {
        ReportState& report = SharedReport();
        const ReportMode selected = mode();
        const QString section = FromStd(report.Caption);
        setWindowTitle(section);

        rebuilding_ = true;
        // The guard object resets rebuilding_ when the lambda leaves, whether it returns normally
        // or throws.
        struct Done { bool& flag; ~Done() { flag = false; } } done{rebuilding_};
        list_->clear();
        list_->setLayoutDirection(CurrentLanguage == Persian ? Qt::RightToLeft : Qt::LeftToRight);
        auto* heading = new QListWidgetItem(FromStd(std::string(kReportListHeading)), list_);
        // The heading row is neither checkable nor selectable.
        heading->setFlags(Qt::ItemIsEnabled);
        for (int r = 0; r < report.ReportItemCount; ++r) {
            auto* item = new QListWidgetItem(ShownItemText(report.ReportItems[static_cast<std::size_t>(r)]));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            // The key includes the mode, so each mode remembers its own ticks; a missing key reads
            // as "0".
            const QString stored =
                AppServices().settings->read(section, FromStd(CheckMarkKey(selected, r + 1)), QStringLiteral("0"));
            item->setCheckState(IsCheckMarkSet(ToStd(stored)) ? Qt::Checked : Qt::Unchecked);
            list_->addItem(item);
        }

        // The ticked rows are read back from the freshly filled list, that is, from the stored
        // marks.
        RebuildReport(report, selected, tickedItems(), PageWordingOf(CurrentLanguage),
                      ReadProjectInfo(SettingsReader(), CurrentLanguage));
        for (int i = 0; i < 3; ++i) PaintButton(options_[i], IsSectionBuilt(report, ModeOfOption(i)) ? kBuilt : kNotBuilt);
        sections_[0]->setPlainText(FromStd(report.HeaderSection));
        sections_[1]->setPlainText(FromStd(report.TableSection));
        sections_[2]->setPlainText(FromStd(report.ResultsSection));
        htmlbox_->setPlainText(FromStd(report.Page));

        counter_->setText(FromStd(TableCounterText(report)));
        const bool rightToLeft = Text(1979) == "1";
        counter_->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        // This replaces the constructor's counter colour: red while the table has no rows, green
        // once it has any.
        SetTextColour(counter_, report.ReportTableRows == 0 ? QColor(255, 0, 0) : QColor(0, 255, 0));
        // Row and counter texts have changed, so sizes are recomputed.
        layOut();
    });
}

void ReportPanel::storeCheckMark(QListWidgetItem* item) {
    const int index = list_->row(item);
    // Ignores the heading row, and an item not in the list (row -1).
    if (index < 1) return;
    AppServices().settings->save(windowTitle(), FromStd(CheckMarkKey(mode(), index)),
                                 FromStd(std::string(CheckMarkValue(item->checkState() == Qt::Checked))));
}

void ReportPanel::applyModeButtons(ReportMode mode) {
    const bool table = mode == ReportMode::Table;
    command3_->setEnabled(table);
    command2_->setEnabled(table);
}

void ReportPanel::chooseMode(ReportMode mode) {
    // The option is checked here too, so code can change the mode without a click.
    options_[static_cast<int>(mode) - 1]->setChecked(true);
    applyModeButtons(mode);
    BuildHtmlReport();
}

void ReportPanel::addToTable() {
    Trap(ErrorLine::Prefix, [this] {
        // Rebuilds only when AddToTable reports a change.
        if (AddToTable(SharedReport(), tickedItems())) BuildHtmlReport();
    });
}

void ReportPanel::resetTable() {
    ResetTable(SharedReport());
    BuildHtmlReport();
}

QString ReportPanel::saveReport() {
    // The three option actions in turn (the selection stays), then one more rebuild.
    for (const ReportMode m : {ReportMode::Header, ReportMode::Table, ReportMode::Results}) {
        applyModeButtons(m);
        BuildHtmlReport();
    }
    BuildHtmlReport();
    // Stays empty if Trap catches a failure, which is how the "" result arises.
    QString saved;
    Trap(ErrorLine::Prefix, [&] {
        const ReportState& report = SharedReport();
        const ReportClock& clock = CurrentReportClock();
        // The name comes from the texts, the caption and the current time, ordered by the
        // short-date order installed with the clock.
        const std::string name = ReportFileName(Text(2027), report.Caption, Text(1971), clock.shortDateOrder, clock.now());
        const QString folder = MakeOutputFolder(OutputBaseFolder(), Tx(2027));
        const QString path = QDir(folder).absoluteFilePath(FromStd(name));
        // The page is encoded in the charset that text 1955 declares.
        const std::string bytes = EncodePage(report.Page, DeclaredCharset(Text(1955)));
        // The returned path, not `path`, is shown, logged, returned and used to name the PDF.
        const QString written = WriteNewFile(path, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
        ShowHelpPage(written);
        AppendRunLog(ToStd(written));
        // Assigned before the PDF step, so a PDF failure still returns the saved page's path.
        saved = written;
        // The same page as a PDF beside it, named after the page actually written.
        const QByteArray pdf = PagePdf(FromStd(report.Page), Text(1959) == "rtl", Tx(143));
        AppendRunLog(ToStd(WriteNewFile(PdfPathBeside(written), pdf)));
    });
    return saved;
}

void ReportPanel::rfop() {
    idle_ = 0;
    // Setting unrolled_ before starting Timer1 makes animationTick grow the panel; each tick
    // rereads unrolled_, so a flip during a roll reverses the remaining steps.
    if (!unrolled_) {
        unrolled_ = true;
        timer1_->start();
        setFocus();
    }
}

void ReportPanel::animationTick() {
    ++step_;
    // Example at step 5: travel = 4425 × 5 / 20 = 1106.25, giving 2066 units when unrolling and
    // 4279 when rolling up.
    const double travel = (kUnrolledHeight - kRolledUpHeight) * static_cast<double>(step_) / kRollSteps;
    const double units = unrolled_ ? kRolledUpHeight + travel : kUnrolledHeight - travel;
    setOuterHeight(static_cast<int>(std::lround(units)));
    // After the last step the timer stops and step_ resets for the next roll.
    if (step_ == kRollSteps) {
        timer1_->stop();
        step_ = 0;
    }
}

void ReportPanel::idleTick() {
    // Returns until 100 ticks, 10 s without rfop, have passed.
    if (++idle_ < kIdleTicksBeforeRollUp) return;
    idle_ = 0;
    // A running roll is not interrupted; the count still resets, so the next check comes 10 s
    // later.
    if (!timer1_->isActive() && unrolled_) {
        unrolled_ = false;
        timer1_->start();
    }
}

bool ReportPanel::eventFilter(QObject* watched, QEvent* event) {
    // Only mouse moves on the panel, the list or its viewport count, and the event is passed on,
    // never consumed.
    if (event->type() == QEvent::MouseMove && (watched == this || watched == list_ || watched == list_->viewport()))
        rfop();
    return QWidget::eventFilter(watched, event);
}

void BuildHtmlReport() {
    if (ReportPanel* panel = ReportPanel::instance()) panel->BuildHtmlReport();
}

void FillReport(const QWidget* calculator, const QList<std::pair<QString, QString>>& rows) {
    std::vector<ReportItem> items;
    items.reserve(static_cast<std::size_t>(rows.size()));
    for (const auto& [label, value] : rows) items.push_back({ToStd(label), ToStd(value)});
    // The calculator's window title becomes the caption passed to the core FillReport.
    varkan::FillReport(ToStd(calculator->windowTitle()), items);
}

}  // namespace varkan::gui
