#include "shell/capture.h"

#include "common/errors.h"

namespace varkan::gui {

// Placeholder until the image folder and bitmap writer are in: reports the capture as
// not available instead of pretending to save.
void CaptureWindow(QWidget*) {
    throw Error(ErrorCode::FileError, "Window capture is not available in this build");
}

}  // namespace varkan::gui
