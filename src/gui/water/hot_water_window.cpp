#include "gui/water/hot_water_window.h"

#include <vector>

#include "core/common/numbers.h"
#include "core/common/runlog.h"
#include "core/common/texts.h"
#include "core/water/hot_water.h"
#include "gui/shell/capture_key.h"
#include "gui/shell/form.h"
#include "gui/shell/general.h"

namespace varkan::gui {
namespace {

// Grid: the fixture rows in columns 0-2 (kind, demand, quantity) under their headings in
// row 0; the building type, Calculate and the results in columns 3-4.
constexpr int kResultColumn = 3;

constexpr BoxSpec kBoxes[] = {
    {1, "0", BoxRole::Result, 2, kResultColumn + 1},  // total fixture demand, GPH
    {2, "0", BoxRole::Result, 3, kResultColumn + 1},  // demand factor
    {3, "0", BoxRole::Result, 4, kResultColumn + 1},  // storage capacity factor
    {4, "0", BoxRole::Result, 5, kResultColumn + 1},  // possible maximum demand, GPH
    {5, "0", BoxRole::Result, 6, kResultColumn + 1},  // probable maximum demand, GPH
    {6, "0", BoxRole::Result, 7, kResultColumn + 1},  // heater or coil capacity, GPH
    {7, "0", BoxRole::Result, 8, kResultColumn + 1},  // storage tank, US gal
    {8, "0", BoxRole::Result, 9, kResultColumn + 1},  // heating power, BTU/h
};

constexpr CaptionSpec kCaptions[] = {
    {1, 155, 0, 0}, {2, 159, 0, 1}, {3, 163, 0, 2},
    {4, 167, 2, kResultColumn}, {5, 171, 3, kResultColumn}, {6, 175, 4, kResultColumn},
    {7, 179, 5, kResultColumn}, {8, 183, 6, kResultColumn}, {9, 187, 7, kResultColumn},
    {10, 191, 8, kResultColumn}, {11, 195, 9, kResultColumn},
    {12, 147, 11, 0, 5},  // the rights line
};

constexpr ButtonSpec kButtons[] = {{"Command1", 51, 1, kResultColumn, 2, true}};
constexpr ListSpec kLists[] = {{"Combo2", 0, kResultColumn, 2}};

// The building types, entry 0 the list's heading, then the columns of the demand table.
constexpr std::initializer_list<int> kBuildingTexts = {203, 207, 211, 215, 219, 223, 227, 231, 235, 239};
// The fixture kinds, entry 0 "Please select", then the rows of the demand table.
constexpr std::initializer_list<int> kFixtureTexts = {243, 247, 251, 255, 259, 263, 267, 271, 275, 279,
                                                      283, 287, 291, 295, 299, 303, 307, 311};

constexpr int kApartmentHouse = 1;
constexpr int kRowBoxWidth = 70;      // pixels: demand and quantity of a fixture row
constexpr int kResultBoxWidth = 100;  // pixels: a result box
const QColor kInputColour = ClassicColour(0x00C0FFFF);  // light yellow

}  // namespace

HotWaterWindow::HotWaterWindow(QWidget* parent) : QWidget(parent), form_(this, QStringLiteral("DHWC"), 91) {
    form_.addBoxes(kBoxes, kInputColour);
    form_.addCaptions(kCaptions);
    form_.addButtons(kButtons);
    form_.addLists(kLists);
    for (const BoxSpec& b : kBoxes) form_.box(b.number)->setFixedWidth(kResultBoxWidth);
    building_ = form_.list("Combo2");
    SetColours(building_, kInputColour);
    for (int i = 1; i <= HotWater::kFixtureRows; ++i) {
        FixtureRow& r = rows_[static_cast<std::size_t>(i - 1)];
        r.kind = new QComboBox(this);
        r.kind->setObjectName(ControlName(QStringLiteral("Combo1"), i));
        SetColours(r.kind, kInputColour);
        r.demand = MakeTextBox(this, ControlName(QStringLiteral("FNT"), i), QStringLiteral("0"));
        r.quantity = MakeTextBox(this, ControlName(QStringLiteral("TNF"), i), QStringLiteral("0"));
        for (QLineEdit* box : {r.demand, r.quantity}) {
            box->setFixedWidth(kRowBoxWidth);
            SetSunken(box, true);
            SetColours(box, kInputColour);
            MarkUnreadableNumbers(box);
        }
        form_.place(r.kind, i, 0);
        form_.place(r.demand, i, 1);
        form_.place(r.quantity, i, 2);
        OnPickAt(r.kind, i, this, &HotWaterWindow::fixtureChosen);
    }
    OnPick(building_, this, &HotWaterWindow::buildingChosen);
    OnClick(form_.button("Command1"), this, &HotWaterWindow::calculate);

    ShowHelpPage(Tx(1835));
    AppendRunLog(Text(151));
    form_.applyCaptions();
    FillList(building_, kBuildingTexts, -1);
    for (const FixtureRow& r : rows_) {
        FillList(r.kind, kFixtureTexts, -1);
        r.kind->setCurrentIndex(0);
    }
    building_->setCurrentIndex(kApartmentHouse);
    ApplyLabelFont(building_);
    for (const FixtureRow& r : rows_) ApplyLabelFont(r.kind);
    form_.grid()->activate();  // the filled lists are wider than the empty ones were
    InstallCaptureKey(this, KeyOrder::BeforeControls);
}

void HotWaterWindow::fixtureChosen(int i) {
    const FixtureRow& r = row(i);
    const int kind = r.kind->currentIndex();
    if (kind == 0) {
        r.demand->setText(QStringLiteral("0"));
        r.quantity->setText(QStringLiteral("0"));
        return;
    }
    const double demand = HotWater::HotWaterDemandTable(kind, building_->currentIndex());
    SetNumberText(r.demand, demand);
    r.quantity->setText(QStringLiteral("1"));
    if (demand == 0.0) {
        AppendRunLog(ToStd(r.kind->currentText()) + Text(315) + ToStd(building_->currentText()) + Text(319));
        r.kind->setCurrentIndex(0);
    }
}

void HotWaterWindow::buildingChosen() {
    const int building = building_->currentIndex();
    for (const FixtureRow& r : rows_) {
        const double demand = HotWater::HotWaterDemandTable(r.kind->currentIndex(), building);
        SetNumberText(r.demand, demand);
        if (demand == 0.0) r.kind->setCurrentIndex(0);
    }
}

void HotWaterWindow::calculate() {
    // Every box is read before anything is written: a box that holds no number ends the
    // calculation with its error line and leaves results and report as they were.
    std::vector<HotWater::FixtureRow> fixtures;
    for (const FixtureRow& r : rows_) fixtures.push_back({StrictOf(r.demand), StrictOf(r.quantity)});
    const std::optional<HotWater::Factors> listed = HotWater::FactorsOf(building_->currentIndex());
    // Without a building type the factors shown stay in use.
    const HotWater::Factors factors = listed ? *listed : HotWater::Factors{StrictOf(form_.box(2)), StrictOf(form_.box(3))};
    const HotWater::Results res = HotWater::Calculate(fixtures, factors);

    SetNumberText(form_.box(1), res.totalDemand);
    SetNumberText(form_.box(2), factors.demand);
    SetNumberText(form_.box(3), factors.storage);
    SetNumberText(form_.box(4), res.possibleMaximum);
    SetNumberText(form_.box(5), res.probableMaximum);
    SetNumberText(form_.box(6), res.heaterCapacity);
    SetNumberText(form_.box(7), res.storageVolume);
    SetNumberText(form_.box(8), res.heatingPower);

    const std::vector<ReportRowSpec> rows = {
        {Ft(1), Fixed(fixtureList())}, {TextNo(203), Control("Combo2")},
        {Ft(4), Box(1)}, {Ft(5), Box(2)}, {Ft(6), Box(3)}, {Ft(7), Box(4)},
        {Ft(8), Box(5)}, {Ft(9), Box(6)}, {Ft(10), Box(7)}, {Ft(11), Box(8)},
    };
    form_.fillReport(rows);
}

// The fixture rows with a quantity, each as "; kind  heading: demand Quantity: n".
std::string HotWaterWindow::fixtureList() const {
    std::string list;
    const std::string demandHeading = ToStd(form_.ft(2)->text());
    for (const FixtureRow& r : rows_) {
        if (LenientOf(r.quantity) == 0.0) continue;
        list += "; " + ToStd(r.kind->currentText()) + "  " + demandHeading + ": " + ToStd(r.demand->text()) + " " +
                Text(163) + ": " + ToStd(r.quantity->text());
    }
    return list;
}

}  // namespace varkan::gui
