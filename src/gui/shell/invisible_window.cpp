/*
 * A developer window with a text area and a "go" button. Each press of "go" appends the Persian
 * liquid names to whatever the text area already holds.
 */
#include "gui/shell/invisible_window.h"

#include <QVBoxLayout>

#include "core/common/texts.h"
#include "gui/shell/form.h"

namespace varkan::gui {

InvisibleWindow::InvisibleWindow(QWidget* parent)
    : QWidget(parent), text_(new QPlainTextEdit(this)), go_(new QPushButton(this)) {
    setObjectName(QStringLiteral("invisible"));
    setWindowTitle(QStringLiteral("Invisible form"));
    text_->setObjectName(QStringLiteral("Text1"));
    // The starting text stays at the head of the list that go builds.
    text_->setPlainText(QStringLiteral("Text1"));
    go_->setObjectName(QStringLiteral("Command1"));
    go_->setText(QStringLiteral("go"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(go_);
    connect(go_, &QPushButton::clicked, this, &InvisibleWindow::go);
}

void InvisibleWindow::go() {
    // The 146 liquid names, texts 1035, 1039, ... 1615, in Persian.
    QString all = text_->toPlainText();
    // n runs 1035, 1039, …, 1615, which is (1615−1035)/4+1 = 146 texts, each preceded by ", ".
    // Pressing go twice lists them twice.
    for (int n = 1035; n <= 1615; n += 4) all += QStringLiteral(", ") + FromStd(Text(n, Persian));
    text_->setPlainText(all);
}

}  // namespace varkan::gui
