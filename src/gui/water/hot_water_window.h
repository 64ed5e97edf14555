#pragma once
// The domestic hot water tank calculator DHWC: ten fixture rows (kind, demand of one
// fixture in GPH, quantity), the building type, and on Calculate the possible and probable
// maximum demands, the heater capacity, the storage tank volume and the heating power
// (core/water/hot_water.h computes them).
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include <array>

#include "gui/shell/calculator_form.h"

namespace varkan::gui {

class HotWaterWindow : public QWidget {
    Q_OBJECT
public:
    explicit HotWaterWindow(QWidget* parent = nullptr);

    const CalculatorForm& form() const { return form_; }
    // Command1.
    void calculate();

private:
    struct FixtureRow {
        QComboBox* kind;       // Combo1(i)
        QLineEdit* demand;     // FNT(i), GPH of one fixture
        QLineEdit* quantity;   // TNF(i)
    };

    void fixtureChosen(int row);  // Combo1(row) clicked
    void buildingChosen();        // Combo2 clicked
    const FixtureRow& row(int i) const { return rows_.at(static_cast<std::size_t>(i - 1)); }
    std::string fixtureList() const;

    CalculatorForm form_;
    QComboBox* building_ = nullptr;  // Combo2
    std::array<FixtureRow, 10> rows_{};
};

}  // namespace varkan::gui
