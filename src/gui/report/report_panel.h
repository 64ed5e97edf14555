#pragma once
// The report panel Report: a small child window fixed at the top left corner of the main
// window. It lists the rows of the shared report with check boxes; the three option
// buttons choose which section of the page the ticked rows build (header, table, results);
// "Add to table" and "Reset table" keep the accumulated table; "Save Report" writes the
// page. It rolls itself up after ten seconds without the mouse and unrolls when the mouse
// comes back.
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "core/report/report_model.h"

namespace varkan::gui {

class ReportPanel : public QWidget {
    Q_OBJECT
public:
    explicit ReportPanel(QWidget* parent = nullptr);
    ~ReportPanel() override;

    // The panel of the running program (null before the main window's load).
    static ReportPanel* instance();

    // The load: moves to the top left corner, applies the wording, starts rolled up.
    void load();

    // Rebuilds the item list with the remembered check marks, the section of the selected
    // mode, the whole page and the counter; colours the options by the section flags.
    void BuildHtmlReport();
    // Applies the panel's wording in CurrentLanguage; the caption becomes text 2027.
    void langchanger();
    // Restarts the idle count; a rolled-up panel unrolls and takes the focus.
    void rfop();

    // Option clicks, "Add to table", "Reset table", "Save Report" (also the main window's
    // Repsave item). saveReport returns the saved file's path, or "" after a failure.
    void chooseMode(ReportMode mode);
    void addToTable();
    void resetTable();
    QString saveReport();

    // Timer1 (10 ms) roll animation step and Timer2 (100 ms) idle count.
    void animationTick();
    void idleTick();

    ReportMode mode() const;
    bool unrolled() const { return unrolled_; }
    int animationStep() const { return step_; }
    int idleCount() const { return idle_; }
    QTimer* animationTimer() const { return timer1_; }
    QTimer* idleTimer() const { return timer2_; }
    // The child-window frame the panel sits in (or the panel itself).
    QWidget* outerWindow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyModeButtons(ReportMode mode);
    void storeCheckMark(QListWidgetItem* item);
    std::vector<int> tickedItems() const;
    void setOuterHeight(int units);
    // Places the controls so that each shows its whole text and the list all its rows,
    // within the main window's area; sizes the panel to match.
    void layOut();

    QPushButton* options_[3];
    QListWidget* list_;
    QPushButton* command1_;
    QPushButton* command2_;
    QPushButton* command3_;
    QLineEdit* counter_;
    QPlainTextEdit* sections_[3];
    QPlainTextEdit* htmlbox_;
    QTimer* timer1_;
    QTimer* timer2_;
    bool unrolled_ = false;
    int step_ = 0;
    int idle_ = 0;
    bool rebuilding_ = false;
    int heightUnits_ = 0;   // the height last set, in layout units of the classic panel
    int width_ = 0;         // the panel's width in pixels (its frame included)
    int extraHeight_ = 0;   // pixels the unrolled panel needs beyond the classic height
};

// BuildHtmlReport on the program's panel, when there is one.
void BuildHtmlReport();

// The filling protocol from a calculator window: its caption and its own rows (rows 0 to 2
// are written for it), then the panel's refresh. In a window:
//   FillReport(this, {{Tx(387), NumberText(head) + " m"}, ...});
void FillReport(const QWidget* calculator, const QList<std::pair<QString, QString>>& rows);

}  // namespace varkan::gui
