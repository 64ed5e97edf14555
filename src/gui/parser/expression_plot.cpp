#include "gui/parser/expression_plot.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "core/common/numbers.h"
#include "gui/shell/form.h"

namespace varkan::gui {
namespace {

constexpr int kXTicks = 5;  // at most this many tick intervals on each axis
constexpr int kYTicks = 4;
const QColor kCurveColour(0, 0, 192);
const QColor kGridColour(224, 224, 224);
const QColor kAxisColour(96, 96, 96);

struct Range {
    double lo = 0.0;
    double hi = 0.0;
};

// A range of zero width is widened around its value so that the value sits in the middle.
Range Widened(Range r) {
    if (r.hi > r.lo) return r;
    const double pad = r.lo == 0.0 ? 1.0 : std::abs(r.lo) * 0.1;
    return {r.lo - pad, r.hi + pad};
}

// Position of v in [lo, hi] as a fraction; halving first keeps hi - lo finite for any
// finite ends.
double Fraction(double v, Range r) { return (v / 2 - r.lo / 2) / (r.hi / 2 - r.lo / 2); }

}  // namespace

ExpressionPlot::ExpressionPlot(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("plot"));
    setMinimumSize(Px(4500), Px(2400));
}

void ExpressionPlot::setCurve(std::vector<CurvePoint> points, const QString& variable) {
    points_ = std::move(points);
    variable_ = variable;
    message_.clear();
    update();
}

void ExpressionPlot::setMessage(const QString& message) {
    points_.clear();
    variable_.clear();
    message_ = message;
    update();
}

void ExpressionPlot::clear() { setMessage(QString()); }

QSize ExpressionPlot::sizeHint() const { return {Px(5700), Px(3000)}; }

void ExpressionPlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Axes run left to right and numbers keep their sign in front in every language.
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(kAxisColour);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (points_.empty()) {
        if (!message_.isEmpty())
            painter.drawText(rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, message_);
        return;
    }

    // Ranges: the sampled x values, and the y values that exist (all gaps: -1 ... 1).
    const auto [minX, maxX] = std::minmax_element(points_.begin(), points_.end(),
                                                  [](const CurvePoint& a, const CurvePoint& b) { return a.x < b.x; });
    const Range xRange = Widened({minX->x, maxX->x});
    Range yRange{1.0, -1.0};
    for (const CurvePoint& p : points_) {
        if (!p.y) continue;
        yRange.lo = std::min(yRange.lo, *p.y);
        yRange.hi = std::max(yRange.hi, *p.y);
    }
    if (yRange.lo > yRange.hi) yRange = {-1.0, 1.0};
    yRange = Widened(yRange);
    const double margin = (yRange.hi / 2 - yRange.lo / 2) * 0.1;  // 5 % of the height each side
    if (std::isfinite(yRange.lo - margin) && std::isfinite(yRange.hi + margin)) yRange = {yRange.lo - margin, yRange.hi + margin};

    const std::vector<double> xTicks = AxisTicks(xRange.lo, xRange.hi, kXTicks);
    const std::vector<double> yTicks = AxisTicks(yRange.lo, yRange.hi, kYTicks);
    auto label = [](double v) { return FromStd(NumberText(v)); };

    // The plot area leaves room for the widest y label on the left and the x labels below.
    const QFontMetrics metrics(font());
    int labelWidth = 0;
    for (double t : yTicks) labelWidth = std::max(labelWidth, metrics.horizontalAdvance(label(t)));
    const int variableWidth = metrics.horizontalAdvance(variable_) + 6;
    const QRectF area(labelWidth + 8, 8, width() - labelWidth - 16 - variableWidth, height() - metrics.height() - 16);
    if (area.width() < 10 || area.height() < 10) return;
    auto px = [&](double x) { return area.left() + Fraction(x, xRange) * area.width(); };
    auto py = [&](double y) { return area.bottom() - Fraction(y, yRange) * area.height(); };

    // Grid lines and tick labels.
    for (double t : xTicks) {
        const double x = px(t);
        painter.setPen(kGridColour);
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        painter.setPen(kAxisColour);
        painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + 3));
        const QString text = label(t);
        const double w = metrics.horizontalAdvance(text);
        const double left = std::clamp(x - w / 2, 0.0, width() - w);
        painter.drawText(QPointF(left, area.bottom() + 4 + metrics.ascent()), text);
    }
    for (double t : yTicks) {
        const double y = py(t);
        painter.setPen(kGridColour);
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(kAxisColour);
        painter.drawLine(QPointF(area.left() - 3, y), QPointF(area.left(), y));
        const QString text = label(t);
        painter.drawText(QPointF(area.left() - 5 - metrics.horizontalAdvance(text), y + metrics.ascent() / 2.0 - 1), text);
    }

    // The axes: the frame's left and bottom edges, and the lines x = 0 and y = 0 where they
    // fall inside the plot.
    painter.setPen(kAxisColour);
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.bottomLeft(), area.topLeft());
    if (xRange.lo < 0 && xRange.hi > 0) painter.drawLine(QPointF(px(0), area.top()), QPointF(px(0), area.bottom()));
    if (yRange.lo < 0 && yRange.hi > 0) painter.drawLine(QPointF(area.left(), py(0)), QPointF(area.right(), py(0)));
    painter.drawText(QPointF(area.right() + 4, area.bottom() + metrics.ascent() / 2.0 - 1), variable_);

    // The curve: one polyline per run of points that have a value; a point standing alone
    // between two gaps is drawn as a dot.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kCurveColour, 1.5));
    painter.setClipRect(area.adjusted(-1, -1, 1, 1));
    QPolygonF run;
    auto flush = [&] {
        if (run.size() == 1) painter.drawEllipse(run.front(), 1.5, 1.5);
        else if (run.size() > 1) painter.drawPolyline(run);
        run.clear();
    };
    for (const CurvePoint& p : points_) {
        if (p.y) run << QPointF(px(p.x), py(*p.y));
        else flush();
    }
    flush();
}

}  // namespace varkan::gui
