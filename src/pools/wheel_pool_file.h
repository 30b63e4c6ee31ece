#pragma once

#include "core/app_state.h"
#include "core/current_pool.h"
#include "core/formats/wheel_pool_format.h"

#include <QByteArray>
#include <QDate>
#include <QString>

// The wheel pool file (*.wpl in the Pool folder) and the current wheel pool.
//
// A pool is a row of 41-byte records without separators, Windows-1252 text. Record 1 is the
// header: the administrator (positions 1-32, blanks when none), the creation date as a `DateCode`
// (33-36) and the fee in percent as "00.00" (37-41). Player i is record i + 1: his status "1" or
// "0" (1), his name (2-31) and his wager exactly as typed (32-41). A pool of N players is
// 41 (N + 1) bytes long and holds at most 500 players.

struct WheelPoolRecord {
    static constexpr int Length = WheelPoolFormat::RecordLength;
    QByteArray Content = QByteArray(Length, ' ');
};

namespace WheelPoolLayout {
constexpr int HeaderRecord = 1;
constexpr int MaxPlayers = 500;
constexpr int NameWidth = 30;
constexpr int AdministratorWidth = 32;
constexpr int WagerWidth = 10;
// Player i's record (i from 1).
constexpr int PlayerRecord(int i) { return i + 1; }
// The record of a player added to a pool of playerCount players.
constexpr int NewPlayerRecord(int playerCount) { return playerCount + 2; }
constexpr qint64 PoolLength(int players) { return qint64(WheelPoolRecord::Length) * (players + 1); }
}  // namespace WheelPoolLayout

// Encoders. Each throws RuntimeError 13 for a text without Windows-1252 bytes and 6 for a value
// that its field cannot hold, so that nothing cut or wrong reaches a file.
// The header: the name padded to 32 (cut when longer), the date code (4 bytes), the fee "00.00"
// (0 to 99.99).
WheelPoolRecord EncodeWheelPoolHeader(const AppState& app, const QString& administrator, const PackedText& created,
                                      double fee);
// A player: the status digit, the name padded to 30 (cut when longer), the wager as typed (at
// most 10 characters; an empty wager or one that reads as 0 is stored as "1"). A wager that does
// not read as a number from 0 up to what ten digits hold is refused with 13, so that every stored
// wager reads back.
WheelPoolRecord EncodeWheelPoolPlayer(const AppState& app, int status, const QString& name, const QString& wager);

// The wager as the file will hold it ("1" for an empty one or 0); throws RuntimeError 13 when it
// does not read as a number, is negative or reaches 10,000,000,000 (ten digits hold less), 6 when
// it is longer than 10 characters.
QString StoredWheelWager(const AppState& app, const QString& wager);

// Record n (from 1) of a pool's bytes; blanks past the end.
WheelPoolRecord WheelPoolRecordAt(const QByteArray& content, int n);
// Puts record n into a pool's bytes (n at most one past the last record).
void PutWheelPoolRecord(QByteArray& content, int n, const WheelPoolRecord& record);

// A pool's bytes as the current-pool state. Throws RuntimeError: 62 when the file is shorter
// than one record or its length is not a multiple of 41, 9 for more than 500 players, 13 for a fee
// that is no number, a wager that StoredWheelWager would refuse (a blank one included, or one that
// is negative or beyond ten digits), a status that is not a digit or a date code that is no date.
struct DecodedWheelPool {
    CurrentPool pool;
    int PlayerCount = 0;
    qint64 PoolFileSize = 0;
};
DecodedWheelPool DecodeWheelPool(const AppState& app, const QByteArray& content);

// Empties the wheel pool's fields of the current pool, its player count and size. The bet pool
// only fields stay as they were.
void ClearWheelPool(AppState& app);

// Reads the pool at WheelPoolFilePath into the current pool. ClearWheelPool runs first; on a
// failure the state stays empty and the RuntimeError reaches the caller.
void LoadWheelPool(AppState& app);

// The content of a new pool: the header with no administrator, the given date and a fee of 0.
QByteArray NewWheelPoolContent(const AppState& app, const QDate& created);

// The writers the wheel pool windows share. Each reads the file at path, changes it and writes it
// back whole through the file system seam; a RuntimeError reaches the caller (run them inside
// RewriteWithStandby, then LoadWheelPool).
// Appends a player after the last record the file holds now.
void AppendWheelPlayer(AppState& app, const QString& path, const QString& name, const QString& wager);
// Rebuilds player i's record; the header keeps everything but its date, which becomes created.
void UpdateWheelPlayer(AppState& app, const QString& path, int i, int status, const QString& name,
                       const QString& wager, const PackedText& created);
// Removes player i; when he was the only one, the header first gets no administrator and a fee of
// 0, keeping its date.
void RemoveWheelPlayer(AppState& app, const QString& path, int i);
// Sets every player active.
void SetAllWheelPlayersActive(AppState& app, const QString& path);
// Rebuilds the header with the administrator and the fee, keeping the date.
void SetWheelPoolAdministrator(AppState& app, const QString& path, const QString& administrator, double fee);
