/*
 * Finds an old pool file, makes its work copy, reads its sections of lines and builds the bytes of
 * a new bet pool from one of them. ListOldPools and ReadOldPool split the content in the same way,
 * so the section index of a list entry leads back to its pool as long as both get the same bytes.
 * ReadOldPool leaves an unknown lottery or an unusable date empty instead of failing; CheckOldPool
 * turns that into a refusal, and ConvertedPoolBytes repeats the check before it uses either value.
 */
#include "pools/old_pool_file.h"

#include "core/file_moves.h"
#include "core/file_names.h"
#include "core/formatting.h"
#include "core/safe_save.h"
#include "core/number_codes.h"
#include "core/texts.h"
#include "core/windows1252.h"
#include "platform/runtime_error.h"
#include "pools/bet_pool_entry.h"
#include "pools/bet_pool_file.h"
#include "platform/disk_space.h"
#include "platform/file_system.h"
#include "platform/message_boxes.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

// The value of a section line: from column 14 on.
QString valueOf(const QString& line) { return line.mid(13); }

bool isSectionStart(const QString& line) { return line.startsWith(QLatin1String("Rang")); }

// The leading whole number of a text after its blanks, as the old value reading took it (0 when
// it starts with no digit).
int leadingNumber(const QString& text) {
    // Reading stops at the first other character, so "12 a" gives 12, and after nine digits, which
    // keeps the value within an int.
    const QString trimmed = text.trimmed();
    int value = 0;
    int digits = 0;
    for (const QChar c : trimmed) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9') || digits == 9)
            break;
        value = value * 10 + (c.unicode() - '0');
        ++digits;
    }
    return value;
}

bool allDigits(const QString& text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// The line numbers where the sections start.
QList<int> sectionStarts(const QStringList& lines) {
    QList<int> starts;
    for (int i = 0; i < lines.size(); ++i)
        if (isSectionStart(lines[i]))
            starts << i;
    return starts;
}

// Lines of a section after its "Rang" line: lottery, members, date, name.
constexpr int LotteryLine = 1;
constexpr int MemberLine = 2;
constexpr int DateLine = 3;
constexpr int NameLine = 4;
// Member k, counted from 0, has his numbers on line start + 5 + 2k and his name on the line after
// it.
constexpr int FirstMemberLine = 5;

}  // namespace

QString FindOldPoolFile(const QString& folder) {
    const QFileInfoList found = Namesakes(folder, QString::fromLatin1(OldPoolFileName));
    // A namesake that is no plain file is passed over, and a later one can still be taken.
    for (const QFileInfo& entry : found)
        if (IsPlainFile(entry))
            return entry.fileName();
    return QString();
}

bool IsReadableFolder(const QString& folder) {
    const QFileInfo info(folder);
    // On Unix-like systems a folder needs the execute permission too before its entries can be
    // reached.
    return !folder.isEmpty() && info.isDir() && info.isReadable() && info.isExecutable();
}

// The name is appended as it is, so StandbyFolder must already end with its separator.
QString OldPoolWorkPath(const AppState& app) { return app.folders.StandbyFolder + QString::fromLatin1(OldPoolWorkName); }

bool MakeOldPoolWorkCopy(AppState& app, const QString& oldPath) {
    const qint64 length = QFileInfo(oldPath).size();
    const qint64 free = app.services.disk->freeBytes(app.folders.ProgramFolder);
    // A negative free count skips the test and the copy is tried anyway; exactly as many free
    // bytes as the file is long is enough.
    if (free >= 0 && free < length) {
        ShowMessage(app, 10076,
                    {.inBar = FormatNumber(double(length), QStringLiteral("###,###,###")), .buttons = MsgBox::IconStop});
        return false;
    }
    SaveCopy(*app.services.fileSystem, oldPath, OldPoolWorkPath(app));
    return true;
}

void RemoveOldPoolWorkCopy(AppState& app) {
    const QString path = OldPoolWorkPath(app);
    if (QFileInfo::exists(path))
        app.services.fileSystem->remove(path);
}

const QList<OldPoolLottery>& KnownOldLotteries() {
    // The whole line is the key, with its blanks and letter case: changing a text here makes pools
    // with the old line unknown, and CheckOldPool refuses them.
    static const QList<OldPoolLottery> lotteries = {
        {QStringLiteral("Loterie    = Lotto 6/49"), 6, 49},  {QStringLiteral("Loterie    = Super 7"), 7, 47},
        {QStringLiteral("Loterie    = Select 42"), 6, 42},   {QStringLiteral("Loterie    = Lottario"), 6, 45},
        {QStringLiteral("Loterie    = BC/49"), 6, 49},       {QStringLiteral("Loterie    = Ontario 49"), 6, 49},
        {QStringLiteral("Loterie    = Quebec 49"), 6, 49},
    };
    return lotteries;
}

std::optional<OldPoolLottery> KnownOldLottery(const QString& lotteryLine) {
    for (const OldPoolLottery& lottery : KnownOldLotteries())
        if (lottery.line == lotteryLine)
            return lottery;
    return std::nullopt;
}

QStringList OldPoolLines(const QByteArray& content) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = content.size();
    // An empty line is kept, because the fields of a section are found by counting lines; a line
    // end at the very end of the file adds none.
    while (start < size) {
        qsizetype end = start;
        while (end < size && content[end] != '\r' && content[end] != '\n')
            ++end;
        lines << FromWindows1252(content.mid(start, end - start));
        // Steps over the CR of a CR LF pair so that the pair ends one line and not two.
        if (end < size && content[end] == '\r' && end + 1 < size && content[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

QList<OldPoolEntry> ListOldPools(const QByteArray& content) {
    const QStringList lines = OldPoolLines(content);
    QList<OldPoolEntry> pools;
    const QList<int> starts = sectionStarts(lines);
    for (int section = 0; section < starts.size(); ++section) {
        const int start = starts[section];
        // One section cut off before its name line refuses the whole list, not just that pool.
        if (start + NameLine >= lines.size())
            throw RuntimeError(RuntimeError::InputPastEnd);
        pools << OldPoolEntry{valueOf(lines[start + NameLine]).trimmed(), leadingNumber(valueOf(lines[start])), section};
    }
    return pools;
}

QString OldPoolListLine(const OldPoolEntry& entry) {
    // Only the last two digits are written: 7 gives "07" and 123 gives "23", so this text cannot
    // identify a pool; the entry's section does.
    return entry.name + QString(80, QLatin1Char(' ')) + QStringLiteral("%1").arg(entry.number % 100, 2, 10, QLatin1Char('0'));
}

OldPool ReadOldPool(const QByteArray& content, int section) {
    const QStringList lines = OldPoolLines(content);
    const QList<int> starts = sectionStarts(lines);
    if (section < 0 || section >= starts.size())
        throw RuntimeError(RuntimeError::InputPastEnd);
    const int start = starts[section];
    if (start + NameLine >= lines.size())
        throw RuntimeError(RuntimeError::InputPastEnd);

    OldPool pool;
    pool.number = leadingNumber(valueOf(lines[start]));
    pool.lotteryLine = lines[start + LotteryLine];
    pool.lotteryName = valueOf(pool.lotteryLine);
    pool.lottery = KnownOldLottery(pool.lotteryLine);

    // The count is two characters wide, " 7" or "12", so it is at most 99; two blanks leave an
    // empty text, which is refused.
    const QString count = lines[start + MemberLine].right(2).trimmed();
    if (!allDigits(count))
        throw RuntimeError(RuntimeError::TypeMismatch);
    const int members = count.toInt();

    const QString date = lines[start + DateLine].right(8);
    pool.dateDigits = date;
    // Day, month, year: "25121997" is 25 December 1997. Anything else leaves pool.date empty
    // without an error, so the pool can still be shown, with "?" as its date.
    if (date.size() == 8 && allDigits(date)) {
        const QDate value(date.mid(4, 4).toInt(), date.mid(2, 2).toInt(), date.left(2).toInt());
        // A year of fewer than four digits packs into no date code a pool can be read back with.
        if (value.isValid() && value.year() >= 1000)
            pool.date = value;
    }
    pool.name = valueOf(lines[start + NameLine]).trimmed();

    if (start + FirstMemberLine + 2 * members > lines.size())
        throw RuntimeError(RuntimeError::InputPastEnd);
    for (int k = 0; k < members; ++k) {
        const int line = start + FirstMemberLine + 2 * k;
        pool.members << OldPoolMember{lines[line], valueOf(lines[line + 1]).trimmed()};
    }
    return pool;
}

QString OldPoolDateText(const OldPool& pool, const QString& datePattern) {
    return pool.date ? FormatDate(*pool.date, datePattern) : QStringLiteral("?");
}

bool HasValidOldNumbers(const QString& numbersLine, int n, int highest) {
    if (n < 1 || numbersLine.size() < 2 * n)
        return false;
    // Only the end of the line counts. For n = 6, "030812254049" is read as 3, 8, 12, 25, 40, 49,
    // which passes with a highest number of 49 and fails with 47.
    const QString digits = numbersLine.right(2 * n);
    if (!allDigits(digits))
        return false;
    for (int i = 0; i < n; ++i) {
        const int value = digits.mid(2 * i, 2).toInt();
        if (value < 1 || value > highest)
            return false;
    }
    return true;
}

// The first reason found decides. The lottery must be tested before the members, whose test reads
// its numbers per set and highest number.
OldPoolRefusal CheckOldPool(const OldPool& pool) {
    if (!pool.lottery)
        return {Txt(30460), pool.lotteryName};
    if (!pool.date)
        return {Txt(30461), pool.name};
    for (const OldPoolMember& member : pool.members)
        if (!HasValidOldNumbers(member.numbersLine, pool.lottery->numbersPerSet, pool.lottery->highestNumber))
            return {Txt(30461), pool.name};
    return {};
}

QByteArray ConvertedPoolBytes(const AppState& app, const OldPool& pool) {
    // The lottery and the date are dereferenced below without another test, so this check has to
    // stay ahead of them.
    if (CheckOldPool(pool).message != 0)
        throw RuntimeError(RuntimeError::InvalidCall);
    if (pool.members.size() > BetPoolLayout::MaxPlayers)
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    const int n = pool.lottery->numbersPerSet;

    BetPoolHeader header;
    header.LotteryType = 2;
    header.NumbersPerPlay = n;
    header.HighestNumber = pool.lottery->highestNumber;
    header.PowerballLowest = 0;
    header.PowerballHighest = 0;
    header.AdministratorFee = 0;
    header.CreationDate = DateCode(*pool.date);
    header.Reserved = QByteArrayLiteral("0000");

    // These two records are the 44 bytes that a pool without members consists of.
    QByteArray bytes = EncodeBetPoolHeader(app, header).Content + BlankBetPoolRecord().Content;
    for (const OldPoolMember& member : pool.members) {
        bytes += EncodePlayerRecord(1, member.name).Content;
        BetPoolSet set;
        set.status = 1;
        set.numbers = PackNumbers(member.numbersLine.right(2 * n));  // in the old order
        set.powerball = ' ';
        set.wager = 1;
        bytes += EncodeSetSlot(app, set).Content;
        // Each member must fill a whole block of 11 records, his own and ten slots, or the length
        // would be no whole pool: two members give 44 + 2 * 242 = 528 bytes.
        for (int s = 2; s <= BetPoolLayout::MaxSets; ++s)
            bytes += BlankBetPoolRecord().Content;
    }
    return bytes;
}

std::optional<QString> ChooseConvertedPoolName(AppState& app, const QString& proposed) {
    QString name = proposed.trimmed();
    if (name.isEmpty()) {
        // The old pool has no name: ".bpl" alone would make a hidden, nameless file.
        name = AskText(app, 30462, {.beep = true}).trimmed();
        if (name.isEmpty())
            return std::nullopt;
    }
    // An answer to either question goes through both tests again, so a name typed because the
    // first was taken is also checked for its characters.
    for (;;) {
        while (!IsAcceptablePoolName(name)) {
            name = AskText(app, 10059, {.answer = name, .beep = true}).trimmed();
            if (name.isEmpty())
                return std::nullopt;
        }
        const QString existing = ExistingNamesake(app.folders.PoolFolder, name + QStringLiteral(".bpl"));
        if (existing.isEmpty())
            return name;
        // Proposes the name as the existing file spells it, without the four characters of ".bpl".
        name = AskText(app, 10061, {.answer = existing.left(existing.size() - 4), .beep = true}).trimmed();
        if (name.isEmpty())
            return std::nullopt;
    }
}
