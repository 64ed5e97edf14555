#pragma once
// The terms-of-use window TOU: shows the terms in the current language; it sees every
// key before its controls and logs key code and shift state.
#include <QDialog>
#include <QPlainTextEdit>

namespace varkan::gui {

class TermsWindow : public QDialog {
    Q_OBJECT
public:
    explicit TermsWindow(QWidget* parent = nullptr);
    QPlainTextEdit* shown() const { return text1_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void handleKey(QKeyEvent* event);
    QPlainTextEdit* text1_;
    const QEvent* handled_ = nullptr;
};

// The terms of use in a language (1 Persian, 2 English, 3 French).
QString TermsText(int language);

}  // namespace varkan::gui
