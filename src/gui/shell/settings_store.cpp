#include "gui/shell/settings_store.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include "core/common/trap.h"

namespace varkan::gui {

QString EscapeSectionName(const QString& section) {
    QString s = section;
    s.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    return s.isEmpty() ? QStringLiteral("_") : s;
}

IniSettings::IniSettings(QString applicationName, QString folder)
    : applicationName_(std::move(applicationName)), folder_(std::move(folder)) {}

QString IniSettings::fileName() const {
    const QString folder = folder_.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        : folder_;
    return QDir(folder).filePath(applicationName_ + QStringLiteral(".ini"));
}

QString IniSettings::read(const QString& section, const QString& key, const QString& defaultValue) const {
    QSettings s(fileName(), QSettings::IniFormat);
    s.beginGroup(EscapeSectionName(section));
    return s.value(key, defaultValue).toString();
}

void IniSettings::save(const QString& section, const QString& key, const QString& value) {
    QSettings s(fileName(), QSettings::IniFormat);
    s.beginGroup(EscapeSectionName(section));
    s.setValue(key, value);
    s.endGroup();
    s.sync();
    // A full disk or a folder in the file's place: the value is lost for the next start, so
    // the user is told which file could not be written.
    if (s.status() != QSettings::NoError)
        AppendRunLog(ErrorLineText(ErrorLine::Prefix,
                                   "Path/File access error: the settings file " + fileName().toStdString() +
                                       " cannot be written"));
}

}  // namespace varkan::gui
