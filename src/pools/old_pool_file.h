#pragma once

#include "core/app_state.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The pool file of the previous program version (Pool.drx) and its conversion into bet pools.
//
// Pool.drx is Windows-1252 text that holds every old pool as a section of lines. A section starts
// at a line whose first four characters are "Rang"; each of its lines carries a keyword padded to
// 13 characters ("Loterie    = ") and its value from column 14 on:
//   the "Rang" line (the pool's number), the lottery line, the member line (the member count in its
//   last two characters), the date line (day, month and four-digit year in its last eight
//   characters), the name line, then two lines per member: his numbers (the last 2 n characters,
//   two digits a number, no separators) and his name.
// Lines outside the sections are ignored. Every converted pool is a Lotto pool (type 2).
//
// FrmBPConvert (mnu1d1f) finds the file without regard to case in the folder its folder picker
// opens and reads only its work copy. The reading, refusals, names and bytes are here; a pool is
// built whole in memory and written by CreateBetPoolFile. Tests write a Pool.drx with
// tests/support/old_pool_fixture.

// The name of the old file, found in a folder without regard to case.
inline constexpr char OldPoolFileName[] = "Pool.drx";
// The work copy of the old file in the Standby folder.
inline constexpr char OldPoolWorkName[] = "OldPool";

// One lottery the old version knew: its whole lottery line, numbers per set, highest number.
struct OldPoolLottery {
    QString line;
    int numbersPerSet = 0;
    int highestNumber = 0;
};
// The file Pool.drx in the folder, found without regard to case and named as on disk (the exact
// spelling first); empty when the folder holds none.
QString FindOldPoolFile(const QString& folder);
// Whether the folder exists and its entries can be read.
bool IsReadableFolder(const QString& folder);
// The work copy's path: StandbyFolder + "OldPool".
QString OldPoolWorkPath(const AppState& app);
// Copies the old file to the work copy (replacing an earlier copy) after the free-space test of the
// program's drive for the old file's length: when the space is short, message 10076 with the
// length at its "|", nothing copied, and false. Throws RuntimeError when the copy fails.
bool MakeOldPoolWorkCopy(AppState& app, const QString& oldPath);
// Removes the work copy when it exists.
void RemoveOldPoolWorkCopy(AppState& app);

// The seven known lotteries, in the old order.
const QList<OldPoolLottery>& KnownOldLotteries();
// The known lottery whose line equals this one exactly (letter case included), or none.
std::optional<OldPoolLottery> KnownOldLottery(const QString& lotteryLine);

// The lines of a text file: line ends CR LF, CR or LF; Windows-1252 text.
QStringList OldPoolLines(const QByteArray& content);

// One pool of the list: the name and number the list shows, and which section of the file it is
// (0 for the first), so that two sections carrying the same number are never mixed up.
struct OldPoolEntry {
    QString name;
    int number = 0;
    int section = 0;
};
// The pools of the file in file order. Throws RuntimeError 62 when a section ends before its name
// line (a file cut short).
QList<OldPoolEntry> ListOldPools(const QByteArray& content);
// A line of the pool list: the name, 80 blanks and the number in two digits (only the name shows).
QString OldPoolListLine(const OldPoolEntry& entry);

struct OldPoolMember {
    QString numbersLine;  // the whole line
    QString name;         // from column 14 on, trimmed
};

// One old pool as its section holds it.
struct OldPool {
    QString name;
    int number = 0;
    QString lotteryLine;
    QString lotteryName;           // the lottery line from column 14 on
    std::optional<OldPoolLottery> lottery;  // none when the line is not one of the seven
    QString dateDigits;            // the last eight characters of the date line
    std::optional<QDate> date;     // none when they are no date a pool can keep
    QList<OldPoolMember> members;
};
// Section `section` (0 for the first) of the file. Throws RuntimeError 62 when there is no such
// section or it ends before its last member, 13 when its member line holds no count.
OldPool ReadOldPool(const QByteArray& content, int section);

// The date as the pane shows it (by the date pattern); "?" when the date line holds no date.
QString OldPoolDateText(const OldPool& pool, const QString& datePattern);

// Whether the numbers line of a member ends in n two-digit numbers from 1 to highest.
bool HasValidOldNumbers(const QString& numbersLine, int n, int highest);

// Why a pool cannot be converted: message 30460 with the lottery's name (not one of the seven),
// 30461 with the pool's name (no calendar date, or a member whose numbers do not fit the
// lottery); message 0 when it can be.
struct OldPoolRefusal {
    int message = 0;
    QString argument;
};
OldPoolRefusal CheckOldPool(const OldPool& pool);

// The whole bet pool file of a pool that passed CheckOldPool: a Lotto header with the lottery's
// numbers per set and highest number, no fee and the pool's date, a blank administrator, then per
// member an active player with one active set (his numbers in the old order, no Powerball, wager
// 1.00) and nine blank slots. Throws RuntimeError when a field does not fit.
QByteArray ConvertedPoolBytes(const AppState& app, const OldPool& pool);

// The name the new pool file takes (without ".bpl"), asked for until it is usable: an empty name
// asks with message 30462, a name holding a character of message 10059 (or one that would hide
// the file) asks with 10059, and a name that a pool of the Pool folder has already, without
// regard to case, asks with 10061 proposing that file's name. The name keeps its letter case.
// None when an answer is empty or blank.
std::optional<QString> ChooseConvertedPoolName(AppState& app, const QString& proposed);
