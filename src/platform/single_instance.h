#pragma once

#include <QString>

// The running-copy test: one lock file per program folder, held by the running copy for as long
// as its process lives. A second process finds the lock taken; the process that holds it can ask
// again (a restart of the start-up in the same process) and is never refused by its own lock.
// The lock lives outside the program folder, in the user's runtime folder ($XDG_RUNTIME_DIR),
// else in the cache folder, so that a data folder that cannot be written never lets a second
// copy start.

// The folder of the lock files.
QString InstanceLockFolder();
// The lock file of a program folder ("/" separators, trailing "/" or not): named after the
// folder's path, so that each program folder has its own.
QString InstanceLockPath(const QString& programFolder);

// Takes the lock of the program folder for this process. Returns false only when another
// running process holds it. True when this process holds it already, and also when the lock
// cannot be made at all (no runtime or cache folder can be made): then no copy can be told
// apart.
bool AcquireInstanceLock(const QString& programFolder);

// Whether this process holds the lock of the program folder.
bool HoldsInstanceLock(const QString& programFolder);

// Gives the lock back (the end of the program; tests).
void ReleaseInstanceLock();
