/*
 * Builds the list and box texts of the member windows from a loaded pool, and changes a pool's
 * bytes as numbered 22-byte records. RewriteBetPool and WriteBetPoolRecord work on a file by its
 * path; the Put and Remove functions change only a byte array, so they fit inside the edit handed
 * to RewriteBetPool. A change that is refused by a check or throws ends before the write, which
 * leaves the file as it was. A player's used slots are expected to stand before his unused ones.
 */
#include "pools/bet_pool_members.h"

#include "core/number_codes.h"
#include "core/safe_rewrite.h"
#include "core/safe_save.h"
#include "platform/file_system.h"
#include "platform/runtime_error.h"
#include "pools/bet_pool_file.h"

#include <QStringList>

namespace {

FileSystem& filesOf(const AppState& app) { return *app.services.fileSystem; }

// Accepts 44 bytes (no player), 286 (one), 528 (two) and so on. Only the length is tested, never
// what the records hold.
bool isWholePool(const QByteArray& content) {
    const qint64 length = content.size();
    return length >= BetPoolLayout::EmptyPoolLength &&
           (length - BetPoolLayout::EmptyPoolLength) % BetPoolLayout::PlayerBlockLength == 0;
}

// Throws 62 unless the bytes hold player p's block.
void requirePlayer(const QByteArray& content, int p) {
    // A content of the wrong length counts 0 players, so this one test refuses it for every p as
    // well.
    if (p < 1 || p > BetPoolPlayerCount(content))
        throw RuntimeError(RuntimeError::InputPastEnd);
}

bool isUnusedSlot(const QByteArray& record) { return record.isEmpty() || record.at(0) == '\0' || record.at(0) == ' '; }

// Packed numbers as two-digit texts one blank apart; a damaged character shows as "??".
QString numbersText(const QByteArray& packed) {
    QStringList numbers;
    for (const char c : packed) {
        const int number = NumberOfCode(c);
        numbers << (number < 0 ? QStringLiteral("??") : QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')));
    }
    return numbers.join(QLatin1Char(' '));
}

QString statusMark(int status) { return status == 1 ? QStringLiteral("(+) ") : QStringLiteral("(-) "); }

}  // namespace

QString PlayerListLine(const CurrentPool& pool, int p) {
    const int i = p - 1;
    if (i < 0 || i >= pool.PlayerNames.size())
        return QString();
    return QStringLiteral("(%1)  ").arg(pool.PlayerSetCount.value(i), 2, 10, QLatin1Char('0')) +
           statusMark(pool.PlayerStatus.value(i)) + pool.PlayerNames[i];
}

QString ChosenPlayerLine(const CurrentPool& pool, int p) {
    const int i = p - 1;
    if (i < 0 || i >= pool.PlayerNames.size())
        return QString();
    return statusMark(pool.PlayerStatus.value(i)) + pool.PlayerNames[i];
}

QString MemberSetLine(const CurrentPool& pool, int p, int s) {
    const int i = p - 1;
    // SetStatus is read below with the same i and no test of its own, so it must be as long as
    // SetNumbers.
    if (i < 0 || i >= pool.SetNumbers.size() || s < 1 || s > CurrentPool::MaxSets)
        return QString();
    const QByteArray& set = pool.SetNumbers[i][std::size_t(s - 1)];
    const int n = pool.PoolNumbersPerPlay;
    QString line = QStringLiteral("%1").arg(s, 2, 10, QLatin1Char('0')) + QLatin1Char('\t') +
                   statusMark(pool.SetStatus[i][std::size_t(s - 1)]) + QLatin1Char('\t');
    // The status is at index 0, the numbers follow from 1 and the Powerball comes right after
    // them: with 5 numbers per play they are at 1 to 5 and the Powerball is at 6.
    line += numbersText(set.mid(1, n));
    if (pool.PoolLotteryType == 3)
        line += QStringLiteral("  (") + numbersText(set.mid(1 + n, 1)) + QLatin1Char(')');
    return line;
}

QString PackedNumberBox(const QByteArray& packed, int i) {
    if (i < 0 || i >= packed.size() || packed.at(i) == ' ')
        return QString();
    const int number = NumberOfCode(packed.at(i));
    return number < 0 ? QString() : QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

void RewriteBetPool(AppState& app, const QString& path, const std::function<void(QByteArray& content)>& edit) {
    FileSystem& files = filesOf(app);
    QByteArray content = ReadWholeFile(files, path);
    if (!isWholePool(content))
        throw RuntimeError(RuntimeError::InputPastEnd);
    // Works on the copy in memory, so an edit that throws halfway leaves the file untouched.
    edit(content);
    // Catches an edit that added or cut bytes: a single extra record makes 286 bytes 308, which is
    // no whole pool.
    if (!isWholePool(content))
        throw RuntimeError(RuntimeError::InputPastEnd);
    WriteFileSafely(files, path, content);
}

void WriteBetPoolRecord(AppState& app, const QString& path, int n, const QByteArray& record) {
    if (record.size() != BetPoolRecord::Length)
        throw RuntimeError(RuntimeError::InvalidCall);
    RewriteBetPool(app, path, [&](QByteArray& content) {
        // In a pool of 286 bytes the last record is 13, since 13 * 22 = 286, and 14 is refused.
        // The product is taken in 64 bits so that a large n cannot overflow and pass.
        if (n < 1 || qint64(n) * BetPoolRecord::Length > content.size())
            throw RuntimeError(RuntimeError::InputPastEnd);
        BetPoolRecord slot;
        slot.Content = record;
        PutBetPoolRecord(content, n, slot);
    });
}

QByteArray PlayerSetRecord(const QByteArray& newSetRecord, int playerStatus) {
    QByteArray record = newSetRecord;
    if (!record.isEmpty())
        record[0] = playerStatus == 1 ? '1' : '0';
    return record;
}

// The result 0 means either a pool without players or bytes that are no whole pool; a caller that
// must tell them apart has to test the length itself.
int BetPoolPlayerCount(const QByteArray& content) {
    if (!isWholePool(content))
        return 0;
    return int((content.size() - BetPoolLayout::EmptyPoolLength) / BetPoolLayout::PlayerBlockLength);
}

void PutPlayerRecord(QByteArray& content, int p, int status, const QString& name, bool statusToSets) {
    requirePlayer(content, p);
    // The record is encoded before anything is put, so a name that cannot be encoded throws with
    // the content unchanged.
    PutBetPoolRecord(content, BetPoolLayout::PlayerRecord(p), EncodePlayerRecord(status, name));
    if (!statusToSets)
        return;
    for (int s = 1; s <= BetPoolLayout::MaxSets; ++s) {
        BetPoolRecord slot = BetPoolRecordAt(content, BetPoolLayout::SetSlotRecord(p, s));
        // Stopping here relies on the used slots having no gap between them, an order that
        // RemovePlayerSet restores after each removal.
        if (isUnusedSlot(slot.Content))
            break;
        slot.Content[0] = status == 1 ? '1' : '0';
        PutBetPoolRecord(content, BetPoolLayout::SetSlotRecord(p, s), slot);
    }
}

// Slot s is replaced whether or not it was in use. The caller must leave no unused slot before it,
// or PutPlayerRecord's status loop stops at the gap and misses this set.
void PutSetRecord(QByteArray& content, int p, int s, const QByteArray& record) {
    requirePlayer(content, p);
    if (s < 1 || s > BetPoolLayout::MaxSets || record.size() != BetPoolRecord::Length)
        throw RuntimeError(RuntimeError::InputPastEnd);
    BetPoolRecord slot;
    slot.Content = record;
    PutBetPoolRecord(content, BetPoolLayout::SetSlotRecord(p, s), slot);
}

void RemovePlayerSet(QByteArray& content, int p, int s) {
    requirePlayer(content, p);
    if (s < 1 || s > BetPoolLayout::MaxSets)
        throw RuntimeError(RuntimeError::InputPastEnd);
    // Blanking the slot first lets the loop below drop it like any other unused one. With sets A,
    // B, C, D and s = 2, kept holds A, C, D; slots 1 to 3 take them and 4 to 10 become blank. The
    // block keeps its length, so the other players' records stay in place.
    PutBetPoolRecord(content, BetPoolLayout::SetSlotRecord(p, s), BlankBetPoolRecord());
    QList<BetPoolRecord> kept;
    for (int slot = 1; slot <= BetPoolLayout::MaxSets; ++slot) {
        const BetPoolRecord record = BetPoolRecordAt(content, BetPoolLayout::SetSlotRecord(p, slot));
        if (!isUnusedSlot(record.Content))
            kept << record;
    }
    for (int slot = 1; slot <= BetPoolLayout::MaxSets; ++slot)
        PutBetPoolRecord(content, BetPoolLayout::SetSlotRecord(p, slot),
                         slot <= kept.size() ? kept[slot - 1] : BlankBetPoolRecord());
}

void RemoveFeeAndAdministrator(QByteArray& content) {
    if (!isWholePool(content))
        throw RuntimeError(RuntimeError::InputPastEnd);
    BetPoolRecord header = BetPoolRecordAt(content, BetPoolLayout::HeaderRecord);
    // Five bytes replace five, so the header keeps its record length, which putting it back
    // requires.
    header.Content.replace(9, 5, QByteArrayLiteral("00.00"));
    PutBetPoolRecord(content, BetPoolLayout::HeaderRecord, header);
    PutBetPoolRecord(content, BetPoolLayout::AdministratorRecord, BlankBetPoolRecord());
}

// The text is trimmed while its mark is still a point: 2.5 goes from "2.50" to "2.5", and 10 from
// "10.00" to "10.", then "10". The zeros end at the point, so the 0 of 10 survives. The comma is
// put in last because the trimming looks for a point.
QString WagerBoxText(const AppState& app, double wager) {
    QString text = QString::number(wager, 'f', 2);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    if (app.settings.DecimalSeparator == QLatin1String(","))
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}
