/*
 * Builds the duct design form from tables of boxes, captions and one button. Unit pairs tie each
 * millimetre box to its inch partner and the metre box to the feet box, so typing on the selected
 * side fills the other side and refreshes the diameters and air flows that depend on it. The SI
 * and Imperial buttons only choose which side of every pair leads. Calculate passes the equivalent
 * diameters, the cfm and both lengths to DuctDesign::Calculate. It shows the results that were
 * produced, in order, and rebuilds the report only when the run ended without error.
 */
#include "gui/duct/duct_design_window.h"

#include "core/common/numbers.h"
#include "core/common/runlog.h"
#include "core/duct/duct_design.h"
#include "core/duct/duct_units.h"
#include "core/duct/ducting.h"
#include "gui/shell/capture_key.h"
#include "gui/shell/form.h"
#include "gui/shell/general.h"

namespace varkan::gui {
namespace {

using namespace varkan::DuctUnits;

const QColor kInputColour(255, 192, 255);  // pink of the boxes that take typing

// Grid columns: 0 caption box, then box and unit pairs at 1, 3 and 5.
constexpr BoxSpec kBoxes[] = {
    {1, "254", BoxRole::Input, 1, 1, "mm.:"},          {7, "10", BoxRole::Input, 1, 5, "in.:"},
    {2, "254", BoxRole::Input, 2, 1, "mm.:"},          {8, "10", BoxRole::Input, 2, 5, "in.:"},
    {19, "61", BoxRole::Input, 3, 1, "m.:"},           {20, "200", BoxRole::Input, 3, 5, "ft:"},
    {3, "277.7", BoxRole::Input, 4, 1, "mm."},         {9, "10.9", BoxRole::Input, 4, 5, "inch"},
    {4, "254", BoxRole::Result, 5, 1, "mm."},          {10, "10", BoxRole::Result, 5, 5, "inch"},
    {14, "168", BoxRole::Result, 6, 1, "m3/hr:"},      {15, "47", BoxRole::Result, 6, 3, "litre/s:"},
    {13, "100", BoxRole::Input, 6, 5, "(cfm) :"},
    {5, "0", BoxRole::Result, 7, 1},                   {11, "0", BoxRole::Result, 8, 1, " (mm):"},
    {6, "0", BoxRole::Result, 9, 1},                   {12, "0", BoxRole::Result, 10, 1, " (mm):"},
    {16, "0", BoxRole::Result, 11, 1, "inWG/100ft:"},  {17, "0", BoxRole::Result, 11, 3, "Pa/m:"},
    {18, "0", BoxRole::Result, 11, 5, "mmWG/m:"},
    {21, "0", BoxRole::Result, 12, 1, "inWG:"},        {22, "0", BoxRole::Result, 12, 3, "Pa:"},
    {23, "0", BoxRole::Result, 12, 5, "mmWG:"},
    {24, "0", BoxRole::Result, 13, 1, "(fpm): "},      {26, "0", BoxRole::Result, 13, 3, "m/s:"},
    {25, "0", BoxRole::Result, 14, 1, "inWG:"},        {27, "0", BoxRole::Result, 14, 3, "Pa:"},
};

// The second field is the caption's text number, so ft(10) shows the same text, 35, as ft(8), and
// ft(13) carries the rights line below every box.
constexpr CaptionSpec kCaptions[] = {
    {1, 7, 1, 0},   {2, 11, 2, 0},  {3, 15, 3, 0},  {4, 19, 4, 0},   {5, 23, 5, 0},
    {6, 27, 6, 0},  {7, 31, 7, 0},  {8, 35, 8, 0},  {9, 39, 9, 0},   {10, 35, 10, 0},
    {11, 43, 11, 0}, {12, 47, 13, 0},
    {13, 147, 16, 0, 7},  // the rights line
};

// The window's only button; the constructor wires it to calculate.
constexpr ButtonSpec kButtons[] = {{"Command1", 51, 15, 0, 7, true}};

// The label of the velocity pressure rows, the same in every language.
constexpr const char* kVelocityPressure = "Velocity pressure";

}  // namespace

// Steps run in order: the boxes must exist before makePairs and the change handlers take them, and
// chooseImperial must run after the pairs exist.
DuctDesignWindow::DuctDesignWindow(QWidget* parent) : QWidget(parent), form_(this, QStringLiteral("DDTB"), 3) {
    form_.addBoxes(kBoxes, kInputColour);
    form_.addCaptions(kCaptions);
    form_.addButtons(kButtons);
    option1_ = new QRadioButton(QStringLiteral("SI"), this);
    option1_->setObjectName(QStringLiteral("Option1"));
    option2_ = new QRadioButton(QStringLiteral("Imperial"), this);
    option2_->setObjectName(QStringLiteral("Option2"));
    // setChecked emits no clicked signal, so this alone does not make the inch-pound boxes lead;
    // the chooseImperial call below does.
    option2_->setChecked(true);
    form_.place(option1_, 0, 1);
    form_.place(option2_, 0, 5);
    auto* label26 = new QLabel(QString::fromLatin1(kVelocityPressure) + QLatin1Char(':'), this);
    label26->setObjectName(QStringLiteral("Label26"));
    form_.place(label26, 14, 0);

    makePairs();
    // setDiameters writes Text4, and this handler mirrors the hydraulic diameter in inches into
    // Text10.
    OnChange(text(4), this, &DuctDesignWindow::text4Changed);
    // Text5 and Text6 take the gauges that calculate writes; their handlers show each gauge's
    // thickness in mm.
    OnChange(text(5), this, &DuctDesignWindow::text5Changed);
    OnChange(text(6), this, &DuctDesignWindow::text6Changed);
    OnChange(text(13), this, &DuctDesignWindow::convertAirFlow);
    // clicked fires only on a click, not on a programmatic setChecked, so these handlers run just
    // when a user picks a system.
    connect(option1_, &QRadioButton::clicked, this, &DuctDesignWindow::chooseSI);
    connect(option2_, &QRadioButton::clicked, this, &DuctDesignWindow::chooseImperial);
    OnClick(form_.button("Command1"), this, &DuctDesignWindow::calculate);

    ShowHelpPage(Tx(1831));
    chooseImperial();
    AppendRunLog(Text(-1));
    form_.applyCaptions();
    InstallCaptureKey(this, KeyOrder::BeforeControls);
}

// The SI box of each pair is the first, the inch-pound box the second. The selected system's
// side writes its partner; each box then refreshes what depends on it.
void DuctDesignWindow::makePairs() {
    // Reads both mm dimension boxes in strict form; it is used as the refresh of Text1 and Text2
    // and inside Text8's refresh.
    const auto strictDiameters = [this] { setDiameters(StrictOf(text(1)), StrictOf(text(2))); };
    // Each side names a box, the converter that turns that box's reading into its partner's
    // figure, and the refresh to run afterwards; for example, the opening 10 in Text7 corresponds
    // to the 254 in Text1.
    pairs_ = {
        new UnitPair({text(1), [](const QLineEdit* b) { return RoundHalfEven(InchesFromMillimetres(StrictOf(b)), 3); },
                      strictDiameters},
                     {text(7), [](const QLineEdit* b) { return MillimetresFromInches(LenientOf(b)); },
                      [this] {
                          // By the time this runs, the pair has already written Text1, so both
                          // diameters are recomputed from the mm boxes, and then the flows and
                          // Text9 follow.
                          setDiameters(LenientOf(text(1)), LenientOf(text(2)));
                          convertAirFlow();
                          equivalentInches();
                      }}),
        new UnitPair({text(2), [](const QLineEdit* b) { return RoundHalfEven(InchesFromMillimetres(LenientOf(b)), 3); },
                      strictDiameters},
                     {text(8), [](const QLineEdit* b) { return MillimetresFromInches(LenientOf(b)); },
                      [this, strictDiameters] {
                          // Width typed in inches follows the same path as height, but reads the
                          // mm boxes in strict form.
                          strictDiameters();
                          equivalentInches();
                          convertAirFlow();
                      }}),
        new UnitPair({text(19), [](const QLineEdit* b) { return RoundHalfEven(FeetFromMetres(LenientOf(b)), 2); },
                      [this] { convertAirFlow(); }},
                     {text(20), [](const QLineEdit* b) { return RoundHalfEven(MetresFromFeet(LenientOf(b)), 2); },
                      [this] { convertAirFlow(); }}),
        new UnitPair(
            {text(3), [](const QLineEdit* b) { return RoundHalfEven(EquivalentInchesFromMillimetres(StrictOf(b)), 3); },
             [this] { convertAirFlow(); }},
            {text(9), [](const QLineEdit* b) { return RoundHalfEven(EquivalentMillimetresFromInches(StrictOf(b)), 2); }}),
    };
}

// Option1 is the SI button; fillReport reads it to choose units.
bool DuctDesignWindow::siSelected() const { return option1_->isChecked(); }

// Only the leading side changes; no box is converted at the switch.
void DuctDesignWindow::chooseSI() {
    for (UnitPair* pair : pairs_) pair->setSource(UnitPair::Source::First);
}

void DuctDesignWindow::chooseImperial() {
    for (UnitPair* pair : pairs_) pair->setSource(UnitPair::Source::Second);
}

// Writing Text3 and Text4 through SetNumberText runs their change handlers as well, so Text10
// follows the hydraulic diameter.
void DuctDesignWindow::setDiameters(double heightMm, double widthMm) {
    SetNumberText(text(3), Ducting::eqdiameter(heightMm, widthMm));
    SetNumberText(text(4), Ducting::hyddiameter(heightMm, widthMm));
}

// Runs on every Text13 change and after the length and diameter edits, so Text14 and Text15 track
// the cfm in Text13.
void DuctDesignWindow::convertAirFlow() {
    const double cfm = LenientOf(text(13));
    SetNumberText(text(14), RoundHundredfoldTo4(CubicMetresPerHourFromCfm(cfm)));
    SetNumberText(text(15), RoundHundredfoldTo4(LitresPerSecondFromCfm(cfm)));
}

// Needed after Imperial edits because setDiameters has just rewritten Text3, and Text9 would
// otherwise lag behind it.
void DuctDesignWindow::equivalentInches() {
    SetNumberText(text(9), RoundHalfEven(InchesFromMillimetres(LenientOf(text(3))), 3));
}

void DuctDesignWindow::text4Changed() {
    SetNumberText(text(10), RoundHalfEven(InchesFromMillimetres(LenientOf(text(4))), 3));
}

// Gauge numbers are read as integers; the thickness that Ducting gives in inches is shown in mm to
// 2 decimals.
void DuctDesignWindow::text5Changed() {
    SetNumberText(text(11), RoundHalfEven(MillimetresFromInches(Ducting::gaugethickness(IntegerOf(text(5)))), 2));
}

// Same as text5Changed, for the exhaust gauge in Text6 and its thickness in Text12.
void DuctDesignWindow::text6Changed() {
    SetNumberText(text(12), RoundHalfEven(MillimetresFromInches(Ducting::gaugethickness(IntegerOf(text(6)))), 2));
}

void DuctDesignWindow::calculate() {
    // Every result comes from the inch-pound readings; the diameter in mm gives the gauges.
    DuctDesign::Results r;
    // done is false when Calculate threw, and Trap has then logged the error.
    const bool done = Trap(ErrorLine::Prefix, [&] {
        DuctDesign::Calculate({.diameterMm = LenientOf(text(3)),
                               .diameterIn = LenientOf(text(9)),
                               .flowCfm = LenientOf(text(13)),
                               .lengthFt = LenientOf(text(20)),
                               .lengthM = LenientOf(text(19))},
                              r);
    });
    // What was computed before a failure is shown, in order, as the results come.
    const std::pair<int, const std::optional<double>*> shown[] = {
        {5, &r.ventGauge},        {6, &r.exhaustGauge},  {16, &r.frictionInWgPer100Ft}, {17, &r.frictionPaPerM},
        {18, &r.frictionMmWgPerM}, {21, &r.lossInWg},    {22, &r.lossPa},              {23, &r.lossMmWg},
        {24, &r.velocityFpm},     {25, &r.velocityPressureInWg}, {26, &r.velocityMs},  {27, &r.velocityPressurePa},
    };
    // The table order is the order in which results arrive; the loop stops at the first result
    // that is still empty, so the boxes of later results keep their previous text.
    for (const auto& [number, value] : shown) {
        if (!*value) break;
        SetNumberText(text(number), **value);
    }
    // After a failed run, the report is left as it was.
    if (done) fillReport();
}

void DuctDesignWindow::fillReport() {
    // si picks the mm and m boxes or the inch and ft boxes for the dimension rows; the flow,
    // gauge, friction, loss and velocity rows list every unit whatever the system.
    const bool si = siSelected();
    const ReportRowSpec rows[] = {
        {Ft(1), si ? Box(1) : Box(7), si ? " mm" : " in"},
        {Ft(2), si ? Box(2) : Box(8), si ? " mm" : " in"},
        {Ft(3), si ? Box(19) : Box(20), si ? " m" : " ft"},
        {Ft(4), si ? Box(3) : Box(9), si ? " mm" : " inch"},
        {Ft(5), si ? Box(4) : Box(10), si ? " mm" : " inch"},
        {Ft(6), Box(13), " cfm"},
        {Ft(6), Box(14), " m3/h"},
        {Ft(6), Box(15), " litre/s"},
        {Ft(7), Box(5)},
        {Ft(8), Box(11), " mm"},
        {Ft(9), Box(6)},
        {Ft(10), Box(12), " mm"},
        {Ft(11), Box(16), " inWG/100ft"},
        {Ft(11), Box(17), " Pa/m"},
        {Ft(11), Box(18), " mmWG/m"},
        {Ft(11), Box(21), " inWG"},
        {Ft(11), Box(22), " Pa"},
        {Ft(11), Box(23), " mmWG"},
        {Ft(12), Box(24), " fpm"},
        {Ft(12), Box(26), " m/s"},
        {Fixed(kVelocityPressure), Box(25), " inWG"},
        {Fixed(kVelocityPressure), Box(27), " Pa."},
    };
    // The rows are handed over in this order, which is the order in which the report lists them.
    form_.fillReport(rows);
}

}  // namespace varkan::gui
