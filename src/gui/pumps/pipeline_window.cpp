/*
 * Builds and runs the pipe head-loss form. The constructor lays out boxes, captions, lists and
 * buttons from the tables below, then wires each list pick, the diameter edit and the four buttons
 * to a handler. open, run under Trap, fills the lists from the pipe tables and sets the opening
 * choices. The pick handlers pass values down the form: standard and size give the diameter, a
 * standard gives a surface, a surface gives the roughness, a liquid gives its temperatures, and a
 * temperature gives the viscosity and density. calculate sends the box texts and the fittings in
 * list_ to Pipeline::Calculate, writes the results back and fills the report from the same boxes.
 */
#include "gui/pumps/pipeline_window.h"

#include <QSignalBlocker>

#include "core/common/numbers.h"
#include "core/common/runlog.h"
#include "core/pumps/pipes.h"
#include "gui/shell/capture_key.h"
#include "gui/shell/form.h"
#include "gui/shell/general.h"

namespace varkan::gui {
namespace {

// Grid: the pipe, liquid and flow in columns 0-4 (caption, box, unit, second box, unit);
// the fittings and the head losses in columns 5-7.
constexpr BoxSpec kBoxes[] = {
    {20, "0", BoxRole::Input, 3, 1, "mm"},         // inside diameter
    {37, "0", BoxRole::Input, 4, 1, "m"},          // absolute roughness
    {19, "30.47", BoxRole::Input, 5, 1, "m"},      // length
    {33, "100", BoxRole::Input, 5, 3, "ft"},
    {1, "0", BoxRole::Input, 8, 1, "cSt"},         // kinematic viscosity
    {41, "\u2014", BoxRole::Result, 8, 3, "kg/m\u00B3"},  // density of the chosen point
    {38, "15.87", BoxRole::Input, 9, 1, "GPM"},    // flow
    {3, "1", BoxRole::Input, 9, 3, "LPS"},
    {2, "0", BoxRole::Result, 10, 1, "m/s"},       // velocity
    {39, "0", BoxRole::Result, 11, 1},             // Reynolds number
    {40, "0", BoxRole::Result, 12, 1},             // Darcy friction factor
    {4, "0", BoxRole::Result, 9, 6, "m"},          // fittings head loss
    {5, "0", BoxRole::Result, 10, 6, "m"},         // pipe head loss
    {36, "0", BoxRole::Result, 11, 6, "m"},        // total head loss
    {35, "0", BoxRole::Result, 12, 6, "ft"},
};

// Each entry is caption ft(index), its text number, its grid row and column, and an optional
// column span. open fits the width of every column-0 caption whose span is 1, so the rights line,
// with span 8, is left out.
constexpr CaptionSpec kCaptions[] = {
    {3, 651, 0, 0},  {4, 655, 1, 0},  {1, 1767, 2, 0}, {5, 663, 3, 0},  {6, 659, 4, 0},
    {2, 1771, 5, 0}, {17, 1775, 6, 0}, {8, 1779, 7, 0}, {18, 1783, 8, 0}, {7, 1787, 9, 0},
    {9, 667, 10, 0}, {15, 671, 11, 0}, {16, 675, 12, 0},
    {10, 1791, 0, 5}, {11, 163, 1, 5}, {12, 1795, 2, 5},
    {13, 1799, 9, 5}, {19, 1803, 10, 5}, {14, 1807, 11, 5},
    {20, 147, 14, 0, 8},  // the rights line
};

// The handlers find these lists by name: Combo1 is the size, Combo2 the standard, Combo3 the
// surface, Combo4 the liquid, Combo5 the temperature and fitls the fitting.
constexpr ListSpec kLists[] = {
    {"Combo2", 0, 1, 4}, {"Combo3", 1, 1, 4}, {"Combo1", 2, 1, 2}, {"Combo4", 6, 1, 4}, {"Combo5", 7, 1},
    {"fitls", 0, 6, 2},
};

// Command1 adds a fitting, Command3 deletes the selected one, Command4 clears them all and
// Command2 calculates.
constexpr ButtonSpec kButtons[] = {
    {"Command1", 1811, 2, 6, 2},
    {"Command3", 1815, 8, 5},
    {"Command4", 1819, 8, 6, 2},
    {"Command2", 51, 13, 0, 8, true},
};

// Table counts for TableNames. Each list gets count + 1 items because position 0 holds a
// placeholder.
constexpr int kSurfaces = 17;
constexpr int kStandards = 11;
constexpr int kSizesOffered = 17;  // 1/8 in. ... 10 in.; the larger sizes have no diameters
// These are list positions, and they equal table indices because of the placeholder at 0.
constexpr int kOpeningStandard = 4;   // Steel pipes, DIN 2440
constexpr int kOpeningSize = 10;      // 2 in.- 50

const QColor kInputColour = ClassicColour(0x00FFC0FF);  // pink
const QColor kNoDiameter(255, 255, 0);                  // yellow

// Puts the Tx(243) placeholder at position 0 and name(i) at position i for i = 1..count. The
// handlers can then pass currentIndex straight to the tables: with count 17 the list has 18 items
// and position 17 shows name(17).
QStringList TableNames(const std::string& (*name)(int), int count) {
    QStringList items{Tx(243)};
    for (int i = 1; i <= count; ++i) items << FromStd(name(i));
    return items;
}

}  // namespace

PipelineWindow::PipelineWindow(QWidget* parent)
    : QWidget(parent),
      form_(this, QStringLiteral("Pipe"), 83),
      quantity_(MakeTextBox(this, QStringLiteral("fittn"), QStringLiteral("0"))),
      fittings_(new QListWidget(this)),
      regime_(MakeLabelBox(this, QStringLiteral("ft"), 21)) {
    form_.addBoxes(kBoxes, kInputColour);
    form_.addCaptions(kCaptions);
    form_.addLists(kLists);
    form_.addButtons(kButtons);
    // Text41 is kept as a member so temperatureChosen can write the density or the dash.
    density_ = form_.box(41);
    // Long names (liquids, fittings) would widen the window beyond the main window: the
    // lists keep a moderate width and show the whole name when opened.
    for (const auto& [name, characters] : {std::pair{"Combo2", 24}, {"Combo3", 24}, {"Combo4", 24}, {"fitls", 16}}) {
        QComboBox* list = form_.list(name);
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(characters);
    }
    SetColours(quantity_, kInputColour);
    MarkUnreadableNumbers(quantity_);
    form_.place(quantity_, 1, 6);
    fittings_->setObjectName(QStringLiteral("fitli"));
    form_.place(fittings_, 3, 5, 5, 3);
    // The regime text sits in row 11 beside the Reynolds number box and spans three columns.
    form_.place(regime_, 11, 2, 1, 3);

    // Every handler reads the current positions of the lists it needs, not just the list that was
    // picked.
    OnPick(form_.list("Combo1"), this, &PipelineWindow::sizeChosen);
    OnPick(form_.list("Combo2"), this, &PipelineWindow::standardChosen);
    OnPick(form_.list("Combo3"), this, &PipelineWindow::surfaceChosen);
    OnPick(form_.list("Combo4"), this, &PipelineWindow::liquidChosen);
    OnPick(form_.list("Combo5"), this, &PipelineWindow::temperatureChosen);
    OnChange(form_.box(20), this, &PipelineWindow::diameterChanged);
    OnClick(form_.button("Command1"), this, &PipelineWindow::addFitting);
    OnClick(form_.button("Command2"), this, &PipelineWindow::calculate);
    OnClick(form_.button("Command3"), this, &PipelineWindow::deleteFitting);
    OnClick(form_.button("Command4"), this, &PipelineWindow::clearFittings);

    // Length and flow: the clicked box drives its partner; at first the feet and the
    // litres per second do.
    auto* length = new UnitPair({form_.box(19), [](const QLineEdit* m) { return Pipeline::FeetFromMetres(StrictOf(m)); }},
                                {form_.box(33), [](const QLineEdit* ft) { return Pipeline::MetresFromFeet(StrictOf(ft)); }});
    length->setSource(UnitPair::Source::Second);
    length->chooseSourceByClick();
    auto* flow = new UnitPair(
        {form_.box(38), [](const QLineEdit* gpm) { return Pipeline::LitresPerSecondFromGpm(LenientOf(gpm)); }},
        {form_.box(3), [](const QLineEdit* lps) { return Pipeline::GpmFromLitresPerSecond(LenientOf(lps)); }});
    flow->setSource(UnitPair::Source::Second);
    flow->chooseSourceByClick();
    // Run once by hand so the opening "0" diameter is coloured as missing before any edit.
    diameterChanged();

    // open runs inside Trap, so an error raised while the tables load is handled with the
    // PrefixColon error line.
    Trap(ErrorLine::PrefixColon, [this] { open(); });
    InstallCaptureKey(this, KeyOrder::BeforeControls);
}

void PipelineWindow::open() {
    ShowHelpPage(Tx(1859));
    LoadPipeData();
    // Combo3 is filled before Combo2 gets its opening position. If that pick reaches
    // standardChosen, the guard on an empty surface list does not skip it.
    FillList(form_.list("Combo3"), TableNames([](int i) -> const std::string& { return RoughnessName(i); }, kSurfaces));
    FillList(form_.list("Combo2"),
             TableNames([](int i) -> const std::string& { return PipeMaterialName(i); }, kStandards), -1);
    form_.list("Combo2")->setCurrentIndex(kOpeningStandard);
    FillList(form_.list("Combo1"),
             TableNames([](int i) -> const std::string& { return PipeSizeName(i); }, kSizesOffered), -1);
    FillList(form_.list("Combo4"), TableNames([](int i) -> const std::string& { return FluidName(i); }, FluidCount), -1);
    // The size is set after both the standard and size lists are filled, because sizeChosen reads
    // both positions.
    form_.list("Combo1")->setCurrentIndex(kOpeningSize);
    form_.list("Combo4")->setCurrentIndex(Pipeline::kFreshWater);
    FillList(form_.list("fitls"), TableNames([](int i) -> const std::string& { return FittingName(i); }, FittingCount), -1);

    form_.applyCaptions();
    // The friction factor's caption names the equation too.
    form_.ft(16)->setText(Tx(675) + QLatin1Char(' ') + Tx(683));
    QList<QLineEdit*> firstColumn;
    for (const CaptionSpec& c : kCaptions)
        if (c.column == 0 && c.columnSpan == 1) firstColumn << form_.ft(c.index);
    FitLabelColumn(firstColumn);
    for (QWidget* w : {static_cast<QWidget*>(form_.list("Combo1")), static_cast<QWidget*>(form_.list("Combo2")),
                       static_cast<QWidget*>(form_.list("Combo3")), static_cast<QWidget*>(form_.list("Combo4")),
                       static_cast<QWidget*>(form_.list("Combo5")), static_cast<QWidget*>(form_.list("fitls")),
                       static_cast<QWidget*>(fittings_), static_cast<QWidget*>(regime_)})
        ApplyLabelFont(w);
    form_.grid()->activate();  // the window takes the size of its wider captions
    AppendRunLog(Text(83) + Text(1735));
    // Position 0 is the placeholder, which addFitting rejects, so Command1 adds nothing until a
    // fitting is picked.
    form_.list("fitls")->setCurrentIndex(0);
}

// Both positions include the placeholder offset. The diameter is looked up by standard row and
// size column, and the result is written to Text20.
void PipelineWindow::sizeChosen() {
    const double diameter =
        PipeInnerDiameter(form_.list("Combo2")->currentIndex(), form_.list("Combo1")->currentIndex());
    SetNumberText(form_.box(20), diameter);
}

// A standard whose implied surface is 0 leaves the user's surface as it is. The count check covers
// picks that arrive before open fills Combo3.
void PipelineWindow::standardChosen() {
    QComboBox* surface = form_.list("Combo3");
    const int implied = Pipeline::SurfaceOfStandard(form_.list("Combo2")->currentIndex());
    if (surface->count() == 0 || implied == 0) return;
    surface->setCurrentIndex(implied);
}

// The roughness text comes from the table at the surface position and is written without
// reformatting.
void PipelineWindow::surfaceChosen() {
    form_.box(37)->setText(FromStd(RoughnessValue(form_.list("Combo3")->currentIndex())));
}

// Rebuilds the temperature list with the placeholder at 0 and the liquid's choices after it, so
// position p is choice p for ViscosityAt and DensityAt. The opening position comes from
// DefaultTemperature.
void PipelineWindow::liquidChosen() {
    const int liquid = form_.list("Combo4")->currentIndex();
    QComboBox* temperatures = form_.list("Combo5");
    FillList(temperatures, QStringList{Tx(243)});
    QStringList choices{Tx(243)};
    for (const std::string& t : Pipeline::TemperatureChoices(liquid)) choices << FromStd(t);
    FillList(temperatures, choices, -1);
    temperatures->setCurrentIndex(Pipeline::DefaultTemperature(liquid));
}

void PipelineWindow::temperatureChosen() {
    const int liquid = form_.list("Combo4")->currentIndex();
    const int position = form_.list("Combo5")->currentIndex();
    // Only fresh water's placeholder is skipped. For any other liquid, position 0 still goes to
    // ViscosityAt and DensityAt.
    if (liquid == Pipeline::kFreshWater && position < 1) return;  // "Please select" of the water list
    const double viscosity = Pipeline::ViscosityAt(liquid, position);
    const double density = Pipeline::DensityAt(liquid, position);
    SetNumberText(form_.box(1), viscosity);
    // A density of 0 shows the same dash as the box's opening text.
    density_->setText(density == 0 ? QStringLiteral("\u2014") : FromStd(NumberText(density)));
}

// Only an empty text or exactly "0" counts as no diameter, so "0.0" is not marked yellow.
// Otherwise the box takes Text19's base colour, which is the shared input colour.
void PipelineWindow::diameterChanged() {
    const QString text = form_.box(20)->text();
    const bool none = text.isEmpty() || text == QLatin1String("0");
    SetColours(form_.box(20), none ? kNoDiameter : form_.box(19)->palette().color(QPalette::Base));
}

void PipelineWindow::addFitting() {
    const int fitting = form_.list("fitls")->currentIndex();
    // The quantity is read as a 16-bit integer. A zero or negative count, or the placeholder
    // fitting, adds nothing.
    const std::int16_t count = IntegerOf(quantity_);
    if (count <= 0 || fitting <= 0) return;
    list_.Add({static_cast<std::int16_t>(fitting), count});
    showFittings();
}

// A row in fitli matches the list_ entry at the same position because showFittings rebuilds one
// row per entry, in order.
void PipelineWindow::deleteFitting() {
    const int row = fittings_->currentRow();
    if (row < 0 || list_.entries().empty()) return;
    list_.Remove(row);
    showFittings();
}

void PipelineWindow::clearFittings() {
    list_.Clear();
    showFittings();
}

// Rebuilt from list_ after each change, so the widget never holds rows that list_ lacks.
void PipelineWindow::showFittings() {
    fittings_->clear();
    for (const Pipeline::FittingEntry& e : list_.entries()) fittings_->addItem(FromStd(Pipeline::FittingLine(e)));
}

// The inputs go to Pipeline::Calculate as raw text, not parsed numbers. The flow is taken from the
// litres-per-second box Text3 and the length from the metres box Text19, not from their partners.
void PipelineWindow::calculate() {
    const std::string flow = ToStd(form_.box(3)->text()), diameter = ToStd(form_.box(20)->text()),
                      viscosity = ToStd(form_.box(1)->text()), roughness = ToStd(form_.box(37)->text()),
                      length = ToStd(form_.box(19)->text());
    const Pipeline::Results r = Pipeline::Calculate({flow, diameter, viscosity, roughness, length, list_.entries()});
    SetNumberText(form_.box(2), r.velocity);
    SetNumberText(form_.box(39), r.reynolds);
    SetNumberText(form_.box(40), r.friction);
    SetNumberText(form_.box(5), r.pipeHeadLoss);
    SetNumberText(form_.box(4), r.fittingsHeadLoss);
    SetNumberText(form_.box(36), r.totalMetres);
    SetNumberText(form_.box(35), r.totalFeet);
    regime_->setText(Tx(Pipeline::RegimeText(r.regime)));

    // Joins the displayed fitting rows with "; ", leaving one at the end: the rows "A" and "B"
    // give "A; B; ".
    std::string fittingLines;
    for (int i = 0; i < fittings_->count(); ++i) fittingLines += ToStd(fittings_->item(i)->text()) + "; ";
    // The Reynolds number is read back as formatted in Text39, then joined to the regime text by a
    // space.
    const std::string reynolds = ToStd(form_.box(39)->text() + QLatin1Char(' ') + regime_->text());
    // Each row is a caption, a source (a list's current text, a box's text or a fixed string) and
    // an optional unit suffix. Ft(2) and Ft(14) each appear twice, once for metres and once for
    // feet.
    const ReportRowSpec rows[] = {
        {Ft(1), Control("Combo1")},  {Ft(2), Box(19), " m"},          {Ft(2), Box(33), " ft"},
        {Ft(3), Control("Combo2")},  {Ft(4), Control("Combo3")},      {Ft(5), Box(20), " mm"},
        {Ft(6), Box(37)},            {Ft(17), Control("Combo4")},     {Ft(8), Control("Combo5"), " \u00B0C"},
        {Ft(18), Box(1), " cSt"},    {Ft(7), Box(38), " GPM"},        {Ft(9), Box(2), " m/s"},
        {Ft(15), Fixed(reynolds)},   {Ft(16), Box(40)},               {Ft(12), Fixed(fittingLines)},
        {Ft(13), Box(4), " m"},      {Ft(19), Box(5), " m"},          {Ft(14), Box(36), " m"},
        {Ft(14), Box(35), " ft"},
    };
    form_.fillReport(rows);
}

}  // namespace varkan::gui
