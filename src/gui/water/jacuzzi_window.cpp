#include "gui/water/jacuzzi_window.h"

#include <QPainter>
#include <QPainterPath>

#include "core/common/runlog.h"
#include "core/water/jacuzzi.h"
#include "gui/shell/capture_key.h"
#include "gui/shell/form.h"
#include "gui/shell/general.h"

namespace varkan::gui {
namespace {

// Grid: results in columns 0-1; the sketch in columns 4-5 with R1 above it, H1 to its
// left (column 3), H2 to its right (column 6) and R2 below it.
constexpr BoxSpec kBoxes[] = {
    {2, "2", BoxRole::Input, 0, 5},     // R1, m
    {3, "1.2", BoxRole::Input, 3, 3},   // H1, m
    {4, "0.8", BoxRole::Input, 3, 6},   // H2, m
    {10, "1", BoxRole::Input, 7, 5},    // R2, m
    {1, "4", BoxRole::Result, 0, 1},    // bathers
    {6, "12.56", BoxRole::Result, 1, 1},   // area, m2
    {5, "7.53", BoxRole::Result, 2, 1},    // volume, m3
    {11, "1990.8", BoxRole::Result, 3, 1}, // volume, US gal
    {7, "8.37", BoxRole::Result, 4, 1},    // jet nozzles
    {8, "125", BoxRole::Result, 5, 1},     // jet pump, gpm
    {9, "66.36", BoxRole::Result, 6, 1},   // sand filter, gpm
};

constexpr CaptionSpec kCaptions[] = {
    {1, 583, 0, 0}, {2, 587, 1, 0}, {3, 591, 2, 0}, {4, 595, 3, 0}, {5, 599, 4, 0},
    {6, 603, 5, 0}, {7, 607, 6, 0},
    {8, 611, 0, 4},   // Radious 1(m)
    {10, 619, 2, 3},  // Height 1(m)
    {9, 615, 2, 6},   // Height 2(m)
    {11, 623, 7, 4},  // Radious 2(m)
    {12, 147, 9, 0, 7},  // the rights line
};

constexpr ButtonSpec kButtons[] = {{"Command1", 51, 8, 0, 2, true}};

const ReportRowSpec kReportRows[] = {
    {Ft(8), Box(2)},  {Ft(9), Box(4)},  {Ft(10), Box(3)}, {Ft(11), Box(10)}, {Ft(1), Box(1)},
    {Ft(2), Box(6)},  {Ft(3), Box(5)},  {Ft(4), Box(11)}, {Ft(5), Box(7)},   {Ft(6), Box(8)},
    {Ft(7), Box(9)},
};

const QColor kInputColour = ClassicColour(0x00FF80FF);  // pink

}  // namespace

JacuzziWindow::JacuzziWindow(QWidget* parent) : QWidget(parent), form_(this, QStringLiteral("JDF"), 103) {
    form_.addBoxes(kBoxes, kInputColour);
    form_.addCaptions(kCaptions);
    form_.addButtons(kButtons);
    form_.place(new TubSketch(this), 1, 4, 6, 2);
    OnClick(form_.button("Command1"), this, &JacuzziWindow::calculate);

    ShowHelpPage(Tx(1851));
    form_.applyCaptions();
    AppendRunLog(Text(627));
    InstallCaptureKey(this, KeyOrder::BeforeControls);
}

void JacuzziWindow::calculate() {
    const Jacuzzi::Results r = Jacuzzi::Calculate({.r1 = LenientOf(form_.box(2)),
                                                   .h1 = LenientOf(form_.box(3)),
                                                   .h2 = LenientOf(form_.box(4)),
                                                   .r2 = LenientOf(form_.box(10))});
    SetNumberText(form_.box(1), r.people);
    SetNumberText(form_.box(7), r.nozzles);
    SetNumberText(form_.box(8), r.jetPumpFlow);
    SetNumberText(form_.box(9), r.sandFilterFlow);
    SetNumberText(form_.box(11), r.gallons);
    SetNumberText(form_.box(5), r.volume);
    SetNumberText(form_.box(6), r.area);
    form_.fillReport(kReportRows);
}

// ---- The sketch ---------------------------------------------------------------------------

TubSketch::TubSketch(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Picture1"));
    setMinimumSize(sizeHint());
}

QSize TubSketch::sizeHint() const { return {260, 190}; }

namespace {

// A dimension line from a to b with an arrowhead at each end and its name beside the middle.
void DimensionArrow(QPainter& p, QPointF a, QPointF b, const QString& name, QPointF labelOffset) {
    p.drawLine(a, b);
    const QLineF line(a, b);
    for (const auto& [tip, away] : {std::pair{a, b}, std::pair{b, a}}) {
        QLineF back(tip, away);
        back.setLength(7);
        QLineF left = back, right = back;
        left.setAngle(back.angle() + 25);
        right.setAngle(back.angle() - 25);
        p.drawLine(left);
        p.drawLine(right);
    }
    p.drawText(line.center() + labelOffset, name);
}

}  // namespace

void TubSketch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Proportions of a typical tub (R2 = R1/2, H2 = 2/3 H1), not the typed values: the
    // sketch names the dimensions, it does not draw them to scale.
    const double w = width(), h = height();
    const double cx = w / 2, r1 = w * 0.32, r2 = r1 / 2;
    const double top = h * 0.2, bottom = h * 0.8, ledge = top + (bottom - top) / 3;
    // Right to left the form is mirrored, so the sketch is too: H1 stays beside its box.
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    const auto at = [&](double x, double y) { return QPointF(mirrored ? w - x : x, y); };
    constexpr double kLabelWidth = 16;  // about the width of "R1" at the default font
    const auto beside = [&](double dx, double dy) { return QPointF(mirrored ? -dx - kLabelWidth : dx, dy); };

    QPainterPath water;
    water.moveTo(at(cx - r1, top));
    water.lineTo(at(cx - r1, ledge));
    water.lineTo(at(cx - r2, ledge));
    water.lineTo(at(cx - r2, bottom));
    water.lineTo(at(cx + r2, bottom));
    water.lineTo(at(cx + r2, ledge));
    water.lineTo(at(cx + r1, ledge));
    water.lineTo(at(cx + r1, top));
    p.fillPath(water, QColor(170, 215, 255));
    p.setPen(QPen(Qt::black, 2));
    p.drawPath(water);
    // The rim: the deck around the tub.
    p.drawLine(at(cx - r1 - 18, top), at(cx - r1, top));
    p.drawLine(at(cx + r1, top), at(cx + r1 + 18, top));

    p.setPen(QPen(Qt::darkBlue, 1));
    DimensionArrow(p, at(cx, top - 12), at(cx + r1, top - 12), QStringLiteral("R1"), beside(-8, -4));
    DimensionArrow(p, at(cx, bottom + 12), at(cx + r2, bottom + 12), QStringLiteral("R2"), beside(-8, 16));
    DimensionArrow(p, at(cx - r1 - 10, top), at(cx - r1 - 10, bottom), QStringLiteral("H1"), beside(-22, 4));
    DimensionArrow(p, at(cx + r1 - 10, ledge), at(cx + r1 - 10, bottom), QStringLiteral("H2"), beside(6, 4));
    // The centre line.
    p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    p.drawLine(at(cx, top - 4), at(cx, bottom + 4));
}

}  // namespace varkan::gui
