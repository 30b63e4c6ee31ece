#pragma once

#include <QByteArray>
#include <QString>

struct AppState;
class FileSystem;
class StandbyCopy;

// The resort of a lottery database: its draw records put back into ascending order of their
// draw dates, after a writer gave a draw a date earlier than the last one.
//
// - Order: by the decoded date of each record's date code, never by its bytes (the letters that
//   code the years 79 to 99 of a century sort above the next century's codes byte by byte, and
//   1981 is coded by a lower byte than 1980). Records with equal dates keep their order.
// - Records move whole: the 30 bytes of content and the 4 date bytes go together, both draws of a
//   two-draw record with them. The header records 1 to 9 stay as they are, byte for byte, and the
//   file keeps its length.
// - Counts: the records are those of the file on disk at the moment of the resort, never a count
//   remembered earlier (a writer has just added one).
// - A date code that cannot be decoded (a byte outside the number alphabet, a blank code, a year
//   below 100): the resort refuses with RuntimeError 13 before it writes anything, and the file
//   stays exactly as it was. Such a record is damage: there is no telling which draw date it was
//   meant to hold, and any place given to it (first, last, where it stands) would be a guess
//   written into the file, while the readers take the draw records for ascending in date. Refusing
//   changes nothing and reports the damage by its number, so the user learns of it.
// - Likewise a file whose length is not a whole number of records, or that is shorter than its
//   nine header records, is refused with RuntimeError 13, and one of more than 32,767 records
//   with RuntimeError 6; such a file is not rewritten.

// The name of the resort's work file in the Standby folder.
inline constexpr char ResortWorkFileName[] = "Rebuilddatabase";

// The bytes of a whole database with its draw records resorted. Throws RuntimeError as above.
QByteArray ResortedDatabase(const QByteArray& content);

// Resorts the database at databasePath: the resorted bytes are saved as workPath (a new file:
// a leftover of an earlier run is removed first) and put in place of the database with
// ReplaceFile; the work file is then removed. Every file operation goes through files. Throws
// RuntimeError on any failure, the database then whole as it was.
void ResortDatabaseFile(FileSystem& files, const QString& databasePath, const QString& workPath);

// Resorts the loaded database (DatabasePath) through the work file StandbyFolder + "Rebuilddatabase"
// on the application's file system, then reads its header again (ReloadLottery). Throws
// RuntimeError on any failure (76 without a Standby folder, 53 without a loaded database).
void ResortLoadedDatabase(AppState& app);

// What the resort window is handed: the standby copy that its caller, the window that wrote the
// draw, made of the database before writing. After a failure the window puts back that copy and
// no other (never a copy left by an earlier run); the caller still removes it afterwards.
// Without a copy a failure leaves the database as the writer left it, whole but not resorted.
struct ResortArgument {
    StandbyCopy* standby = nullptr;
};

// How the resort ended: resorted, or failed with the standby copy put back (its message shown).
struct ResortResult {
    bool resorted = false;
};
