#pragma once
// The pump head and NPSH calculator PHF. Left: seven head losses typed in metres or feet,
// summed and multiplied by a safety factor, the total in metres, feet and psi. Right: the
// net positive suction head available from the suction lift, the flow resistance, the
// site altitude, the water temperature and a safety margin (core/pumps/pump_head.h).
#include <QRadioButton>
#include <QWidget>

#include <vector>

#include "gui/shell/calculator_form.h"

namespace varkan::gui {

class PumpHeadWindow : public QWidget {
    Q_OBJECT
public:
    explicit PumpHeadWindow(QWidget* parent = nullptr);

    const CalculatorForm& form() const { return form_; }
    // Command2: the NPSH.
    void calculate();

private:
    void unitsChosen();       // Option1 / Option2
    void totalHead();         // after a head loss or the safety factor changes
    void altitudeChanged();   // Text21
    void temperatureChanged();  // Text23
    void fillReport();

    CalculatorForm form_;
    QRadioButton* metres_;  // Option1
    QRadioButton* feet_;    // Option2
    std::vector<UnitPair*> losses_;
};

}  // namespace varkan::gui
