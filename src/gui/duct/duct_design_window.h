#pragma once
// The duct design tool DDTB: for a rectangular duct of a given height and width it shows
// the circular equivalent and hydraulic diameters at once, and on Calculate the gauges,
// friction loss, velocity and velocity pressure of a circular duct of that equivalent
// diameter, in inch-pound and SI units side by side. Ducting does the numeric work.
#include <array>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace varkan::gui {

class DuctDesignWindow : public QWidget {
    Q_OBJECT
public:
    explicit DuctDesignWindow(QWidget* parent = nullptr);

    // The text box TextN (1 ... 27) and the caption box ft(i) (1 ... 13).
    QLineEdit* text(int number) const { return text_[number]; }
    QLineEdit* ft(int index) const { return ft_[index]; }

    // The unit system buttons: they switch which boxes take typing, converting nothing.
    void chooseSI();        // Option1
    void chooseImperial();  // Option2
    // Command1: gauges, friction, losses, velocity and velocity pressure, then the report.
    void calculate();

private:
    void buildControls();
    void connectHandlers();
    void load();
    void applyCaptions();
    bool siSelected() const;

    // Change handlers of the boxes, as the fields chain them.
    void text1Changed();
    void text2Changed();
    void text3Changed();
    void text4Changed();
    void text5Changed();
    void text6Changed();
    void text7Changed();
    void text8Changed();
    void text9Changed();
    void text13Changed();
    void text19Changed();
    void text20Changed();
    // Text3 (equivalent) and Text4 (hydraulic diameter) of a height x width duct in mm.
    void setDiameters(double heightMm, double widthMm);
    // Text14 (m3/h) and Text15 (litre/s) from the cfm in Text13.
    void convertAirFlow();
    void fillReport();

    std::array<QLineEdit*, 28> text_{};  // Text1 ... Text27 (index 0 unused)
    std::array<QLineEdit*, 14> ft_{};    // ft(1) ... ft(13) (index 0 unused)
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QPushButton* command1_ = nullptr;
    QLabel* label26_ = nullptr;
};

}  // namespace varkan::gui
