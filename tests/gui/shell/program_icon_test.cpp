// The program's own icon on the main window and on every child window.
#include <QAction>
#include <QMdiSubWindow>

#include "gui/shell/program_icon.h"
#include "support/gui_test_support.h"

namespace varkan::test {
namespace {

using ProgramIconTest = ProgramFixture;

QImage Shown(const QIcon& icon) { return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32); }

TEST_F(ProgramIconTest, TheMainWindowAndEveryChildWindowShowTheProgramsIcon) {
    start();
    const QImage ours = Shown(gui::ProgramIcon());
    ASSERT_FALSE(ours.isNull());
    EXPECT_EQ(Shown(main_->windowIcon()), ours);
    EXPECT_EQ(Shown(program_->startPage()->windowIcon()), ours);
    for (const char* item : {"DDTBM", "DHWCT", "SWPSC", "DWPRHT", "JDT", "Gutter", "GPCS", "PUHLC", "PLHLC", "Parm"})
        main_->action(item)->trigger();
    const QList<QMdiSubWindow*> children = main_->mdiArea()->subWindowList();
    EXPECT_EQ(children.size(), 13);  // the ten tools, the help browser, the run log, the report panel
    for (QMdiSubWindow* child : children) {
        SCOPED_TRACE(child->windowTitle().toStdString());
        EXPECT_EQ(Shown(child->windowIcon()), ours);
    }
}

}  // namespace
}  // namespace varkan::test
