#pragma once
// The gutter calculation tool gct: from the rate of rainfall, the projected roof area and the
// slope of the horizontal drain it sizes the horizontal and vertical storm drains and the
// semicircular roof gutter at every change (core/water/gutter.h), and fits a trapezoidal
// gutter section of the gutter's area around a sketch of it.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include <array>

#include "core/water/gutter.h"
#include "gui/shell/calculator_form.h"

namespace varkan::gui {

class GutterWindow : public QWidget {
    Q_OBJECT
public:
    explicit GutterWindow(QWidget* parent = nullptr);

    const CalculatorForm& form() const { return form_; }

    // The smallest horizontal storm drain (size entry) for a roof area in sq ft at a rainfall
    // entry and slope entry; 0 when none fits, or with its error line when an entry is not
    // one of the lists'. A negative slope entry gives 0 and no line.
    double shsdc(double rainfall, double roofArea, double slope);
    // The same for the vertical storm drain.
    double svsdc(double rainfall, double roofArea);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Drain {
        QComboBox* size;
        QLabel* note;     // stands where the size and its unit would be when no size fits (or none)
        QWidget* unit;    // the size's unit caption
        QLineEdit* gpm;
        QLineEdit* lps;
    };

    void buildSection();
    void recalculateDrains();
    static void showDrain(const Drain& drain, int size, double gpm, double lps);
    void holdDimension(Gutter::Dimension fixed);
    void dimensionChanged(Gutter::Dimension edited);
    QLineEdit* dimensionBox(Gutter::Dimension d) const;
    Gutter::Dimension heldDimension() const;

    CalculatorForm form_;
    QComboBox* rainfall_ = nullptr;  // rrph
    QComboBox* slope_ = nullptr;     // shsd
    QComboBox* gutter_ = nullptr;    // dsg
    QLineEdit* squareFeet_ = nullptr;    // a1
    QLineEdit* squareMetres_ = nullptr;  // b1
    Drain horizontal_{};
    Drain vertical_{};
    std::array<QRadioButton*, 3> options_{};  // ow1, ow2, ow3
    std::array<QLineEdit*, 3> dimensions_{};  // lw1, lw2, lw3
    bool solving_ = false;  // a solved dimension is being written: its change solves nothing
};

// The sketch of the trapezoidal gutter section: top edge wider than the bottom edge.
class GutterSectionSketch : public QWidget {
    Q_OBJECT
public:
    explicit GutterSectionSketch(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace varkan::gui
