#pragma once
// The run log's list RL: one row per logged line, the newest selected and scrolled into view.
// A list view lays out every item again on each insertion, so a log of 100,000 lines made
// each new line slow; this list draws only the rows in sight from the shared lines, and a
// new line costs one text measurement, whatever the number of lines before it.
#include <QAbstractScrollArea>
#include <QStringList>
#include <cstdint>

namespace varkan::gui {

class RunLogList : public QAbstractScrollArea {
    Q_OBJECT
public:
    // lines: the log's lines, owned elsewhere and only ever appended to.
    explicit RunLogList(const QStringList& lines, QWidget* parent = nullptr);

    int count() const { return static_cast<int>(lines_.size()); }
    QString text(int row) const { return lines_.value(row); }
    // The line as the row shows it: in a right-to-left list its date, time and message
    // each keep their own reading order.
    QString shownText(int row) const;
    int currentRow() const { return current_; }
    void setCurrentRow(int row);

    // Shows the lines appended since the last call and selects the newest.
    void linesAppended();

    // Work done so far: lines measured for their width and rows drawn.
    std::int64_t linesMeasured() const { return linesMeasured_; }
    std::int64_t rowsDrawn() const { return rowsDrawn_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int rowHeight() const;
    int visibleRows() const;
    void measureNewLines();
    void updateScrollBars();
    void scrollToRow(int row);

    const QStringList& lines_;
    int measuredCount_ = 0;
    int widest_ = 0;
    int current_ = -1;
    std::int64_t linesMeasured_ = 0;
    std::int64_t rowsDrawn_ = 0;
};

}  // namespace varkan::gui
