#pragma once
// The toolkit's own wording and the typeface of Persian text.
// Qt writes some texts itself: the OK, Cancel, Yes and No buttons of message boxes and
// dialogs, the context menus of text boxes. Its translations (Debian qt6-translations-l10n)
// make them follow the interface language. The label font of the Persian texts, Tahoma,
// is not installed on Linux: a Persian face that Debian ships stands in for it.
#include <QString>
#include <cstdint>

namespace varkan::gui {

// Installs Qt's translation of its own texts for the language (1 Persian, 2 English,
// 3 French), replacing the one installed before; English needs none. False when the
// translation file is missing (Qt's texts then stay English).
bool ApplyToolkitLanguage(std::int16_t language);

// The folder Qt's translations are read from.
QString ToolkitTranslationsFolder();

// Maps the label fonts of the text table that Linux lacks to installed faces: Tahoma to
// Noto Sans Arabic (fonts-noto-core), which sets Persian in a proper Persian typeface.
// The family names the windows ask for stay as they are.
void InstallFontSubstitutes();

}  // namespace varkan::gui
