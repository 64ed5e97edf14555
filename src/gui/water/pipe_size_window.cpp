#include "gui/water/pipe_size_window.h"

#include <QAbstractItemView>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>

#include "core/common/checked.h"
#include "core/common/numbers.h"
#include "core/common/runlog.h"
#include "core/pumps/pipes.h"
#include "gui/shell/capture_key.h"
#include "gui/shell/form.h"
#include "gui/shell/general.h"

namespace varkan::gui {
namespace {

using namespace varkan::PipeSizing;

// Grid: the fixture rows in columns 0-4 (list, cold, hot, total, quantity), a gap at 5,
// the captions of the results at 6, the three result columns at 7-9 and their units at 10
// (after the third).
constexpr int kFirstFixtureRow = 2;
constexpr int kCaptionColumn = 6;
constexpr int kFirstResultColumn = 7;

constexpr BoxSpec kBoxes[] = {
    {10, "6", BoxRole::Input, 0, 7, "Psi/100ft"},
    {11, "0.136", BoxRole::Input, 0, 9, "m/m"},
};

constexpr CaptionSpec kCaptions[] = {
    {1, 159, 0, 1, 3},  // Fixture Units, over the cold, hot and total columns
    {2, 635, 1, 1},  {3, 639, 1, 2},  {4, 643, 1, 3},  {5, 163, 1, 4},
    {9, 379, 0, kCaptionColumn},
    {6, 635, 1, 7},  {7, 639, 1, 8},  {8, 643, 1, 9},
    {10, 167, 2, kCaptionColumn},   // Total fixture units
    {11, 647, 3, kCaptionColumn},   // Water flow (GPM and LPS rows)
    {12, 651, 5, kCaptionColumn},   // Pipe type
    {13, 655, 6, kCaptionColumn},   // Pipe material
    {14, 659, 7, kCaptionColumn},   // Absolute roughness
    {15, 663, 9, kCaptionColumn},   // Internal diameter
    {16, 667, 10, kCaptionColumn},  // Velocity
    {17, 671, 11, kCaptionColumn},  // Reynold number
    {18, 675, 12, kCaptionColumn},  // Friction coefficient
    {19, 679, 13, kCaptionColumn},  // Head loss (Psi/100ft)
    {21, 683, 14, 7, 3},            // Darcy-Weisbach
    {20, 115, 15, 7, 3},            // Help
    {22, 147, 19, 0, 11},           // the rights line
};

constexpr ButtonSpec kButtons[] = {{"Command1", 51, 18, 0, 5, true}};

constexpr int kRowBoxWidth = 48;
constexpr int kResultBoxWidth = 80;

const QColor kInputColour = ClassicColour(0x00FFFFC0);  // light cyan
const QColor kSlow(Qt::white);
const QColor kModerate(Qt::yellow);
const QColor kFast(Qt::red);

constexpr char kPipeschTag[] = "-pipesch-";
constexpr char kLangchangerTag[] = "-langchanger-";
constexpr char kAddfricTag[] = "-addfric-";

// Runs body; an error becomes text 323 + " : " + tag + description.
template <class Body>
bool TrapTagged(const char* tag, Body&& body) {
    return Trap(Text(323) + " : " + tag, std::forward<Body>(body));
}

QString Shown(const QLineEdit* box) { return box->text(); }

}  // namespace

PipeSizeWindow::PipeSizeWindow(QWidget* parent) : QWidget(parent), form_(this, QStringLiteral("SWPC"), 95) {
    form_.addBoxes(kBoxes, kInputColour);
    form_.addCaptions(kCaptions);
    form_.addButtons(kButtons);
    buildFixtureRows();
    buildResultColumns();
    for (int n : {10, 11}) form_.box(n)->setMaximumWidth(kResultBoxWidth);

    frame1_ = new QGroupBox(this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    option1_ = new QRadioButton(frame1_);
    option1_->setObjectName(QStringLiteral("Option1"));
    option2_ = new QRadioButton(frame1_);
    option2_->setObjectName(QStringLiteral("Option2"));
    option1_->setChecked(true);
    auto* options = new QVBoxLayout(frame1_);
    options->addWidget(option1_);
    options->addWidget(option2_);
    form_.place(frame1_, 17, 0, 1, 5);

    designLoss_ = new UnitPair(
        {form_.box(10), [](const QLineEdit* b) { return LenientOf(b) / kPsiPer100FtPerMetrePerMetre; }},
        {form_.box(11), [](const QLineEdit* b) { return CheckedMul(LenientOf(b), kPsiPer100FtPerMetrePerMetre); }},
        ErrorLine::PrefixColon);
    designLoss_->chooseSourceByClick();
    OnClick(form_.button("Command1"), this, &PipeSizeWindow::calculate, ErrorLine::PrefixColon);
    OnPick(pipeType_, this, &PipeSizeWindow::pipeTypeChosen, ErrorLine::PrefixColon);
    OnPick(surface_, this, &PipeSizeWindow::surfaceChosen, ErrorLine::PrefixColon);

    // The load sequence: pipe data, wording, help page, lists, fixture table, surface,
    // and each result column evaluated at 5/8 in.
    LoadPipeData();
    applyCaptions();
    ShowHelpPage(Tx(1839));
    QStringList types{Tx(243)};
    for (int t = 1; t <= 11; ++t) types << FromStd(PipeMaterialName(t));
    FillList(pipeType_, types, 4);  // Steel pipes, DIN 2440 (no surfaces yet: nothing else happens)
    TrapTagged("-psvcb sub-", [this] {
        QStringList sizes{Tx(243)};
        for (int s = 1; s <= kOfferedSizes; ++s) sizes << FromStd(PipeSizeName(s));
        sizes << Tx(811);
        for (int j = 1; j <= kColumns; ++j) FillList(columns_[j].size, sizes, -1);
    });
    TrapTagged("-addfixture-", [this] {
        for (int k = 1; k <= kStandardFixtureCount; ++k) fixtureUnits_[k] = kStandardFixtures[k - 1].units;
    });
    TrapTagged("-addroughness-", [this] {
        QStringList surfaces{Tx(243)};
        for (int k = 1; k <= 17; ++k) surfaces << FromStd(RoughnessName(k));
        FillList(surface_, surfaces, -1);
    });
    surface_->setCurrentIndex(7);  // Galvanized steel
    for (int j = 1; j <= kColumns; ++j) columns_[j].size->setCurrentIndex(5);  // 5/8 in.-18
    form_.grid()->activate();  // the window takes the size of its filled lists before it is shown
    InstallCaptureKey(this, KeyOrder::BeforeControls);
}

// One element of a box array (S1(3), IDM(2)) at its grid place, "0" at load.
QLineEdit* PipeSizeWindow::arrayBox(const char* array, int index, BoxRole role, int row, int column, const char* unit) {
    QLineEdit* box = form_.addBox(ControlName(QString::fromLatin1(array), index), "0", role, row, column, unit, kInputColour);
    box->setMaximumWidth(role == BoxRole::Input ? kRowBoxWidth : kResultBoxWidth);
    return box;
}

void PipeSizeWindow::buildFixtureRows() {
    for (int i = 1; i <= kRows; ++i) {
        FixtureRow& r = rows_[i];
        const int row = kFirstFixtureRow + i - 1;
        r.fixture = form_.addList(ControlName(QStringLiteral("Fixture"), i), row, 0);
        r.fixture->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        r.fixture->setMinimumContentsLength(18);
        r.fixture->view()->setMinimumWidth(360);  // the drop-down shows the whole names
        r.cold = arrayBox("S1", i, BoxRole::Input, row, 1);
        r.hot = arrayBox("S2", i, BoxRole::Input, row, 2);
        r.total = arrayBox("S3", i, BoxRole::Input, row, 3);
        r.count = arrayBox("N1", i, BoxRole::Input, row, 4);
        OnPickAt(r.fixture, i, this, &PipeSizeWindow::fixtureChosen, ErrorLine::PrefixColon);
    }
    form_.grid()->setColumnMinimumWidth(5, 12);
}

// Rows 2-4 sums and flows, 5-7 pipe type, surface and roughness, 8 the size lists and
// 9-13 the figures of the chosen sizes; the units of a row stand after the third column.
void PipeSizeWindow::buildResultColumns() {
    for (int j = 1; j <= kColumns; ++j) {
        ResultColumn& c = columns_[j];
        const int column = kFirstResultColumn + j - 1;
        const auto unit = [j](const char* text) { return j == kColumns ? text : ""; };
        c.units = arrayBox("SFUT", j, BoxRole::Result, 2, column);
        c.gpm = arrayBox("GPMT", j, BoxRole::Result, 3, column, unit("GPM"));
        c.lps = arrayBox("LPST", j, BoxRole::Result, 4, column, unit("LPS"));
        c.size = form_.addList(ControlName(QStringLiteral("PSL"), j), 8, column);
        c.size->setToolTip(Tx(699));
        c.size->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c.size->setMinimumContentsLength(8);
        c.diameter = arrayBox("IDM", j, BoxRole::Result, 9, column, unit("(mm)"));
        c.velocity = arrayBox("Vms", j, BoxRole::Result, 10, column, unit("(m/s)"));
        c.reynolds = arrayBox("REYN", j, BoxRole::Result, 11, column);
        c.friction = arrayBox("CFFT", j, BoxRole::Result, 12, column);
        c.headLoss = arrayBox("DHLT", j, BoxRole::Result, 13, column);
        OnPickAt(c.size, j, this, &PipeSizeWindow::sizeChosen, ErrorLine::PrefixColon);
    }
    pipeType_ = form_.addList(QStringLiteral("PTL"), 5, kFirstResultColumn, 3);
    surface_ = form_.addList(QStringLiteral("ARCL"), 6, kFirstResultColumn, 3);
    for (QComboBox* wide : {pipeType_, surface_}) {
        wide->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        wide->setMinimumContentsLength(20);
    }
    roughness_ = form_.addBox(QStringLiteral("ARCT"), "", BoxRole::Input, 7, kFirstResultColumn, "m", kInputColour);
    roughness_->setMaximumWidth(kResultBoxWidth);
}

// The caption routine: every wording, the load line, and the fixture lists at entry 0.
void PipeSizeWindow::applyCaptions() {
    TrapTagged(kLangchangerTag, [this] {
        form_.applyCaptions();
        // Column headings are as narrow as the boxes below them, unless their wording is wider.
        for (int i : {2, 3, 4, 5, 6, 7, 8}) {
            QLineEdit* heading = form_.ft(i);
            const int below = i <= 5 ? kRowBoxWidth : kResultBoxWidth;
            heading->setMaximumWidth(std::max(below, heading->fontMetrics().horizontalAdvance(heading->text()) + 10));
        }
        frame1_->setTitle(Tx(695));
        option1_->setText(Tx(687));
        option2_->setText(Tx(691));
        AppendRunLog(Text(631));
        QStringList entries{Tx(243)};
        for (const StandardFixture& f : kStandardFixtures) entries << Tx(f.text);
        for (int k = kStandardFixtureCount + 1; k <= kFixtureRows; ++k) entries << Tx(563);
        for (int i = 1; i <= kRows; ++i) {
            FillList(rows_[i].fixture, entries, -1);
            rows_[i].fixture->setCurrentIndex(0);  // clears the row
        }
    });
}

// ---- Fixture rows -------------------------------------------------------------------------

void PipeSizeWindow::fixtureChosen(int row) {
    const FixtureRow& r = rows_[row];
    const int entry = r.fixture->currentIndex();
    if (entry <= 0) {
        for (QLineEdit* box : {r.cold, r.hot, r.total, r.count}) box->setText(QStringLiteral("0"));
        return;
    }
    if (r.fixture->itemText(entry) == Tx(563)) {
        defineCustomFixture(row, entry);
        if (r.fixture->currentIndex() != entry) return;  // refused: the row was cleared
    }
    const FixtureUnits& units = fixtureUnits_.at(static_cast<std::size_t>(entry));
    SetNumberText(r.cold, units.cold);
    SetNumberText(r.hot, units.hot);
    SetNumberText(r.total, units.total);
    r.count->setText(QStringLiteral("1"));
}

// Four questions, always all four; an empty name or a value of 0 (a cancelled question
// answers empty) refuses the fixture and clears the row.
void PipeSizeWindow::defineCustomFixture(int row, int entry) {
    const QString caption = windowTitle();
    const QString name = AskInput(caption, Tx(795), QString()).value_or(QString());
    double values[3];
    const int prompts[3] = {799, 803, 807};
    for (int v = 0; v < 3; ++v)
        values[v] = ReadLenient(ToStd(AskInput(caption, Tx(prompts[v]), QStringLiteral("0")).value_or(QString())));
    if (name.isEmpty() || values[0] == 0 || values[1] == 0 || values[2] == 0) {
        rows_[row].fixture->setCurrentIndex(0);
        return;
    }
    for (int i = 1; i <= kRows; ++i) rows_[i].fixture->setItemText(entry, name);
    fixtureUnits_.at(static_cast<std::size_t>(entry)) = {values[0], values[1], values[2]};
}

// ---- Pipe type, surface and design loss -----------------------------------------------------

void PipeSizeWindow::pipeTypeChosen() {
    const int surface = SurfaceOfPipeType(pipeType_->currentIndex());
    if (surface_->count() == 0 || surface == 0) return;
    surface_->setCurrentIndex(surface);
}

void PipeSizeWindow::surfaceChosen() {
    roughness_->setText(FromStd(RoughnessValue(surface_->currentIndex())));
}

void PipeSizeWindow::addfric(double psiPer100Ft) {
    TrapTagged(kAddfricTag, [&] {
        designLoss_->setSource(UnitPair::Source::First);
        // Emptied quietly first, so that the partner is converted even when the box already
        // shows this value (it may show a rounded partner, "0.136" for 6, from the start).
        {
            const QSignalBlocker quiet(form_.box(10));
            form_.box(10)->clear();
        }
        SetNumberText(form_.box(10), psiPer100Ft);
    });
}

// ---- Result columns ---------------------------------------------------------------------------

void PipeSizeWindow::sizeChosen(int column) { evaluateColumn(column); }

void PipeSizeWindow::evaluateColumn(int column) {
    TrapTagged(kPipeschTag, [&] {
        const ResultColumn& c = columns_[column];
        SetNumberText(c.diameter, InsideDiameter(pipeType_->currentIndex(), c.size->currentIndex()));
        if (LenientOf(c.diameter) <= 0) return;  // not made in this standard: the figures stay
        showFigures(c, Evaluate(StrictOf(c.lps), StrictOf(c.diameter), StrictOf(roughness_)));
    });
}

void PipeSizeWindow::showFigures(const ResultColumn& c, const Evaluation& e) {
    SetNumberText(c.velocity, e.velocity);
    SetNumberText(c.reynolds, e.reynolds);
    SetNumberText(c.friction, e.friction);
    SetNumberText(c.headLoss, e.headLoss);
    switch (BandOf(e.velocity)) {
        case VelocityBand::Slow: SetColours(c.velocity, kSlow); break;
        case VelocityBand::Moderate: SetColours(c.velocity, kModerate); break;
        case VelocityBand::Fast: SetColours(c.velocity, kFast); break;
    }
}

void PipeSizeWindow::calculate() {
    // Every count and fixture unit box must hold a number before anything is shown.
    std::vector<FixtureCount> counts;
    for (int i = 1; i <= kRows; ++i) {
        const FixtureRow& r = rows_[i];
        counts.push_back({{StrictOf(r.cold), StrictOf(r.hot), StrictOf(r.total)}, StrictOf(r.count)});
    }
    const FixtureUnits sum = SumFixtureUnits(counts);
    const double sums[] = {0, sum.cold, sum.hot, sum.total};
    for (int j = 1; j <= kColumns; ++j) {
        const ResultColumn& c = columns_[j];
        SetNumberText(c.units, sums[j]);
        const Demand d = PeakDemand(LenientOf(c.units), !option1_->isChecked());
        SetNumberText(c.gpm, d.gpm);
        SetNumberText(c.lps, d.litresPerSecond);
    }
    const bool sized = TrapTagged(kPipeschTag, [this] {
        const double roughness = StrictOf(roughness_);
        const double designLoss = LenientOf(form_.box(10));
        Sizing sizing[kColumns + 1];
        for (int j = 1; j <= kColumns; ++j)
            sizing[j] = SizePipe(StrictOf(columns_[j].lps), pipeType_->currentIndex(), roughness, designLoss);
        for (int j = 1; j <= kColumns; ++j) {
            const ResultColumn& c = columns_[j];
            {
                const QSignalBlocker quiet(c.size);  // the search has evaluated the entry already
                c.size->setCurrentIndex(sizing[j].size);
            }
            SetNumberText(c.diameter, sizing[j].diameter);
            if (sizing[j].shown) showFigures(c, *sizing[j].shown);
        }
    });
    if (sized) fillReport();
}

// ---- Report ---------------------------------------------------------------------------------

void PipeSizeWindow::fillReport() {
    const auto ft = [this](int i) { return form_.ft(i)->text(); };
    QString fixtures;
    for (int i = 1; i <= kRows; ++i) {
        const FixtureRow& r = rows_[i];
        if (LenientOf(r.count) <= 0) continue;
        fixtures += r.fixture->currentText() + ' ' + ft(5) + ':' + Shown(r.count) + ' ' + ft(1) + ' ' + ft(2) + ':' +
                    Shown(r.cold) + ' ' + ft(3) + ':' + Shown(r.hot) + ' ' + ft(4) + ':' + Shown(r.total) + ' ';
    }
    std::vector<ReportRowSpec> rows = {
        {Ft(1), Fixed(ToStd(fixtures))},
        {Fixed(ToStd(frame1_->title())), Fixed(ToStd((option1_->isChecked() ? option1_ : option2_)->text()))},
        {Ft(9), Box(10), "Psi/100ft"},
        {Ft(9), Box(11), "m/m"},
    };
    const auto perColumn = [&](const QString& label, const QString& separator, auto box, const char* unit) {
        for (int j = 1; j <= kColumns; ++j)
            rows.push_back({Fixed(ToStd(label + separator + ft(5 + j))), Fixed(ToStd(box(columns_[j]))), unit});
    };
    perColumn(ft(10), QStringLiteral(" "), [](const ResultColumn& c) { return c.units->text(); }, "");
    perColumn(ft(11), QStringLiteral(" "), [](const ResultColumn& c) { return c.gpm->text(); }, " GPM");
    perColumn(ft(11), QStringLiteral(" "), [](const ResultColumn& c) { return c.lps->text(); }, " LPS");
    rows.push_back({Ft(12), Control("PTL")});
    rows.push_back({Ft(13), Control("ARCL")});
    rows.push_back({Ft(14), Control("ARCT"), " m"});
    perColumn(Tx(503), QStringLiteral(", "), [](const ResultColumn& c) { return c.size->currentText(); }, "");
    perColumn(ft(15), QStringLiteral(", "), [](const ResultColumn& c) { return c.diameter->text(); }, " mm");
    perColumn(ft(16), QStringLiteral(", "), [](const ResultColumn& c) { return c.velocity->text(); }, " m/s");
    perColumn(ft(17), QStringLiteral(", "), [](const ResultColumn& c) { return c.reynolds->text(); }, "");
    perColumn(ft(18), QStringLiteral(", "), [](const ResultColumn& c) { return c.friction->text(); }, "");
    perColumn(ft(19), QStringLiteral(", "), [](const ResultColumn& c) { return c.headLoss->text(); }, "");
    form_.fillReport(rows);
}

}  // namespace varkan::gui
