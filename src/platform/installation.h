#pragma once

#include <QString>

// The installation entry. A Linux program is installed where it runs: the entry answers the
// running program's file, and the program folder is the user's data folder ($QUARVELLINE_HOME,
// else the generic data location + "/Quarvelline/"), which must be writable.

// The program folder, with "/" separators and a trailing "/", in the case it has on disk.
QString InstalledProgramFolder();
// The program file that runs (the App Paths default value of the old program).
QString InstalledProgramPath();
// True when the program folder exists or can be made (the installation test at start); the App
// Paths entry is then written for the running program.
bool InstallationEntryExists();
// True when the program file named by InstalledProgramPath() exists.
bool InstalledProgramExists();
// Writes the App Paths default value (the running program) into the registry store, so that the
// registry reads as the old program's installer left it.
void RegisterInstallation();
// The App Paths key of the program.
QString AppPathsKey();

// The computer's registered owner as the system knows it: the full name of the user's login,
// else the login name. Written into the store by RegisterOwner() when the store has no owner.
QString SystemOwnerName();
// Gives the store the owner and organization that a system install records, once: the owner is
// SystemOwnerName(), the organization empty. Values already stored (changed by the user) stay.
void RegisterOwner(const QString& keyPath);
