#pragma once

#include <QString>
#include <functional>

struct AppState;

// The check of the data files that runs at every start: misplaced files go back to their home
// folders, files whose length breaks their format are set aside in the Temp folder, database
// names get their capital letter and the automatic database is loaded.
//
// File operations keep to these rules:
// - Names are matched by pattern without regard to case ("*.DB" is a database too) and kept as
//   they stand on disk; a namesake in a folder is also found without regard to case.
// - Symbolic links and anything but regular files are skipped: never followed, moved or deleted.
// - A move copies the file to a temporary name in the target folder (with its permissions and
//   modification time), renames it into place and only then deletes the source. A move that
//   fails leaves the source where it was and shows message 10025 with the error and the name.
// - A file set aside in the Temp folder never replaces a file there: it takes the first free
//   name of the form "Name (2).ext", "Name (3).ext", ...

// What the check shows while it runs; any member may be left empty.
struct StartupCheckProgress {
    // The progress bar at value of maximum.
    std::function<void(int maximum, int value)> drawBar;
    // A phase has ended: 1 misplaced files gathered, 2 files checked, 3 defaults loaded.
    std::function<void(int phase)> phaseDone;
    // The line that names the database being renamed is shown or hidden.
    std::function<void(bool visible)> nameVisible;
    // The name of the database in hand while names are capitalised.
    std::function<void(const QString& name)> nameChanged;
};

// Moves every file of sourceFolder that matches pattern (several patterns separated by ";")
// into homeFolder. A namesake at home that is not newer is replaced; a newer one makes message
// 10007 ask: Yes replaces it, No sets the misplaced file aside in the Temp folder.
void MoveMisplacedFiles(AppState& app, const QString& pattern, const QString& sourceFolder,
                        const QString& homeFolder);

// Tests the length of every database, bet pool, win file, bet pick file and wheel pick file in
// its home folder; makes each writable by its owner first. A file that breaks its rule is named
// in message 10008 and set aside in the Temp folder (a database under its capitalised name).
// The bar shows j of 5 after kind j.
void CheckFileIntegrity(AppState& app, const StartupCheckProgress& progress = {});

// Gives every database of the Database folder an upper-case first letter. The autoload setting
// and the loaded database follow a renamed file. When another file already has the new name
// (names that differ only in case), that file keeps it and the one in hand is set aside in the
// Temp folder after message 30200.
void CapitalizeDatabaseNames(AppState& app, const StartupCheckProgress& progress = {});

// Loads the database named by AutoloadPath. It is accepted only as a regular ".db" file of the
// Database folder (its name found without regard to case); otherwise it counts as missing:
// message 10009, the "Autoload" setting and AutoloadPath emptied, no database loaded. A file whose
// header cannot be read gives message 10058 and is set aside in the Temp folder, with the same
// clearing.
void AutoloadDatabase(AppState& app);

// The whole check in its order: six sweeps of misplaced files, the integrity test, the names,
// then the automatic database when AutoloadPath holds ".db" in that very case (otherwise "no
// database" in the status bar and the setting stays as it is).
void StartupCheck(AppState& app, const StartupCheckProgress& progress = {});
