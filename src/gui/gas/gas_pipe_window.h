#pragma once
// The natural gas pipe size calculator GPC: up to ten consumer rows (type, consumption,
// number), the length of piping to the farthest consumer and the gas's relative density;
// Calculate sums the required flow, and a change of the flow or the length picks the
// smallest nominal size that carries it (core/gas/gas_pipe_sizing.h) and fills the report.
#include <QWidget>

#include <array>

#include "core/gas/gas_pipe_sizing.h"
#include "gui/shell/calculator_form.h"

namespace varkan::gui {

class GasPipeWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRows = 10;  // consumer rows 1 ... 10

    explicit GasPipeWindow(QWidget* parent = nullptr);

    const CalculatorForm& form() const { return form_; }
    // Command1: the required flow of the consumer rows into Text4.
    void calculate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;  // the help link ft(8)

private:
    void build();
    void open();
    void densityChosen();         // Combo1
    void sizeChosen();            // Combo2: the capacity of the shown size
    void showCapacity();          // sizeChosen in its own trap, for the handlers that run it
    void consumerChosen(int row);  // Combo3(row)
    void sizePipe();              // Text4 and Text1 changes
    void setRow(int row, const QString& flow, const QString& number);
    void clearRow(int row);
    void fillReport() const;

    CalculatorForm form_;
    std::array<QComboBox*, kRows + 1> consumers_{};  // Combo3(1 ... 10)
    std::array<QLineEdit*, kRows + 1> flows_{};      // T1(1 ... 10), m³/h of one appliance
    std::array<QLineEdit*, kRows + 1> numbers_{};    // T2(1 ... 10)
    // m³/h of each consumer list position; the custom places get theirs when defined.
    std::array<double, GasPipe::kConsumerEntryCount> consumption_{};
};

}  // namespace varkan::gui
