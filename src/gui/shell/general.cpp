/*
 * Provides the windows' shared helpers: opening an address through the shell service, pointing the
 * help browser at a page, and running the single input box. The first two work inside Trap, so a
 * missing service, a refused open or a closed browser becomes a thrown Error that is reported.
 * AskInput sets up the shared InputBox again on every call before running it.
 */
#include "gui/shell/general.h"

#include <QPointer>

#include "core/common/errors.h"
#include "core/common/texts.h"
#include "core/common/trap.h"
#include "gui/help/browser_window.h"
#include "gui/shell/form.h"
#include "gui/shell/input_box.h"
#include "gui/shell/services.h"

namespace varkan::gui {

void OpenAddress(const QString& address) {
    Trap(ErrorLine::PrefixColon, [&] {
        // A missing shell service and a refused open are treated alike: both become a FileError
        // naming the address.
        if (!AppServices().shellOpen || !AppServices().shellOpen->open(address))
            throw Error(ErrorCode::FileError, "The shell could not open " + ToStd(address));
    });
}

void ShowHelpPage(const QString& address) {
    Trap(ErrorLine::PrefixColon, [&] {
        BrowserWindow* browser = BrowserWindow::instance();
        if (!browser) throw Error(ErrorCode::InvalidCall, "The help browser is not open");
        browser->setPendingAddress(address);
    });
}

std::optional<QString> AskInput(const QString& caption, const QString& prompt, const QString& defaultAnswer) {
    InputBox& box = InputBox::instance();
    box.setWindowTitle(caption);
    box.prompt()->setText(prompt);
    // Text 1979 of the current language reads "1" when prompts should be right-aligned.
    // AlignAbsolute keeps right meaning right even under a right-to-left layout direction.
    const bool right = Text(1979) == "1";
    box.prompt()->setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter | Qt::AlignAbsolute);
    box.answer()->setText(defaultAnswer);
    box.okButton()->setText(Tx(1827));
    box.cancelButton()->setText(Tx(579));
    // reject clears the answer, so only an accepted box returns text. An accepted empty answer
    // still returns an empty string rather than nullopt.
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return box.answer()->text();
}

}  // namespace varkan::gui
