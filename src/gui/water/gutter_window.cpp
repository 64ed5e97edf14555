#include "gui/water/gutter_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include "core/common/errors.h"
#include "core/common/numbers.h"
#include "core/common/runlog.h"
#include "core/common/texts.h"
#include "gui/shell/capture_key.h"
#include "gui/shell/form.h"
#include "gui/shell/general.h"

namespace varkan::gui {
namespace {

using Gutter::Dimension;

// Grid: caption, box or list, unit, second box, unit (columns 0-4); the storm drains in rows
// 0-6, the gutter in rows 7-9, the trapezoidal section below them. One column of captions
// for both keeps the window narrow enough for the longest (French) wordings.
constexpr BoxSpec kBoxes[] = {
    {3, "97", BoxRole::Result, 4, 1},      // horizontal drain flow, GPM
    {2, "6", BoxRole::Result, 4, 3},       // horizontal drain flow, L/s
    {10, "144", BoxRole::Result, 6, 1},    // vertical drain flow, GPM
    {9, "9", BoxRole::Result, 6, 3},       // vertical drain flow, L/s
    {7, "150", BoxRole::Result, 8, 1},     // gutter flow, GPM
    {8, "9", BoxRole::Result, 8, 3},       // gutter flow, L/s
    {1, "39.3", BoxRole::Result, 9, 1},    // gutter cross-section, sq in
    {4, "253.6", BoxRole::Result, 9, 3},   // gutter cross-section, sq cm
};

constexpr CaptionSpec kCaptions[] = {
    {1, 1883, 0, 0},  {10, 1899, 1, 0}, {5, 1891, 2, 0},  {3, 1887, 3, 0},  {8, 1895, 4, 0},
    {27, 1919, 5, 0}, {25, 1923, 6, 0}, {15, 1911, 7, 0}, {20, 1915, 8, 0}, {14, 1907, 9, 0},
    {23, 147, 11, 0, 5},  // the rights line
};

// Unit captions, the same in every language: ft index, wording, grid place.
struct UnitCaption {
    int index;
    const char* text;
    int row;
    int column;
};
constexpr UnitCaption kUnits[] = {
    {2, "inch/hr", 0, 2}, {11, "Sq.ft", 1, 2}, {6, "Sq.m", 1, 4},  {7, "inch/ft", 2, 2}, {4, "in.", 3, 2},
    {9, "GPM", 4, 2},     {12, "LPS", 4, 4},   {26, "in.", 5, 2},  {24, "GPM", 6, 2},    {0, "LPS", 6, 4},
    {16, "in.", 7, 2},    {21, "GPM", 8, 2},   {22, "LPS", 8, 4},  {13, "Sq.in", 9, 2},  {17, "Sq.cm", 9, 4},
};
// The units of the section's dimension boxes lw1, lw2, lw3.
constexpr UnitCaption kDimensionUnits[] = {{19, "in.", 0, 0}, {28, "in.", 0, 0}, {18, "in.", 0, 0}};

constexpr ListSpec kLists[] = {
    {"rrph", 0, 1}, {"shsd", 2, 1}, {"hdsiz", 3, 1}, {"svsd", 5, 1}, {"dsg", 7, 1},
};

const ReportRowSpec kReportRows[] = {
    {Ft(1), Control("rrph"), " inch/hr"}, {Ft(10), Control("a1"), " Sq.ft"},  {Ft(10), Control("b1"), " Sq.m"},
    {Ft(5), Control("shsd"), " inch/ft"}, {Ft(3), Control("hdsiz"), " in."},  {Ft(8), Box(3), " GPM"},
    {Ft(8), Box(2), " LPS"},              {Ft(27), Control("svsd"), " in."},  {Ft(25), Box(10), " GPM"},
    {Ft(25), Box(9), " LPS"},             {Ft(15), Control("dsg"), " in."},   {Ft(20), Box(7), " GPM"},
    {Ft(20), Box(8), " LPS"},             {Ft(14), Box(1), " Sq.in"},         {Ft(14), Box(4), " Sq.cm"},
    {Control("ow1"), Control("lw1"), " in"}, {Control("ow2"), Control("lw2"), " in"},
    {Control("ow3"), Control("lw3"), " in"},
};

constexpr int kOptionTexts[] = {1931, 1935, 1939};
constexpr const char* kDimensionDesignTexts[] = {"10", "5.72", "5"};
constexpr int kHorizontalNote = 1927;  // "Size of horizontal storm drain can not be calculated ..."

// At load: 4 inch/hr, slope 1/16, and the sizes that go with 2153 sq ft.
constexpr int kRainfallAtLoad = 4;
constexpr int kSlopeAtLoad = 1;
constexpr int kHorizontalAtLoad = 4;
constexpr int kVerticalAtLoad = 3;
constexpr int kGutterAtLoad = 7;

constexpr int kNumberBoxWidth = 64;  // pixels, of a number box
const QColor kInputColour = ClassicColour(0x00C0FFC0);  // light green

QLineEdit* UnitLabel(QWidget* parent, const UnitCaption& unit) {
    QLineEdit* label = MakeLabelBox(parent, QStringLiteral("ft"), unit.index);
    label->setText(QString::fromLatin1(unit.text));
    ApplyLabelFont(label);
    FitLabelColumn({label});
    label->setFixedWidth(label->minimumWidth());  // a text box would ask for a box's width
    return label;
}

QStringList ListItems(const auto& values) {
    QStringList items{Tx(243)};
    for (const auto& v : values) {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, double>)
            items << FromStd(NumberText(v));
        else
            items << QString::fromLatin1(v);
    }
    return items;
}

// A list the window fills and the user cannot change.
void LockList(QComboBox* list) {
    list->setFocusPolicy(Qt::NoFocus);
    list->setAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace

GutterWindow::GutterWindow(QWidget* parent) : QWidget(parent), form_(this, QStringLiteral("gct"), 1879) {
    form_.addBoxes(kBoxes, kInputColour);
    for (const BoxSpec& b : kBoxes) form_.box(b.number)->setFixedWidth(kNumberBoxWidth);
    form_.addCaptions(kCaptions);
    for (const UnitCaption& unit : kUnits) form_.place(UnitLabel(this, unit), unit.row, unit.column);
    form_.addLists(kLists);
    rainfall_ = form_.list("rrph");
    slope_ = form_.list("shsd");
    gutter_ = form_.list("dsg");
    squareFeet_ = MakeTextBox(this, QStringLiteral("a1"), QStringLiteral("2153"));
    squareMetres_ = MakeTextBox(this, QStringLiteral("b1"), QStringLiteral("200"));
    for (QLineEdit* box : {squareFeet_, squareMetres_}) {
        box->setFixedWidth(kNumberBoxWidth);
        SetSunken(box, true);
        SetColours(box, kInputColour);
        MarkUnreadableNumbers(box);
    }
    form_.place(squareFeet_, 1, 1);
    form_.place(squareMetres_, 1, 3);
    // Where the horizontal drain's size and unit would be, the note that none fits.
    auto* note = new QLabel(this);
    note->setObjectName(QStringLiteral("hdsizNote"));
    note->setWordWrap(true);
    note->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);  // wraps in the row's width
    note->hide();
    form_.place(note, 3, 1, 1, 4);
    horizontal_ = {form_.list("hdsiz"), note, findChild<QLineEdit*>(ControlName(QStringLiteral("ft"), 4)),
                   form_.box(3), form_.box(2)};
    vertical_ = {form_.list("svsd"), nullptr, nullptr, form_.box(10), form_.box(9)};
    for (QComboBox* list : {rainfall_, slope_, horizontal_.size, vertical_.size}) SetColours(list, kInputColour);
    for (QComboBox* list : {horizontal_.size, vertical_.size, gutter_}) LockList(list);
    // Each list as wide as its longest entry from the start, so the window keeps its size.
    for (QComboBox* list : {rainfall_, slope_, horizontal_.size, vertical_.size, gutter_})
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    buildSection();

    auto* pair = new UnitPair(
        {squareFeet_, [](const QLineEdit* b) { return Gutter::SquareMetres(StrictOf(b)); },
         [this] { recalculateDrains(); }},
        {squareMetres_, [](const QLineEdit* b) { return Gutter::SquareFeet(StrictOf(b)); }});
    pair->setSource(UnitPair::Source::Both);
    pair->chooseSourceByClick();
    OnPick(rainfall_, this, &GutterWindow::recalculateDrains);
    OnPick(slope_, this, &GutterWindow::recalculateDrains);

    ShowHelpPage(Tx(2035));
    form_.applyCaptions();
    for (std::size_t i = 0; i < options_.size(); ++i) options_[i]->setText(Tx(kOptionTexts[i]));
    horizontal_.note->setText(Tx(kHorizontalNote));
    ApplyLabelFont(horizontal_.note);
    // The row keeps room for the note in two lines, so the window does not change size.
    form_.grid()->setRowMinimumHeight(3, 2 * horizontal_.note->fontMetrics().lineSpacing() + 4);
    AppendRunLog(Text(1879) + Text(1735));
    FillList(rainfall_, ListItems(Gutter::kRainfallInchPerHour), kRainfallAtLoad);
    FillList(slope_, ListItems(Gutter::kSlopeNames), kSlopeAtLoad);
    FillList(horizontal_.size, ListItems(Gutter::kDrainDiameters), kHorizontalAtLoad);
    FillList(vertical_.size, ListItems(Gutter::kDrainDiameters), kVerticalAtLoad);
    FillList(gutter_, ListItems(Gutter::kGutterDiameters), kGutterAtLoad);
    form_.grid()->activate();
    InstallCaptureKey(this, KeyOrder::AfterControls);
}

// The trapezoid with Width 1 above it, Width 2 below it and the height beside it; each
// dimension has its option button (the dimension held) and its box.
void GutterWindow::buildSection() {
    auto* section = new QWidget(this);
    section->setObjectName(QStringLiteral("Section"));
    auto* grid = new QGridLayout(section);
    grid->setContentsMargins(0, 0, 0, 0);
    const int places[][2] = {{0, 0}, {2, 0}, {1, 1}};  // row, column of Width 1, Width 2, Height
    for (std::size_t i = 0; i < 3; ++i) {
        options_[i] = new QRadioButton(section);
        options_[i]->setObjectName(QStringLiteral("ow%1").arg(i + 1));
        dimensions_[i] = MakeTextBox(section, QStringLiteral("lw%1").arg(i + 1),
                                     QString::fromLatin1(kDimensionDesignTexts[i]));
        dimensions_[i]->setFixedWidth(kNumberBoxWidth);
        SetSunken(dimensions_[i], true);
        MarkUnreadableNumbers(dimensions_[i]);
        dimensions_[i]->installEventFilter(this);
        auto* row = new QHBoxLayout;
        row->addStretch();
        row->addWidget(options_[i]);
        row->addWidget(dimensions_[i]);
        row->addWidget(UnitLabel(section, kDimensionUnits[i]));
        row->addStretch();
        grid->addLayout(row, places[i][0], places[i][1]);
        const auto dimension = static_cast<Dimension>(i);
        connect(options_[i], &QRadioButton::clicked, this, [this, dimension] { holdDimension(dimension); });
        connect(dimensions_[i], &QLineEdit::textChanged, this, [this, dimension] {
            Trap(ErrorLine::Prefix, [this, dimension] { dimensionChanged(dimension); });
        });
    }
    grid->addWidget(new GutterSectionSketch(section), 1, 0);
    // At load the height is held (its box locked) and every box is sunken.
    options_[2]->setChecked(true);
    dimensions_[2]->setReadOnly(true);
    form_.place(section, 10, 0, 1, 5);
}

double GutterWindow::shsdc(double rainfall, double roofArea, double slope) {
    if (slope < 0) return 0;
    return TrapOrZero(ErrorLine::Prefix, [&] {
        return static_cast<double>(Gutter::HorizontalDrainSize(ToInteger(rainfall), roofArea, ToInteger(slope)));
    });
}

double GutterWindow::svsdc(double rainfall, double roofArea) {
    return TrapOrZero(ErrorLine::Prefix,
                      [&] { return static_cast<double>(Gutter::VerticalDrainSize(ToInteger(rainfall), roofArea)); });
}

// Runs after every change of the rainfall, the slope or the roof area (in either unit).
// What cannot be sized shows no figure: a drain without a size shows no size (the horizontal
// one its note in the size's place) and empty flows, and the update ends with its error line
// without writing the report.
void GutterWindow::recalculateDrains() {
    if (horizontal_.size->count() == 0 || slope_->currentIndex() < 0) return;  // still loading
    const Gutter::Sizing s =
        Gutter::SizeRoofDrainage(rainfall_->currentIndex(), StrictOf(squareFeet_), slope_->currentIndex());
    showDrain(vertical_, s.verticalSize, s.verticalGpm, s.verticalLps);
    showDrain(horizontal_, s.horizontalSize, s.horizontalGpm, s.horizontalLps);
    gutter_->setCurrentIndex(s.gutterSize);
    SetNumberText(form_.box(7), s.gutterGpm);
    SetNumberText(form_.box(8), s.gutterLps);
    SetNumberText(form_.box(1), s.gutterSquareInches);
    SetNumberText(form_.box(4), s.gutterSquareCentimetres);
    if (s.horizontalSize == 0 || s.verticalSize == 0) throw Error(ErrorCode::SubscriptOutOfRange);
    form_.fillReport(kReportRows);
}

void GutterWindow::showDrain(const Drain& drain, int size, double gpm, double lps) {
    const bool sized = size != 0;
    drain.size->setCurrentIndex(sized ? size : -1);
    if (drain.note) {
        drain.size->setVisible(sized);
        drain.unit->setVisible(sized);
        drain.note->setVisible(!sized);
    }
    if (sized) {
        SetNumberText(drain.gpm, gpm);
        SetNumberText(drain.lps, lps);
    } else {
        drain.gpm->clear();
        drain.lps->clear();
    }
}

// ---- The trapezoidal section ------------------------------------------------------------------

QLineEdit* GutterWindow::dimensionBox(Dimension d) const { return dimensions_[static_cast<std::size_t>(d)]; }

Dimension GutterWindow::heldDimension() const {
    for (std::size_t i = 0; i < options_.size(); ++i)
        if (options_[i]->isChecked()) return static_cast<Dimension>(i);
    return Dimension::Height;
}

// An option click holds its dimension: its box is locked, the others take typing, and the box
// the user most likely types next is drawn sunken (Height after Width 1, Width 1 after Width 2,
// Width 2 after Height).
void GutterWindow::holdDimension(Dimension fixed) {
    constexpr Dimension kNext[] = {Dimension::Height, Dimension::Width1, Dimension::Width2};
    const Dimension next = kNext[static_cast<std::size_t>(fixed)];
    for (std::size_t i = 0; i < dimensions_.size(); ++i) {
        const auto d = static_cast<Dimension>(i);
        dimensions_[i]->setReadOnly(d == fixed);
        SetSunken(dimensions_[i], d == next);
    }
}

// A changed dimension the user owns (its box sunken) re-solves the section for the dimension
// neither held nor edited, keeping the section's area that of the gutter.
void GutterWindow::dimensionChanged(Dimension edited) {
    if (solving_ || !IsSunken(dimensionBox(edited))) return;
    const Dimension fixed = heldDimension();
    const Dimension target = Gutter::DimensionToSolve(fixed, edited, IsSunken(dimensionBox(Dimension::Width1)),
                                                      IsSunken(dimensionBox(Dimension::Width2)));
    Gutter::Section section;
    const auto read = [&](Dimension d) { return d == target ? 0.0 : StrictOf(dimensionBox(d)); };
    section.width1 = read(Dimension::Width1);
    section.width2 = read(Dimension::Width2);
    section.height = read(Dimension::Height);
    const double value = Gutter::SolveSection(target, StrictOf(form_.box(1)), section);
    solving_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{solving_};
    SetNumberText(dimensionBox(target), value);
}

bool GutterWindow::eventFilter(QObject* watched, QEvent* event) {
    // A press on a dimension box that is not held makes it the user's: sunken, the others flat.
    if (event->type() == QEvent::MouseButtonPress) {
        for (std::size_t i = 0; i < dimensions_.size(); ++i) {
            if (watched != dimensions_[i] || options_[i]->isChecked()) continue;
            for (QLineEdit* box : dimensions_) SetSunken(box, box == watched);
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- The sketch -------------------------------------------------------------------------------

GutterSectionSketch::GutterSectionSketch(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SectionSketch"));
    setMinimumSize(sizeHint());
}

QSize GutterSectionSketch::sizeHint() const { return {180, 90}; }

void GutterSectionSketch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Not to scale: the sketch names the dimensions. The top edge is the open top (Width 1).
    const double w = width(), h = height();
    const QPointF topLeft(w * 0.08, h * 0.1), topRight(w * 0.92, h * 0.1);
    const QPointF bottomRight(w * 0.7, h * 0.9), bottomLeft(w * 0.3, h * 0.9);
    QPainterPath water;
    water.moveTo(topLeft.x() + w * 0.05, h * 0.3);
    water.lineTo(topRight.x() - w * 0.05, h * 0.3);
    water.lineTo(bottomRight);
    water.lineTo(bottomLeft);
    water.closeSubpath();
    p.fillPath(water, QColor(170, 215, 255));
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(topLeft, topRight);
    p.drawLine(topRight, bottomRight);
    p.drawLine(bottomRight, bottomLeft);
    p.drawLine(bottomLeft, topLeft);
}

}  // namespace varkan::gui
