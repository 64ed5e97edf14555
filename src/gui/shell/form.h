#pragma once
// Small helpers for building forms in code: layout units, the ft label boxes, locked
// and sunken/flat text boxes. Window classes build their controls with these.
#include <QLineEdit>
#include <QString>
#include <QWidget>

namespace varkan::gui {

// Layout units are 1/1440 inch; at the usual 96 pixels per inch that is 15 units a pixel.
constexpr int Px(int units) { return (units + 7) / 15; }

// Name of the i-th element of a control array, e.g. ControlName("ft", 3) == "ft(3)".
QString ControlName(const QString& array, int index);

// A label of the ft array: a borderless, locked text box named name(index).
QLineEdit* MakeLabelBox(QWidget* parent, const QString& array, int index);

// A text box with a name; locked boxes are read-only.
QLineEdit* MakeTextBox(QWidget* parent, const QString& name, const QString& initialText = {}, bool locked = false);

// Sunken (the source of a pair of unit boxes) or flat (the derived partner). The state is
// kept in the dynamic property "sunken" so that tests can read it.
void SetSunken(QLineEdit* box, bool sunken);
bool IsSunken(const QLineEdit* box);

// Sets the font family of a label to text 199 of the current language.
void ApplyLabelFont(QWidget* label);

// Gives every label box of a column the width of the longest wording among them, so
// no caption is cut off in any language (run after the captions are set).
void FitLabelColumn(const QList<QLineEdit*>& labels);

// The width a text box needs to show its whole text: the text's advance, the box's text
// margins and, for a framed box, its frame.
int TextWidthNeeded(const QLineEdit* box);

// Background and text colours through the palette.
void SetColours(QWidget* widget, const QColor& background, const QColor* text = nullptr);

// A background colour painted under the widget's children, leaving every palette as it is.
// For colours that change many times a second: a palette change reaches every child, and
// the style caches a drawn pixmap per palette, so each change would add cache entries for
// every button of the window that are never used again.
void SetPaintedBackground(QWidget* widget, const QColor& colour);
// The colour SetPaintedBackground gave the widget; invalid when none.
QColor PaintedBackground(const QWidget* widget);

// Text of a QString as UTF-8 std::string and back, for calls into the core.
std::string ToStd(const QString& s);
QString FromStd(const std::string& s);

// A fragment with its own reading order (a file path, a web address, a Latin caption)
// as it is shown inside right-to-left text: in the Persian interface it is wrapped in the
// Unicode first-strong isolate U+2068 ... U+2069, so it reads in its own order and does not
// reorder the text around it; otherwise it is returned as it is. Only shown texts are
// wrapped, never stored ones or files.
QString InReadingOrder(const QString& fragment);

// Text N of the current language as a QString.
QString Tx(int number);

}  // namespace varkan::gui
