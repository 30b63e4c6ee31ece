/*
 * Encodes, decodes and rewrites the fixed-length records of a wheel pool file. Loading clears the
 * current pool, decodes the whole content into a separate object and copies the result over only
 * when nothing threw. Each writer reads the file afresh, changes the bytes in memory and hands the
 * full content to WriteFileSafely, so a refused value stops it before anything is written. The
 * writers leave the pool in memory as it was, which is why a load has to follow them. Encoder and
 * decoder test wagers through the same WagerOf.
 */
#include "pools/wheel_pool_file.h"

#include "core/file_services.h"
#include "core/number_codes.h"
#include "core/safe_rewrite.h"
#include "core/safe_save.h"
#include "core/texts.h"
#include "core/windows1252.h"
#include "platform/file_system.h"
#include "platform/runtime_error.h"
#include "pools/fixed_records.h"

#include <cmath>

namespace {

constexpr int Length = WheelPoolRecord::Length;
// Offsets count from 0, positions from 1. The date follows the 32 administrator bytes, and 32 + 4
// = 36 is where the fee starts.
constexpr int DateAt = 32;  // positions 33-36
constexpr int FeeAt = 36;   // positions 37-41
// One status byte and 30 name bytes come first: 1 + 30 = 31. In the header these same bytes belong
// to other fields, so this offset is for player records only.
constexpr int WagerAt = 31; // positions 32-41

// The Windows-1252 bytes of a text, left-aligned and padded with blanks to width (cut when
// longer); RuntimeError 13 for a character without a byte.
QByteArray PaddedText(const QString& text, int width) {
    bool ok = true;
    QByteArray bytes = ToWindows1252(text, &ok);
    // Tested before the cut, so a character without a byte is refused even when it lies beyond
    // width.
    if (!ok)
        throw RuntimeError(RuntimeError::TypeMismatch);
    bytes.truncate(width);
    return bytes.leftJustified(width, ' ');
}

QString TextOf(const QByteArray& bytes) { return FromWindows1252(TrimBlanks(bytes)); }

// A number field; a blank one is no number.
double NumberOf(const AppState& app, const QByteArray& bytes) {
    const QString text = QString::fromLatin1(bytes).trimmed();
    if (text.isEmpty())
        throw RuntimeError(RuntimeError::TypeMismatch);
    const double value = ParseDecimal(app, text);
    // NaN has to stop here: comparisons with it are false, so it would pass both range tests in
    // WagerOf.
    if (!std::isfinite(value))
        throw RuntimeError(RuntimeError::TypeMismatch);
    return value;
}

QByteArray FeeField(const AppState& app, double fee) {
    if (!std::isfinite(fee) || fee < 0)
        throw RuntimeError(RuntimeError::Overflow);
    const QByteArray text = FormatDecimal(app, fee, QStringLiteral("00.00")).toLatin1();
    // The length of the formatted text is the upper limit: 5.5 gives "05.50" and fits, 100 gives
    // "100.00", six characters, which would push the record past its length.
    if (text.size() != 5)
        throw RuntimeError(RuntimeError::Overflow);
    return text;
}

// Ten typed characters hold a wager below this.
constexpr double WagerLimit = 1e10;

// A wager field's value. RuntimeError 13 for one that no writer would write: no number, negative
// or beyond the field.
double WagerOf(const AppState& app, const QByteArray& bytes) {
    const double value = NumberOf(app, bytes);
    if (value < 0 || value >= WagerLimit)
        throw RuntimeError(RuntimeError::TypeMismatch);
    return value;
}

FileSystem& filesOf(AppState& app) { return *app.services.fileSystem; }

// The pool's bytes at path with its player count; RuntimeError 62 for a length that is not a
// whole number of records.
QByteArray ReadPool(AppState& app, const QString& path, int& players) {
    QByteArray content = ReadWholeFile(filesOf(app), path);
    // The first test also catches an empty file: 0 is a multiple of the record length and would
    // otherwise count as -1 players.
    if (content.size() < Length || content.size() % Length != 0)
        throw RuntimeError(RuntimeError::InputPastEnd);
    // The header is not a player: 123 bytes are three records, so two players.
    players = int(content.size() / Length) - 1;
    return content;
}

}  // namespace

WheelPoolRecord EncodeWheelPoolHeader(const AppState& app, const QString& administrator, const PackedText& created,
                                      double fee) {
    // The fields are simply joined, 32 + 4 + 5 = 41 bytes, so a date code of another length would
    // shift the fee.
    if (created.size() != 4)
        throw RuntimeError(RuntimeError::InvalidCall);
    return {PaddedText(administrator, WheelPoolLayout::AdministratorWidth) + created + FeeField(app, fee)};
}

QString StoredWheelWager(const AppState& app, const QString& wager) {
    const QString text = wager.trimmed();
    if (text.isEmpty())
        return QStringLiteral("1");
    // Refused here because PaddedText would cut without a word: "12345678901" would reach the file
    // as 1234567890, a different wager.
    if (text.size() > WheelPoolLayout::WagerWidth)
        throw RuntimeError(RuntimeError::Overflow);
    const double value = WagerOf(app, text.toLatin1());
    // The typed text is kept, not the number: "2.50" stays "2.50", while "0.00" becomes "1".
    return value == 0 ? QStringLiteral("1") : text;
}

WheelPoolRecord EncodeWheelPoolPlayer(const AppState& app, int status, const QString& name, const QString& wager) {
    // The rule is applied again even if a window has already done so; this does no harm, as a
    // stored text such as "1" comes back unchanged.
    const QString stored = StoredWheelWager(app, wager);
    return {QByteArray(1, status == 1 ? '1' : '0') + PaddedText(name, WheelPoolLayout::NameWidth) +
            PaddedText(stored, WheelPoolLayout::WagerWidth)};
}

WheelPoolRecord WheelPoolRecordAt(const QByteArray& content, int n) { return {FixedRecordAt(content, n, Length)}; }

void PutWheelPoolRecord(QByteArray& content, int n, const WheelPoolRecord& record) { PutFixedRecord(content, n, Length, record.Content); }

DecodedWheelPool DecodeWheelPool(const AppState& app, const QByteArray& content) {
    using namespace WheelPoolLayout;
    const qint64 size = content.size();
    if (size < Length || size % Length != 0)
        throw RuntimeError(RuntimeError::InputPastEnd);
    const qint64 players = size / Length - 1;
    // Tested while the count is still 64 bits wide, so the later conversion to int cannot
    // overflow.
    if (players > MaxPlayers)
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);

    DecodedWheelPool decoded;
    CurrentPool& pool = decoded.pool;
    const QByteArray header = WheelPoolRecordAt(content, HeaderRecord).Content;
    pool.AdministratorFee = NumberOf(app, header.mid(FeeAt, 5));
    pool.PoolAdministrator = TextOf(header.left(AdministratorWidth));
    // The substitute text exists only in memory; the file keeps its blanks.
    if (pool.PoolAdministrator.isEmpty())
        pool.PoolAdministrator = LoadText(app, Txt(1758));
    pool.PoolCreationDate = FormatPackedDate(header.mid(DateAt, 4), app.settings.LanguageIndex == 1
                                                                        ? QStringLiteral("1")
                                                                        : QStringLiteral("0"));
    decoded.PoolFileSize = size;
    decoded.PlayerCount = int(players);
    for (int i = 1; i <= players; ++i) {
        const QByteArray record = WheelPoolRecordAt(content, PlayerRecord(i)).Content;
        const char s = record[0];
        if (s < '0' || s > '9')
            throw RuntimeError(RuntimeError::TypeMismatch);
        const int status = s - '0';
        const double wager = WagerOf(app, record.mid(WagerAt, WagerWidth));
        // The four lists grow together, so index i - 1 is player i in each. A new list needs its
        // append here too.
        pool.PlayerStatus.append(status);
        pool.PlayerNames.append(TextOf(record.mid(1, NameWidth)));
        pool.WheelPlayerWagers.append(wager);
        // The text is kept beside the number because "2.50" and "2.5" read as the same value.
        pool.WheelWagerTexts.append(QString::fromLatin1(TrimBlanks(record.mid(WagerAt, WagerWidth))));
        // Any digit but 1 counts as inactive: a stored 2 stays 2 in PlayerStatus, but its wager is
        // left out of the total.
        if (status == 1) {
            ++pool.ActivePlayerCount;
            pool.ActiveWagerTotal += wager;
        } else {
            ++pool.InactivePlayerCount;
        }
    }
    return decoded;
}

void ClearWheelPool(AppState& app) {
    CurrentPool& pool = app.pool;
    pool.ActivePlayerCount = 0;
    pool.InactivePlayerCount = 0;
    pool.ActiveWagerTotal = 0;
    pool.AdministratorFee = 0;
    pool.PoolAdministrator.clear();
    pool.PoolCreationDate.clear();
    pool.PlayerNames.clear();
    pool.PlayerStatus.clear();
    // The decoder fills WheelPlayerWagers instead, so this list is still empty after a load and
    // must not be indexed by wheel player.
    pool.PlayerWagers.clear();
    pool.WheelPlayerWagers.clear();
    pool.WheelWagerTexts.clear();
    app.files.PlayerCount = 0;
    app.files.PoolFileSize = 0;
}

void LoadWheelPool(AppState& app) {
    ClearWheelPool(app);
    const DecodedWheelPool decoded =
        DecodeWheelPool(app, ReadWholeFile(filesOf(app), app.files.WheelPoolFilePath));
    // Copied field by field, since assigning the whole CurrentPool would also overwrite the fields
    // that belong to bet pools. A field added to the decoder needs a line here and one in
    // ClearWheelPool.
    CurrentPool& pool = app.pool;
    const CurrentPool& read = decoded.pool;
    pool.ActivePlayerCount = read.ActivePlayerCount;
    pool.InactivePlayerCount = read.InactivePlayerCount;
    pool.ActiveWagerTotal = read.ActiveWagerTotal;
    pool.AdministratorFee = read.AdministratorFee;
    pool.PoolAdministrator = read.PoolAdministrator;
    pool.PoolCreationDate = read.PoolCreationDate;
    pool.PlayerNames = read.PlayerNames;
    pool.PlayerStatus = read.PlayerStatus;
    pool.WheelPlayerWagers = read.WheelPlayerWagers;
    pool.WheelWagerTexts = read.WheelWagerTexts;
    app.files.PlayerCount = decoded.PlayerCount;
    app.files.PoolFileSize = decoded.PoolFileSize;
}

// The result is a single record, which DecodeWheelPool accepts as a pool of 0 players.
QByteArray NewWheelPoolContent(const AppState& app, const QDate& created) {
    return EncodeWheelPoolHeader(app, QString(), DateCode(created), 0).Content;
}

void AppendWheelPlayer(AppState& app, const QString& path, const QString& name, const QString& wager) {
    int players = 0;
    QByteArray content = ReadPool(app, path, players);
    // The count is the one before adding: 499 players may become 500, and 500 are refused.
    if (players >= WheelPoolLayout::MaxPlayers)
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    // With two players the file has three records, so the new one is record 4, directly after the
    // last. A new player starts active.
    PutWheelPoolRecord(content, WheelPoolLayout::NewPlayerRecord(players), EncodeWheelPoolPlayer(app, 1, name, wager));
    WriteFileSafely(filesOf(app), path, content);
}

void UpdateWheelPlayer(AppState& app, const QString& path, int i, int status, const QString& name,
                       const QString& wager, const PackedText& created) {
    int players = 0;
    QByteArray content = ReadPool(app, path, players);
    // The date must be exactly four bytes, because replacing four with any other number would move
    // every record after it.
    if (i < 1 || i > players || created.size() != 4)
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    PutWheelPoolRecord(content, WheelPoolLayout::PlayerRecord(i), EncodeWheelPoolPlayer(app, status, name, wager));
    // DateAt works on the whole content because the header starts at byte 0.
    content.replace(DateAt, 4, created);
    WriteFileSafely(filesOf(app), path, content);
}

void RemoveWheelPlayer(AppState& app, const QString& path, int i) {
    int players = 0;
    QByteArray content = ReadPool(app, path, players);
    if (i < 1 || i > players)
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    // The count is from before the removal, so 1 means that the pool is about to become empty.
    if (players == 1) {
        const QByteArray header = WheelPoolRecordAt(content, WheelPoolLayout::HeaderRecord).Content;
        PutWheelPoolRecord(content, WheelPoolLayout::HeaderRecord,
                           EncodeWheelPoolHeader(app, QString(), header.mid(DateAt, 4), 0));
    }
    // The header reset and the removal go out in one write. Later players move up a place, so
    // player numbers taken before this call are stale.
    WriteFileSafely(filesOf(app), path, WheelPoolFormat::WithoutEntry(content, WheelPoolLayout::PlayerRecord(i)));
}

void SetAllWheelPlayersActive(AppState& app, const QString& path) {
    int players = 0;
    QByteArray content = ReadPool(app, path, players);
    // Player i's status is byte i * 41, since the header fills the first 41. Only that byte
    // changes; names and wagers are not encoded again.
    for (int i = 1; i <= players; ++i)
        content[qsizetype(WheelPoolLayout::PlayerRecord(i) - 1) * Length] = '1';
    WriteFileSafely(filesOf(app), path, content);
}

void SetWheelPoolAdministrator(AppState& app, const QString& path, const QString& administrator, double fee) {
    int players = 0;
    QByteArray content = ReadPool(app, path, players);
    // The date's four bytes are carried over as they are, without being decoded.
    const QByteArray header = WheelPoolRecordAt(content, WheelPoolLayout::HeaderRecord).Content;
    PutWheelPoolRecord(content, WheelPoolLayout::HeaderRecord,
                       EncodeWheelPoolHeader(app, administrator, header.mid(DateAt, 4), fee));
    WriteFileSafely(filesOf(app), path, content);
}
