#pragma once
// The built-in locale table: numeric identifiers, three-letter abbreviations and full
// names in the classic desktop style, keyed by the POSIX locale name (language_TERRITORY).
#include <QString>
#include <QVector>

#include "gui/shell/services.h"

namespace varkan::gui {

struct LocaleTableRow {
    quint32 id;
    const char* posixName;     // e.g. "fa_IR"
    const char* abbreviation;  // e.g. "FAR"
    const char* fullName;      // e.g. "Persian"
};

const QVector<LocaleTableRow>& LocaleTable();

// The row of a POSIX locale name such as "fr_CA.UTF-8" or "fr_CA@euro"; the bare language
// ("fr") maps to its first territory. nullptr when the table has no row.
const LocaleTableRow* FindLocale(const QString& posixName);

LocaleInfo ToLocaleInfo(const LocaleTableRow& row);

}  // namespace varkan::gui
