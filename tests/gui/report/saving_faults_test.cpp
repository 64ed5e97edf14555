// Saving when the disk is full, twice in one second, or where the settings file cannot be
// written: nothing is lost and nothing is reported as saved that was not.
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <cerrno>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <sys/mount.h>
#include <unistd.h>

#include "core/common/errors.h"
#include "core/common/texts.h"
#include "gui/report/report_pdf.h"
#include "gui/report/window_capture.h"
#include "gui/shell/settings_store.h"
#include "support/report_window_support.h"
#include "support/run_log_capture.h"

namespace varkan::test {
namespace {

// A tiny tmpfs mounted on a folder of its own, so a test can fill it for real. Mounting
// needs root; elsewhere the tests that need it are skipped with the reason.
class SmallDisk {
public:
    explicit SmallDisk(const QString& folder) : folder_(folder) {
        QDir().mkpath(folder_);
        mounted_ = ::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", 0, "size=64k") == 0;
        if (!mounted_) reason_ = QStringLiteral("cannot mount a tmpfs here (%1): run the tests as root")
                                     .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    std::string reason() const { return reason_.toStdString(); }

    // Writes a filler file until the file system refuses another byte.
    void fill() const {
        QFile filler(QDir(folder_).filePath(QStringLiteral("filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(512, 'f');
        while (filler.write(block) > 0) {}
        // The last, partly written block may leave room for a few bytes: take them too.
        while (filler.write("f", 1) == 1) {}
    }

private:
    QString folder_;
    bool mounted_ = false;
    QString reason_;
};

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using SavingFaultsTest = ReportWindowFixture;

TEST_F(SavingFaultsTest, AReportSavedOnAFullDiskIsReportedAsAnErrorAndLeavesNoFile) {
    const QString program = programDir_.filePath(QStringLiteral("disk"));
    SmallDisk disk(program);
    if (!disk.mounted()) GTEST_SKIP() << disk.reason();
    gui::SetOutputBaseFolders(program, documentsDir_.path());
    gui::ReportPanel* panel = startWithPanel();
    gui::FillReport(calculator(QStringLiteral("Duct design tool")), {{QStringLiteral("Velocity"), QStringLiteral("4.5 m/s")}});
    const QString first = panel->saveReport();
    ASSERT_FALSE(first.isEmpty());
    const QByteArray firstBytes = ReadAll(first);
    ASSERT_FALSE(firstBytes.isEmpty());

    disk.fill();
    const qsizetype before = logMessages().size();
    EXPECT_EQ(panel->saveReport(), QString());
    const QStringList lines = logMessages().mid(before);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(Q(Text(323)))) << lines[0].toStdString();
    // The earlier report (page and PDF) is as it was, and neither an empty page nor a
    // temporary file is left.
    EXPECT_EQ(ReadAll(first), firstBytes);
    EXPECT_EQ(QDir(QFileInfo(first).path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QFileInfo(first).fileName(), QFileInfo(gui::PdfPathBeside(first)).fileName()}));
    stop();
}

TEST_F(SavingFaultsTest, SavesWithinOneSecondEachKeepTheirOwnFile) {
    gui::ReportPanel* panel = startWithPanel();
    QStringList saved;
    gui::FillReport(calculator(QStringLiteral("Duct design tool")), {{QStringLiteral("Velocity"), QStringLiteral("4.5 m/s")}});
    for (int i = 0; i < 3; ++i) saved << panel->saveReport();
    const QString folder = QFileInfo(saved[0]).path();
    const QString name = QStringLiteral("Report-Duct design tool2013123017 38 25");
    EXPECT_EQ(saved, (QStringList{QDir(folder).filePath(name + ".htm"), QDir(folder).filePath(name + " (2).htm"),
                                  QDir(folder).filePath(name + " (3).htm")}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(ReadAll(saved[i]).isEmpty()) << saved[i].toStdString();
        EXPECT_TRUE(logMessages().contains(saved[i]));
    }

    // Window images of one second likewise.
    const QString image1 = gui::CaptureWindow(panel);
    const QString image2 = gui::CaptureWindow(panel);
    EXPECT_TRUE(image1.endsWith(QStringLiteral("scsh20131230173825.bmp"))) << image1.toStdString();
    EXPECT_TRUE(image2.endsWith(QStringLiteral("scsh20131230173825 (2).bmp"))) << image2.toStdString();
    stop();
}

// The settings file cannot take the value: one error line names the file.
TEST_F(SavingFaultsTest, SettingsThatCannotBeWrittenLogOneErrorLineNamingTheFile) {
    struct Case {
        const char* fault;
        std::function<bool(const QString& folder)> arrange;  // false: fault not possible here
    };
    const Case cases[] = {
        {"a folder in the file's place",
         [](const QString& folder) { return QDir().mkpath(QDir(folder).filePath(QStringLiteral("tool.ini"))); }},
        {"a full disk", [](const QString&) { return true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        const QString folder = dir_.filePath(QString::fromLatin1(c.fault).replace(' ', '-'));
        QDir().mkpath(folder);
        std::unique_ptr<SmallDisk> disk;
        if (std::string_view(c.fault) == "a full disk") {
            disk = std::make_unique<SmallDisk>(folder);
            if (!disk->mounted()) {
                std::cout << "[  SKIPPED ] " << c.fault << ": " << disk->reason() << '\n';
                continue;
            }
            disk->fill();
        }
        ASSERT_TRUE(c.arrange(folder));
        gui::IniSettings settings(QStringLiteral("tool"), folder);
        RunLogCapture log;
        settings.save(QStringLiteral("Language"), QStringLiteral("LnID"), QStringLiteral("3"));
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.lines()[0].starts_with(Text(323))) << log.lines()[0];
        EXPECT_TRUE(Q(log.lines()[0]).contains(settings.fileName())) << log.lines()[0];
    }
}

TEST_F(SavingFaultsTest, SettingsThatAreWrittenLogNothing) {
    gui::IniSettings settings(QStringLiteral("tool"), dir_.path());
    RunLogCapture log;
    settings.save(QStringLiteral("Language"), QStringLiteral("LnID"), QStringLiteral("3"));
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(settings.read(QStringLiteral("Language"), QStringLiteral("LnID"), {}), QStringLiteral("3"));
}

}  // namespace
}  // namespace varkan::test
