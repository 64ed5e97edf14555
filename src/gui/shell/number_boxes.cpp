/*
 * Each reader passes the box's text, converted to a standard string, to the matching number-module
 * reading; writing goes the other way through NumberText.
 */
#include "gui/shell/number_boxes.h"

#include "core/common/numbers.h"
#include "gui/shell/form.h"

namespace varkan::gui {

double LenientOf(const QLineEdit* box) { return ReadLenient(ToStd(box->text())); }
double StrictOf(const QLineEdit* box) { return ReadStrict(ToStd(box->text())); }
std::int16_t IntegerOf(const QLineEdit* box) { return ReadInteger(ToStd(box->text())); }

void SetNumberText(QLineEdit* box, double value) { box->setText(FromStd(NumberText(value))); }

void SetUnitSide(QLineEdit* box, UnitSide side) {
    const bool source = side == UnitSide::Source;
    // One flag drives both the lock and the look, so they cannot disagree.
    box->setReadOnly(!source);
    SetSunken(box, source);
}

}  // namespace varkan::gui
