#pragma once
// The Parser window: the expression calculator. The user types an expression, chooses
// the angle unit and presses Calculate; the window compiles and evaluates it with its one
// ExpressionParser, shows the result and writes the expression and its result into the
// report. Under the result, an expression of exactly one variable is plotted over a
// range the user gives.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "core/parser/expression_parser.h"

namespace varkan::gui {

class ExpressionPlot;

class Parser : public QWidget {
    Q_OBJECT
public:
    explicit Parser(QWidget* parent = nullptr);

    // The parser kept for the life of the window (its angle unit persists).
    const ExpressionParser& parser() const { return parser_; }
    ExpressionPlot* plot() const { return plot_; }

    // Command1: compile, evaluate, show, report; then the plot.
    void calculate();

    // Samples per plot: intervals between the range's ends (points = intervals + 1).
    static constexpr int kPlotIntervals = 300;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void captions();
    void chooseAngleUnit(const char* unit);
    void fillReport();
    void showFailure(const std::string& description);
    void drawPlot(bool compiled);

    ExpressionParser parser_;
    QLineEdit* expt_;
    QLineEdit* rest_;
    QLabel* label1_;
    QPushButton* command1_;
    QGroupBox* frame1_;
    QRadioButton* option1_;
    QRadioButton* option2_;
    QRadioButton* option3_;
    QLineEdit* ft1_;
    QLineEdit* ft2_;
    QLineEdit* plotFrom_;
    QLineEdit* plotTo_;
    QLabel* plotVariable_;
    ExpressionPlot* plot_;
};

}  // namespace varkan::gui
