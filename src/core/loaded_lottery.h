#pragma once

#include "core/app_state.h"

#include <QDate>
#include <QString>

// Reads the nine header records and the length of a database into a header. today is the date
// the next draw is counted from when the database holds no draw; FirstDrawDate stays blank then.
// Throws RuntimeError 53 for a missing file, 75 for one that cannot be opened, 13 for a damaged
// header (a field of record 4 that is not a number or out of its range, record 5 not starting
// with a digit, a file shorter than nine records, a bad draw date) and 6 for a file longer than
// 32,767 records.
LotteryHeader ReadDatabaseHeader(const QString& path, const QDate& today);

// Reads the header of the database at path into the loaded lottery (DatabasePath is left to the
// caller) and writes its comments into the status bar's hint box. On an error the loaded lottery
// is left unchanged and the error is raised as ReadDatabaseHeader raises it.
void LoadDatabaseHeader(AppState& app, const QString& path);

// Forgets the loaded lottery: every header field, DatabasePath and SelectedDatabasePath empty,
// and the status bar back to "no database".
void ClearDatabase(AppState& app);

// Sets NextDrawDate and EntryDrawDate: the first draw day from LastDrawDate + firstOffset days
// on (LastDrawDate + 8 days when no draw day is set). Throws RuntimeError 13 on a bad code.
void ComputeNextDrawDate(LotteryHeader& header, int firstOffset);

// The draw-day flags (7 characters "0"/"1", Sunday first) as a short text in the current
// language ("Wed -Sat"); empty when no day is set.
QString DescribeDrawDays(const AppState& app, const QString& flags);

// Writes the loaded lottery into the status bar's lottery box, tagged by the region of its file
// name; a file name of another region leaves the box as it was.
void ShowDatabaseInStatusBar(AppState& app);
