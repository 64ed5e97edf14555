/*
 * Draws the shared log lines as fixed-height rows, painting only those the vertical scroll bar
 * puts in view. Each line's width is measured once as it arrives, and the widest sets the
 * horizontal range. linesAppended measures, updates the ranges and selects the last row; clicks
 * and keys go through setCurrentRow, and a font change remeasures all lines.
 */
#include "gui/shell/run_log_list.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "gui/shell/form.h"

namespace varkan::gui {
namespace {
constexpr int kTextMargin = 3;  // pixels between the row's edge and its text

// A line "date - time - message" as it reads right to left: each of the three fields keeps
// its own reading order (a file path or an English message stays left to right), and the
// fields follow one another from the right. The message may itself contain " - ".
QString RightToLeftLine(const QString& line) {
    const QString separator = QStringLiteral(" - ");
    const qsizetype first = line.indexOf(separator);
    const qsizetype second = first < 0 ? -1 : line.indexOf(separator, first + separator.size());
    // With fewer than two separators the line is not split and keeps one reading order.
    if (second < 0) return InReadingOrder(line);
    // For "d - t - a - b" the fields are "d", "t" and "a - b": only the first two separators
    // split, so the message keeps its own " - ".
    return InReadingOrder(line.left(first)) + separator +
           InReadingOrder(line.mid(first + separator.size(), second - first - separator.size())) + separator +
           InReadingOrder(line.mid(second + separator.size()));
}
}  // namespace

RunLogList::RunLogList(const QStringList& lines, QWidget* parent) : QAbstractScrollArea(parent), lines_(lines) {
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    linesAppended();
}

// Mouse hit-testing divides by this same height, so painting and clicks stay in step.
int RunLogList::rowHeight() const { return fontMetrics().height() + 2; }

// At least one row, so paging still moves when the viewport is shorter than a row.
int RunLogList::visibleRows() const { return std::max(1, viewport()->height() / rowHeight()); }

void RunLogList::measureNewLines() {
    const QFontMetrics metrics = fontMetrics();
    // Resumes at measuredCount_, so only lines added since the last call are measured; widest_
    // only grows until a font change resets it.
    for (; measuredCount_ < count(); ++measuredCount_) {
        widest_ = std::max(widest_, metrics.horizontalAdvance(lines_.at(measuredCount_)));
        ++linesMeasured_;
    }
}

void RunLogList::updateScrollBars() {
    // The top row goes no lower than leaves the last page full: 100 lines with 20 visible rows
    // gives tops 0 to 80.
    verticalScrollBar()->setRange(0, std::max(0, count() - visibleRows()));
    verticalScrollBar()->setPageStep(visibleRows());
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setRange(0, std::max(0, widest_ + 2 * kTextMargin - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

void RunLogList::scrollToRow(int row) {
    QScrollBar* bar = verticalScrollBar();
    // Scrolls only as far as needed: a row above the view becomes the top and a row below becomes
    // the bottom; with top 10 and 20 rows, row 35 sets the top to 16.
    if (row < bar->value()) bar->setValue(row);
    else if (row >= bar->value() + visibleRows()) bar->setValue(row - visibleRows() + 1);
}

void RunLogList::linesAppended() {
    measureNewLines();
    updateScrollBars();
    setCurrentRow(count() - 1);
}

void RunLogList::setCurrentRow(int row) {
    // Clamping keeps Up on row 0 or PageDown past the end at that end; an empty list has no
    // current row.
    current_ = count() == 0 ? -1 : std::clamp(row, 0, count() - 1);
    if (current_ >= 0) scrollToRow(current_);
    viewport()->update();
}

QString RunLogList::shownText(int row) const {
    const QString line = lines_.value(row);
    return layoutDirection() == Qt::RightToLeft ? RightToLeftLine(line) : line;
}

void RunLogList::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const QPalette& colours = palette();
    painter.fillRect(viewport()->rect(), colours.color(QPalette::Base));
    const int height = rowHeight();
    const int first = verticalScrollBar()->value();
    const int last = std::min(count(), first + visibleRows() + 1);
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const int shift = horizontalScrollBar()->value();
    for (int row = first; row < last; ++row) {
        const QRect band(0, (row - first) * height, viewport()->width(), height);
        const bool selected = row == current_;
        if (selected) painter.fillRect(band, colours.color(QPalette::Highlight));
        painter.setPen(colours.color(selected ? QPalette::HighlightedText : QPalette::Text));
        // In left-to-right, the horizontal scroll moves the text's left edge left by shift; in
        // right-to-left, it moves the right edge right.
        const QRect textRect = band.adjusted(kTextMargin + (rightToLeft ? 0 : -shift), 0,
                                             -kTextMargin + (rightToLeft ? shift : 0), 0);
        // A right-to-left painter mirrors AlignRight unless it is absolute.
        painter.drawText(textRect,
                         Qt::AlignVCenter | (rightToLeft ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeft) |
                             Qt::TextSingleLine,
                         shownText(row));
        ++rowsDrawn_;
    }
}

void RunLogList::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
    if (current_ >= 0) scrollToRow(current_);
}

void RunLogList::mousePressEvent(QMouseEvent* event) {
    // A click below the last row gives a row past count and is ignored.
    const int row = verticalScrollBar()->value() + event->position().toPoint().y() / rowHeight();
    if (row < count()) setCurrentRow(row);
    QAbstractScrollArea::mousePressEvent(event);
}

void RunLogList::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up: setCurrentRow(current_ - 1); return;
        case Qt::Key_Down: setCurrentRow(current_ + 1); return;
        case Qt::Key_PageUp: setCurrentRow(current_ - visibleRows()); return;
        case Qt::Key_PageDown: setCurrentRow(current_ + visibleRows()); return;
        case Qt::Key_Home: setCurrentRow(0); return;
        case Qt::Key_End: setCurrentRow(count() - 1); return;
        default: QAbstractScrollArea::keyPressEvent(event);
    }
}

void RunLogList::changeEvent(QEvent* event) {
    // A new font changes every width: measure all lines again once.
    if (event->type() == QEvent::FontChange) {
        measuredCount_ = 0;
        widest_ = 0;
        measureNewLines();
        updateScrollBars();
    }
    QAbstractScrollArea::changeEvent(event);
}

}  // namespace varkan::gui
