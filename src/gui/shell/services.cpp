#include "gui/shell/services.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QUrl>

#include "core/common/texts.h"
#include "gui/shell/form.h"
#include "gui/shell/locale_table.h"
#include "gui/shell/settings_store.h"

namespace varkan::gui {
namespace {

class RealMessageBox : public MessageBoxService {
public:
    void showMessage(const QString& text) override { NewMessageBox(text)->exec(); }
};

// The desktop's handler for the address: a web browser for web addresses, the file's
// program for a file path. Never a shell command string.
class RealShellOpen : public ShellOpenService {
public:
    bool open(const QString& address) override {
        QUrl url = QUrl::fromUserInput(address, QDir::currentPath(), QUrl::AssumeLocalFile);
        if (!url.isValid()) return false;
        return QDesktopServices::openUrl(url);
    }
};

class RealClock : public ClockService {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// The system default locale is the one Qt reads from the environment (LANG and friends).
// The program never changes system settings: the decimal symbol "replaced" for the run
// is kept here, and number texts use "." in any case.
class RealLocale : public LocaleService {
public:
    QString systemLanguageName() const override {
        const QLocale system = QLocale::system();
        if (const auto* row = FindLocale(system.name())) return QString::fromLatin1(row->fullName);
        if (system.language() == QLocale::C) return {};
        return QLocale::languageToString(system.language()) + QStringLiteral(" (") +
               QLocale::territoryToString(system.territory()) + QStringLiteral(")");
    }
    QString userDecimalSymbol() const override {
        return override_.isEmpty() ? QLocale::system().decimalPoint() : override_;
    }
    void setUserDecimalSymbol(const QString& symbol) override { override_ = symbol; }
    QVector<LocaleInfo> installedLocales() const override {
        // Locales compiled on this machine (glibc keeps one folder per locale).
        QVector<LocaleInfo> out;
        QStringList folders = {QStringLiteral("/usr/lib/locale")};
        const QString locpath = qEnvironmentVariable("LOCPATH");
        if (!locpath.isEmpty()) folders.prepend(locpath);
        for (const QString& folder : folders) {
            for (const QString& entry : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
                const auto* row = FindLocale(entry);
                if (!row) continue;
                const LocaleInfo info = ToLocaleInfo(*row);
                if (std::none_of(out.begin(), out.end(), [&](const LocaleInfo& i) { return i.id == info.id; }))
                    out.push_back(info);
            }
        }
        if (const auto* row = FindLocale(QLocale::system().name())) {
            const LocaleInfo info = ToLocaleInfo(*row);
            if (std::none_of(out.begin(), out.end(), [&](const LocaleInfo& i) { return i.id == info.id; }))
                out.push_front(info);
        }
        return out;
    }
    QVector<LocaleInfo> supportedLocales() const override {
        QVector<LocaleInfo> out;
        for (const auto& row : LocaleTable()) out.push_back(ToLocaleInfo(row));
        return out;
    }

private:
    QString override_;
};

}  // namespace

std::unique_ptr<QMessageBox> NewMessageBox(const QString& text) {
    // The program's title (text 143), not the executable's name.
    return std::make_unique<QMessageBox>(QMessageBox::NoIcon, FromStd(Text(143)), text, QMessageBox::Ok);
}

Services& AppServices() {
    static Services services;
    return services;
}

void InstallRealServices() {
    Services& s = AppServices();
    s.messageBox = std::make_unique<RealMessageBox>();
    s.shellOpen = std::make_unique<RealShellOpen>();
    s.clock = std::make_unique<RealClock>();
    s.locale = std::make_unique<RealLocale>();
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    s.settings = std::make_unique<IniSettings>(program.isEmpty() ? QStringLiteral("varkan") : program);
}

}  // namespace varkan::gui
