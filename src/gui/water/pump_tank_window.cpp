#include "gui/water/pump_tank_window.h"

#include <QAbstractItemView>
#include <QEvent>

#include <span>

#include "core/common/errors.h"
#include "core/common/runlog.h"
#include "core/water/pump_tank.h"
#include "gui/shell/capture_key.h"
#include "gui/shell/form.h"
#include "gui/shell/general.h"
#include "gui/water/pipe_size_window.h"

namespace varkan::gui {
namespace {

using namespace varkan::PumpTank;

// Grid: captions at column 0, boxes at 1 and 3 with their units at 2 and 4.
// Rows 0-7 the direct connection and the data every arrangement shares, 8-20 the tanks.
constexpr BoxSpec kSharedBoxes[] = {
    {3, "0", BoxRole::Input, 0, 3, "Psi"},
    {8, "0", BoxRole::Input, 1, 1, "meters"}, {9, "0", BoxRole::Input, 1, 3, "fts"},
    {4, "0", BoxRole::Input, 2, 1, "meters"}, {5, "0", BoxRole::Input, 2, 3, "fts"},
    {7, "0", BoxRole::Input, 4, 1, "Psi"},
    {1, "45", BoxRole::Input, 5, 1, "Psi"},
};

constexpr BoxSpec kTankBoxes[] = {
    {10, "0", BoxRole::Result, 6, 1, "Psi/100ft"},
    {2, "5", BoxRole::Input, 10, 1},
    {6, "150", BoxRole::Input, 11, 1},
    {17, "8", BoxRole::Input, 12, 1, "Hours"},
    {11, "6", BoxRole::Input, 13, 1, "GPM"},
    {12, "6", BoxRole::Input, 14, 1, "Psi/100ft"},
    {15, "0", BoxRole::Result, 15, 1, "Litres"},
    {19, "0", BoxRole::Result, 16, 1, "ft"}, {13, "0", BoxRole::Result, 16, 3, "meters"},
    {14, "0", BoxRole::Result, 17, 1, "GPM"},
    {18, "0", BoxRole::Result, 18, 1, "Gallons"},
    {16, "0", BoxRole::Result, 19, 1, "Gallons"},
};

constexpr CaptionSpec kCaptions[] = {
    {1, 327, 0, 0}, {2, 331, 1, 0}, {3, 335, 2, 0}, {4, 339, 4, 0}, {5, 347, 5, 0}, {6, 351, 6, 0},
    {7, 359, 8, 0, 5},
    {8, 363, 10, 0}, {9, 367, 11, 0}, {10, 371, 12, 0}, {11, 375, 13, 0}, {12, 379, 14, 0},
    {13, 383, 15, 0}, {14, 387, 16, 0}, {15, 391, 17, 0}, {16, 395, 18, 0}, {17, 399, 19, 0},
    {18, 403, 10, 2, 3},  // Persons
    {19, 407, 11, 2, 3},  // Litres per capita per day
    {20, 147, 21, 0, 5},  // the rights line
};

constexpr ButtonSpec kButtons[] = {
    {"Command1", 51, 7, 1},
    {"Command2", 427, 7, 2, 3},
    {"Command3", 51, 20, 1},
};

constexpr int kBoxWidth = 90;

const QColor kInputColour = ClassicColour(0x00FFFFC0);  // light cyan
const QColor kTankInputColour(Qt::white);

// Which controls each arrangement enables; the rest of these are disabled.
// Combo1, Text3, Text4, Text5, Text8 and Text9 serve every arrangement.
struct ControlUse {
    const char* name;
    bool direct, groundTank, roofTank;
};
constexpr ControlUse kControlUse[] = {
    {"Text1", true, false, false},  {"Text7", true, false, false},  {"Text10", true, false, false},
    {"Command1", true, false, false}, {"Command2", true, false, false},
    {"Text2", false, true, true},   {"Text6", false, true, true},   {"Text12", false, true, true},
    {"Text15", false, true, true},  {"Text19", false, true, true},  {"Text13", false, true, true},
    {"Text14", false, true, true},  {"Text18", false, true, true},  {"Command3", false, true, true},
    {"Text11", false, true, false},
    {"Text16", false, false, true}, {"Text17", false, false, true},
};

QString ReportNumber(const QLineEdit* box) { return box->text(); }

}  // namespace

PumpTankWindow::PumpTankWindow(PipeSizeOpener openPipeSizing, QWidget* parent)
    : QWidget(parent), form_(this, QStringLiteral("DWPRH"), 99), openPipeSizing_(std::move(openPipeSizing)) {
    form_.addBoxes(kSharedBoxes, kInputColour);
    form_.addBoxes(kTankBoxes, kTankInputColour);
    form_.addCaptions(kCaptions);
    form_.addButtons(kButtons);
    static constexpr ListSpec kLists[] = {{"Combo1", 0, 1}};
    form_.addLists(kLists);
    SetColours(form_.list("Combo1"), kInputColour);
    enabledColour_ = form_.box(10)->palette().color(QPalette::Base);
    for (const auto& boxes : {std::span<const BoxSpec>(kSharedBoxes), std::span<const BoxSpec>(kTankBoxes)})
        for (const BoxSpec& b : boxes) form_.box(b.number)->setMaximumWidth(kBoxWidth);
    form_.list("Combo1")->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    form_.list("Combo1")->setMinimumContentsLength(14);
    form_.list("Combo1")->view()->setMinimumWidth(240);  // the drop-down shows the whole names

    option3_ = new QRadioButton(this);
    option3_->setObjectName(QStringLiteral("Option3"));
    option1_ = new QRadioButton(this);
    option1_->setObjectName(QStringLiteral("Option1"));
    option2_ = new QRadioButton(this);
    option2_->setObjectName(QStringLiteral("Option2"));
    option3_->setChecked(true);
    form_.place(option3_, 3, 0, 1, 5);
    form_.place(option1_, 9, 0);
    form_.place(option2_, 9, 1, 1, 4);

    // Metres and feet: no conversion until a click chooses the box that is typed into.
    for (const auto& [metres, feet] : {std::pair{4, 5}, std::pair{8, 9}}) {
        auto* pair = new UnitPair({form_.box(metres), [](const QLineEdit* b) { return FeetOfMetres(LenientOf(b)); }},
                                  {form_.box(feet), [](const QLineEdit* b) { return MetresOfFeet(LenientOf(b)); }},
                                  ErrorLine::PrefixColon);
        pair->setSource(UnitPair::Source::Neither);
        pair->chooseSourceByClick();
    }
    connect(option3_, &QRadioButton::clicked, this, [this] { arrange(Arrangement::Direct); });
    connect(option1_, &QRadioButton::clicked, this, [this] { arrange(Arrangement::GroundTank); });
    connect(option2_, &QRadioButton::clicked, this, [this] { arrange(Arrangement::RoofTank); });
    OnPick(form_.list("Combo1"), this, &PumpTankWindow::fixtureChosen, ErrorLine::PrefixColon);
    OnClick(form_.button("Command1"), this, &PumpTankWindow::calculateDirect, ErrorLine::PrefixColon);
    OnClick(form_.button("Command2"), this, &PumpTankWindow::calculateAndAddToPipeSizing, ErrorLine::PrefixColon);
    OnClick(form_.button("Command3"), this, &PumpTankWindow::calculateTanks, ErrorLine::PrefixColon);
    form_.box(11)->installEventFilter(this);

    // The load sequence: help page, the direct connection, the wording, the fixture kinds.
    ShowHelpPage(Tx(1843));
    arrange(Arrangement::Direct);
    form_.applyCaptions();
    option3_->setText(Tx(423));
    option1_->setText(Tx(415));
    option2_->setText(Tx(419));
    form_.box(7)->setToolTip(Tx(343));
    form_.box(10)->setToolTip(Tx(355));
    form_.box(16)->setToolTip(Tx(411));
    form_.box(2)->setToolTip(QStringLiteral("4 people per apartement"));
    form_.box(11)->setToolTip(QStringLiteral("Double click to load calculator"));
    form_.box(18)->setToolTip(QStringLiteral("for 5 min pump work"));
    for (const char* name : {"Command1", "Command2", "Command3"}) {
        QPushButton* button = form_.button(name);
        button->setMinimumWidth(button->sizeHint().width());  // the whole caption in every language
    }
    AppendRunLog(Text(431));
    QStringList kinds{Tx(243)};
    for (const FixturePressure& f : kFixturePressures) kinds << Tx(f.text);
    FillList(form_.list("Combo1"), kinds, 0);
    form_.grid()->activate();
    InstallCaptureKey(this, KeyOrder::BeforeControls);
}

void PumpTankWindow::arrange(Arrangement arrangement) {
    const QColor disabledColour = palette().color(QPalette::Window);
    for (const ControlUse& use : kControlUse) {
        QWidget* control = findChild<QWidget*>(QString::fromLatin1(use.name));
        const bool enabled = arrangement == Arrangement::Direct       ? use.direct
                             : arrangement == Arrangement::GroundTank ? use.groundTank
                                                                      : use.roofTank;
        control->setEnabled(enabled);
        if (qobject_cast<QLineEdit*>(control)) SetColours(control, enabled ? enabledColour_ : disabledColour);
    }
}

void PumpTankWindow::fixtureChosen() {
    const int entry = form_.list("Combo1")->currentIndex();
    if (entry < 1 || entry > kFixtureKinds) return;
    SetNumberText(form_.box(3), kFixturePressures[entry - 1].psi);
}

void PumpTankWindow::calculateDirect() {
    const auto at = [this](int n) { return LenientOf(form_.box(n)); };
    SetNumberText(form_.box(10), PipingPressureLoss({.cityPressure = at(1),
                                                     .fixturePressure = at(3),
                                                     .meterLoss = at(7),
                                                     .elevationFt = at(5),
                                                     .pipingLengthFt = at(9)}));
    fillReport();
}

// A failed piping loss is logged and the loss shown so far goes on.
void PumpTankWindow::calculateAndAddToPipeSizing() {
    Trap(ErrorLine::PrefixColon, [this] { calculateDirect(); });
    PipeSizeWindow* sizing = openPipeSizing_ ? openPipeSizing_() : nullptr;
    if (!sizing) throw Error(ErrorCode::InvalidCall, "The pipe size calculator cannot be opened");
    sizing->addfric(DesignLossForSizing(LenientOf(form_.box(10))));
    fillReport();
}

void PumpTankWindow::calculateTanks() {
    const auto at = [this](int n) { return LenientOf(form_.box(n)); };
    const TankInputs in{.people = at(2),
                        .consumption = at(6),
                        .pumpHours = at(17),
                        .buildingFlowGpm = at(11),
                        .designLoss = at(12),
                        .fixturePressure = at(3),
                        .pipingLengthFt = at(9),
                        .elevationFt = at(5)};
    const StorageAndHead sh = MainTankAndHead(in);
    SetNumberText(form_.box(15), sh.mainTankLitres);
    SetNumberText(form_.box(13), sh.headM);
    SetNumberText(form_.box(19), sh.headFt);
    const Flows flows = PumpFlows(in, !option1_->isChecked());  // fails for a roof tank without pump hours
    SetNumberText(form_.box(14), flows.pumpGpm);
    SetNumberText(form_.box(18), flows.expansionGallons);
    SetNumberText(form_.box(16), flows.interimGallons);
    fillReport();
}

bool PumpTankWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == form_.box(11) && event->type() == QEvent::MouseButtonDblClick)
        Trap(ErrorLine::PrefixColon, [this] {
            if (openPipeSizing_) openPipeSizing_();
        });
    return QWidget::eventFilter(watched, event);
}

void PumpTankWindow::fillReport() {
    const auto ft = [this](int i) { return form_.ft(i)->text(); };
    const auto value = [this](int n, const QString& unit) { return Fixed(ToStd(ReportNumber(form_.box(n)) + unit)); };
    const std::vector<ReportRowSpec> rows = {
        {Ft(1), Fixed(ToStd(form_.list("Combo1")->currentText() + QStringLiteral("; ") + form_.box(3)->text() +
                            QStringLiteral("psi")))},
        {Ft(2), Box(8), " meter"},
        {Ft(2), Box(9), " ft"},
        {Ft(3), Box(4), " meter"},
        {Ft(3), Box(5), " ft"},
        {Ft(4), Box(7), " psi"},
        {Ft(5), Box(1), " psi"},
        {Ft(6), Box(10), " psi/100ft"},
        {Ft(8), value(2, ft(18))},
        {Ft(9), value(6, ft(19))},
        {Ft(10), Box(17), " Hours"},
        {Ft(11), Box(11), " GPM"},
        {Ft(12), Box(12), " Psi/100ft"},
        {Ft(13), Box(15), " litres"},
        {Ft(14), Box(19), " ft"},
        {Ft(14), Box(13), " meters"},
        {Ft(15), Box(14), " GPM"},
        {Ft(16), Box(18), " Gallons"},
        {Ft(17), Box(16), " Gallons"},
    };
    form_.fillReport(rows);
}

}  // namespace varkan::gui
