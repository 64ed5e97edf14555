#include "support/gui_test_support.h"

#include <QListWidget>

#include "core/common/texts.h"
#include "gui/report/output_files.h"
#include "gui/shell/run_log_window.h"
#include "gui/shell/settings_store.h"

namespace varkan::test {

ProgramFixture::ProgramFixture() : savedLanguage_(CurrentLanguage) {
    gui::Services& s = gui::AppServices();
    auto m = std::make_unique<FakeMessageBox>();
    auto sh = std::make_unique<FakeShellOpen>();
    auto c = std::make_unique<FakeClock>();
    auto l = std::make_unique<FakeLocale>();
    messages = m.get();
    shell = sh.get();
    clock = c.get();
    locale = l.get();
    s.messageBox = std::move(m);
    s.shellOpen = std::move(sh);
    s.clock = std::move(c);
    s.locale = std::move(l);
    s.settings = std::make_unique<gui::IniSettings>(QStringLiteral("varkan"), dir_.path());
    logStart_ = gui::RunLogLines().size();
    // Saved reports and window images go to the temporary folder, not beside the test.
    gui::SetOutputBaseFolders(dir_.path(), dir_.path());
}

ProgramFixture::~ProgramFixture() {
    stop();
    gui::SetOutputBaseFolders({}, {});
    CurrentLanguage = savedLanguage_;
}

gui::MainWindow* ProgramFixture::start() {
    program_ = std::make_unique<gui::Program>();
    main_ = program_->startWithoutWaiting();
    return main_;
}

void ProgramFixture::stop() {
    if (main_) main_->cleanUp();
    program_.reset();
    main_ = nullptr;
}

QStringList ProgramFixture::logMessages() const {
    QStringList out;
    const QStringList& lines = gui::RunLogLines();
    for (qsizetype i = logStart_; i < lines.size(); ++i) {
        const QString& line = lines[i];
        // date - time - message; the message may itself contain " - ".
        const qsizetype first = line.indexOf(QStringLiteral(" - "));
        const qsizetype second = first < 0 ? -1 : line.indexOf(QStringLiteral(" - "), first + 3);
        out << (second < 0 ? line : line.mid(second + 3));
    }
    return out;
}

void ProgramFixture::type(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->setText(text);
}

}  // namespace varkan::test
