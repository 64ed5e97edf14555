#pragma once
// The program's icon, drawn in code so the window icon and the installed icon files are
// one picture: a pipe with a flanged elbow and a water drop on a blue-green tile.
#include <QIcon>
#include <QImage>

namespace varkan::gui {

// The icon drawn on a transparent square of size x size pixels.
QImage ProgramIconImage(int size);

// The icon at the sizes window title bars, task bars and menus use.
QIcon ProgramIcon();

}  // namespace varkan::gui
