// The help browser shows the bundled help page of every tool in every language, right to
// left in Persian; links between the pages stay in the browser; Help contents shows the
// bundled home page at once, whose link to the maker's site opens the system browser.
#include <QAction>
#include <QDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>

#include "core/common/texts.h"
#include "core/help/help_pages.h"
#include "gui/help/browser_window.h"
#include "support/gui_test_support.h"

namespace varkan::test {
namespace {

class HelpPagesWindowTest : public ProgramFixture {
protected:
    // Starts the program in a language, chosen through its menu item.
    gui::BrowserWindow* startIn(int language) {
        locale->languageName = QStringLiteral("Persian");
        start();
        main_->action(language == Persian ? "lpersian" : language == English ? "lenglish" : "lfrench")->trigger();
        EXPECT_EQ(CurrentLanguage, language);
        return main_->browser();
    }
    static QString bundled(int language, const char* page) {
        return QDir(gui::BrowserWindow::helpFolder())
            .absoluteFilePath(QString::fromStdString(HelpPages::Page{language, page}.RelativePath()));
    }
    static QString shown(const gui::BrowserWindow* browser) { return browser->view()->source().toLocalFile(); }
    static bool firstBlockRightToLeft(const gui::BrowserWindow* browser) {
        const QTextBlock block = browser->view()->document()->firstBlock();
        return block.textDirection() == Qt::RightToLeft && (block.blockFormat().alignment() & Qt::AlignRight);
    }
};

TEST_F(HelpPagesWindowTest, EveryToolShowsItsBundledPageInTheCurrentLanguage) {
    struct Tool {
        const char* item;
        const char* page;
    };
    const Tool tools[] = {
        {"DDTBM", "duct-design"}, {"DHWCT", "hot-water"}, {"SWPSC", "pipe-sizing"}, {"DWPRHT", "pump-tank"},
        {"JDT", "jacuzzi"},       {"Gutter", "gutter"},   {"GPCS", "gas-pipe"},     {"PUHLC", "pump-head"},
        {"PLHLC", "pipeline"},    {"Parm", "parser"},
    };
    for (const int language : {Persian, English, French}) {
        gui::BrowserWindow* browser = startIn(language);
        for (const Tool& tool : tools) {
            SCOPED_TRACE(std::string(tool.item) + " in language " + std::to_string(language));
            main_->action(tool.item)->trigger();
            ASSERT_TRUE(browser->timer()->isActive());
            browser->timerFired();
            EXPECT_EQ(shown(browser), bundled(language, tool.page));
            EXPECT_FALSE(browser->view()->toPlainText().contains(QStringLiteral("://")));  // not the short link page
            EXPECT_EQ(firstBlockRightToLeft(browser), language == Persian);
        }
        stop();
    }
}

TEST_F(HelpPagesWindowTest, HelpContentsShowsTheHomePageAtOnceAndItsLinksWork) {
    gui::BrowserWindow* browser = startIn(French);
    main_->action("JDT")->trigger();  // a pending tool page must not replace the home page later
    main_->action("HCNS")->trigger();
    EXPECT_FALSE(browser->timer()->isActive());
    EXPECT_EQ(shown(browser), bundled(French, "home"));
    EXPECT_EQ(browser->windowTitle(), QString::fromStdString(Text(1863, French)));
    EXPECT_TRUE(shell->opened.isEmpty());

    // A link to another bundled page opens it here; the link to the maker's site opens the system browser.
    const auto click = [&](const QString& link) { emit browser->view()->anchorClicked(browser->view()->source().resolved(QUrl(link))); };
    click(QStringLiteral("report.html"));
    EXPECT_EQ(shown(browser), bundled(French, "report"));
    click(QStringLiteral("home.html"));
    EXPECT_EQ(shown(browser), bundled(French, "home"));
    const QString site = QString::fromStdString(Text(1863, French));
    EXPECT_TRUE(browser->view()->toHtml().contains(site));
    click(site);
    EXPECT_EQ(shell->opened, QStringList({site}));
    EXPECT_EQ(shown(browser), bundled(French, "home"));
}

TEST_F(HelpPagesWindowTest, AddressesWithoutABundledPageKeepTheShortLinkPage) {
    gui::BrowserWindow* browser = startIn(Persian);
    const QString site = QString::fromStdString(std::string(kMakerSite));
    for (const QString& address : {site + "download", site + "about-me", QStringLiteral("https://example.org/x")}) {
        browser->navigate(address);
        EXPECT_TRUE(browser->view()->toPlainText().contains(address)) << address.toStdString();
        EXPECT_TRUE(firstBlockRightToLeft(browser));  // the program's own page follows the language
    }
}

}  // namespace
}  // namespace varkan::test
