#pragma once

#include "core/app_state.h"
#include "core/current_pool.h"
#include "core/formats/bet_pool_format.h"

#include <QByteArray>
#include <QString>

// The bet pool file (*.bpl in the Pool folder) and the current bet pool.
//
// A pool is a row of 22-byte records without separators, Windows-1252 text: record 1 the header,
// record 2 the administrator, then one block of 11 records per player: his player record and his
// 10 set slots. A pool of P players is 44 + 242 P bytes long.

// One record of a bet pool file.
struct BetPoolRecord {
    static constexpr int Length = BetPoolFormat::RecordLength;
    QByteArray Content = QByteArray(Length, ' ');
};

// Where the records lie; the one place every writer takes its record numbers from.
namespace BetPoolLayout {
constexpr int HeaderRecord = 1;
constexpr int AdministratorRecord = 2;
constexpr int MaxPlayers = 100;
constexpr int MaxSets = CurrentPool::MaxSets;
constexpr qint64 EmptyPoolLength = 2 * BetPoolRecord::Length;
constexpr qint64 PlayerBlockLength = BetPoolFormat::PlayerBlock * BetPoolRecord::Length;

// Player p's record (p from 1).
constexpr int PlayerRecord(int p) { return BetPoolFormat::PlayerBlock * p - 8; }
// Player p's set slot s (s from 1 to 10).
constexpr int SetSlotRecord(int p, int s) { return PlayerRecord(p) + s; }
// The record of a player added to a pool of playerCount players; his 10 slots follow it.
constexpr int NewPlayerRecord(int playerCount) { return BetPoolFormat::PlayerBlock * playerCount + 3; }
// The length of a pool of P players.
constexpr qint64 PoolLength(int players) { return EmptyPoolLength + PlayerBlockLength * players; }
}  // namespace BetPoolLayout

// The header record's fields.
struct BetPoolHeader {
    int LotteryType = 2;          // 1 Keno, 2 Lotto, 3 Powerball
    int NumbersPerPlay = 6;       // 2 to 10
    int HighestNumber = 49;
    int PowerballLowest = 0;      // 0 unless the type is 3
    int PowerballHighest = 0;
    double AdministratorFee = 0;  // percent, "00.00"
    PackedText CreationDate = PackedText(4, ' ');  // a `DateCode`
    QByteArray Reserved = QByteArrayLiteral("0000");  // positions 19-22, kept as they are
};

// One set of a player as its slot holds it.
struct BetPoolSet {
    int status = 1;            // 1 active, 0 inactive
    PackedText numbers;        // the packed numbers, ascending
    char powerball = ' ';      // the packed Powerball; a blank when the pool's type is not 3
    double wager = 1;
};

// Encoders. Each throws RuntimeError 13 for a text without Windows-1252 bytes and 6 for a value
// that its field cannot hold, so that nothing cut or wrong reaches a file.
// The header: type one digit, the four numbers two digits each (0 to 99), the fee "00.00" (0 to
// 99.99), the creation date four bytes, the reserved four bytes as given.
BetPoolRecord EncodeBetPoolHeader(const AppState& app, const BetPoolHeader& header);
// The administrator's name, padded with blanks (a longer name is cut to 22 characters).
BetPoolRecord EncodeAdministrator(const QString& name);
// A player record: the status digit, then the name padded (a longer name is cut to 21).
BetPoolRecord EncodePlayerRecord(int status, const QString& name);
// A set slot: status, numbers (at most 10) padded to position 11, Powerball, wager as
// BetPoolWagerField writes it.
BetPoolRecord EncodeSetSlot(const AppState& app, const BetPoolSet& set);
// The 10 characters of a set's wager: "0000000.00" cut to 10 (a wager of 10,000,000 or more loses
// its decimals, never its whole part). RuntimeError 6 for a wager the field cannot hold: negative,
// not finite, or a whole part of more than 10 digits. Every writer of a wager goes through it, and
// the reader refuses what it refuses.
QByteArray BetPoolWagerField(const AppState& app, double wager);
// Whether BetPoolWagerField writes the wager.
bool BetPoolWagerFits(const AppState& app, double wager);
// An unused slot (22 blanks).
BetPoolRecord BlankBetPoolRecord();

// Record n (from 1) of a pool's bytes; blanks past the end.
BetPoolRecord BetPoolRecordAt(const QByteArray& content, int n);
// Puts record n into a pool's bytes (n at most one past the last record).
void PutBetPoolRecord(QByteArray& content, int n, const BetPoolRecord& record);

// The header of record 1. Throws RuntimeError 13 when positions 1 to 9 are not digits, the type
// is not 1 to 3, the numbers per set not 2 to 10, the fee no number or the date code no date.
BetPoolHeader DecodeBetPoolHeader(const AppState& app, const BetPoolRecord& record);

// The pool a file's bytes hold, as the current-pool state. Throws RuntimeError before it reads
// anything it cannot index: 62 when the file is shorter than 44 bytes or not 44 + 242 P bytes
// long, 9 for more than 100 players, 13 for a bad header, a status that is neither "0" nor "1", a
// blank player record or a wager that is no number or that no writer would write (negative, or
// beyond the field: BetPoolWagerFits), so that every pool read can be written back.
struct DecodedBetPool {
    CurrentPool pool;
    int PlayerCount = 0;
    qint64 PoolFileSize = 0;
};
DecodedBetPool DecodeBetPool(const AppState& app, const QByteArray& content);

// Empties the current bet pool and its player count and size; BetPoolFilePath stays.
void ClearBetPool(AppState& app);

// Reads the pool at BetPoolFilePath (through the file system seam) into the current bet pool.
// ClearBetPool runs first; on a failure the state stays empty and the RuntimeError reaches the
// caller (the chooser sets the file aside, a writer puts its standby copy back).
void LoadBetPool(AppState& app);

// The header of a pool file, for lists that offer only the pools of the loaded lottery. Throws
// RuntimeError when the file cannot be read, is shorter than one record or its header is bad.
BetPoolHeader ReadBetPoolHeader(AppState& app, const QString& path);

// Forgets the current wheel pool and wheel file (they once shared one path), as choosing a bet
// pool does.
void ForgetWheelOrPool(AppState& app);
