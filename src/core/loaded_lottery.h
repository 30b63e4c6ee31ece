#pragma once

#include "core/app_state.h"

#include <QDate>
#include <QString>

class FileSystem;

// Reads the nine header records and the length of a database into a header, through the file
// system seam. today is the date the next draw is counted from when the database holds no draw;
// FirstDrawDate stays blank then. Throws RuntimeError 53 for a missing file, 70 or 75 for one that
// cannot be opened, 57 for a read that fails, 13 for a damaged header (a field of record 4 that is
// not a number or out of its range, record 5 not starting with a digit, a file shorter than nine
// records, a bad draw date) and 6 for a file longer than 32,767 records.
LotteryHeader ReadDatabaseHeader(FileSystem& files, const QString& path, const QDate& today);

// ---- The door of the loaded lottery --------------------------------------------------------
// Only these functions set DatabasePath and the header, and write the lottery into the status
// bar and the automatic load into the settings; every caller goes through them.

// Loads the database at path: its header becomes the loaded lottery, DatabasePath is path, the
// status bar's lottery box shows it (tagged by the region of its file name) and the hint box its
// comments. A database without draws keeps the FirstDrawDate of the one before (it is read only
// with draws). On an error nothing changes and the error is raised as ReadDatabaseHeader raises
// it.
void LoadLottery(AppState& app, const QString& path);
// Reads the header of the loaded database again, after a window changed its file; nothing when
// no database is loaded.
void ReloadLottery(AppState& app);
// Unloads the lottery: every header field, DatabasePath and SelectedDatabasePath empty, and the
// status bar back to "no database". The automatic load is left as it is.
void UnloadLottery(AppState& app);
// Forgets the loaded database for good: unloaded, and no automatic load ("Autoload" emptied).
void ForgetLottery(AppState& app);
// The database loaded at start ("Autoload"), in memory and stored; empty for none.
void SetAutoloadDatabase(AppState& app, const QString& path);
// Writes the loaded lottery into the status bar's lottery box in the current language: tagged by
// the region of its file name (another region leaves the box as it was), or "no database".
void ShowLotteryInStatusBar(AppState& app);
// A database file was renamed on disk: the loaded lottery and the automatic load follow it.
void LotteryFileRenamed(AppState& app, const QString& oldPath, const QString& newPath);

// Sets NextDrawDate and EntryDrawDate: the first draw day from LastDrawDate + firstOffset days
// on (LastDrawDate + 8 days when no draw day is set). Throws RuntimeError 13 on a bad code.
void ComputeNextDrawDate(LotteryHeader& header, int firstOffset);

// The draw-day flags (7 characters "0"/"1", Sunday first) as a short text in the current
// language ("Wed -Sat"); empty when no day is set.
QString DescribeDrawDays(const AppState& app, const QString& flags);
