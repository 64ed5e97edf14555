#pragma once
// Where saved reports and window images go, and how files are written. They go into a
// sub-folder beside the program; when the program's folder is not writable (an installed
// program), into a sub-folder of the same name in the user's documents folder. A saved file
// never replaces another, and is either complete or absent: a failed write (a full disk, say)
// leaves no file behind and is reported.
#include <QByteArray>
#include <QString>

namespace varkan::gui {

// The folders used instead of the program's folder and the documents folder (tests point
// them at temporary folders). Empty strings restore the real ones.
void SetOutputBaseFolders(const QString& programFolder, const QString& documentsFolder);

// The folder the program writes into: the program's folder when it is a writable folder of
// a program that is not installed, otherwise the documents folder. An installed program
// (its desktop entry in <program folder>/../share/applications) never writes beside itself,
// even where it could, as root can into /usr/bin.
QString OutputBaseFolder();

// base/name (name made safe as one folder name), created when it does not exist.
// Throws varkan::Error (FileError) when it cannot be created.
QString MakeOutputFolder(const QString& base, const QString& name);

// Writes the bytes into a new file named path, or, when that name is taken, "name (2).ext",
// "name (3).ext", ...; returns the path written. The bytes go into a temporary file in the
// same folder, unbuffered, every write checked and synced to disk, and only a complete file
// is given its name (without replacing an entry of that name). Throws varkan::Error
// (FileError) naming the file when it cannot be written; nothing is left behind then.
QString WriteNewFile(const QString& path, const QByteArray& bytes);

}  // namespace varkan::gui
