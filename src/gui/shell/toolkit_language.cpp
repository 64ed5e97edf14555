/*
 * Swaps the Qt translation of the toolkit's own texts when the language changes, keeping at most
 * one translator installed through a single function-local pointer. It also maps a missing label
 * font to installed faces.
 */
#include "gui/shell/toolkit_language.h"

#include <QCoreApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include "core/common/texts.h"

namespace varkan::gui {
namespace {

// A QPointer turns null if the translator is destroyed elsewhere, so the removal below only
// touches a live object.
QPointer<QTranslator>& Installed() {
    static QPointer<QTranslator> translator;
    return translator;
}

// Only Persian and French have a file; every other language gets null.
const char* TranslationName(std::int16_t language) {
    switch (language) {
        case Persian: return "qtbase_fa";
        case French: return "qtbase_fr";
        default: return nullptr;
    }
}

}  // namespace

QString ToolkitTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool ApplyToolkitLanguage(std::int16_t language) {
    if (QTranslator* previous = Installed()) {
        QCoreApplication::removeTranslator(previous);
        delete previous;
    }
    const char* name = TranslationName(language);
    // The previous translator is already gone, so this leaves Qt's default texts in place.
    if (!name) return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    // On a failed load the old translator stays removed and the new one is deleted, so Qt's texts
    // fall back to the default.
    if (!translator->load(QString::fromLatin1(name), ToolkitTranslationsFolder())) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    Installed() = translator;
    return true;
}

void InstallFontSubstitutes() {
    // Noto Naskh Arabic, from the same package, where the sans face is missing; DejaVu Sans
    // shapes Persian too.
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("Noto Sans Arabic"), QStringLiteral("Noto Naskh Arabic"),
                                QStringLiteral("DejaVu Sans")});
}

}  // namespace varkan::gui
