#pragma once
// The hidden list window for developers: "go" lists the Persian liquid names.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

namespace varkan::gui {

class InvisibleWindow : public QWidget {
    Q_OBJECT
public:
    explicit InvisibleWindow(QWidget* parent = nullptr);
    QPlainTextEdit* text() const { return text_; }

public slots:
    void go();

private:
    QPlainTextEdit* text_;
    QPushButton* go_;
};

}  // namespace varkan::gui
