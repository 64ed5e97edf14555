#pragma once
// The domestic water pipe size calculator SWPC: fifteen fixture rows (fixture, cold, hot
// and total fixture units, quantity), the system type, the design pressure loss in two
// units, and three result columns (cold, hot, total water) sized on Calculate for the
// chosen pipe type and surface (core/water/pipe_sizing.h computes them).
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include <array>

#include "core/water/pipe_sizing.h"
#include "gui/shell/calculator_form.h"

namespace varkan::gui {

class PipeSizeWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRows = 15;
    static constexpr int kColumns = 3;

    explicit PipeSizeWindow(QWidget* parent = nullptr);

    const CalculatorForm& form() const { return form_; }
    // Command1.
    void calculate();
    // Takes a design loss in psi per 100 ft from another calculator: Text10 becomes the
    // source of the design loss pair and shows the value.
    void addfric(double psiPer100Ft);

private:
    struct FixtureRow {
        QComboBox* fixture;
        QLineEdit* cold;   // S1(i)
        QLineEdit* hot;    // S2(i)
        QLineEdit* total;  // S3(i)
        QLineEdit* count;  // N1(i)
    };
    struct ResultColumn {
        QLineEdit* units;     // SFUT(j)
        QLineEdit* gpm;       // GPMT(j)
        QLineEdit* lps;       // LPST(j)
        QComboBox* size;      // PSL(j)
        QLineEdit* diameter;  // IDM(j)
        QLineEdit* velocity;  // Vms(j)
        QLineEdit* reynolds;  // REYN(j)
        QLineEdit* friction;  // CFFT(j)
        QLineEdit* headLoss;  // DHLT(j)
    };

    QLineEdit* arrayBox(const char* array, int index, BoxRole role, int row, int column, const char* unit = "");
    void buildFixtureRows();
    void buildResultColumns();
    void applyCaptions();
    void fixtureChosen(int row);
    void defineCustomFixture(int row, int entry);
    void pipeTypeChosen();
    void surfaceChosen();
    void sizeChosen(int column);
    void evaluateColumn(int column);
    void showFigures(const ResultColumn& c, const PipeSizing::Evaluation& e);
    void fillReport();

    CalculatorForm form_;
    std::array<FixtureRow, kRows + 1> rows_{};        // 1 ... 15
    std::array<ResultColumn, kColumns + 1> columns_{};  // 1 ... 3
    QComboBox* pipeType_ = nullptr;  // PTL
    QComboBox* surface_ = nullptr;   // ARCL
    QLineEdit* roughness_ = nullptr;  // ARCT
    QGroupBox* frame1_ = nullptr;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    UnitPair* designLoss_ = nullptr;  // Text10 (psi/100 ft), Text11 (m/m)
    // Rows 1 ... 30 of the fixture table: the standard fixtures, then the custom ones.
    std::array<PipeSizing::FixtureUnits, PipeSizing::kFixtureRows + 1> fixtureUnits_{};
};

}  // namespace varkan::gui
