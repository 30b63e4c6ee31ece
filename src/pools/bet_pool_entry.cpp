/*
 * Turns what is typed for a bet pool into checked values and packed bytes, and writes those bytes
 * to disk. A new pool goes from CreationDate through NewBetPoolBytes to CreateBetPoolFile. A typed
 * set goes through ValidateSet, whose packed form SetExistsInPool compares with the pool in
 * memory; together with a value from ReadWager it becomes the slot that NewSetRecord builds and
 * AppendBetPlayer stores. The input checks answer with message numbers or empty results, while the
 * writers throw RuntimeError. AppendBetPlayer changes the file alone, so the pool in memory lacks
 * the new player until it is loaded again.
 */
#include "pools/bet_pool_entry.h"

#include "core/file_moves.h"
#include "core/file_names.h"
#include "core/file_services.h"
#include "core/number_codes.h"
#include "core/safe_rewrite.h"
#include "core/safe_save.h"
#include "core/windows1252.h"
#include "platform/file_system.h"
#include "platform/random_source.h"
#include "platform/runtime_error.h"
#include "pools/bet_pool_file.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <memory>

namespace {

// The file system service must be set in app before a function here reads or writes a file.
FileSystem& filesOf(const AppState& app) { return *app.services.fileSystem; }

// A box's whole number, or -1 when it holds anything but digits.
int boxValue(const QString& text) {
    const QString trimmed = text.trimmed();
    // At most four digits reach toInt, so the result is 0 to 9999 and cannot overflow. A minus
    // sign is no digit, so -1 cannot be confused with a typed number.
    if (trimmed.isEmpty() || trimmed.size() > 4)
        return -1;
    for (const QChar c : trimmed)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    return trimmed.toInt();
}

QString two(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

}  // namespace

// ---- Pool files -------------------------------------------------------------------------------

QString WithoutPoolExtension(const QString& name) {
    // The first trim lets the ending be found behind trailing blanks, the second drops blanks that
    // stood before it: " Lotto .BPL " becomes "Lotto".
    QString result = name.trimmed();
    if (result.endsWith(QLatin1String(".bpl"), Qt::CaseInsensitive))
        result.chop(4);
    return result.trimmed();
}

// ---- The new pool -----------------------------------------------------------------------------

int ExpandTwoDigitYear(int year) {
    if (year >= 0 && year <= 50)
        return 2000 + year;
    if (year >= 51 && year <= 99)
        return 1900 + year;
    return year;
}

std::optional<QDate> CreationDate(const QString& year, const QString& month, const QString& day) {
    const int y = boxValue(year);
    const int m = boxValue(month);
    const int d = boxValue(day);
    if (y < 0 || m < 0 || d < 0)
        return std::nullopt;
    // The year is expanded before QDate checks the day, because leap days depend on it: 00-2-29
    // becomes 2000 and passes, 99-2-29 becomes 1999 and is refused.
    const QDate date(ExpandTwoDigitYear(y), m, d);
    // A year of three digits packs into no date code the pool could read back.
    if (!date.isValid() || date.year() < 1000)
        return std::nullopt;
    return date;
}

QByteArray NewBetPoolBytes(const AppState& app, const NewBetPool& pool) {
    BetPoolHeader header;
    header.LotteryType = pool.lotteryType;
    header.NumbersPerPlay = pool.numbersPerSet;
    header.HighestNumber = pool.highestNumber;
    // For types 1 and 2, bounds that the caller left in pool are dropped, so the header holds
    // zeros there.
    header.PowerballLowest = pool.lotteryType == 3 ? pool.powerballLowest : 0;
    header.PowerballHighest = pool.lotteryType == 3 ? pool.powerballHighest : 0;
    header.AdministratorFee = 0;
    header.CreationDate = DateCode(pool.created);
    header.Reserved = QByteArrayLiteral("0000");
    // 22 header bytes and 22 blanks make the 44 bytes that DecodeBetPool accepts as a pool without
    // players.
    return EncodeBetPoolHeader(app, header).Content + BlankBetPoolRecord().Content;
}

void CreateBetPoolFile(AppState& app, const QString& path, const QByteArray& bytes) {
    // A work file renamed onto a name nobody has: a failure leaves nothing behind.
    SaveFile(filesOf(app), path, bytes, SafeSave::NoReplace);
}

// ---- One set of numbers -----------------------------------------------------------------------

SetCheck ValidateSet(const CurrentPool& pool, const QStringList& numbers, const QString& powerball) {
    SetCheck check;
    QStringList texts;
    // value(i) gives an empty text past the end of the list, so a short list is checked as if its
    // last boxes were blank.
    for (int i = 0; i < pool.PoolNumbersPerPlay; ++i)
        texts << numbers.value(i);
    const NumberBoxCheck boxes = CheckNumberBoxes(texts, {.highest = pool.PoolHighestNumber});
    if (!boxes.ok) {
        check.message = boxes.message;
        check.low = boxes.low;
        check.high = boxes.high;
        check.focusBox = boxes.focusBox;
        return check;
    }
    const QStringList& sorted = boxes.sortedNumbers;
    check.sortedNumbers = sorted;
    if (pool.PoolLotteryType == 3) {
        const QString text = powerball.trimmed();
        if (text.isEmpty()) {
            check.message = 10056;
            check.focusBox = 0;
            return check;
        }
        const int value = boxValue(text);
        // The test against 1 refuses the -1 that boxValue gives for bad text, and a typed 0, even
        // in a pool whose lowest Powerball is 0.
        if (value < 1 || value < pool.PoolPowerballLowest || value > pool.PoolPowerballHighest) {
            check.message = 10023;
            check.low = QString::number(pool.PoolPowerballLowest);
            check.high = QString::number(pool.PoolPowerballHighest);
            check.focusBox = 0;
            return check;
        }
        check.powerball = two(value);
        check.PackedPowerball = PackNumbers(check.powerball);
    }
    // The texts are joined without a separator, so each must have exactly two digits: "05" and
    // "12" are packed from "0512".
    check.PackedSet = PackNumbers(sorted.join(QString()));
    check.ok = true;
    return check;
}

bool SetExistsInPool(const CurrentPool& pool, const PackedText& packedSet, const PackedText& packedPowerball) {
    const int n = pool.PoolNumbersPerPlay;
    const bool withPowerball = pool.PoolLotteryType == 3;
    // Joined in the order in which the pool keeps them, numbers first and then the Powerball, so
    // that one comparison covers both. The same numbers with another Powerball are a different
    // set.
    const QByteArray wanted = withPowerball ? packedSet + packedPowerball : packedSet;
    for (int p = 0; p < pool.PlayerSetCount.size(); ++p) {
        for (int s = 0; s < pool.PlayerSetCount[p] && s < CurrentPool::MaxSets; ++s) {
            // Byte 0 is the set's status and is skipped, so an inactive set counts as present too.
            // With six numbers, a Powerball pool compares bytes 1 to 7 and any other pool bytes 1
            // to 6.
            const QByteArray stored = pool.SetNumbers.value(p)[s].mid(1, withPowerball ? n + 1 : n);
            if (stored == wanted)
                return true;
        }
    }
    return false;
}

RandomSet PickRandomSet(const CurrentPool& pool, RandomSource& random) {
    RandomSet set;
    QList<int> candidates;
    for (int k = 1; k <= pool.PoolHighestNumber; ++k)
        candidates << k;
    // takeAt removes the drawn number from the candidates, so none can come twice. If the pool
    // asks for more numbers than exist, the loop ends with a shorter set.
    for (int i = 0; i < pool.PoolNumbersPerPlay && !candidates.isEmpty(); ++i)
        set.numbers << candidates.takeAt(random.uniform(0, int(candidates.size()) - 1));
    std::sort(set.numbers.begin(), set.numbers.end());
    if (pool.PoolLotteryType == 3)
        set.powerball = random.uniform(pool.PoolPowerballLowest, pool.PoolPowerballHighest);
    return set;
}

// ---- The wager --------------------------------------------------------------------------------

WagerKeyVerdict FilterWagerKey(const QString& decimalSeparator, QChar key) {
    // 8 is the backspace key and 13 the Enter key; both are settled before the tests on printable
    // characters.
    if (key == QChar(8))
        return {WagerKeyVerdict::Accept, 0};
    if (key == QChar(13))
        return {WagerKeyVerdict::Swallow, 0};
    const bool commaSystem = decimalSeparator == QLatin1String(",");
    // The wrong decimal mark is tested before the general refusal, so that it gets its own
    // message. A second correct mark is accepted here, since only one key is seen; ReadWager
    // refuses it in the whole text.
    if (!commaSystem && key == QLatin1Char(','))
        return {WagerKeyVerdict::Refuse, 10064};
    if (commaSystem && key == QLatin1Char('.'))
        return {WagerKeyVerdict::Refuse, 10174};
    if ((key >= QLatin1Char('0') && key <= QLatin1Char('9')) || key == (commaSystem ? QLatin1Char(',') : QLatin1Char('.')))
        return {WagerKeyVerdict::Accept, 0};
    return {WagerKeyVerdict::Refuse, 10065};
}

WagerReading ReadWager(const AppState& app, const QString& text) {
    WagerReading reading;
    QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        trimmed = QStringLiteral("1");
    // The dot is escaped because the mark goes into a regular expression, where a bare dot would
    // match any character.
    const QString mark = app.settings.DecimalSeparator == QLatin1String(",") ? QStringLiteral(",") : QStringLiteral("\\.");
    // "5", "5.", "5.25" and ".5" match on a dot system; a lone "." does not, as each branch needs
    // a digit.
    const QRegularExpression plain(QStringLiteral("^(\\d+(%1\\d*)?|%1\\d+)$").arg(mark));
    if (!plain.match(trimmed).hasMatch()) {
        reading.message = 10065;
        reading.boxText = text;
        return reading;
    }
    double value = ParseDecimal(app, trimmed);
    // Catches zero in every spelling, such as "0.00", and changes the box text along with the
    // value so that the two agree.
    if (value == 0) {
        value = 1;
        trimmed = QStringLiteral("1");
    }
    const QString formatted = FormatDecimal(app, value, QStringLiteral("0000000.00"));
    const qsizetype point = formatted.indexOf(QLatin1Char('.'));
    // The same limit as in BetPoolWagerFits, so a value accepted here is not refused later by
    // BetPoolWagerField. It is measured on the formatted text, where typed leading zeros beyond
    // the pattern no longer count.
    if ((point < 0 ? formatted.size() : point) > 10) {
        reading.message = 30360;
        reading.boxText = text;
        return reading;
    }
    reading.value = value;
    reading.boxText = trimmed;
    return reading;
}

// ---- Players ----------------------------------------------------------------------------------

QString FormatPlayerName(const QString& text) {
    QString name = text.trimmed();
    if (name.isEmpty())
        return name;
    name[0] = name[0].toUpper();
    // indexOf finds the first of each separator only: "anna-maria smith-jones" becomes "Anna-Maria
    // Smith-jones". The size test covers a name that ends in a separator, such as "Jr.".
    for (const QChar separator : {QLatin1Char('-'), QLatin1Char(' '), QLatin1Char('.'), QLatin1Char('\'')}) {
        const qsizetype at = name.indexOf(separator);
        if (at >= 0 && at + 1 < name.size())
            name[at + 1] = name[at + 1].toUpper();
    }
    return name;
}

bool IsStorableName(const QString& text) {
    if (std::any_of(text.begin(), text.end(), IsControlCharacter))
        return false;
    bool ok = false;
    // Only the flag matters here. EncodePlayerRecord throws for a character without a byte, so
    // asking first lets a window refuse the name before anything is written.
    ToWindows1252(text, &ok);
    return ok;
}

QByteArray NewSetRecord(const AppState& app, const PackedText& packedSet, const PackedText& packedPowerball,
                        double wager) {
    // 1 status byte, 10 for the numbers, 1 for the Powerball and 10 for the wager fill the 22
    // bytes of a slot. The padding keeps the Powerball at byte 11 however many numbers a set has.
    QByteArray record = QByteArray(1, '1') + packedSet.leftJustified(10, ' ', true);
    record += packedPowerball.isEmpty() ? QByteArray(1, ' ') : packedPowerball.left(1);
    record += BetPoolWagerField(app, wager);
    return record;
}

void AppendBetPlayer(AppState& app, const QString& path, const QString& name, const QList<QByteArray>& sets) {
    FileSystem& files = filesOf(app);
    QByteArray content = ReadWholeFile(files, path);
    const qint64 length = content.size();
    // Only a file of whole blocks is extended; otherwise the new block would start in the middle
    // of a record.
    if (length < BetPoolLayout::EmptyPoolLength || (length - BetPoolLayout::EmptyPoolLength) % BetPoolLayout::PlayerBlockLength != 0)
        throw RuntimeError(RuntimeError::InputPastEnd);
    const int players = int((length - BetPoolLayout::EmptyPoolLength) / BetPoolLayout::PlayerBlockLength);
    if (players >= BetPoolLayout::MaxPlayers)
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    // With one player the file has 286 bytes and 13 records, so the new player takes record 14 and
    // his slots follow from 15.
    const int first = BetPoolLayout::NewPlayerRecord(players);
    PutBetPoolRecord(content, first, EncodePlayerRecord(1, name));
    // Slots are written in ascending order because a record may be put at most one past the end.
    // Each entry of sets must be a full 22-byte record; any other length leaves its slot blank,
    // and DecodeBetPool stops at a player's first blank slot.
    for (int s = 1; s <= BetPoolLayout::MaxSets; ++s) {
        BetPoolRecord slot = BlankBetPoolRecord();
        if (s <= sets.size() && sets[s - 1].size() == BetPoolRecord::Length)
            slot.Content = sets[s - 1];
        PutBetPoolRecord(content, first + s, slot);
    }
    WriteFileSafely(files, path, content);
}

QString SetListLine(const CurrentPool& pool, int setNumber, int status, const PackedText& setNumbers) {
    const int n = pool.PoolNumbersPerPlay;
    QString line = QLatin1Char('\t') + two(setNumber) + QLatin1Char('\t') +
                   (status == 1 ? QStringLiteral("(+)") : QStringLiteral("(-)")) + QLatin1Char('\t');
    // setNumbers has the form DecodeBetPool stores: status, n packed numbers, then the Powerball
    // at byte 1 + n. The sign comes from the status argument, not from byte 0.
    line += UnpackNumbers(setNumbers.mid(1, n), QString());
    if (pool.PoolLotteryType == 3)
        line += QStringLiteral("  (") + UnpackNumbers(setNumbers.mid(1 + n, 1), QString()) + QLatin1Char(')');
    return line;
}
