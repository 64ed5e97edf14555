#include <QApplication>
#include <QScrollBar>
#include <cmath>
#include <malloc.h>

#include "core/common/runlog.h"
#include "core/common/texts.h"
#include "gui/report/report_panel.h"
#include "gui/shell/form.h"
#include "gui/shell/run_log_window.h"
#include "support/gui_test_support.h"

namespace varkan::test {
namespace {

using RunLogWindowTest = ProgramFixture;

TEST_F(RunLogWindowTest, LinesCarryTheDateOfTheLanguage) {
    start();
    auto* list = find<gui::RunLogList>("RL");
    ASSERT_NE(list, nullptr);
    main_->chooseEnglish();
    AppendRunLog("message in English");
    const QString english = list->text(list->count() - 1);
    EXPECT_EQ(list->currentRow(), list->count() - 1);  // the last line is selected
    EXPECT_TRUE(english.startsWith(QLocale::system().toString(QDate(2013, 12, 30), QLocale::ShortFormat) + " - "));
    EXPECT_TRUE(english.endsWith(" - message in English"));
    EXPECT_TRUE(english.contains(gui::RunLogTimeText(QTime(17, 38, 25))));
    CurrentLanguage = Persian;
    AppendRunLog("پیام");
    EXPECT_TRUE(list->text(list->count() - 1).startsWith("1392/10/09 - "));
    EXPECT_TRUE(list->text(list->count() - 1).endsWith(" - پیام"));
}

TEST_F(RunLogWindowTest, TimerCyclesColoursAndScrollsTheCaption) {
    start();
    auto* w = find<gui::RunLogWindow>("RegF");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->timer()->isActive());
    EXPECT_EQ(w->timer()->interval(), 50);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("oOOOoooOOo"));
    w->timer()->stop();
    double r = 0.7;
    w->setRandomSource([&r] { return r; });
    const int startTicks = w->tickCount();
    w->tick();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("OOOoooOOoO"));
    r = 0.2;
    w->tick();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("OOoooOOoOo"));
    const int c = startTicks + 2;
    auto component = [](double v) { return static_cast<int>(std::nearbyint(v)); };
    const QColor own = gui::PaintedBackground(w);
    EXPECT_EQ(own, QColor(component(150 + 100 * std::sin(c / 60.0)), component(150 + 100 * std::sin(c / 80.0)),
                          component(150 + 100 * std::sin(c / 70.0))));
    const QColor mainColour = main_->mdiArea()->background().color();
    EXPECT_EQ(mainColour, QColor(component(150 + 100 * std::sin(c / 1000.0)), component(150 + 100 * std::sin(c / 3000.0)),
                                 component(150 + 100 * std::sin(c / 2000.0))));
    // The counter starts again at 0 after 32000 ticks.
    while (w->tickCount() != 31999) w->tick();
    w->tick();
    EXPECT_EQ(w->tickCount(), 0);
    w->tick();
    EXPECT_EQ(w->tickCount(), 1);
    EXPECT_EQ(w->windowTitle().size(), 10);
}

TEST_F(RunLogWindowTest, ALineCostsTheSameAtAHundredAndAtAHundredThousandLines) {
    start();
    auto* list = find<gui::RunLogList>("RL");
    ASSERT_NE(list, nullptr);
    list->window()->show();
    // The work of 50 more lines, each shown as a user would see it: lines measured and rows
    // drawn.
    const auto workFor50Lines = [&] {
        const std::int64_t before = list->linesMeasured() + list->rowsDrawn();
        for (int i = 0; i < 50; ++i) {
            AppendRunLog("line " + std::to_string(list->count()));
            list->viewport()->repaint();
        }
        return list->linesMeasured() + list->rowsDrawn() - before;
    };
    while (list->count() < 100) AppendRunLog("filler");
    QApplication::processEvents();
    const std::int64_t early = workFor50Lines();
    const int target = list->count() + 100000;
    while (list->count() < target) AppendRunLog("filler line with some words in it");
    QApplication::processEvents();
    const std::int64_t late = workFor50Lines();
    EXPECT_EQ(list->count(), target + 50);
    EXPECT_GT(early, 50);  // each line measured once, and rows drawn
    // At most a partly visible row more per line, never work that grows with the log.
    EXPECT_LE(late, early + 50) << "early " << early << ", late " << late;
    // The newest line is selected and in sight.
    EXPECT_EQ(list->currentRow(), list->count() - 1);
    EXPECT_EQ(list->text(list->currentRow()), gui::RunLogLines().last());
    EXPECT_EQ(list->verticalScrollBar()->value(), list->verticalScrollBar()->maximum());
}

// Ten minutes of the idle program's timers (colour cycling, caption scrolling, the report
// panel's idle counter), each tick painted: after the first minute the heap stays level.
TEST_F(RunLogWindowTest, TenIdleMinutesDoNotGrowTheHeap) {
    start();
    auto* w = find<gui::RunLogWindow>("RegF");
    auto* panel = find<gui::ReportPanel>("Report");
    ASSERT_NE(w, nullptr);
    ASSERT_NE(panel, nullptr);
    w->timer()->stop();
    panel->idleTimer()->stop();
    const auto ticks = [&](int n) {
        for (int i = 1; i <= n; ++i) {
            w->tick();
            if (i % 2 == 0) panel->idleTick();  // every 100 ms
            QApplication::processEvents();
        }
    };
    constexpr int kTicksPerMinute = 60 * 1000 / 50;
    ticks(kTicksPerMinute);
    const auto heap = [] { return static_cast<long long>(mallinfo2().uordblks); };
    const long long afterFirstMinute = heap();
    ticks(9 * kTicksPerMinute);
    // Allocator noise is a few kilobytes; the fault this guards against grew 7 MB here.
    EXPECT_LT(heap() - afterFirstMinute, 256 * 1024);
}

}  // namespace
}  // namespace varkan::test
