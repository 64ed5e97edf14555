/*
 * Builds the modal input dialog: fixed size, colours and positions in layout units, with Ok wired
 * to accept and Cancel to reject. instance() keeps one box through a QPointer and builds a new one
 * only when none exists or the old one was destroyed. Callers set the caption, prompt and answer
 * before each exec. reject clears the answer, so a cancelled box leaves nothing for the next
 * caller.
 */
#include "gui/shell/input_box.h"

#include <QPointer>

#include "gui/shell/form.h"
#include "gui/shell/general.h"

namespace varkan::gui {

InputBox::InputBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      prompt_(new QLabel(this)), answer_(new QLineEdit(this)), ok_(new QPushButton(this)),
      cancel_(new QPushButton(this)) {
    setObjectName(QStringLiteral("KIVOINPUT"));
    setWindowTitle(QStringLiteral("Inputbox"));
    setModal(true);
    // Px turns layout units into pixels: (6150+7)/15 gives 410 pixels wide, and (2025+7)/15 gives
    // 135 high.
    setFixedSize(Px(6150), Px(2025));
    SetColours(this, QColor(192, 255, 192));
    prompt_->setObjectName(QStringLiteral("InName"));
    prompt_->setGeometry(Px(240), Px(60), Px(5640), Px(495));
    prompt_->setWordWrap(true);
    answer_->setObjectName(QStringLiteral("Text1"));
    answer_->setAlignment(Qt::AlignCenter);
    answer_->setGeometry(Px(240), Px(660), Px(5640), Px(405));
    SetColours(answer_, QColor(128, 255, 255));
    ok_->setObjectName(QStringLiteral("Command1"));
    ok_->setText(QStringLiteral("Ok"));
    // As the default button, Ok takes Enter pressed in the answer box, so Enter accepts the box.
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    ok_->setGeometry(Px(1200), Px(1260), Px(1695), Px(495));
    SetColours(ok_, QColor(255, 192, 128));
    cancel_->setObjectName(QStringLiteral("Command2"));
    cancel_->setText(QStringLiteral("Cancel"));
    // Cancel never becomes the default button through focus, so Enter keeps going to Ok.
    cancel_->setAutoDefault(false);
    cancel_->setGeometry(Px(3240), Px(1260), Px(1695), Px(495));
    SetColours(cancel_, QColor(255, 192, 192));
    connect(ok_, &QPushButton::clicked, this, &InputBox::accept);
    connect(cancel_, &QPushButton::clicked, this, &InputBox::reject);
}

InputBox& InputBox::instance() {
    // The QPointer becomes null if the box is deleted, so the next call builds a fresh box instead
    // of returning a dangling reference.
    static QPointer<InputBox> box;
    if (!box) box = new InputBox();
    return *box;
}

void InputBox::accept() { QDialog::accept(); }

void InputBox::reject() {
    answer_->clear();  // Escape or Cancel leaves no answer behind
    QDialog::reject();
}

}  // namespace varkan::gui
