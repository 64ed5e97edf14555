#pragma once
// Starting the real program offscreen for window tests, with test doubles for message
// boxes, the shell's open, the clock and the locale, and settings in a temporary folder.
#include <QDateTime>
#include <QLineEdit>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>
#include <gtest/gtest.h>
#include <memory>

#include "gui/shell/main_window.h"
#include "gui/shell/program.h"
#include "gui/shell/services.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace varkan::test {

struct FakeMessageBox : gui::MessageBoxService {
    QStringList shown;
    void showMessage(const QString& text) override { shown << text; }
};

struct FakeShellOpen : gui::ShellOpenService {
    QStringList opened;
    bool succeed = true;
    bool open(const QString& address) override {
        opened << address;
        return succeed;
    }
};

struct FakeClock : gui::ClockService {
    QDateTime time = QDateTime(QDate(2013, 12, 30), QTime(17, 38, 25));
    QDateTime now() const override { return time; }
};

struct FakeLocale : gui::LocaleService {
    QString languageName = QStringLiteral("English (United States)");
    QString decimal = QStringLiteral(".");
    QVector<gui::LocaleInfo> installed{{0x0409, QStringLiteral("ENU"), QStringLiteral("English (United States)")}};
    QVector<gui::LocaleInfo> supported{{0x0409, QStringLiteral("ENU"), QStringLiteral("English (United States)")},
                                       {0x0429, QStringLiteral("FAR"), QStringLiteral("Persian")}};
    QString systemLanguageName() const override { return languageName; }
    QString userDecimalSymbol() const override { return decimal; }
    void setUserDecimalSymbol(const QString& symbol) override { decimal = symbol; }
    QVector<gui::LocaleInfo> installedLocales() const override { return installed; }
    QVector<gui::LocaleInfo> supportedLocales() const override { return supported; }
};

// Test doubles installed into the program's services, settings in a temporary folder.
class ProgramFixture : public ::testing::Test {
protected:
    ProgramFixture();
    ~ProgramFixture() override;

    // Starts the program as the start page does, without the wait; returns the main window.
    gui::MainWindow* start();
    // Ends the program (the main window's clean-up included) so a test can start it again.
    void stop();

    // Messages logged since the fixture began (the part after "date - time - ").
    QStringList logMessages() const;

    // Child widget of the main window by objectName.
    template <class T = QWidget>
    T* find(const QString& name) const {
        return main_ ? main_->findChild<T*>(name) : nullptr;
    }

    // Types a text into a box as a user would (each change runs the box's handlers).
    static void type(QLineEdit* box, const QString& text);

    QTemporaryDir dir_;
    std::int16_t savedLanguage_;  // restored when the test ends, whatever it chose
    qsizetype logStart_ = 0;
    FakeMessageBox* messages = nullptr;
    FakeShellOpen* shell = nullptr;
    FakeClock* clock = nullptr;
    FakeLocale* locale = nullptr;
    std::unique_ptr<gui::Program> program_;
    gui::MainWindow* main_ = nullptr;
};

}  // namespace varkan::test
