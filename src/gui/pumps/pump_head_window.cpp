/*
 * Runs the pump head and NPSH form. The constructor pairs each of the seven head-loss rows as
 * metres and feet, with the metre side of every pair wired to recompute the total. The radio
 * buttons choose which side of every pair drives the other. totalHead passes the seven metre
 * figures and the safety factor to PumpHead::TotalHead and shows the result in metres, feet and
 * psi. Editing the altitude or the temperature refreshes its derived box, and calculate combines
 * five boxes into the NPSH. The report is refreshed after both the total and the NPSH.
 */
#include "gui/pumps/pump_head_window.h"

#include <array>

#include "core/common/runlog.h"
#include "core/pumps/pump_head.h"
#include "gui/shell/capture_key.h"
#include "gui/shell/form.h"
#include "gui/shell/general.h"

namespace varkan::gui {
namespace {

// Grid: the pump head in columns 0-2 (caption, metres, feet); the NPSH in columns 3-5
// (caption, box, unit).
constexpr int kLossRows = 7;  // head-loss row k: ft(k), metres Text(2k-1), feet Text(2k)

// Rows 2-8 hold the head-loss pairs, Text(2k-1) in column 1 and Text(2k) in column 2. Boxes 19-26
// fill column 4 for the NPSH.
constexpr BoxSpec kBoxes[] = {
    {1, "0", BoxRole::Input, 2, 1},   {2, "0", BoxRole::Input, 2, 2},
    {3, "0", BoxRole::Input, 3, 1},   {4, "0", BoxRole::Input, 3, 2},
    {5, "0", BoxRole::Input, 4, 1},   {6, "0", BoxRole::Input, 4, 2},
    {7, "0", BoxRole::Input, 5, 1},   {8, "0", BoxRole::Input, 5, 2},
    {9, "0", BoxRole::Input, 6, 1},   {10, "0", BoxRole::Input, 6, 2},
    {11, "0", BoxRole::Input, 7, 1},  {12, "0", BoxRole::Input, 7, 2},
    {13, "0", BoxRole::Input, 8, 1},  {14, "0", BoxRole::Input, 8, 2},
    {15, "1.10", BoxRole::Input, 9, 1},                 // safety factor
    {16, "0", BoxRole::Result, 10, 1, "meter"},         // total head
    {17, "0", BoxRole::Result, 11, 1, "foot"},
    {18, "0", BoxRole::Result, 12, 1, "Psi"},
    {19, "0", BoxRole::Input, 1, 4, "meter"},           // suction height
    {20, "0", BoxRole::Input, 2, 4, "mWG"},             // flow resistance
    {21, "2000", BoxRole::Input, 3, 4, "m"},            // altitude
    {22, "2.2", BoxRole::Result, 4, 4, "m"},            // altitude loss
    {23, "30", BoxRole::Input, 5, 4, "\u00B0 C"},       // water temperature
    {24, "0.4", BoxRole::Result, 6, 4, "m"},            // vapour head
    {25, "0.5", BoxRole::Input, 7, 4, "m"},             // safety margin
    {26, "0", BoxRole::Result, 8, 4, "m"},              // NPSH
};

// Captions 13 and 15 share text 987, and captions 16 and 19 share text 995.
constexpr CaptionSpec kCaptions[] = {
    {18, 387, 0, 0},  // Pump head:
    {1, 939, 2, 0},  {2, 943, 3, 0},  {3, 947, 4, 0},  {4, 951, 5, 0},  {5, 955, 6, 0},
    {6, 959, 7, 0},  {7, 963, 8, 0},  {8, 967, 9, 0},  {9, 971, 10, 0},
    {19, 995, 0, 3},  // Pump NPSH:
    {10, 975, 1, 3}, {11, 979, 2, 3}, {12, 983, 3, 3}, {13, 987, 4, 3}, {14, 991, 5, 3},
    {15, 987, 6, 3}, {17, 999, 7, 3}, {16, 995, 8, 3},
    {20, 147, 13, 0, 6},  // the rights line
};

constexpr ButtonSpec kButtons[] = {{"Command2", 51, 9, 3, 3, true}};

const QColor kInputColour(192, 192, 255);  // light blue

}  // namespace

PumpHeadWindow::PumpHeadWindow(QWidget* parent)
    : QWidget(parent),
      form_(this, QStringLiteral("PHF"), 79),
      metres_(new QRadioButton(QStringLiteral("meter"), this)),
      feet_(new QRadioButton(QStringLiteral("ft."), this)) {
    form_.addBoxes(kBoxes, kInputColour);
    form_.addCaptions(kCaptions);
    form_.addButtons(kButtons);
    metres_->setObjectName(QStringLiteral("Option1"));
    feet_->setObjectName(QStringLiteral("Option2"));
    form_.place(metres_, 1, 1);
    form_.place(feet_, 1, 2);

    // Each head loss in metres and feet: the chosen unit drives the other; the total is
    // recomputed whenever a metre figure changes, typed or converted from feet.
    for (int k = 1; k <= kLossRows; ++k) {
        // For k = 1 the pair is Text1 and Text2, and for k = 7 it is Text13 and Text14. Only the
        // metre side carries the totalHead callback, so the total always reflects the metre
        // figures.
        losses_.push_back(new UnitPair(
            {form_.box(2 * k - 1), [](const QLineEdit* m) { return PumpHead::FeetFromMetres(LenientOf(m)); },
             [this] { totalHead(); }},
            {form_.box(2 * k), [](const QLineEdit* ft) { return PumpHead::MetresFromFeet(LenientOf(ft)); }},
            ErrorLine::PrefixColon));
    }
    // Metres are checked and unitsChosen is called directly, so every pair starts metre-driven
    // before any click.
    metres_->setChecked(true);
    unitsChosen();
    OnClick(metres_, this, &PumpHeadWindow::unitsChosen, ErrorLine::PrefixColon);
    OnClick(feet_, this, &PumpHeadWindow::unitsChosen, ErrorLine::PrefixColon);
    // Text15 is the safety factor, so changing it reruns the total without touching any pair.
    OnChange(form_.box(15), this, &PumpHeadWindow::totalHead, ErrorLine::PrefixColon);
    OnChange(form_.box(21), this, &PumpHeadWindow::altitudeChanged, ErrorLine::PrefixColon);
    OnChange(form_.box(23), this, &PumpHeadWindow::temperatureChanged, ErrorLine::PrefixColon);
    OnClick(form_.button("Command2"), this, &PumpHeadWindow::calculate, ErrorLine::PrefixColon);

    ShowHelpPage(Tx(1855));
    AppendRunLog(Text(935));
    form_.applyCaptions();
    // These captions get tooltips after applyCaptions, which sets the caption texts themselves.
    form_.ft(10)->setToolTip(Tx(975));
    form_.ft(16)->setToolTip(Tx(1007));
    form_.ft(19)->setToolTip(Tx(1007));
    InstallCaptureKey(this, KeyOrder::BeforeControls);
}

void PumpHeadWindow::unitsChosen() {
    // One choice applies to all seven pairs at once.
    const auto source = metres_->isChecked() ? UnitPair::Source::First : UnitPair::Source::Second;
    for (UnitPair* pair : losses_) pair->setSource(source);
}

void PumpHeadWindow::totalHead() {
    // Zero-initialised, then filled with loss k at index k - 1 from the metre box Text(2k-1).
    std::array<double, kLossRows> losses{};
    for (int k = 1; k <= kLossRows; ++k) losses[k - 1] = LenientOf(form_.box(2 * k - 1));
    const PumpHead::Total total = PumpHead::TotalHead(losses, LenientOf(form_.box(15)));
    SetNumberText(form_.box(16), total.metres);
    SetNumberText(form_.box(17), total.feet);
    SetNumberText(form_.box(18), total.psi);
    fillReport();
}

void PumpHeadWindow::altitudeChanged() {
    SetNumberText(form_.box(22), PumpHead::AltitudeLoss(LenientOf(form_.box(21))));
}

void PumpHeadWindow::temperatureChanged() {
    SetNumberText(form_.box(24), PumpHead::VapourHead(LenientOf(form_.box(23))));
}

// Reads Text22 and Text24 as they are shown, so the NPSH uses whatever the altitude and
// temperature handlers last wrote.
void PumpHeadWindow::calculate() {
    SetNumberText(form_.box(26), PumpHead::Npsh({.suctionHeight = LenientOf(form_.box(19)),
                                                 .flowResistance = LenientOf(form_.box(20)),
                                                 .altitudeLoss = LenientOf(form_.box(22)),
                                                 .vapourHead = LenientOf(form_.box(24)),
                                                 .safetyMargin = LenientOf(form_.box(25))}));
    fillReport();
}

void PumpHeadWindow::fillReport() {
    // Built once, as a static. Ft(9), the total head, appears three times, once each for metres,
    // feet and psi.
    static const ReportRowSpec kRows[] = {
        {Ft(1), Box(1), " meters"},  {Ft(1), Box(2), " ft"},   {Ft(2), Box(3), " meters"},
        {Ft(2), Box(4), " ft"},      {Ft(3), Box(5), " meters"}, {Ft(3), Box(6), " ft"},
        {Ft(4), Box(7), " meters"},  {Ft(4), Box(8), " ft"},   {Ft(5), Box(9), " meters"},
        {Ft(5), Box(10), " ft"},     {Ft(6), Box(11), " meters"}, {Ft(6), Box(12), " ft"},
        {Ft(7), Box(13), " meters"}, {Ft(7), Box(14), " ft"},  {Ft(8), Box(15)},
        {Ft(9), Box(16), " meter"},  {Ft(9), Box(17), " ft"},  {Ft(9), Box(18), " Psi"},
        {Ft(10), Box(19), " meter"}, {Ft(11), Box(20), " mWG"}, {Ft(12), Box(21), " m"},
        {Ft(13), Box(22), " m"},     {Ft(14), Box(23), " \u00B0C"}, {Ft(15), Box(24), " m"},
        {Ft(17), Box(25), " m"},     {Ft(16), Box(26), " m"},
    };
    form_.fillReport(kRows);
}

}  // namespace varkan::gui
