#pragma once
// Shared helpers of the windows: opening an address with the shell, pointing the help
// browser at a page, and the modal input box.
#include <QString>

#include <optional>

namespace varkan::gui {

// The shell's "open" on an address or file. A failure becomes one run-log line:
// text 323, " : ", description.
void OpenAddress(const QString& address);

// Stores the address as the help browser's pending address, starts its 5 s timer and
// captions the browser with the address. A failure becomes one run-log line (" : " form).
void ShowHelpPage(const QString& address);

// Shows the modal input box KIVOINPUT and waits. Returns the answer when the user
// accepted it (Ok or Enter; it may be empty), nothing when they cancelled (Cancel or Escape).
std::optional<QString> AskInput(const QString& caption, const QString& prompt, const QString& defaultAnswer);

}  // namespace varkan::gui
