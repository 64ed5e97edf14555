#pragma once
// The About box abfr: product title and version, rights notice and the maker's addresses,
// while a coloured line figure grows on its picture and three voices play through MIDI.
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include <array>
#include <cstdint>

#include "core/help/about_tune.h"

namespace varkan::gui {

class MainWindow;

// The picture box: lines accumulate on its image, which is never cleared.
class FigurePicture : public QWidget {
    Q_OBJECT
public:
    explicit FigurePicture(QWidget* parent);
    const QImage& image() const { return image_; }
    void drawLine(const Segment& line, const Rgb& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);
    ~AboutBox() override;

    FigurePicture* picture() const { return picture1_; }
    QListWidget* deviceList() const { return list1_; }
    QTimer* timer(int i) const { return timers_[static_cast<std::size_t>(i - 1)]; }  // Timer1 ... Timer4
    std::int64_t counter() const { return counter_; }
    const FigureParameters& parameters() const { return parameters_; }

    // Timer1: one line of the figure, the voices re-timed by the counter.
    void drawTick();
    // Timer2, Timer3, Timer4: the first, second and third voice.
    void voiceTick(int voice);
    // Label2: the maker's about page in the system's browser.
    void openAboutPage();

public slots:
    // Unload: timers off, MIDI output closed, the about page in the help browser.
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    void captions();
    void pickDevice();
    // The rights box and the two address labels under the picture.
    std::array<QWidget*, 3> textLines() const;

    FigurePicture* picture1_;
    QLineEdit* rights_;
    QLabel* label2_;
    QLabel* label3_;
    QListWidget* list1_;
    std::array<QTimer*, 4> timers_{};
    FigureParameters parameters_;
    std::int64_t counter_ = 1;
    std::array<int, 3> lastNote_{};
    std::array<int, 3> intervals_{};  // each voice's interval for its next period
    bool unloaded_ = false;
};

// Connects the Help menu's About item: the box, modal.
void InstallAboutBox(MainWindow& mainWindow);

}  // namespace varkan::gui
