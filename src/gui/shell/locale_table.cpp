/*
 * Holds the fixed locale table and looks up its rows by POSIX name. The table is a function-local
 * static, built at the first call. FindLocale first normalises the name by dropping any encoding
 * or modifier suffix and turning hyphens into underscores. It then tries an exact match, and for a
 * bare language the first row whose name begins with that language and an underscore. ToLocaleInfo
 * copies a row into the LocaleInfo that the locale service lists use.
 */
#include "gui/shell/locale_table.h"

#include <QRegularExpression>

namespace varkan::gui {

// Identifiers and abbreviations are the long-standing Windows locale identifiers (LCID)
// and language abbreviations, which users of engineering tools know from their systems.
const QVector<LocaleTableRow>& LocaleTable() {
    // Row order matters for the bare-language fallback. For example, "de" resolves to de_DE
    // because that row comes before de_CH and de_AT.
    static const QVector<LocaleTableRow> table = {
        {0x0401, "ar_SA", "ARA", "Arabic (Saudi Arabia)"},
        {0x0402, "bg_BG", "BGR", "Bulgarian"},
        {0x0403, "ca_ES", "CAT", "Catalan"},
        {0x0804, "zh_CN", "CHS", "Chinese (PRC)"},
        {0x0405, "cs_CZ", "CSY", "Czech"},
        {0x0406, "da_DK", "DAN", "Danish"},
        {0x0407, "de_DE", "DEU", "German (Germany)"},
        {0x0807, "de_CH", "DES", "German (Switzerland)"},
        {0x0C07, "de_AT", "DEA", "German (Austria)"},
        {0x0408, "el_GR", "ELL", "Greek"},
        {0x0409, "en_US", "ENU", "English (United States)"},
        {0x0809, "en_GB", "ENG", "English (United Kingdom)"},
        {0x0C09, "en_AU", "ENA", "English (Australia)"},
        {0x1009, "en_CA", "ENC", "English (Canada)"},
        {0x0C0A, "es_ES", "ESN", "Spanish (Spain)"},
        {0x080A, "es_MX", "ESM", "Spanish (Mexico)"},
        {0x040B, "fi_FI", "FIN", "Finnish"},
        {0x040C, "fr_FR", "FRA", "French (France)"},
        {0x080C, "fr_BE", "FRB", "French (Belgium)"},
        {0x0C0C, "fr_CA", "FRC", "French (Canada)"},
        {0x100C, "fr_CH", "FRS", "French (Switzerland)"},
        {0x140C, "fr_LU", "FRL", "French (Luxembourg)"},
        {0x180C, "fr_MC", "FRM", "French (Monaco)"},
        {0x040D, "he_IL", "HEB", "Hebrew"},
        {0x040E, "hu_HU", "HUN", "Hungarian"},
        {0x0410, "it_IT", "ITA", "Italian (Italy)"},
        {0x0411, "ja_JP", "JPN", "Japanese"},
        {0x0412, "ko_KR", "KOR", "Korean"},
        {0x0413, "nl_NL", "NLD", "Dutch (Netherlands)"},
        {0x0414, "nb_NO", "NOR", "Norwegian (Bokmal)"},
        {0x0415, "pl_PL", "PLK", "Polish"},
        {0x0416, "pt_BR", "PTB", "Portuguese (Brazil)"},
        {0x0816, "pt_PT", "PTG", "Portuguese (Portugal)"},
        {0x0418, "ro_RO", "ROM", "Romanian"},
        {0x0419, "ru_RU", "RUS", "Russian"},
        {0x041D, "sv_SE", "SVE", "Swedish"},
        {0x041F, "tr_TR", "TRK", "Turkish"},
        {0x0420, "ur_PK", "URD", "Urdu"},
        {0x0422, "uk_UA", "UKR", "Ukrainian"},
        {0x0429, "fa_IR", "FAR", "Persian"},
        {0x042A, "vi_VN", "VIT", "Vietnamese"},
        {0x0439, "hi_IN", "HIN", "Hindi"},
    };
    return table;
}

const LocaleTableRow* FindLocale(const QString& posixName) {
    QString name = posixName;
    // Everything from the first dot or at sign is dropped. For example, "fr_CA.UTF-8" and
    // "fr_CA@euro" both become "fr_CA".
    const qsizetype cut = name.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    if (cut >= 0) name.truncate(cut);
    // "en-GB" becomes "en_GB". The comparison is case-sensitive, so "EN_gb" finds no row.
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    for (const auto& row : LocaleTable())
        if (name == QLatin1String(row.posixName)) return &row;
    // Only a name without a territory gets the prefix search. "fr" finds fr_FR, but an unknown
    // territory such as "fr_XX" returns nullptr rather than falling back to French.
    if (!name.contains(QLatin1Char('_'))) {
        for (const auto& row : LocaleTable())
            if (QLatin1String(row.posixName).startsWith(name + QLatin1Char('_'))) return &row;
    }
    // An empty name also ends here. It has no underscore, and no row name begins with "_".
    return nullptr;
}

LocaleInfo ToLocaleInfo(const LocaleTableRow& row) {
    // The table's strings are plain ASCII, so decoding them as Latin-1 reproduces them exactly.
    return {row.id, QString::fromLatin1(row.abbreviation), QString::fromLatin1(row.fullName)};
}

}  // namespace varkan::gui
