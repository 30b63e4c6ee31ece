#pragma once

#include <QString>

struct AppState;

// The program folder's default location: $QUARVELLINE_HOME, else the user's generic data
// location + "/Quarvelline/"; "/" separators and a trailing "/".
QString ProgramFolderLocation();

// Whether a new file can be made in the folder (tried through the file-system seam with a
// file that is removed again).
bool FolderTakesFiles(AppState& app, const QString& folder);

// Sets every data folder from app.folders.ProgramFolder (Database, Game, Pik, Pool, Standby,
// Temp, Wheel, Win, Download, each with a trailing "/"), creates the missing ones and the empty
// scenario files Scenario.cd and Scenario.cs when missing. Existing folders and files are left as
// they are. Throws RuntimeError 75, naming the folder or file, when one cannot be made.
void MakeFolders(AppState& app);
