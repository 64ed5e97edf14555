#pragma once
// A small plot of an expression of one variable: the sampled curve with its gaps, both
// axes with tick labels, and the variable's name. Drawn with QPainter.
#include <QString>
#include <QWidget>
#include <vector>

#include "core/parser/curve_samples.h"

namespace varkan::gui {

class ExpressionPlot : public QWidget {
    Q_OBJECT
public:
    explicit ExpressionPlot(QWidget* parent = nullptr);

    // Shows a sampled curve; points without a value are drawn as gaps.
    void setCurve(std::vector<CurvePoint> points, const QString& variable);
    // Shows a one-line message instead of a curve (a range that cannot be read).
    void setMessage(const QString& message);
    // Empties the plot (the expression has no single variable, or did not compile).
    void clear();

    const std::vector<CurvePoint>& curve() const { return points_; }
    const QString& variable() const { return variable_; }
    const QString& message() const { return message_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<CurvePoint> points_;
    QString variable_;
    QString message_;
};

}  // namespace varkan::gui
