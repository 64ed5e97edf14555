/*
 * Builds the gas pipe form: length and required flow boxes, a density list that sets the
 * correction factor, a size list that shows the capacity of the chosen size, and consumer rows,
 * each with a type list, a consumption and a count. Calculate sums the consumer rows into the
 * required flow. Writing that flow, like typing a length, runs sizePipe, which moves the size list
 * to the size GasPipe picks, shows its capacity and refreshes the report. Custom consumer entries
 * keep their name and consumption in the window, shared by every row.
 */
#include "gui/gas/gas_pipe_window.h"

#include <QEvent>
#include <QLabel>

#include "core/common/errors.h"
#include "core/common/numbers.h"
#include "core/common/runlog.h"
#include "gui/shell/capture_key.h"
#include "gui/shell/form.h"
#include "gui/shell/general.h"

namespace varkan::gui {
namespace {

constexpr int kTitleText = 111;
constexpr int kHelpText = 1847;  // this calculator's help page
// ft(8) is used as a link to the help page; eventFilter watches it.
constexpr int kHelpLink = 8;     // ft(8)

// Grid: captions in column 0, boxes and lists in column 1 with their units in column 2;
// the consumer rows below: type (column 0), consumption (1, unit 2), number (3, unit 4).
constexpr int kFirstConsumerRow = 7;
// The count unit column is the rightmost, so the rights line's kLastColumn + 1 columns cover the
// whole grid.
constexpr int kLastColumn = 4;

constexpr BoxSpec kBoxes[] = {
    {1, "70", BoxRole::Input, 0, 1, "meters"},  // length of piping, m
    {4, "15", BoxRole::Input, 1, 1, "m3/hr"},   // required gas flow
    {2, "1", BoxRole::Result, 3, 1},            // correction factor
    {3, "20", BoxRole::Result, 5, 1, "m3/hr"},  // maximum capacity of the shown size
};

// The help link sits on the button's row, in columns 3 and 4; the rights line goes one row lower.
constexpr CaptionSpec kCaptions[] = {
    {1, 491, 0, 0}, {2, 495, 1, 0}, {3, 499, 2, 0}, {9, 519, 3, 0}, {4, 503, 4, 0}, {5, 507, 5, 0},
    {6, 511, 6, 0},     // Consumer type, above the lists
    {7, 515, 6, 1, 2},  // Consumption, above the consumption boxes
    {kHelpLink, 115, kFirstConsumerRow + GasPipeWindow::kRows, 3, 2},
    {10, 147, kFirstConsumerRow + GasPipeWindow::kRows + 1, 0, kLastColumn + 1},  // the rights line
};

constexpr ButtonSpec kButtons[] = {{"Command1", 51, kFirstConsumerRow + GasPipeWindow::kRows, 0, 1, true}};

constexpr ListSpec kLists[] = {{"Combo1", 2, 1}, {"Combo2", 4, 1}};

const QColor kInputColour = ClassicColour(0x00C0FFC0);  // light green
const QColor kLinkColour(0, 128, 0);

// The handlers that log their own literal.
constexpr char kDensityClickLine[] = "Error at Combo1_Click. Description: ";
// showCapacity also uses this line, so a capacity failure reached from the density list or from
// sizePipe logs the size list's lead line.
constexpr char kSizeClickLine[] = "Error at Combo2_Click. Description: ";
constexpr char kLengthChangeLine[] = "Error at Text1_Change. Description: ";
constexpr char kFlowChangeLine[] = "Error at Text4_Change. Description: ";

}  // namespace

// consumption_ takes the table flows before anything reads them, so a custom consumption changes
// only this window's figures.
GasPipeWindow::GasPipeWindow(QWidget* parent) : QWidget(parent), form_(this, QStringLiteral("GPC"), kTitleText) {
    for (int entry = 0; entry < GasPipe::kConsumerEntryCount; ++entry)
        consumption_[static_cast<std::size_t>(entry)] = GasPipe::kConsumerEntries[static_cast<std::size_t>(entry)].flow;
    build();
    // Under Trap, an error while opening is logged instead of leaving the constructor.
    Trap(ErrorLine::PrefixColon, [this] { open(); });
    InstallCaptureKey(this, KeyOrder::BeforeControls);
}

void GasPipeWindow::build() {
    form_.addBoxes(kBoxes, kInputColour);
    form_.addCaptions(kCaptions);
    form_.addButtons(kButtons);
    form_.addLists(kLists);
    auto* sizeUnit = new QLabel(QStringLiteral("(in.)"), this);
    sizeUnit->setObjectName(QStringLiteral("Combo2Unit"));
    form_.place(sizeUnit, 4, 2);
    for (int row = 1; row <= kRows; ++row) {
        const int gridRow = kFirstConsumerRow + row - 1;
        // Row widgets are kept by row number, from 1; OnPickAt hands the row to the one shared
        // handler.
        consumers_[row] = form_.addList(ControlName(QStringLiteral("Combo3"), row), gridRow, 0);
        flows_[row] = form_.addBox(ControlName(QStringLiteral("T1"), row), "0", BoxRole::Input, gridRow, 1, " m3/h",
                                   kInputColour);
        numbers_[row] = form_.addBox(ControlName(QStringLiteral("T2"), row), "0", BoxRole::Input, gridRow, 3, "No.",
                                     kInputColour);
        OnPickAt(consumers_[row], row, this, &GasPipeWindow::consumerChosen, ErrorLine::PrefixColon);
    }
    OnPick(form_.list("Combo1"), this, &GasPipeWindow::densityChosen, kDensityClickLine);
    OnPick(form_.list("Combo2"), this, &GasPipeWindow::sizeChosen, kSizeClickLine);
    // Length and flow changes both resize the pipe, each with its own lead line.
    OnChange(form_.box(1), this, &GasPipeWindow::sizePipe, kLengthChangeLine);
    OnChange(form_.box(4), this, &GasPipeWindow::sizePipe, kFlowChangeLine);
    OnClick(form_.button("Command1"), this, &GasPipeWindow::calculate, ErrorLine::PrefixColon);

    // The help caption is a text box; the event filter turns a mouse release on it into opening
    // the help page.
    QLineEdit* help = form_.ft(kHelpLink);
    help->installEventFilter(this);
    help->setCursor(Qt::PointingHandCursor);
}

// Opening: no sizing runs; the size list shows "2" with its capacity for the initial length.
void GasPipeWindow::open() {
    ShowHelpPage(Tx(kHelpText));
    form_.applyCaptions();
    QLineEdit* help = form_.ft(kHelpLink);
    QFont underlined = help->font();
    underlined.setUnderline(true);
    help->setFont(underlined);
    QPalette green = help->palette();
    green.setColor(QPalette::Text, kLinkColour);
    help->setPalette(green);
    AppendRunLog(Text(523));

    QStringList consumerItems;
    for (const GasPipe::ConsumerEntry& entry : GasPipe::kConsumerEntries) consumerItems << Tx(entry.text);
    // Every type list starts at entry 0, which consumerChosen treats as no consumer.
    for (int row = 1; row <= kRows; ++row) FillList(consumers_[row], consumerItems, 0);

    QStringList densities;
    for (const GasPipe::DensityEntry& entry : GasPipe::kDensities) densities << QString::fromUtf8(entry.text);
    FillList(form_.list("Combo1"), densities, -1);
    // The density is chosen before the size list is set, so Text2 already holds its factor when
    // the size handler shows a capacity.
    form_.list("Combo1")->setCurrentIndex(GasPipe::kTableDensityPosition);  // runs its handler

    QStringList sizes;
    for (int position = 0; position < GasPipe::kSizeListCount; ++position)
        sizes << FromStd(std::string(GasPipe::SizeListText(position)));
    FillList(form_.list("Combo2"), sizes, -1);
    form_.list("Combo2")->setCurrentIndex(5);  // "2"; runs its handler
}

// When CorrectionFactor gives nothing, Text2 keeps its previous factor; the capacity is refreshed
// either way.
void GasPipeWindow::densityChosen() {
    if (const auto factor = GasPipe::CorrectionFactor(form_.list("Combo1")->currentIndex()))
        SetNumberText(form_.box(2), *factor);
    showCapacity();
}

void GasPipeWindow::sizeChosen() {
    // The factor is read strictly and the length leniently; the capacity is for the size text the
    // list shows.
    SetNumberText(form_.box(3), GasPipe::ShownCapacity(StrictOf(form_.box(2)), LenientOf(form_.box(1)),
                                                       ToStd(form_.list("Combo2")->currentText())));
}

void GasPipeWindow::showCapacity() {
    Trap(kSizeClickLine, [this] { sizeChosen(); });
}

// Runs after every change to Text1 or Text4, including the flow that calculate writes.
void GasPipeWindow::sizePipe() {
    const int position = GasPipe::SizeListPosition(LenientOf(form_.box(1)), LenientOf(form_.box(4)),
                                                   StrictOf(form_.box(2)));
    // setCurrentIndex runs the handler only when the index changes, so an unchanged position needs
    // showCapacity to be called directly.
    QComboBox* sizes = form_.list("Combo2");
    // The same size as before still shows its capacity for the length now typed.
    if (sizes->currentIndex() == position)
        showCapacity();
    else
        sizes->setCurrentIndex(position);  // runs its handler
    // The report is refreshed here, not by calculate, so it follows every length or flow change.
    fillReport();
}

void GasPipeWindow::consumerChosen(int row) {
    QComboBox* list = consumers_[row];
    const int position = list->currentIndex();
    if (position == 0) {
        setRow(row, QStringLiteral("0"), QStringLiteral("0"));
        return;
    }
    // An index outside the table throws, and the handler's trap logs it with the standard error
    // line.
    if (position < 0 || position >= GasPipe::kConsumerEntryCount) throw Error(ErrorCode::SubscriptOutOfRange);
    const auto entry = static_cast<std::size_t>(position);
    // Only an entry that still shows the custom text asks its questions; once it has a name, that
    // name is its text, so picking it again in any row reuses the stored consumption without
    // asking.
    if (list->currentText() == Tx(GasPipe::kCustomText)) {
        // Both questions are always asked; a cancelled one answers nothing.
        const QString name = AskInput(windowTitle(), Tx(567), Tx(511)).value_or(QString());
        const QString answer = AskInput(windowTitle(), Tx(571), QStringLiteral("0")).value_or(QString());
        double flow = 0.0;
        try {
            flow = ReadLenient(ToStd(answer));
        } catch (...) {
            clearRow(row);  // an unreadable consumption defines nothing
            throw;
        }
        // No name, or no (or a negative) consumption: nothing is defined.
        if (name.isEmpty() || !(flow > 0)) {
            // Because the test is written as !(flow > 0), a NaN reading is rejected too.
            clearRow(row);
            return;
        }
        // Every row's list is renamed so that all the lists stay alike, and consumption_ keeps one
        // figure per entry; for example, the name Oven with the answer 2.5 renames the entry in
        // every list, and this row then shows 2.5 and 1.
        for (int r = 1; r <= kRows; ++r) consumers_[r]->setItemText(position, name);
        consumption_[entry] = flow;
    }
    // A chosen consumer starts with a count of 1 and its entry's consumption.
    setRow(row, FromStd(NumberText(consumption_[entry])), QStringLiteral("1"));
}

void GasPipeWindow::setRow(int row, const QString& flow, const QString& number) {
    flows_[row]->setText(flow);
    numbers_[row]->setText(number);
}

void GasPipeWindow::clearRow(int row) {
    consumers_[row]->setCurrentIndex(0);  // runs the row's handler, which shows 0 and 0
    // The row is also set directly, so it reads 0 and 0 whether or not the handler ran.
    setRow(row, QStringLiteral("0"), QStringLiteral("0"));
}

// Every box is read strictly; one that fails to read throws to the click trap, and Text4 keeps its
// old flow.
void GasPipeWindow::calculate() {
    std::array<GasPipe::ConsumerRow, kRows> rows{};
    for (int row = 1; row <= kRows; ++row)
        rows[static_cast<std::size_t>(row - 1)] = {StrictOf(flows_[row]), StrictOf(numbers_[row])};
    SetNumberText(form_.box(4), GasPipe::RequiredFlow(rows));  // a new flow sizes the pipe
}

void GasPipeWindow::fillReport() const {
    // The rows carry the texts as the lists and boxes show them, so custom names appear in the
    // report.
    std::array<GasPipe::ConsumerRowText, kRows> rows;
    for (int row = 1; row <= kRows; ++row) {
        rows[static_cast<std::size_t>(row - 1)] = {ToStd(consumers_[row]->currentText()), ToStd(flows_[row]->text()),
                                                   ToStd(numbers_[row]->text())};
    }
    const ReportRowSpec reportRows[] = {
        {TextNo(491), Box(1), " meters"},
        {TextNo(511), Fixed(GasPipe::ConsumerList(rows, Text(163)))},
        {TextNo(495), Box(4), " m3/hr"},
        {TextNo(499), Control("Combo1")},
        {TextNo(519), Box(2)},
        {TextNo(503), Control("Combo2"), " inches"},
        {TextNo(507), Box(3), " m3/hr"},
    };
    form_.fillReport(reportRows);
}

bool GasPipeWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only a mouse release on the help caption opens the help address; the base filter still
    // receives every event, so nothing is swallowed.
    if (watched == form_.ft(kHelpLink) && event->type() == QEvent::MouseButtonRelease) OpenAddress(Tx(kHelpText));
    return QWidget::eventFilter(watched, event);
}

}  // namespace varkan::gui
