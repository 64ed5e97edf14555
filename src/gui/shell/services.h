#pragma once
// Platform services the windows use, behind small interfaces so that tests can observe
// them: message boxes, the shell's "open", the clock, the locale and the settings store.
// The program installs the real implementations; tests install doubles.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

class QMessageBox;

namespace varkan::gui {

// The message box the program shows: the program's title as its caption, the text and an
// OK button (in the interface language once the toolkit's translation is installed).
std::unique_ptr<QMessageBox> NewMessageBox(const QString& text);

// A message box with an OK button.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual void showMessage(const QString& text) = 0;
};

// The shell's "open" of an address or file; false when the shell could not open it.
class ShellOpenService {
public:
    virtual ~ShellOpenService() = default;
    virtual bool open(const QString& address) = 0;
};

class ClockService {
public:
    virtual ~ClockService() = default;
    virtual QDateTime now() const = 0;
};

// One locale as the system lists it.
struct LocaleInfo {
    quint32 id = 0;           // numeric locale identifier, e.g. 0x0429
    QString abbreviation;     // three-letter language abbreviation, e.g. "FAR"
    QString fullName;         // classic full language name, e.g. "Persian", "French (Canada)"
};

class LocaleService {
public:
    virtual ~LocaleService() = default;
    // Full language name of the system default locale ("" when unknown).
    virtual QString systemLanguageName() const = 0;
    // Decimal symbol of the user's default locale ("" when it cannot be read).
    virtual QString userDecimalSymbol() const = 0;
    // Replaces the user's decimal symbol for this program's run.
    virtual void setUserDecimalSymbol(const QString& symbol) = 0;
    virtual QVector<LocaleInfo> installedLocales() const = 0;
    virtual QVector<LocaleInfo> supportedLocales() const = 0;
};

// Per-user settings addressed by application, section and key.
class SettingsService {
public:
    virtual ~SettingsService() = default;
    virtual QString read(const QString& section, const QString& key, const QString& defaultValue) const = 0;
    virtual void save(const QString& section, const QString& key, const QString& value) = 0;
};

struct Services {
    std::unique_ptr<MessageBoxService> messageBox;
    std::unique_ptr<ShellOpenService> shellOpen;
    std::unique_ptr<ClockService> clock;
    std::unique_ptr<LocaleService> locale;
    std::unique_ptr<SettingsService> settings;
};

// The services in use. Real implementations unless a test replaced them.
Services& AppServices();

// Installs the real implementations (called by the program at start and by tests to reset).
void InstallRealServices();

}  // namespace varkan::gui
