#pragma once
// The water pump, tank and piping pressure loss calculator DWPRH: a building supplied
// directly from the city main (the friction loss its piping may have, handed on to the pipe
// size calculator on request), or from a storage tank on the ground or on the roof with a
// pump (main tank, pump head and flow, expansion and interim tanks). core/water/pump_tank.h
// computes the figures.
#include <QRadioButton>
#include <QWidget>

#include <functional>

#include "gui/shell/calculator_form.h"

namespace varkan::gui {

class PipeSizeWindow;

class PumpTankWindow : public QWidget {
    Q_OBJECT
public:
    // Shows the pipe size calculator (loading it when needed) and returns it.
    using PipeSizeOpener = std::function<PipeSizeWindow*()>;

    explicit PumpTankWindow(PipeSizeOpener openPipeSizing, QWidget* parent = nullptr);

    const CalculatorForm& form() const { return form_; }
    // Command1: the piping pressure loss of a direct connection.
    void calculateDirect();
    // Command2: the same, then the loss rounded to a whole number goes to the pipe sizing.
    void calculateAndAddToPipeSizing();
    // Command3: tank, pump and expansion tank.
    void calculateTanks();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Arrangement { Direct, GroundTank, RoofTank };
    void arrange(Arrangement arrangement);
    void fixtureChosen();
    void fillReport();

    CalculatorForm form_;
    PipeSizeOpener openPipeSizing_;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QRadioButton* option3_ = nullptr;
    QColor enabledColour_;
};

}  // namespace varkan::gui
