#pragma once
// Shared helpers of the windows: opening an address with the shell, pointing the help
// browser at a page, and the modal input box.
#include <QString>

namespace varkan::gui {

// The shell's "open" on an address or file. A failure becomes one run-log line:
// text 323, " : ", description.
void OpenAddress(const QString& address);

// Stores the address as the help browser's pending address, starts its 5 s timer and
// captions the browser with the address. A failure becomes one run-log line (" : " form).
void ShowHelpPage(const QString& address);

// The answer of the last input box.
extern QString InputText;
extern bool InputAccepted;

// Shows the modal input box KIVOINPUT and waits; the answer is in InputText/InputAccepted.
void AskInput(const QString& caption, const QString& prompt, const QString& defaultAnswer);

}  // namespace varkan::gui
