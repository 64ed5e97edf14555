#pragma once
#include <QString>

#include "gui/shell/services.h"

namespace varkan::gui {

// QSettings in INI format, per user; the application name is the program file's base
// name. A "/" or "\" in a section name built from a caption would create nested groups,
// so section names are escaped.
class IniSettings : public SettingsService {
public:
    // folder: where the INI file lives; empty for the user's standard configuration folder.
    explicit IniSettings(QString applicationName, QString folder = {});
    QString read(const QString& section, const QString& key, const QString& defaultValue) const override;
    void save(const QString& section, const QString& key, const QString& value) override;
    QString fileName() const;

private:
    QString applicationName_;
    QString folder_;
};

// The section name as stored: "/" and "\" replaced so a caption stays one group.
QString EscapeSectionName(const QString& section);

}  // namespace varkan::gui
