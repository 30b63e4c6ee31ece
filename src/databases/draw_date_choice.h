#pragma once

#include "core/app_state.h"
#include "core/database_file.h"

#include <QDate>
#include <QString>

// The rules of the draw-date picker, without its window: the weekday numbering of the draw-day
// flags, the search for a recorded draw date, the draw days rewritten into record 5, and what
// OK does in each of the picker's two modes.

// The weekday of a date as the draw-day flags number it: 1 Sunday to 7 Saturday.
int DrawDayNumber(const QDate& date);

// Whether the weekday (1 Sunday to 7 Saturday) is a draw day of the flags: its flag reads "1".
bool IsDrawDay(const QString& drawDays, int weekday);

// Whether the database at path holds a draw of the date, searched over every draw record the
// file holds. Throws RuntimeError when the file cannot be read.
bool DatabaseHasDrawOn(FileSystem& files, const LotteryHeader& header, const QString& path, const QDate& date);

// Record 5 rebuilt from the record as it stands in the file, with the weekday (1 Sunday to 7
// Saturday) made a draw day: "0", the seven draw-day flags, the ten regular and the ten extra
// prize flags of the file, two blanks, and a blank date.
DatabaseRecord DrawDaysRecord(const DatabaseRecord& fromFile, int weekday);

// Makes the weekday a draw day of the loaded database: record 5 is read from the file, rebuilt
// and the whole file written again through a safe save; DrawDays then reads as on disk. Throws
// RuntimeError when the file cannot be read or written (a file shorter than its header is
// damaged: 13); the file and DrawDays are then as they were.
void AddDrawDay(AppState& app, int weekday);

// OK of the picker that chooses the date of a draw to add. A date already recorded is refused
// (10046); a date not after the last draw is taken only when the user agrees (10047), with a
// resort (a database without draws has no last draw: any date is taken); a date off the draw
// days offers to make its weekday a draw day (10048), written at once (10096 when the write
// fails). A search that cannot read the file shows 10025 and changes nothing. The date taken goes
// to EntryDrawDate. Returns true when the date taken asks for a resort once the draw is written;
// false leaves a resort asked for by an earlier date of the same draw as it is (its writer keeps it).
bool AcceptNewDrawDate(AppState& app, const QDate& chosen);

// OK of the picker that gives a recorded draw a new date: a date already recorded is refused
// (10055); any other is taken, and asks for a resort (true). A search that cannot read the file
// shows 10025 and changes nothing (false).
bool AcceptEditedDrawDate(AppState& app, const QDate& chosen);
