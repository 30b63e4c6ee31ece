/*
 * Translates between the fixed 22-byte records of a pool file and the pool held in memory. The
 * encoders check each value before it takes its place, because a field of the wrong width would
 * shift all that follow. DecodeBetPool checks the file's length first, then the header, then each
 * player with his slots, and gathers everything in a local result. LoadBetPool clears the shared
 * state, decodes, and copies the result into app only once the whole file has proved readable.
 */
#include "pools/bet_pool_file.h"

#include "core/file_services.h"
#include "core/number_codes.h"
#include "core/safe_save.h"
#include "core/texts.h"
#include "core/windows1252.h"
#include "platform/file_system.h"
#include "platform/runtime_error.h"
#include "pools/fixed_records.h"

#include <cmath>

namespace {

constexpr int Length = BetPoolRecord::Length;

// Positions (0-based) of a set slot.
constexpr int SlotPowerball = 11;
// Status at byte 0, numbers at 1 to 10, Powerball at 11 and wager at 12 to 21: 12 + 10 ends
// exactly at the record length.
constexpr int SlotWager = 12;
constexpr int WagerWidth = 10;

// The Windows-1252 bytes of a text, left-aligned and padded with blanks to width (cut when
// longer); RuntimeError 13 for a character without a byte.
QByteArray PaddedText(const QString& text, int width) {
    bool ok = true;
    QByteArray bytes = ToWindows1252(text, &ok);
    if (!ok)
        throw RuntimeError(RuntimeError::TypeMismatch);
    // The cut comes after the conversion, where one character is one byte, so it cannot split a
    // character.
    bytes.truncate(width);
    return bytes.leftJustified(width, ' ');
}

// A number of two decimal digits (0 to 99).
QByteArray TwoDigits(int value) {
    // The sign has to be tested here: "-5" also has two characters and would otherwise pass into
    // the field unnoticed.
    if (value < 0 || value > 99)
        throw RuntimeError(RuntimeError::Overflow);
    return QByteArray::number(value).rightJustified(2, '0');
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number of the decimal digits at positions first..first + width - 1; RuntimeError 13 unless
// every one is a digit.
int DigitsAt(const QByteArray& bytes, int first, int width) {
    // The caller must have checked that the positions lie within bytes. "49" is read as 4, then 4
    // * 10 + 9.
    int value = 0;
    for (int i = first; i < first + width; ++i) {
        if (!IsDigit(bytes[i]))
            throw RuntimeError(RuntimeError::TypeMismatch);
        value = value * 10 + (bytes[i] - '0');
    }
    return value;
}

// A status character: 1 or 0; RuntimeError 13 for anything else.
int StatusOf(char c) {
    if (c != '0' && c != '1')
        throw RuntimeError(RuntimeError::TypeMismatch);
    return c - '0';
}

// A record that ends a list: its first byte a NUL or a blank.
bool EndsList(const QByteArray& record) { return record[0] == '\0' || record[0] == ' '; }

QString TextOf(const QByteArray& bytes) { return FromWindows1252(TrimBlanks(bytes)); }

}  // namespace

BetPoolRecord EncodeBetPoolHeader(const AppState& app, const BetPoolHeader& header) {
    if (header.LotteryType < 1 || header.LotteryType > 3)
        throw RuntimeError(RuntimeError::Overflow);
    // The pattern gives five characters up to 99.99; a fee of 100 gives "100.00", six characters,
    // and is refused below.
    const QByteArray fee = FormatDecimal(app, header.AdministratorFee, QStringLiteral("00.00")).toLatin1();
    if (!std::isfinite(header.AdministratorFee) || header.AdministratorFee < 0 || fee.size() != 5)
        throw RuntimeError(RuntimeError::Overflow);
    // These two are copied as they stand, so their lengths are checked to keep the record at 22
    // bytes.
    if (header.CreationDate.size() != 4 || header.Reserved.size() != 4)
        throw RuntimeError(RuntimeError::InvalidCall);
    BetPoolRecord record;
    // The widths are 1 + 2 + 2 + 2 + 2 + 5 + 4 + 4 = 22, in the order in which DecodeBetPoolHeader
    // reads them.
    record.Content = QByteArray::number(header.LotteryType) + TwoDigits(header.NumbersPerPlay) +
                     TwoDigits(header.HighestNumber) + TwoDigits(header.PowerballLowest) +
                     TwoDigits(header.PowerballHighest) + fee + header.CreationDate + header.Reserved;
    return record;
}

BetPoolRecord EncodeAdministrator(const QString& name) { return {PaddedText(name, Length)}; }

BetPoolRecord EncodePlayerRecord(int status, const QString& name) {
    // Any status other than 1 is written as "0", so the first byte is one that StatusOf accepts.
    return {QByteArray(1, status == 1 ? '1' : '0') + PaddedText(name, Length - 1)};
}

BetPoolRecord EncodeSetSlot(const AppState& app, const BetPoolSet& set) {
    // leftJustified pads but does not cut, so a longer text would push the Powerball and the wager
    // out of place.
    if (set.numbers.size() > CurrentPool::MaxSets)
        throw RuntimeError(RuntimeError::InvalidCall);
    BetPoolRecord record;
    record.Content = QByteArray(1, set.status == 1 ? '1' : '0') + set.numbers.leftJustified(10, ' ') +
                     QByteArray(1, set.powerball) + BetPoolWagerField(app, set.wager);
    return record;
}

bool BetPoolWagerFits(const AppState& app, double wager) {
    if (!std::isfinite(wager) || wager < 0)
        return false;
    // The field holds the first 10 characters: decimals may go, the whole part never.
    const QString text = FormatDecimal(app, wager, QStringLiteral("0000000.00"));
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    // The position of the point equals the number of whole digits: 1234567890.25 has it at 10 and
    // fits, 12345678901 has 11 digits and does not.
    return (point < 0 ? text.size() : point) <= WagerWidth;
}

QByteArray BetPoolWagerField(const AppState& app, double wager) {
    if (!BetPoolWagerFits(app, wager))
        throw RuntimeError(RuntimeError::Overflow);
    // 12.5 gives "0000012.50", which fills the field exactly. 1234567890.25 is cut to
    // "1234567890": the cut takes characters from the right, and the test above makes sure that
    // they are decimals.
    return FormatDecimal(app, wager, QStringLiteral("0000000.00")).toLatin1().left(WagerWidth).leftJustified(WagerWidth, ' ');
}

// The empty braces keep the default Content of 22 blanks, which EndsList recognises as unused.
BetPoolRecord BlankBetPoolRecord() { return {}; }

BetPoolRecord BetPoolRecordAt(const QByteArray& content, int n) { return {FixedRecordAt(content, n, Length)}; }

void PutBetPoolRecord(QByteArray& content, int n, const BetPoolRecord& record) { PutFixedRecord(content, n, Length, record.Content); }

BetPoolHeader DecodeBetPoolHeader(const AppState& app, const BetPoolRecord& record) {
    const QByteArray& bytes = record.Content;
    // Comes first because DigitsAt indexes the bytes without testing their number.
    if (bytes.size() != Length)
        throw RuntimeError(RuntimeError::InputPastEnd);
    BetPoolHeader header;
    header.LotteryType = DigitsAt(bytes, 0, 1);
    header.NumbersPerPlay = DigitsAt(bytes, 1, 2);
    header.HighestNumber = DigitsAt(bytes, 3, 2);
    header.PowerballLowest = DigitsAt(bytes, 5, 2);
    header.PowerballHighest = DigitsAt(bytes, 7, 2);
    // The upper limit matters to DecodeBetPool, which takes this many number bytes from a slot
    // that has room for ten before the Powerball.
    if (header.LotteryType < 1 || header.LotteryType > 3 || header.NumbersPerPlay < 2 ||
        header.NumbersPerPlay > CurrentPool::MaxSets)
        throw RuntimeError(RuntimeError::TypeMismatch);
    header.AdministratorFee = ParseDecimal(app, QString::fromLatin1(bytes.mid(9, 5)));
    header.CreationDate = bytes.mid(14, 4);
    DecodeDateCode(header.CreationDate);  // a code that is no date is damage
    header.Reserved = bytes.mid(18, 4);
    return header;
}

DecodedBetPool DecodeBetPool(const AppState& app, const QByteArray& content) {
    using namespace BetPoolLayout;
    const qint64 size = content.size();
    // 44 bytes mean no players and 286 mean one, while 45 leave a remainder and are refused. After
    // this test each record read below lies wholly within the file.
    if (size < EmptyPoolLength || (size - EmptyPoolLength) % PlayerBlockLength != 0)
        throw RuntimeError(RuntimeError::InputPastEnd);
    const qint64 players = (size - EmptyPoolLength) / PlayerBlockLength;
    if (players > MaxPlayers)
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);

    DecodedBetPool decoded;
    CurrentPool& pool = decoded.pool;
    const BetPoolHeader header = DecodeBetPoolHeader(app, BetPoolRecordAt(content, HeaderRecord));
    pool.PoolLotteryType = header.LotteryType;
    pool.PoolNumbersPerPlay = header.NumbersPerPlay;
    pool.PoolHighestNumber = header.HighestNumber;
    pool.PoolPowerballLowest = header.PowerballLowest;
    pool.PoolPowerballHighest = header.PowerballHighest;
    pool.AdministratorFee = header.AdministratorFee;
    pool.PoolCreationDate = FormatPackedDate(header.CreationDate, app.settings.LanguageIndex == 1
                                                                      ? QStringLiteral("1")
                                                                      : QStringLiteral("0"));
    decoded.PoolFileSize = size;
    pool.PoolAdministrator = TextOf(BetPoolRecordAt(content, AdministratorRecord).Content);
    // The substitute text exists only in memory; the file's administrator record stays blank. A
    // writer must not take it for a stored name.
    if (pool.PoolAdministrator.isEmpty())
        pool.PoolAdministrator = LoadText(app, Txt(1758));

    const int n = header.NumbersPerPlay;
    decoded.PlayerCount = int(players);
    for (int p = 1; p <= players; ++p) {
        const QByteArray player = BetPoolRecordAt(content, PlayerRecord(p)).Content;
        if (EndsList(player))  // every block begins with its player: a blank one is damage
            throw RuntimeError(RuntimeError::TypeMismatch);
        const int status = StatusOf(player[0]);
        pool.PlayerNames.append(TextOf(player.mid(1)));
        pool.PlayerStatus.append(status);
        // The conditional yields one of the two counters itself, so exactly one of them goes up
        // for each player.
        ++(status == 1 ? pool.ActivePlayerCount : pool.InactivePlayerCount);

        // Sized for all slots, with the status and wager arrays zeroed, so entries past the
        // player's set count hold defaults instead of leftover values.
        std::array<QByteArray, MaxSets> numbers;
        std::array<int, MaxSets> setStatus{};
        std::array<double, MaxSets> wagers{};
        int sets = 0;
        for (int s = 1; s <= MaxSets; ++s) {
            const QByteArray slot = BetPoolRecordAt(content, SetSlotRecord(p, s)).Content;
            if (EndsList(slot))
                break;  // the used slots come first
            const int setActive = StatusOf(slot[0]);
            // Drops the padding between the numbers and the Powerball. With six numbers, bytes 0
            // to 6 and byte 11 become eight bytes with the Powerball at index 7, where
            // SetExistsInPool and SetListLine look for it.
            numbers[s - 1] = slot.left(1 + n) + slot.mid(SlotPowerball, 1);
            wagers[s - 1] = ParseDecimal(app, QString::fromLatin1(slot.mid(SlotWager, WagerWidth)));
            if (!BetPoolWagerFits(app, wagers[s - 1]))  // no writer could put it back
                throw RuntimeError(RuntimeError::TypeMismatch);
            setStatus[s - 1] = setActive;
            ++sets;
            if (setActive == 1) {
                ++pool.ActiveSetCount;
                // An active set of an inactive player counts as active, but its wager stays out of
                // the total. With a wager of 5, ActiveSetCount rises by one and ActiveWagerTotal
                // does not change.
                if (status == 1)
                    pool.ActiveWagerTotal += wagers[s - 1];
            } else {
                ++pool.InactiveSetCount;
            }
        }
        // These lists grow together with PlayerNames and PlayerStatus, once per player, so one
        // index (p - 1) finds the same player in all of them.
        pool.PlayerSetCount.append(sets);
        pool.SetNumbers.append(numbers);
        pool.SetStatus.append(setStatus);
        pool.PlayerWagers.append(wagers);
    }
    return decoded;
}

void ClearBetPool(AppState& app) {
    // The counts in app.files belong to the same pool and are reset with it, so that no old count
    // outlives the player lists.
    app.pool = CurrentPool();
    app.files.PlayerCount = 0;
    app.files.PoolFileSize = 0;
}

void LoadBetPool(AppState& app) {
    ClearBetPool(app);
    // A throw while reading or decoding leaves the cleared state in place, as nothing is assigned
    // before this line has succeeded.
    const DecodedBetPool decoded = DecodeBetPool(app, ReadWholeFile(*app.services.fileSystem, app.files.BetPoolFilePath));
    app.pool = decoded.pool;
    app.files.PlayerCount = decoded.PlayerCount;
    app.files.PoolFileSize = decoded.PoolFileSize;
}

BetPoolHeader ReadBetPoolHeader(AppState& app, const QString& path) {
    const QByteArray content = ReadWholeFile(*app.services.fileSystem, path);
    // BetPoolRecordAt fills up with blanks past the end, so a short file would otherwise pass the
    // length test in DecodeBetPoolHeader. Whole player blocks are not checked here, so LoadBetPool
    // may still refuse a file whose header reads well.
    if (content.size() < Length)
        throw RuntimeError(RuntimeError::InputPastEnd);
    return DecodeBetPoolHeader(app, BetPoolRecordAt(content, BetPoolLayout::HeaderRecord));
}

void ForgetWheelOrPool(AppState& app) {
    // Only the two wheel paths are cleared; BetPoolFilePath and the loaded pool stay as they are.
    app.files.WheelPoolFilePath.clear();
    app.files.WheelFilePath.clear();
}
