#pragma once
// The start page: chooses the language, fills the text table, grows its boxes for 39
// ticks of 40 ms and shows the main window at the 80th tick.
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace varkan::gui {

class StartPage : public QWidget {
    Q_OBJECT
public:
    // showMainWindow runs at the 80th tick.
    explicit StartPage(std::function<void()> showMainWindow, QWidget* parent = nullptr);

    // The load handler: language, text table, version label, rights and title boxes, timer on.
    void load();

    QTimer* timer() const { return timer_; }
    qint16 tickCount() const { return ticks_; }

public slots:
    void tick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void()> showMainWindow_;
    QLineEdit* title_;
    QLineEdit* rights_;
    QLabel* version_;
    QLabel* image_;
    QTimer* timer_;
    qint16 ticks_ = 0;
};

// The version as shown: major.minor.revision.
QString VersionText();

// Chooses CurrentLanguage from the saved LnID and the system language, and fills the
// text table with today's dates (the first two steps of the start page's load).
void ChooseLanguageAndFillTexts();

}  // namespace varkan::gui
