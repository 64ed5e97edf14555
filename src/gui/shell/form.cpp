/*
 * Helpers for building the calculator controls: array names of the form "name(i)", text boxes and
 * frameless caption boxes, frame, font, width and colour settings, and a painted background. A
 * single shared event filter paints that background from a colour stored as a widget property. The
 * file ends with string conversions and the text-table lookup, which wraps fragments of Persian
 * forms so they keep their reading order.
 */
#include "gui/shell/form.h"

#include <QColor>
#include <QFontMetrics>
#include <algorithm>
#include <QFont>
#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>

#include "core/common/texts.h"

namespace varkan::gui {

// ControlName("ft", 3) gives "ft(3)".
QString ControlName(const QString& array, int index) {
    return array + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

QLineEdit* MakeTextBox(QWidget* parent, const QString& name, const QString& initialText, bool locked) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(locked);
    // An empty initial text skips setText, so the box simply stays blank.
    if (!initialText.isEmpty()) box->setText(initialText);
    return box;
}

// A caption is a read-only line edit without a frame or focus. Its transparent base lets the
// window's background show through it.
QLineEdit* MakeLabelBox(QWidget* parent, const QString& array, int index) {
    QLineEdit* box = MakeTextBox(parent, ControlName(array, index), {}, true);
    box->setFrame(false);
    box->setFocusPolicy(Qt::NoFocus);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, Qt::transparent);
    box->setPalette(p);
    return box;
}

void SetSunken(QLineEdit* box, bool sunken) {
    // The flag is stored apart from the frame, so IsSunken reports what was asked for here.
    box->setProperty("sunken", sunken);
    box->setFrame(sunken);
}

bool IsSunken(const QLineEdit* box) { return box->property("sunken").toBool(); }

void ApplyLabelFont(QWidget* label) {
    QFont f = label->font();
    f.setFamily(Tx(199));
    label->setFont(f);
}

// For example, texts 40 and 55 pixels wide give both labels a minimum width of 63. An empty list
// changes nothing.
void FitLabelColumn(const QList<QLineEdit*>& labels) {
    int width = 0;
    for (const QLineEdit* label : labels) width = std::max(width, label->fontMetrics().horizontalAdvance(label->text()));
    constexpr int kMargins = 8;  // the line edit's text margins on both sides
    for (QLineEdit* label : labels) label->setMinimumWidth(width + kMargins);
}

// For example, a 50-pixel text with a 1-pixel frame and no extra margins needs 50 + 4 + 2 = 56.
int TextWidthNeeded(const QLineEdit* box) {
    constexpr int kInnerMargin = 2;  // a line edit keeps 2 pixels on each side of its text
    const QMargins margins = box->textMargins();
    const int frame = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
    return box->fontMetrics().horizontalAdvance(box->text()) + 2 * kInnerMargin + 2 * frame + margins.left() +
           margins.right();
}

// A null text pointer keeps the current text colours. Automatic filling is needed for the Window
// colour to be painted at all.
void SetColours(QWidget* widget, const QColor& background, const QColor* text) {
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::Base, background);
    if (text) {
        p.setColor(QPalette::WindowText, *text);
        p.setColor(QPalette::Text, *text);
    }
    widget->setAutoFillBackground(true);
    widget->setPalette(p);
}

namespace {

constexpr char kPaintedBackground[] = "paintedBackground";

// Fills a widget with its painted background before the widget paints itself.
class BackgroundPainter : public QObject {
public:
    // The filter returns false, so the fill is drawn first and the widget's own Paint handler then
    // draws over it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            if (auto* widget = qobject_cast<QWidget*>(watched)) {
                QPainter painter(widget);
                painter.fillRect(widget->rect(), widget->property(kPaintedBackground).value<QColor>());
            }
        return false;
    }
};

// A single static filter serves every widget, and it lives until the program ends.
BackgroundPainter& SharedBackgroundPainter() {
    static BackgroundPainter painter;
    return painter;
}

}  // namespace

void SetPaintedBackground(QWidget* widget, const QColor& colour) {
    // The filter is installed only while the widget has no valid colour stored, so calling this
    // again changes the colour without adding another filter.
    if (!PaintedBackground(widget).isValid()) widget->installEventFilter(&SharedBackgroundPainter());
    widget->setProperty(kPaintedBackground, colour);
    widget->update();
}

QColor PaintedBackground(const QWidget* widget) { return widget->property(kPaintedBackground).value<QColor>(); }

std::string ToStd(const QString& s) { return s.toStdString(); }
QString FromStd(const std::string& s) { return QString::fromStdString(s); }
QString InReadingOrder(const QString& fragment) {
    // Only Persian text is wrapped, between FIRST STRONG ISOLATE (U+2068) and POP DIRECTIONAL
    // ISOLATE (U+2069). Other languages and empty fragments come back unchanged.
    if (CurrentLanguage != Persian || fragment.isEmpty()) return fragment;
    return QChar(0x2068) + fragment + QChar(0x2069);
}

QString Tx(int number) { return FromStd(Text(number)); }

}  // namespace varkan::gui
