#pragma once

#include <QFileInfo>
#include <QString>

struct AppState;
class FileSystem;

// Moving data files between the program's folders, and setting a file aside in the Temp folder:
// the start-up check, the selection window and every window that finds a damaged file use them.
//
// - Names are matched without regard to case ("Cdon649a.db" and "cdon649a.db" are namesakes, as
//   the old system saw them) and kept as they stand on disk.
// - Symbolic links and anything but regular files are never moved.
// - A move is a safe save of the file's copy (with its permissions and modification time) onto the
//   target name, then the deletion of the source: a failed move leaves the source where it was.
// - A file set aside never replaces a file in Temp: it takes the first free name of the form
//   "Name (2).ext", "Name (3).ext", ...

// Whether the entry is a regular file and no symbolic link.
bool IsPlainFile(const QFileInfo& info);

// Every entry of the folder (links and folders too) whose name equals name without regard to
// case; the exact spelling first.
QFileInfoList Namesakes(const QString& folder, const QString& name);

// The first name of the folder free of any namesake: name, then "Base (2).ext", "Base (3).ext"...
QString FreeName(const QString& folder, const QString& name);

// Moves the regular file source into targetFolder under targetName, replacing a file of that name
// only when replace is set. Throws RuntimeError; the source stays whenever the copy is not in place.
void MoveFile(FileSystem& files, const QFileInfo& source, const QString& targetFolder, const QString& targetName,
              bool replace);

// A move with its failure reported: message 10025 with the error and the file's name; true when
// the file was moved.
bool MoveOrReport(AppState& app, const QFileInfo& source, const QString& targetFolder, const QString& targetName,
                  bool replace);

// The name a file set aside as name takes in the Temp folder: the first free form of name.
QString TempNameFor(const AppState& app, const QString& name);

// Sets a file aside in the Temp folder under the first free form of name; the name it took, or an
// empty text when it could not be moved (the failure is reported). When the name was taken there
// already, message 30683 tells the user (who was just told of shownName) where the file is.
QString SetAsideInTemp(AppState& app, const QFileInfo& source, const QString& name, const QString& shownName);
