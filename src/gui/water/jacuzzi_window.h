#pragma once
// The whirlpool tub design tool JDF: four dimensions typed around a sketch of the tub's
// section, and on Calculate the water surface and volume, bathers, jet nozzles and the
// flows of the jet pump and the sand filter (core/water/jacuzzi.h computes them).
//
// This is the reference calculator window: its form is tables, its handlers read boxes,
// call one core function, write boxes and fill the report.
#include <QWidget>

#include "gui/shell/calculator_form.h"

namespace varkan::gui {

class JacuzziWindow : public QWidget {
    Q_OBJECT
public:
    explicit JacuzziWindow(QWidget* parent = nullptr);

    const CalculatorForm& form() const { return form_; }
    // Command1.
    void calculate();

private:
    CalculatorForm form_;
};

// The sketch of the tub's section with the dimension arrows of R1, R2, H1 and H2.
class TubSketch : public QWidget {
    Q_OBJECT
public:
    explicit TubSketch(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace varkan::gui
