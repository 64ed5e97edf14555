#pragma once
// The duct design tool DDTB: for a rectangular duct of a given height and width it shows
// the circular equivalent and hydraulic diameters at once, and on Calculate the gauges,
// friction loss, velocity and velocity pressure of a circular duct of that equivalent
// diameter, in inch-pound and SI units side by side (core/duct/duct_design.h computes them).
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

#include "gui/shell/calculator_form.h"

namespace varkan::gui {

class DuctDesignWindow : public QWidget {
    Q_OBJECT
public:
    explicit DuctDesignWindow(QWidget* parent = nullptr);

    // The text box TextN (1 ... 27) and the caption box ft(i) (1 ... 13).
    QLineEdit* text(int number) const { return form_.box(number); }
    QLineEdit* ft(int index) const { return form_.ft(index); }

    // The unit system buttons: they switch which boxes take typing, converting nothing.
    void chooseSI();        // Option1
    void chooseImperial();  // Option2
    // Command1: gauges, friction, losses, velocity and velocity pressure, then the report.
    void calculate();

private:
    void makePairs();
    bool siSelected() const;
    // Text3 (equivalent) and Text4 (hydraulic diameter) of a height x width duct in mm.
    void setDiameters(double heightMm, double widthMm);
    // Text14 (m3/h) and Text15 (litre/s) from the cfm in Text13.
    void convertAirFlow();
    // Text9: the equivalent diameter of Text3 in inches.
    void equivalentInches();
    void text4Changed();
    void text5Changed();
    void text6Changed();
    void fillReport();

    CalculatorForm form_;
    std::vector<UnitPair*> pairs_;  // mm/in height, width, diameter; m/ft length
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
};

}  // namespace varkan::gui
