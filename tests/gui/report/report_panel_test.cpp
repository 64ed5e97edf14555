/*
 * Tests the report panel, which lists the rows of the last computation as checkable items, builds
 * header, table and results sections of an HTML page from the ticked items, and saves that page.
 * Calculators push rows through FillReport. Option1 to Option3 pick the section being edited,
 * Command3 adds a table row, Command2 resets the table, and saveReport writes the file and points
 * the help browser at it. Ticks are stored in settings per tool and mode. A section button turns
 * green once built and yellow after a new computation. Two timers roll the panel up after idle
 * time and animate its height.
 */
#include <QAction>
#include <functional>
#include <QApplication>
#include <QMouseEvent>
#include <QFile>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStringDecoder>
#include <QTest>

#include "core/common/texts.h"
#include "gui/help/browser_window.h"
#include "core/report/page_encoding.h"
#include "core/report/report_page.h"
#include "support/report_window_support.h"
#include "gui/shell/form.h"

namespace varkan::test {
namespace {

using ReportPanelTest = ReportWindowFixture;

// Each row is "Row i" with the value "i m", so Rows(3) ends with "Row 3: 3 m" in the list.
QList<std::pair<QString, QString>> Rows(int count) {
    QList<std::pair<QString, QString>> rows;
    for (int i = 1; i <= count; ++i) rows.append({QStringLiteral("Row %1").arg(i), QStringLiteral("%1 m").arg(i)});
    return rows;
}

QColor ButtonColour(QWidget* w) { return w->palette().color(QPalette::Button); }

// Items count from the top of the list; item 0 is the "Report Items:" heading and cannot be
// ticked.
void Tick(QListWidget* list, int item) { list->item(item)->setCheckState(Qt::Checked); }

TEST_F(ReportPanelTest, LoadsAtTheTopLeftRolledUpWithItsWording) {
    main_ = start();
    main_->chooseFrench();
    gui::ReportPanel* panel = find<gui::ReportPanel>("Report");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->outerWindow()->pos(), QPoint(0, 0));
    EXPECT_FALSE(panel->unrolled());
    EXPECT_EQ(panel->windowTitle(), Q(Text(2027, French)));
    EXPECT_EQ(find<QPushButton>("Option2")->text(), Q(Text(2007, French)));
    EXPECT_EQ(find<QPushButton>("Command1")->text(), Q(Text(2023, French)));
    EXPECT_TRUE(find<QPushButton>("Option1")->isChecked());
    EXPECT_FALSE(find<QPushButton>("Command3")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("Command2")->isEnabled());
    // With a 100 ms idle timer, 100 idle ticks without the mouse make up the ten seconds after
    // which the panel rolls up.
    EXPECT_TRUE(panel->idleTimer()->isActive());
    EXPECT_EQ(panel->idleTimer()->interval(), 100);
    EXPECT_EQ(panel->animationTimer()->interval(), 10);
    EXPECT_TRUE(main_->action("Repsave")->isEnabled());
    // The help browser sits right below the panel.
    EXPECT_EQ(main_->browser()->parentWidget()->y(), panel->outerWindow()->height());
}

TEST_F(ReportPanelTest, AComputationOf29RowsShows30ItemsAndColoursTheOptions) {
    startWithPanel();
    QWidget* tool = calculator("Pump head loss and NPSH Calculation Tool Box");
    gui::FillReport(tool, Rows(26));
    auto* list = find<QListWidget>("List1");
    // 26 rows plus Tool, Time and Date make 29, and the heading item makes 30.
    ASSERT_EQ(list->count(), 30);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Report Items:"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Tool: Pump head loss and NPSH Calculation Tool Box"));
    EXPECT_EQ(list->item(29)->text(), QStringLiteral("Row 26: 26 m"));
    EXPECT_EQ(find("Report")->windowTitle(), tool->windowTitle());
    // Green marks a section built for this computation; yellow marks one not built yet.
    EXPECT_EQ(ButtonColour(find("Option1")), QColor(0, 255, 0));
    EXPECT_EQ(ButtonColour(find("Option2")), QColor(255, 255, 0));
    EXPECT_EQ(ButtonColour(find("Option3")), QColor(255, 255, 0));
    // Choosing Results builds that section: it turns green at once, Header stays green.
    find<QPushButton>("Option3")->click();
    EXPECT_EQ(ButtonColour(find("Option3")), QColor(0, 255, 0));
    EXPECT_EQ(ButtonColour(find("Option1")), QColor(0, 255, 0));
    // A new computation clears the flags; only the selected section is built again.
    gui::FillReport(tool, Rows(26));
    EXPECT_EQ(ButtonColour(find("Option1")), QColor(255, 255, 0));
    EXPECT_EQ(ButtonColour(find("Option3")), QColor(0, 255, 0));
}

TEST_F(ReportPanelTest, TwoAddsWithItems3And4TickedGiveThreeRowsAndA300PxTable) {
    startWithPanel();
    QWidget* tool = calculator("Duct design tool");
    gui::FillReport(tool, Rows(5));
    find<QPushButton>("Option2")->click();
    EXPECT_TRUE(find<QPushButton>("Command3")->isEnabled());
    EXPECT_TRUE(find<QPushButton>("Command2")->isEnabled());
    auto* list = find<QListWidget>("List1");
    // Item 3 is the Date row and item 4 is the first computed row; ticking writes the mark to
    // settings at once, under the tool caption.
    Tick(list, 3);
    Tick(list, 4);
    EXPECT_EQ(gui::AppServices().settings->read("Duct design tool", "Table4", "0"), QStringLiteral("True"));
    find<QPushButton>("Command3")->click();
    find<QPushButton>("Command3")->click();
    // One add gives 2 table rows and each further add gives one more, so two adds give 3.
    EXPECT_EQ(SharedReport().ReportTableRows, 3);
    EXPECT_EQ(SharedReport().ReportTableColumns, 2);
    const QString table = find<QPlainTextEdit>("Text2")->toPlainText();
    EXPECT_TRUE(table.contains(QStringLiteral("style=\"width: 300px;\""))) << table.toStdString();
    EXPECT_EQ(table.count(QStringLiteral("<tr>")), 3);
    EXPECT_TRUE(table.contains(QStringLiteral("Row 1</td>")));  // item 4 = row 3, the first own row
    EXPECT_TRUE(find<QPlainTextEdit>("htmlbox")->toPlainText().contains(table));
    auto* counter = find<QLineEdit>("ft(1)");
    // The counter shows the number of table rows; it is green here and turns red once another
    // tool's computation empties the table.
    EXPECT_EQ(counter->text(), Q(Text(1975)) + QStringLiteral(": 3"));
    EXPECT_EQ(counter->palette().color(QPalette::Text), QColor(0, 255, 0));

    // Reset empties the printed table; another tool's computation does too.
    find<QPushButton>("Command2")->click();
    EXPECT_EQ(counter->text(), Q(Text(1975)) + QStringLiteral(": 0"));
    find<QPushButton>("Command3")->click();
    // After the reset, a single add gives 2 rows again.
    EXPECT_EQ(SharedReport().ReportTableRows, 2);
    gui::FillReport(calculator("Natural gas pipes capacity calculator"), Rows(2));
    EXPECT_EQ(counter->text(), Q(Text(1975)) + QStringLiteral(": 0"));
    EXPECT_EQ(counter->palette().color(QPalette::Text), QColor(255, 0, 0));
}

TEST_F(ReportPanelTest, LabelsWithAColonTakeOneSpace) {
    startWithPanel();
    gui::FillReport(calculator("Pump"), {{Q(Text(387)), "12.5 m"}, {"Flow", "3 l/s"}});
    auto* list = find<QListWidget>("List1");
    // Guards the premise: the chosen label must end in a colon for the single-space rule to be
    // tested at all.
    ASSERT_TRUE(Text(387).back() == ':');
    // Items 4 and 5 are the first computed rows; a label ending in ':' is joined to its value by
    // one space, and other labels by ': '.
    EXPECT_EQ(list->item(4)->text(), Q(Text(387)) + QStringLiteral(" 12.5 m"));
    EXPECT_EQ(list->item(5)->text(), QStringLiteral("Flow: 3 l/s"));
}

TEST_F(ReportPanelTest, CheckMarksAreRememberedPerModeAcrossARestart) {
    startWithPanel();
    gui::FillReport(calculator("Parser"), Rows(4));
    Tick(find<QListWidget>("List1"), 2);
    Tick(find<QListWidget>("List1"), 5);
    // Item 5 is ticked and then unticked, so only item 2 must come back after the restart.
    find<QListWidget>("List1")->item(5)->setCheckState(Qt::Unchecked);
    stop();

    startWithPanel();
    gui::FillReport(calculator("Parser"), Rows(4));
    auto* list = find<QListWidget>("List1");
    for (int i = 1; i < list->count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list->item(i)->checkState(), i == 2 ? Qt::Checked : Qt::Unchecked);
    }
    EXPECT_EQ(list->item(0)->flags() & Qt::ItemIsUserCheckable, Qt::ItemFlags());
    // Another mode has its own marks.
    find<QPushButton>("Option3")->click();
    EXPECT_EQ(list->item(2)->checkState(), Qt::Unchecked);
}

TEST_F(ReportPanelTest, RollsUpAfterTenSecondsWithoutTheMouseAndDownWhenItComesBack) {
    gui::ReportPanel* panel = startWithPanel();
    // The idle timer is stopped and the ticks are driven by hand, which makes the counts exact.
    panel->idleTimer()->stop();  // the test drives both timers
    QWidget* outer = panel->outerWindow();
    EXPECT_EQ(outer->height(), gui::Px(585));
    QWidget* viewport = find<QListWidget>("List1")->viewport();
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 20), viewport->mapToGlobal(QPointF(20, 20)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    EXPECT_TRUE(panel->unrolled());
    EXPECT_TRUE(panel->animationTimer()->isActive());
    panel->animationTimer()->stop();
    // Twenty animation steps carry the panel from rolled up to fully unrolled, and the step
    // counter ends at 0.
    for (int s = 1; s <= 20; ++s) panel->animationTick();
    // Unrolled: 5385 units, and more where the frame or the font leaves the counter short.
    const int unrolledHeight = outer->height();
    EXPECT_GE(unrolledHeight, gui::Px(5385));
    EXPECT_LE(unrolledHeight, gui::Px(5385) + 20);
    const QWidget* counter = panel->findChild<QWidget*>("ft(1)");
    EXPECT_TRUE(panel->rect().contains(counter->geometry()));
    EXPECT_EQ(panel->animationStep(), 0);

    // 99 idle ticks keep the panel unrolled, and the 100th rolls it up.
    for (int i = 0; i < 99; ++i) panel->idleTick();
    EXPECT_TRUE(panel->unrolled());
    panel->idleTick();
    EXPECT_FALSE(panel->unrolled());
    ASSERT_TRUE(panel->animationTimer()->isActive());
    panel->animationTimer()->stop();
    panel->animationTick();
    // Rolling up goes from 5385 to 960 units in 20 steps, and 4425 / 20 = 221.25, so the first
    // step lowers the height by about Px(221).
    EXPECT_NEAR(outer->height(), unrolledHeight - gui::Px(221), 1);  // 4425 / 20 per step
    for (int s = 2; s <= 20; ++s) panel->animationTick();
    EXPECT_EQ(outer->height(), gui::Px(960));

    // Mouse over the panel restarts the idle count.
    for (int i = 0; i < 50; ++i) panel->idleTick();
    // rfop zeroes the idle count and unrolls the rolled-up panel.
    panel->rfop();
    EXPECT_EQ(panel->idleCount(), 0);
    EXPECT_TRUE(panel->unrolled());
}

// The pages of the golden files, built through the panel as a user builds them.
struct LanguageCase {
    const char* name;
    Language language;
    // shortDate and timeText are what the report shows for the fixed clock in that language; order
    // is the date order handed to the clock.
    const char* shortDate;
    const char* timeText;
    DateOrder order;
    const char* caption;
    QList<std::pair<QString, QString>> rows;  // rows 3 ... 6
    // These values replace rows 3 and 5 for the second computation, so the two added table rows
    // differ.
    const char* secondPumpHead;
    const char* secondCondition;
    // project holds the four project fields, and shown holds the Check1 to Check4 switches as "1"
    // or "0".
    std::array<const char*, 4> project;
    std::array<const char*, 4> shown;
    // fileName is relative to the program folder; golden is the base name of a .htm and a .txt
    // file in the test data.
    const char* fileName;
    const char* golden;
};

std::vector<LanguageCase> LanguageCases() {
    return {
        {"English", English, "12/30/2013", "5:38:25 PM", DateOrder::MonthDayYear,
         "Pump head loss and NPSH Calculation Tool Box",
         {{"Pump head:", "12.5 m"}, {"Flow rate", "3.2 l/s"}, {"Condition x<2 & y>1", "\"ok\""},
          {"NPSH available", "7.25 m"}},
         "13 m", "<none>", {"Tower A & B", "<Designer>", "Dear client", "12 \"Main\" St."}, {"1", "1", "1", "1"},
         "Report/Report-Pump head loss and NPSH Calculation Tool Box2013123017 38 25.htm", "page-en"},
        {"French", French, "30/12/2013", "17:38:25", DateOrder::DayMonthYear, "Calcul de la hauteur de pompe et NPSH",
         {{"Hauteur manométrique :", "12.5 m"}, {"Débit", "3.2 l/s"}, {"Condition x<2 & y>1", "\"ok\""},
          {"NPSH disponible — cœur", "7.25 m"}},
         "13 m", "<aucun>", {"Tour A & B", "Concepteur « principal »", "Cher client", "Adresse"}, {"1", "1", "1", "0"},
         "Rapport/Rapport-Calcul de la hauteur de pompe et NPSH2013123017 38 25.htm", "page-fr"},
        {"Persian", Persian, "12/30/2013", "17:38:25", DateOrder::MonthDayYear, "محاسبه هد پمپ",
         {{"هد پمپ:", "12.5 m"}, {"دبی", "3.2 l/s"}, {"Condition x<2 & y>1", "\"ok\""}, {"NPSH موجود", "۷٫۲۵ m"}},
         "13 m", "<هیچ>", {"برج A & B", "طراح", "کارفرمای گرامی", "تهران، خیابان \"آزادی\""}, {"1", "0", "1", "1"},
         "گزارش/گزارش-محاسبه هد پمپ139210917 38 25.htm", "page-fa"},
    };
}

// EXPECT rather than ASSERT: a file that cannot be opened yields empty bytes, and the comparison
// that follows reports the mismatch.
QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

TEST_F(ReportPanelTest, SavedPagesEqualTheGoldenPagesInEachLanguage) {
    for (const LanguageCase& c : LanguageCases()) {
        SCOPED_TRACE(c.name);
        // Each language starts from an empty report state and a fresh panel and stops the panel at
        // the end, so nothing carries over between cases.
        SharedReport() = ReportState{};
        locale->languageName = c.language == Persian ? QStringLiteral("Persian") : QStringLiteral("English (United States)");
        startWithPanel();
        if (c.language == Persian) main_->choosePersian();
        if (c.language == French) main_->chooseFrench();
        ASSERT_EQ(CurrentLanguage, c.language);
        // The date texts and the clock are pinned so that the saved file name and the page header
        // match the golden files.
        FillTextTable("1392/10/09", c.shortDate);
        const std::string timeText = c.timeText;
        SetReportClock({[] { return LocalDateTime{2013, 12, 30, 17, 38, 25}; },
                        [timeText](const LocalDateTime&) { return timeText; }, c.order});
        for (int i = 0; i < 4; ++i) {
            // The project fields and switches are saved in the section named by the current
            // language's text, before the tool fills the report.
            gui::AppServices().settings->save(Q(Text(1999)), QStringLiteral("field%1").arg(i + 1), c.project[i]);
            gui::AppServices().settings->save(Q(Text(1999)), QStringLiteral("Check%1").arg(i + 1), c.shown[i]);
        }
        QWidget* tool = calculator(c.caption);
        auto* list = find<QListWidget>("List1");

        // The clicks follow a user's path: header items 1 and 4 are ticked in header mode, table
        // items 4 and 6 are added once, a second computation is added again, and results items 5
        // to 7 are ticked; the second Option3 click rebuilds the results with those ticks.
        gui::FillReport(tool, c.rows);
        Tick(list, 1);
        Tick(list, 4);
        find<QPushButton>("Option1")->click();
        find<QPushButton>("Option2")->click();
        Tick(list, 4);
        Tick(list, 6);
        find<QPushButton>("Command3")->click();
        QList<std::pair<QString, QString>> second = c.rows;
        second[0].second = c.secondPumpHead;
        second[2].second = c.secondCondition;
        gui::FillReport(tool, second);
        find<QPushButton>("Command3")->click();
        find<QPushButton>("Option3")->click();
        Tick(list, 5);
        Tick(list, 6);
        Tick(list, 7);
        find<QPushButton>("Option3")->click();

        const qsizetype logBefore = logMessages().size();
        const QString path = find<gui::ReportPanel>("Report")->saveReport();
        // The file name joins the caption with the clock digits; in English these are 2013123017
        // followed by "38 25".
        EXPECT_EQ(path, QDir(programDir_.path()).filePath(QString::fromUtf8(c.fileName)));
        const QString golden = QString(VARKAN_TEST_DATA_DIR) + "/report/" + c.golden;
        const QByteArray saved = ReadBytes(path);
        EXPECT_EQ(saved, ReadBytes(golden + ".htm"));
        // Read back in the set the meta line declares, the page is the hand-written text.
        const std::string meta = Text(1955);
        // The page declares its character set in the meta text; decoding the saved bytes with that
        // set must give the hand-written .txt.
        const PageCharset charset = DeclaredCharset(meta);
        const char* setName = charset == PageCharset::Windows1256 ? "windows-1256"
                              : charset == PageCharset::Latin1    ? "ISO-8859-1"
                                                                  : "UTF-8";
        QStringDecoder decode(setName);
        ASSERT_TRUE(decode.isValid()) << setName;
        QString expected = QString::fromUtf8(ReadBytes(golden + ".txt"));
        // The .txt ends with one newline that the page lacks, and the page uses CRLF line ends.
        expected.chop(1);
        expected.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        EXPECT_EQ(QString(decode(saved)), expected);
        // The path is logged and the help browser is pointed at the saved page.
        EXPECT_TRUE(logMessages().mid(logBefore).contains(path));
        EXPECT_EQ(main_->browser()->pendingAddress(), path);
        // After saving, the table buttons are disabled whatever the mode.
        EXPECT_FALSE(find<QPushButton>("Command3")->isEnabled());
        EXPECT_TRUE(find<QPushButton>("Option3")->isChecked());
        stop();
    }
}

// A program folder of a build tree (writable), of an installed program (its desktop entry
// beside, in ../share/applications), and one that cannot be written.
TEST_F(ReportPanelTest, RepsaveItemSavesBesideTheProgramOnlyWhenItIsWritableAndNotInstalled) {
    struct Case {
        const char* name;
        std::function<QString()> programFolder;
        bool besideTheProgram;
    };
    // Builds name/bin under the program directory; an installed tree also gets a desktop entry in
    // share/applications next to bin.
    const auto tree = [this](const QString& name, bool installed) {
        const QString bin = programDir_.filePath(name + "/bin");
        QDir().mkpath(bin);
        if (installed) {
            QDir().mkpath(programDir_.filePath(name + "/share/applications"));
            QFile entry(programDir_.filePath(name + "/share/applications/varkan.desktop"));
            EXPECT_TRUE(entry.open(QIODevice::WriteOnly));
        }
        return bin;
    };
    const Case cases[] = {
        {"build tree", [&] { return tree("build", false); }, true},
        {"installed", [&] { return tree("usr", true); }, false},
        {"not writable", [&] { return impossibleFolder("program"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString program = c.programFolder();
        QTemporaryDir documents;
        gui::SetOutputBaseFolders(program, documents.path());
        startWithPanel();
        gui::FillReport(calculator("Duct design tool"), Rows(2));
        main_->action("Repsave")->trigger();
        // A writable, non-installed program folder keeps its reports beside it; otherwise the
        // reports go to the documents folder.
        const QDir reports(QDir(c.besideTheProgram ? program : documents.path()).filePath("Report"));
        const QStringList files = reports.entryList({QStringLiteral("*.htm")}, QDir::Files);
        // Exactly one page per case, since each case uses its own program and documents folders.
        ASSERT_EQ(files.size(), 1);
        EXPECT_TRUE(files[0].startsWith("Report-Duct design tool")) << files[0].toStdString();
        EXPECT_TRUE(logMessages().contains(reports.filePath(files[0])));
        stop();
    }
}

TEST_F(ReportPanelTest, ASaveThatCannotWriteLogsOneErrorLineAndKeepsThePage) {
    // Both base folders are unwritable, so there is no folder to fall back to.
    gui::SetOutputBaseFolders(impossibleFolder("program"), impossibleFolder("documents"));
    startWithPanel();
    gui::FillReport(calculator("Duct design tool"), Rows(2));
    const QString page = find<QPlainTextEdit>("htmlbox")->toPlainText();
    ASSERT_FALSE(page.isEmpty());
    const qsizetype before = logMessages().size();
    // The failed save returns an empty path, writes one log line starting with Text(323), and
    // leaves the page as it was.
    EXPECT_EQ(find<gui::ReportPanel>("Report")->saveReport(), QString());
    const QStringList lines = logMessages().mid(before);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(Q(Text(323)))) << lines[0].toStdString();
    EXPECT_EQ(find<QPlainTextEdit>("htmlbox")->toPlainText(), page);
}

TEST_F(ReportPanelTest, ACaptionWithASlashStaysInsideTheReportFolder) {
    startWithPanel();
    gui::FillReport(calculator("Pump/tank ../x"), Rows(1));
    const QString path = find<gui::ReportPanel>("Report")->saveReport();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(QFileInfo(path).dir(), QDir(programDir_.filePath("Report")));
    // Slashes become underscores, so "../" cannot leave the Report folder: "Pump/tank ../x" gives
    // "Pump_tank .._x".
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith("Report-Pump_tank .._x"));
}

}  // namespace
}  // namespace varkan::test
