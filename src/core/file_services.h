#pragma once

#include <QString>

struct AppState;

// The shared file services: free-space test, standby copy, removal of one entry of a data file,
// the trash, opening documents, pauses and decimal texts.

// The kinds of data file DeleteFileEntry rewrites; what an entry is comes from the kind's format
// (core/formats/).
namespace EntryKind {
enum : int {
    Database = 1,       // DatabasePath: a record
    BetPool = 2,        // BetPoolFilePath: a player's block of records
    CheckScenarios = 3, // ProgramFolder + "Scenario.cd": a line
    WinFile = 4,        // WinFilePath: a line
    WheelPool = 5,      // WheelPoolFilePath: a record
    WheelFile = 6,      // WheelFilePath: a line, header rewritten
    StatScenarios = 7,  // ProgramFolder + "Scenario.cs": a line
    GameFile = 8,       // GameFilePath: a line, header rewritten
};
}

// True when the program folder's volume has at least bytesNeeded free. Otherwise shows the message
// (fileName at "|", the size "###,###,###" + " bytes" at its end, stop icon) and returns false.
// When the free space cannot be read the test lets the operation go on.
bool CheckDiskSpace(AppState& app, qint64 bytesNeeded, const QString& fileName, int messageNumber);

// Tests driveFolder's volume for bytesNeeded (message 10039 and false when short), then copies
// sourcePath to targetFolder + CapitalizeFirst(its file name), replacing a file of that name, by a
// safe save. Throws RuntimeError when the copy fails (the target is then left as it was).
bool CopyToStandby(AppState& app, const QString& driveFolder, qint64 bytesNeeded, const QString& sourcePath,
                   const QString& targetFolder);

// Removes entry n from the current data file of the kind (EntryKind); any other kind does nothing.
// The bounds come from the file itself. The new content is saved as StandbyFolder + "StbyFile"
// and then put in place of the file, each by a safe save; throws RuntimeError on any error, with
// the file left whole. The work file is removed in either case.
void DeleteFileEntry(AppState& app, int entry, int kind);

// Moves the file to the desktop trash after the user's confirmation; true when it went.
bool RecycleFile(AppState& app, const QString& path);

// Opens a web or mail address (http, https, mailto) or a regular file of the program's own folders
// with the desktop. A file that is missing, outside those folders or a script is not opened and
// gives the message: mode 0 with argument at "|", mode 1 also with ProgramFolder appended
// (information icon, beep, title 51). An address that is not http, https or mailto is not opened.
// A file the desktop has no program for gives, in both modes, message 30687 with its name and
// its folder.
void OpenDocument(AppState& app, int mode, const QString& fileOrAddress, const QString& workingFolder,
                  int messageNumber, const QString& argument);

// Returns once the seconds have passed by the application clock, processing events meanwhile.
void Pause(AppState& app, double seconds);

// The text with its first character in upper case, when Windows-1252 holds that capital
// (Windows1252Capital).
QString CapitalizeFirst(const QString& text);

// The value in the pattern, always with "." as the decimal mark (data files' form).
QString FormatDecimal(const AppState& app, double value, const QString& pattern);
// A decimal text with "." or "," (or the system's mark); RuntimeError 13 when it is no number.
double ParseDecimal(const AppState& app, const QString& text);
