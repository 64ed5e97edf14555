#include "gui/duct/duct_design_window.h"

#include <QGridLayout>

#include "core/common/numbers.h"
#include "core/common/runlog.h"
#include "core/common/texts.h"
#include "core/common/trap.h"
#include "core/duct/duct_units.h"
#include "core/duct/ducting.h"
#include "core/report/report_model.h"
#include "gui/shell/capture_key.h"
#include "gui/shell/form.h"
#include "gui/shell/general.h"
#include "gui/shell/number_boxes.h"

namespace varkan::gui {
namespace {

using namespace varkan::DuctUnits;

const QColor kInputBackground(255, 192, 255);  // pink of the boxes that take typing

// One text box of the form: its number, design-time text and unit caption.
struct BoxLayout {
    int number;
    const char* initialText;
    const char* unit;
    bool input;  // takes typing in some unit system (pink)
    int row;
    int column;  // grid column of the box; its unit caption follows it
};

// Grid columns: 0 caption box, then box and unit pairs at 1, 3 and 5.
constexpr BoxLayout kBoxes[] = {
    {1, "254", "mm.:", true, 1, 1},         {7, "10", "in.:", true, 1, 5},
    {2, "254", "mm.:", true, 2, 1},         {8, "10", "in.:", true, 2, 5},
    {19, "61", "m.:", true, 3, 1},          {20, "200", "ft:", true, 3, 5},
    {3, "277.7", "mm.", true, 4, 1},        {9, "10.9", "inch", true, 4, 5},
    {4, "254", "mm.", false, 5, 1},         {10, "10", "inch", false, 5, 5},
    {14, "168", "m3/hr:", false, 6, 1},     {15, "47", "litre/s:", false, 6, 3},
    {13, "100", "(cfm) :", true, 6, 5},
    {5, "0", "", false, 7, 1},              {11, "0", " (mm):", false, 8, 1},
    {6, "0", "", false, 9, 1},              {12, "0", " (mm):", false, 10, 1},
    {16, "0", "inWG/100ft:", false, 11, 1}, {17, "0", "Pa/m:", false, 11, 3},
    {18, "0", "mmWG/m:", false, 11, 5},
    {21, "0", "inWG:", false, 12, 1},       {22, "0", "Pa:", false, 12, 3},
    {23, "0", "mmWG:", false, 12, 5},
    {24, "0", "(fpm): ", false, 13, 1},     {26, "0", "m/s:", false, 13, 3},
    {25, "0", "inWG:", false, 14, 1},       {27, "0", "Pa:", false, 14, 3},
};

// Grid row of each caption box ft(1) ... ft(12); ft(13) is the rights line at the bottom.
constexpr int kCaptionRows[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13};
// Text numbers of ft(1) ... ft(13).
constexpr int kCaptionTexts[] = {0, 7, 11, 15, 19, 23, 27, 31, 35, 39, 35, 43, 47, 147};

// Boxes of each unit system that take typing while it is selected.
constexpr int kSiInputs[] = {1, 2, 3, 19};
constexpr int kImperialInputs[] = {7, 8, 9, 20};

// The label of the velocity pressure rows, the same in every language.
constexpr const char* kVelocityPressure = "Velocity pressure";

}  // namespace

DuctDesignWindow::DuctDesignWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DDTB"));
    buildControls();
    connectHandlers();
    load();
}

void DuctDesignWindow::buildControls() {
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);  // a fixed border: the window keeps the size of its form
    option1_ = new QRadioButton(QStringLiteral("SI"), this);
    option1_->setObjectName(QStringLiteral("Option1"));
    option2_ = new QRadioButton(QStringLiteral("Imperial"), this);
    option2_->setObjectName(QStringLiteral("Option2"));
    option2_->setChecked(true);
    grid->addWidget(option1_, 0, 1);
    grid->addWidget(option2_, 0, 5);

    for (int i = 1; i <= 13; ++i) {
        ft_[i] = MakeLabelBox(this, QStringLiteral("ft"), i);
        if (i < 13) grid->addWidget(ft_[i], kCaptionRows[i], 0);
    }
    for (const BoxLayout& layout : kBoxes) {
        QLineEdit* box = MakeTextBox(this, QStringLiteral("Text%1").arg(layout.number),
                                     QString::fromLatin1(layout.initialText), !layout.input);
        SetSunken(box, true);
        if (layout.input) SetColours(box, kInputBackground);
        text_[layout.number] = box;
        grid->addWidget(box, layout.row, layout.column);
        auto* unit = new QLabel(QString::fromLatin1(layout.unit), this);
        unit->setObjectName(QStringLiteral("Text%1Unit").arg(layout.number));
        grid->addWidget(unit, layout.row, layout.column + 1);
    }
    label26_ = new QLabel(QStringLiteral("Velocity pressure:"), this);
    label26_->setObjectName(QStringLiteral("Label26"));
    grid->addWidget(label26_, 14, 0);

    command1_ = new QPushButton(this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setDefault(true);
    grid->addWidget(command1_, 15, 0, 1, 7);
    grid->addWidget(ft_[13], 16, 0, 1, 7);
}

void DuctDesignWindow::connectHandlers() {
    connect(option1_, &QRadioButton::clicked, this, &DuctDesignWindow::chooseSI);
    connect(option2_, &QRadioButton::clicked, this, &DuctDesignWindow::chooseImperial);
    connect(command1_, &QPushButton::clicked, this, &DuctDesignWindow::calculate);
    // Each change handler traps its errors: one line text 323 + description, and the
    // handler stops where it is.
    const std::pair<int, void (DuctDesignWindow::*)()> handlers[] = {
        {1, &DuctDesignWindow::text1Changed},   {2, &DuctDesignWindow::text2Changed},
        {3, &DuctDesignWindow::text3Changed},   {4, &DuctDesignWindow::text4Changed},
        {5, &DuctDesignWindow::text5Changed},   {6, &DuctDesignWindow::text6Changed},
        {7, &DuctDesignWindow::text7Changed},   {8, &DuctDesignWindow::text8Changed},
        {9, &DuctDesignWindow::text9Changed},   {13, &DuctDesignWindow::text13Changed},
        {19, &DuctDesignWindow::text19Changed}, {20, &DuctDesignWindow::text20Changed},
    };
    for (const auto& [number, handler] : handlers) OnChange(text_[number], this, handler, ErrorLine::Prefix);
}

void DuctDesignWindow::load() {
    ShowHelpPage(Tx(1831));
    chooseImperial();
    AppendRunLog(Text(-1));
    applyCaptions();
    layout()->activate();
    InstallCaptureKey(this, KeyOrder::BeforeControls);
}

void DuctDesignWindow::applyCaptions() {
    setWindowTitle(Tx(3));
    for (int i = 1; i <= 13; ++i) {
        ft_[i]->setText(Tx(kCaptionTexts[i]));
        ApplyLabelFont(ft_[i]);
    }
    FitLabelColumn({ft_.begin() + 1, ft_.begin() + 13});
    command1_->setText(Tx(51));
}

bool DuctDesignWindow::siSelected() const { return option1_->isChecked(); }

void DuctDesignWindow::chooseSI() {
    for (int n : kSiInputs) SetUnitSide(text_[n], UnitSide::Source);
    for (int n : kImperialInputs) SetUnitSide(text_[n], UnitSide::Derived);
}

void DuctDesignWindow::chooseImperial() {
    for (int n : kSiInputs) SetUnitSide(text_[n], UnitSide::Derived);
    for (int n : kImperialInputs) SetUnitSide(text_[n], UnitSide::Source);
}

void DuctDesignWindow::setDiameters(double heightMm, double widthMm) {
    SetNumberText(text_[3], Ducting::eqdiameter(heightMm, widthMm));
    SetNumberText(text_[4], Ducting::hyddiameter(heightMm, widthMm));
}

void DuctDesignWindow::convertAirFlow() {
    const double cfm = LenientOf(text_[13]);
    SetNumberText(text_[14], RoundHundredfoldTo4(CubicMetresPerHourFromCfm(cfm)));
    SetNumberText(text_[15], RoundHundredfoldTo4(LitresPerSecondFromCfm(cfm)));
}

void DuctDesignWindow::text1Changed() {
    if (siSelected()) SetNumberText(text_[7], RoundHalfEven(InchesFromMillimetres(StrictOf(text_[1])), 3));
    setDiameters(StrictOf(text_[1]), StrictOf(text_[2]));
}

void DuctDesignWindow::text2Changed() {
    if (siSelected()) SetNumberText(text_[8], RoundHalfEven(InchesFromMillimetres(LenientOf(text_[2])), 3));
    setDiameters(StrictOf(text_[1]), StrictOf(text_[2]));
}

void DuctDesignWindow::text7Changed() {
    if (!siSelected()) SetNumberText(text_[1], MillimetresFromInches(LenientOf(text_[7])));
    setDiameters(LenientOf(text_[1]), LenientOf(text_[2]));
    convertAirFlow();
    SetNumberText(text_[9], RoundHalfEven(InchesFromMillimetres(LenientOf(text_[3])), 3));
}

void DuctDesignWindow::text8Changed() {
    if (!siSelected()) SetNumberText(text_[2], MillimetresFromInches(LenientOf(text_[8])));
    setDiameters(StrictOf(text_[1]), StrictOf(text_[2]));
    SetNumberText(text_[9], RoundHalfEven(InchesFromMillimetres(LenientOf(text_[3])), 3));
    convertAirFlow();
}

void DuctDesignWindow::text3Changed() {
    convertAirFlow();
    if (siSelected()) {
        SetNumberText(text_[9], RoundHalfEven(EquivalentInchesFromMillimetres(StrictOf(text_[3])), 3));
    }
}

void DuctDesignWindow::text9Changed() {
    if (!siSelected()) {
        SetNumberText(text_[3], RoundHalfEven(EquivalentMillimetresFromInches(StrictOf(text_[9])), 2));
    }
}

void DuctDesignWindow::text4Changed() {
    SetNumberText(text_[10], RoundHalfEven(InchesFromMillimetres(LenientOf(text_[4])), 3));
}

void DuctDesignWindow::text19Changed() {
    if (siSelected()) SetNumberText(text_[20], RoundHalfEven(FeetFromMetres(LenientOf(text_[19])), 2));
    convertAirFlow();
}

void DuctDesignWindow::text20Changed() {
    if (!siSelected()) SetNumberText(text_[19], RoundHalfEven(MetresFromFeet(LenientOf(text_[20])), 2));
    convertAirFlow();
}

void DuctDesignWindow::text13Changed() { convertAirFlow(); }

void DuctDesignWindow::text5Changed() {
    SetNumberText(text_[11], RoundHalfEven(MillimetresFromInches(Ducting::gaugethickness(IntegerOf(text_[5]))), 2));
}

void DuctDesignWindow::text6Changed() {
    SetNumberText(text_[12], RoundHalfEven(MillimetresFromInches(Ducting::gaugethickness(IntegerOf(text_[6]))), 2));
}

void DuctDesignWindow::calculate() {
    Trap(ErrorLine::Prefix, [this] {
        // Every result comes from the inch-pound readings; the diameter in mm gives the gauges.
        const double diameterMm = LenientOf(text_[3]);
        const double cfm = LenientOf(text_[13]);
        const double diameterIn = LenientOf(text_[9]);
        const double velocity = RoundHundredfoldTo4(Ducting::ductvelocity(cfm, diameterIn));  // fpm
        const double friction = Ducting::ductfriction(cfm, diameterIn);  // in. of water per 100 ft

        SetNumberText(text_[5], Ducting::ventgauge(diameterMm));
        SetNumberText(text_[6], Ducting::exhaustgauge(diameterMm));
        SetNumberText(text_[16], RoundHundredfoldTo4(friction));
        SetNumberText(text_[17], RoundHalfEven(PascalsPerMetreFromInWgPer100Ft(friction), 6));
        SetNumberText(text_[18], RoundHalfEven(MmWgPerMetreFromInWgPer100Ft(friction), 6));
        SetNumberText(text_[21], RoundHalfEven(LossInWgOverFeet(friction, LenientOf(text_[20])), 6));
        SetNumberText(text_[22], RoundHalfEven(LossPascalsOverMetres(friction, LenientOf(text_[19])), 6));
        SetNumberText(text_[23], RoundHalfEven(LossMmWgOverMetres(friction, LenientOf(text_[19])), 6));
        SetNumberText(text_[24], velocity);
        SetNumberText(text_[25], RoundHalfEven(Ducting::velpressure(velocity), 6));
        SetNumberText(text_[26], RoundHalfEven(MetresPerSecondFromFpm(velocity), 6));
        SetNumberText(text_[27], RoundHalfEven(PascalsFromInchesOfWater(Ducting::velpressure(velocity)), 6));
        fillReport();
    });
}

void DuctDesignWindow::fillReport() {
    const bool si = siSelected();
    const auto value = [this](int number, const char* unit) { return ToStd(text_[number]->text()) + unit; };
    const auto label = [this](int index) { return ToStd(ft_[index]->text()); };
    FillReport(ToStd(windowTitle()), {
        {label(1), si ? value(1, " mm") : value(7, " in")},
        {label(2), si ? value(2, " mm") : value(8, " in")},
        {label(3), si ? value(19, " m") : value(20, " ft")},
        {label(4), si ? value(3, " mm") : value(9, " inch")},
        {label(5), si ? value(4, " mm") : value(10, " inch")},
        {label(6), value(13, " cfm")},
        {label(6), value(14, " m3/h")},
        {label(6), value(15, " litre/s")},
        {label(7), value(5, "")},
        {label(8), value(11, " mm")},
        {label(9), value(6, "")},
        {label(10), value(12, " mm")},
        {label(11), value(16, " inWG/100ft")},
        {label(11), value(17, " Pa/m")},
        {label(11), value(18, " mmWG/m")},
        {label(11), value(21, " inWG")},
        {label(11), value(22, " Pa")},
        {label(11), value(23, " mmWG")},
        {label(12), value(24, " fpm")},
        {label(12), value(26, " m/s")},
        {kVelocityPressure, value(25, " inWG")},
        {kVelocityPressure, value(27, " Pa.")},
    });
}

}  // namespace varkan::gui
