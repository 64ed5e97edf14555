#pragma once
// Text boxes that hold numbers. Calculators keep their values as text in their boxes:
// these read a box by the three readings of the number module, write a number text,
// connect a box's trapped change handler, and set the source and derived sides of
// paired unit boxes.
#include <cstdint>

#include <QLineEdit>

#include "core/common/trap.h"

namespace varkan::gui {

// Lenient reading of the box's text: the leading number, 0 when there is none.
double LenientOf(const QLineEdit* box);
// Strict reading: the whole text must be a number, otherwise TypeMismatch is thrown.
double StrictOf(const QLineEdit* box);
// Integer reading: the strict reading rounded half to even to 16 bits (Overflow outside).
std::int16_t IntegerOf(const QLineEdit* box);

// Writes the number text of the value. The box's change handler runs when the text
// differs from what it shows, as when the user types.
void SetNumberText(QLineEdit* box, double value);

// Runs a handler of the window whenever the box's text changes (typing, or setText from
// code with a different text, so handlers chain through the boxes they set). The handler
// is trapped: an error ends it with one run-log line of the given form.
template <class Window>
void OnChange(QLineEdit* box, Window* window, void (Window::*handler)(), ErrorLine form = ErrorLine::Prefix) {
    QObject::connect(box, &QLineEdit::textChanged, window,
                     [window, handler, form] { Trap(form, [window, handler] { (window->*handler)(); }); });
}

// Paired unit boxes show one value in two units. The source side takes typing and is
// drawn sunken; the derived side is locked and drawn flat.
enum class UnitSide { Source, Derived };
void SetUnitSide(QLineEdit* box, UnitSide side);

}  // namespace varkan::gui
