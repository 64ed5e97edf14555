#pragma once
// The modal input box KIVOINPUT.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace varkan::gui {

class InputBox : public QDialog {
    Q_OBJECT
public:
    explicit InputBox(QWidget* parent = nullptr);
    QLabel* prompt() const { return prompt_; }
    QLineEdit* answer() const { return answer_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

    // The box is created at its first use and only hidden afterwards.
    static InputBox& instance();

public slots:
    void accept() override;  // Command1
    void reject() override;  // Command2 (also Escape)

private:
    QLabel* prompt_;
    QLineEdit* answer_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace varkan::gui
