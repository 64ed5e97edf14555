#pragma once
// A test fixture for calculator windows: starts the program offscreen with a fixed report
// clock (17:38:25 on 30 Dec 2013), opens a window through its menu item, and reads and
// drives the window's own controls by name (the report panel has controls of the same
// names: Command1, Option1, ft(1), ... so look-ups stay inside the window).
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/report/clock.h"
#include "support/gui_test_support.h"

namespace varkan::test {

class CalculatorWindowFixture : public ProgramFixture {
protected:
    CalculatorWindowFixture();
    ~CalculatorWindowFixture() override;

    // Starts the program when needed and chooses the menu item; returns the window named
    // `name` (nullptr, with a failure, when the item opens none).
    QWidget* open(const QString& menuItem, const QString& name);

    // A control of the open window by name; a missing control fails the test.
    template <class T = QWidget>
    T* control(const QString& name) const {
        T* c = window_ ? window_->findChild<T*>(name) : nullptr;
        EXPECT_NE(c, nullptr) << "no control " << name.toStdString();
        return c;
    }
    QLineEdit* box(int number) const { return control<QLineEdit>(QStringLiteral("Text%1").arg(number)); }
    QString text(int number) const { return box(number)->text(); }
    QLineEdit* ft(int index) const { return control<QLineEdit>(QStringLiteral("ft(%1)").arg(index)); }
    QComboBox* list(const QString& name) const { return control<QComboBox>(name); }
    // Types into TextN as a user does (its change handlers run).
    void typeInto(int number, const QString& typed) { type(box(number), typed); }
    // Clicks a button (Command1, Option2, ...).
    void click(const QString& name) const;

    // Presses Ctrl+S on the active main window with the focus in `focus` (a box of the
    // window, so the window must see the key before its controls); returns the run-log
    // messages the key wrote.
    QStringList pressCtrlS(QWidget* focus);

    // Run-log messages since the last call of markLog (or since the window opened).
    void markLog() { mark_ = logMessages().size(); }
    QStringList newLog() const { return logMessages().mid(mark_); }

    // Rows of the shared report, label and value.
    static std::vector<std::pair<std::string, std::string>> reportRows();

    // Texts that must never appear in a box: an infinity or a NaN, in any spelling.
    static bool ShowsNonFinite(const QString& text);
    // Hostile texts every box must survive.
    static QStringList HostileTexts();
    // Types each hostile text into each box in turn as a user does, with the run log marked
    // before the typing and a trace naming the box and the text; no exception may escape the
    // typing. `check` runs after each typing, and each box gets its text back after its last.
    void typeHostileTexts(const std::vector<QLineEdit*>& boxes, const std::function<void(QLineEdit* typedInto)>& check);
    // Every run-log message since markLog starts with `prefix`.
    void expectNewLogLinesStartWith(const QString& prefix) const;

    QWidget* window_ = nullptr;

private:
    qsizetype mark_ = 0;
    ReportClock previousClock_;
};

}  // namespace varkan::test
