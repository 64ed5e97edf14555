#pragma once
// The pipeline head-loss calculator Pipe: a pipe chosen by standard and nominal size (or
// given by its inside diameter), its surface roughness, a liquid at a temperature (or a
// typed viscosity), a length and a flow; Calculate shows the velocity, Reynolds number and
// regime, the Darcy friction factor, the head loss of the pipe and of a list of fittings,
// and the total in metres and feet (core/pumps/pipeline.h computes them).
#include <QListWidget>
#include <QWidget>

#include "core/pumps/pipeline.h"
#include "gui/shell/calculator_form.h"

namespace varkan::gui {

class PipelineWindow : public QWidget {
    Q_OBJECT
public:
    explicit PipelineWindow(QWidget* parent = nullptr);

    const CalculatorForm& form() const { return form_; }
    // Command2.
    void calculate();

private:
    void open();
    void sizeChosen();         // Combo1
    void standardChosen();     // Combo2
    void surfaceChosen();      // Combo3
    void liquidChosen();       // Combo4
    void temperatureChosen();  // Combo5
    void diameterChanged();    // Text20: yellow while there is no diameter
    void addFitting();         // Command1
    void deleteFitting();      // Command3
    void clearFittings();      // Command4
    void showFittings();

    CalculatorForm form_;
    QLineEdit* quantity_;     // fittn
    QListWidget* fittings_;   // fitli
    QLineEdit* regime_;       // ft(21)
    QLineEdit* density_ = nullptr;  // Text41
    Pipeline::FittingsList list_;
};

}  // namespace varkan::gui
