/*
 * Turns the result of a bet pool check into the numbers and texts of the statistics and the
 * detailed winnings. PrizeLevelsInOrder reads the lottery's prize flags for both the column
 * headings and the points table, so the two agree on which levels exist and in what order.
 * OpenPoolStatistics runs first and fills the points table; ComputePoolData then needs that table
 * to weigh months, years and players. FillDetailedList keeps only draw and player indices, and the
 * row functions look the entries up again in the same CheckResult. Several passes walk entries and
 * winning draws side by side and rely on both being in record order.
 */
#include "checks/pool_analysis.h"

#include "core/database_file.h"
#include "core/formatting.h"
#include "core/number_codes.h"
#include "core/texts.h"
#include "platform/runtime_error.h"

#include <QDate>
#include <QFileInfo>
#include <algorithm>
#include <limits>
#include <tuple>

namespace {

bool FlagWins(const QString& flags, int position) {  // position from 1
    return position >= 1 && position <= flags.size() && flags[position - 1] == QLatin1Char('1');
}

// The prize levels in ascending order of numbers matched, as (k, regular prize, extra prize).
struct LevelFlags {
    int matched = 0;
    bool regular = false;
    bool extra = false;
};
// Keno numbers outside 1 to 10 give no level at all, and so no column and no points. A regular and
// an extra prize at the same k share one entry, which is what later makes them share one rank.
std::vector<LevelFlags> PrizeLevelsInOrder(const LotteryHeader& lottery, int numbersToPlay) {
    std::vector<LevelFlags> levels;
    if (lottery.LotteryType == 1) {
        const int n = numbersToPlay;
        if (n < 1 || n > 10)
            return levels;
        if (n == 10 && FlagWins(lottery.KenoPrizeFlags, 1))
            levels.push_back({0, true, false});
        for (int k = 1; k <= n; ++k)
            if (FlagWins(lottery.KenoPrizeFlags, KenoPrizeFlagIndex(n, k)))
                levels.push_back({k, true, false});
        return levels;
    }
    for (int k = 0; k <= 9; ++k) {
        // Position k + 1 because the flags count from 1 and the levels from 0: the flag of 3
        // matched numbers is the fourth character.
        const bool regular = FlagWins(lottery.RegularPrizeFlags, k + 1);
        const bool extra = FlagWins(lottery.ExtraPrizeFlags, k + 1);
        if (regular || extra)
            levels.push_back({k, regular, extra});
    }
    return levels;
}

// The year (century and year in the century joined) and month of a `DateCode`; 0 when a
// character is no number.
int DateCodeYear(const std::array<char, 4>& code) {
    const int century = NumberOfCode(code[0]), year = NumberOfCode(code[1]);
    return century < 0 || year < 0 ? 0 : century * 100 + year;
}
// Anything outside 1 to 12 becomes 0, so that a month from here can index the 13 month totals.
int DateCodeMonth(const std::array<char, 4>& code) {
    const int month = NumberOfCode(code[2]);
    return month >= 1 && month <= 12 ? month : 0;
}

QString DrawDateText(const AppState& app, const WinningDraw& draw) {
    try {
        return FormatPackedDate(PackedText(draw.DateCode.data(), 4), app.settings.DatePattern);
    } catch (const RuntimeError&) {
        return QString();
    }
}

// Opens the database anew for each call. A database that cannot be opened or read leaves the date
// blank, so the rest of the summary still appears.
QString RecordDateText(const AppState& app, int record) {
    try {
        DatabaseFile file(*app.services.fileSystem, app.lottery.DatabasePath);
        file.openRead();
        return FormatPackedDate(file.readRecord(record).DrawDate, app.settings.DatePattern);
    } catch (const RuntimeError&) {
        return QString();
    }
}

QString Digits4(qint64 value) { return QStringLiteral("%1").arg(value, 4, 10, QLatin1Char('0')); }

}  // namespace

std::vector<PrizeColumn> SetLevelHeadings(const LotteryHeader& lottery, int numbersToPlay) {
    std::vector<PrizeColumn> columns;
    const bool keno = lottery.LotteryType == 1;
    const QString balls = QLatin1Char('/') + QString::number(lottery.BallsDrawn);
    for (const LevelFlags& level : PrizeLevelsInOrder(lottery, numbersToPlay)) {
        const QString k = QString::number(level.matched);
        if (keno) {
            columns.push_back({level.matched, false, k});
            continue;
        }
        if (level.regular)
            columns.push_back({level.matched, false, k + balls});
        if (level.extra)
            columns.push_back({level.matched, true, k + balls + QLatin1Char('+')});
    }
    return columns;
}

// With prizes at 3, 4, 5, 5+ and 6 the regular points are 1, 10, 100 and 1000, and 5+ gets 500.
// Ranks count only the levels that win, so the same k can be worth different points in different
// lotteries.
LevelPoints ComputePointsTable(const LotteryHeader& lottery, int numbersToPlay) {
    LevelPoints points;
    points.LotteryType = lottery.LotteryType;
    qint64 rank = 1;  // 10^j of the next rank
    for (const LevelFlags& level : PrizeLevelsInOrder(lottery, numbersToPlay)) {
        const auto k = std::size_t(level.matched);
        if (level.regular) {
            points.RegularPoints[k] = rank;
            points.RegularPrize[k] = true;
        }
        if (level.extra && k < points.ExtraPoints.size()) {
            points.ExtraPoints[k] = 5 * rank;
            points.ExtraPrize[k] = true;
        }
        // Raised once per level, not once per prize, so an extra prize takes no rank of its own.
        // Eleven Keno levels bring it to 10^11, well within 64 bits.
        rank *= 10;
    }
    return points;
}

QString PointsCellText(qint64 points, bool keno) {
    const QString digits = QString::number(points);
    // The number of digits less one is the right exponent because Keno points are pure powers of
    // ten: 100000000 has nine digits and becomes 1 x 10^8.
    if (keno && digits.size() >= 9)
        return QStringLiteral("1 x 10^") + QString::number(digits.size() - 1);
    return digits;
}

// Rows hold indices, so this must be given the result the list was filled from; with another one
// the row could name a different draw. A row or draw out of range yields an empty span. The span
// owns nothing and is valid only while the entries it views are.
std::span<const WinEntry> DetailedList::entries(const CheckResult& result, int row) const {
    if (row < 0 || row >= size())
        return {};
    const DetailedRow& line = rows[std::size_t(row)];
    if (line.draw >= result.WinningDraws.size())
        return {};
    return result.entriesOnRecord(line.player, result.WinningDraws[line.draw].record);
}

std::vector<int> DetailedList::counts(const CheckResult& result, int row) const {
    std::vector<int> found(columns.size(), 0);
    for (const WinEntry entry : entries(result, row)) {
        // Keno columns all have extra false, so the entry's extra mark is dropped there; otherwise
        // such a win would match no column.
        const bool extra = entry.extra() && !keno;
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (columns[c].matched == entry.matched() && columns[c].extra == extra) {
                ++found[c];
                break;
            }
    }
    return found;
}

QStringList DetailedList::cells(const CheckResult& result, int row) const {
    QStringList texts;
    for (const int count : counts(result, row))
        texts << (count == 0 ? QStringLiteral(" - ") : QString::number(count));
    return texts;
}

DetailedList FillDetailedList(const AppState& app) {
    const CheckResult& result = app.checks;
    const std::vector<WinningDraw>& draws = result.WinningDraws;
    DetailedList list;
    list.keno = app.lottery.LotteryType == 1;
    list.columns = SetLevelHeadings(app.lottery, app.checks.NumbersToPlay);
    const int players = std::min(result.Columns, int(std::numeric_limits<std::uint16_t>::max()));
    if (draws.size() > std::numeric_limits<std::uint16_t>::max())
        return list;  // never: a database holds at most 32,767 records

    // Each player's entries and the winning draws are both in record order: one cursor per player
    // is kept in step with the draws. The draws are taken a block at a time, and within a block
    // player by player, so that each player's entries are read in one run; the rows of the block
    // are then put in draw order, players in order within a draw, and appended.
    std::size_t rowCount = 0;
    // Counts the records on which each player won, to reserve the rows in one allocation. Several
    // entries on the same record are adjacent and count once: records 4, 4, 9 make two rows.
    for (int t = 1; t <= players; ++t) {
        int last = -1;
        for (const WinEntry entry : result.entries(t))
            if (entry.record() != last) {
                ++rowCount;
                last = entry.record();
            }
    }
    list.rows.reserve(rowCount);

    constexpr std::size_t Block = 256;
    // Where each player's next unread entry lies. It is kept from block to block, so no block
    // starts again from the player's first entry.
    std::vector<std::size_t> cursor(std::size_t(players) + 1, 0);
    std::vector<DetailedRow> found, sorted;
    std::array<std::uint32_t, Block + 1> start{};
    for (std::size_t first = 0; first < draws.size(); first += Block) {
        const std::size_t last = std::min(draws.size(), first + Block);
        const int lastRecord = draws[last - 1].record;
        found.clear();
        start.fill(0);
        for (int t = 1; t <= players; ++t) {
            const std::span<const WinEntry> entries = result.entries(t);
            std::size_t e = cursor[std::size_t(t)];
            std::size_t d = first;
            while (e < entries.size() && entries[e].record() <= lastRecord) {
                const int record = entries[e].record();
                // Steps over all entries of the record, since a row stands for the draw and not
                // for a single win.
                while (++e < entries.size() && entries[e].record() == record) {
                }
                while (d < last && draws[d].record < record)
                    ++d;
                if (d < last && draws[d].record == record) {
                    found.push_back({std::uint16_t(d), std::uint16_t(t)});
                    // Counted one place further on, so that after the running sum start[i] is the
                    // first position of draw i of the block. With 2, 0 and 1 rows for the first
                    // three draws, start begins 0, 2, 0, 1 and becomes 0, 2, 2, 3.
                    ++start[d - first + 1];
                }
            }
            cursor[std::size_t(t)] = e;
        }
        // Draw order, players kept in order within a draw (a stable counting sort).
        for (std::size_t i = 1; i <= Block; ++i)
            start[i] += start[i - 1];
        sorted.resize(found.size());
        // Each row takes the next free place of its draw. The rows were found player by player in
        // ascending order, and going through them forwards keeps that order within a draw.
        for (const DetailedRow& row : found)
            sorted[start[row.draw - first]++] = row;
        list.rows.insert(list.rows.end(), sorted.begin(), sorted.end());
    }
    return list;
}

QString DetailedDateText(const AppState& app, const DetailedList& list, int row) {
    if (row < 0 || row >= list.size())
        return QString();
    const std::size_t draw = list.rows[std::size_t(row)].draw;
    return draw < app.checks.WinningDraws.size() ? DrawDateText(app, app.checks.WinningDraws[draw]) : QString();
}

QString DetailedLineText(const AppState& app, const DetailedList& list, int row) {
    if (row < 0 || row >= list.size())
        return QString();
    const DetailedRow& line = list.rows[std::size_t(row)];
    QString text = list.firstOfDraw(row) ? DetailedDateText(app, list, row) : QString();
    text += QLatin1Char('\t') + app.pool.PlayerNames.value(line.player - 1);
    for (const QString& cell : list.cells(app.checks, row))
        text += QLatin1Char('\t') + cell;
    return text;
}

QString DetailedLineTip(const AppState& app, const DetailedList& list, int row) {
    return LoadText(app, Txt(22151)) + DetailedLineText(app, list, row).left(10);
}

// The wider classes end at 10, 15, 20 and 25 inclusive: a gap of 10 falls in bucket 5, one of 11
// in bucket 6. A negative gap goes to bucket 0, which keeps the result a valid index.
int SkipBucket(int gap) {
    if (gap <= 4)
        return std::max(gap, 0);
    if (gap <= 10)
        return 5;
    if (gap <= 15)
        return 6;
    if (gap <= 20)
        return 7;
    if (gap <= 25)
        return 8;
    return 9;
}

// One winning draw or none leaves hasPair false and both indices at -1, so hasPair has to be
// tested before they are used.
SkippedDraws ComputeSkippedDraws(const CheckResult& result) {
    SkippedDraws skipped;
    const std::vector<WinningDraw>& draws = result.WinningDraws;
    for (std::size_t i = 1; i < draws.size(); ++i) {
        // Records 10 and 14 leave 11, 12 and 13 between them, a gap of 14 - 10 - 1 = 3.
        const int gap = draws[i].record - draws[i - 1].record - 1;
        ++skipped.SkipBuckets[std::size_t(SkipBucket(gap))];
        if (!skipped.hasPair || gap >= skipped.largestGap) {
            skipped.hasPair = true;
            skipped.largestGap = gap;
            skipped.fromDraw = int(i - 1);
            skipped.toDraw = int(i);
        }
    }
    return skipped;
}

// Depends on the draws of a year following one another: the month totals hold a single year at a
// time and are weighed when the year changes. A year that came back later would be weighed as a
// separate one.
MonthYearPoints ComputeMonthYearPoints(const CheckResult& result, const LevelPoints& points) {
    MonthYearPoints found;
    const std::vector<WinningDraw>& draws = result.WinningDraws;
    // The points won on each winning draw, every player's entries walked in step with the draws.
    std::vector<qint64> drawPoints(draws.size(), 0);
    for (int t = 1; t <= result.Columns; ++t) {
        std::size_t d = 0;
        for (const WinEntry entry : result.entries(t)) {
            while (d < draws.size() && draws[d].record < entry.record())
                ++d;
            if (d < draws.size() && draws[d].record == entry.record())
                drawPoints[d] += points.pointsOf(entry);
        }
    }

    std::array<qint64, 13> months{};
    qint64 yearPoints = 0;
    int year = -1;
    // Closing a year: its best month (most points, then the higher month) against the best of the
    // years closed before (then the later year), and the year against the best year.
    const auto closeYear = [&] {
        if (year < 0)
            return;
        // Starts from January and accepts equality, so the higher month wins a tie; a year without
        // points ends at December with 0.
        int best = 1;
        for (int m = 1; m <= 12; ++m) {
            if (months[std::size_t(m)] >= months[std::size_t(best)])
                best = m;
            found.PoolTotalPoints += months[std::size_t(m)];
        }
        // Tuples compare from left to right: 500 points in November 1999 beat 500 in March 2001,
        // because the month is compared before the year.
        const auto monthKey = std::make_tuple(months[std::size_t(best)], best, year);
        if (found.bestMonth == 0 ||
            monthKey >= std::make_tuple(found.bestMonthPoints, found.bestMonth, found.bestMonthYear)) {
            found.bestMonthPoints = months[std::size_t(best)];
            found.bestMonth = best;
            found.bestMonthYear = year;
        }
        if (found.bestYear == 0 ||
            std::make_tuple(yearPoints, year) >= std::make_tuple(found.bestYearPoints, found.bestYear)) {
            found.bestYearPoints = yearPoints;
            found.bestYear = year;
        }
        months.fill(0);
        yearPoints = 0;
    };
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const int y = DateCodeYear(draws[i].DateCode), m = DateCodeMonth(draws[i].DateCode);
        if (y <= 0 || m == 0) {
            // A draw whose date cannot be read counts for the pool but in no month or year.
            found.PoolTotalPoints += drawPoints[i];
            continue;
        }
        if (y != year) {
            closeYear();
            year = y;
        }
        months[std::size_t(m)] += drawPoints[i];
        yearPoints += drawPoints[i];
    }
    // No change of year follows the last draw, so its year has to be closed here or its points
    // would be missing from the total.
    closeYear();
    return found;
}

// Uses the count tables of the check instead of its entries: 3 wins worth 1 and 2 worth 10 make 23
// points. Inactive players keep 0 and enter neither order.
PlayerRanking ListPlayerPoints(const AppState& app, const LevelPoints& points) {
    const CheckResult& result = app.checks;
    PlayerRanking ranking;
    const int players = result.Columns;
    ranking.PlayerPoints.assign(std::size_t(players) + 1, 0);
    for (int t = 1; t <= players; ++t) {
        if (app.pool.PlayerStatus.value(t - 1) == 0)
            continue;
        qint64 sum = 0;
        if (points.isKeno()) {
            for (int k = 0; k <= 10; ++k)
                sum += qint64(result.CountTable.at(k, t)) * points.RegularPoints[std::size_t(k)];
        } else {
            for (int k = 0; k <= 9; ++k)
                sum += qint64(result.CountTable.at(k, t)) * points.RegularPoints[std::size_t(k)] +
                       qint64(result.SecondCountTable.at(k, t)) * points.ExtraPoints[std::size_t(k)];
        }
        ranking.PlayerPoints[std::size_t(t)] = sum;
        ranking.byName.push_back(t);
    }
    ranking.byRank = ranking.byName;
    // Compares points first and player number second, both descending. With 40 points for players
    // 2 and 5 and 7 for player 3 the order is 5, 2, 3. Numbers are distinct, so no two players
    // compare equal and the unstable sort gives a fixed order.
    std::sort(ranking.byRank.begin(), ranking.byRank.end(), [&](int a, int b) {
        return std::make_pair(ranking.PlayerPoints[std::size_t(a)], a) >
               std::make_pair(ranking.PlayerPoints[std::size_t(b)], b);
    });
    // Both stay 0, which is no player number, when nobody is active.
    if (!ranking.byRank.empty()) {
        ranking.mostWinnings = ranking.byRank.front();
        ranking.leastWinnings = ranking.byRank.back();
    }
    return ranking;
}

QString PointsShareText(qint64 playerPoints, qint64 poolTotalPoints) {
    const double share = poolTotalPoints > 0 ? double(playerPoints) / double(poolTotalPoints) : 0.0;
    return FormatNumber(share, QStringLiteral("00.00 %"));
}

QString GroupedPoints(qint64 points) {
    const QString digits = QString::number(points < 0 ? -points : points);
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A mark goes where a multiple of three digits remains: in 1234567 before the 2 and the 5.
        // The first digit never gets one.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += SystemGroupMark();
        grouped += digits[i];
    }
    if (points == 0)
        return QString();  // "###,###,###,###" shows nothing for 0
    return points < 0 ? QLatin1Char('-') + grouped : grouped;
}

QList<ResultSummaryLine> ShowPoolStatsSummary(const AppState& app) {
    const LoadedLottery& lottery = app.lottery;
    const CurrentPool& pool = app.pool;
    QList<ResultSummaryLine> lines;
    const QString file = QFileInfo(app.files.BetPoolFilePath).fileName();
    lines.append({Txt(1552), file.left(file.size() - 4)});
    lines.append({Txt(1558), pool.PoolAdministrator});
    const int played = lottery.LotteryType == 1 ? app.checks.NumbersToPlay : lottery.BallsDrawn;
    lines.append({Txt(1553), QString::number(played) + LoadText(app, Txt(754)) + QString::number(lottery.HighestNumber)});
    lines.append({Txt(1556), QString::number(pool.ActivePlayerCount)});
    lines.append({Txt(1561), QString::number(pool.InactivePlayerCount)});
    lines.append({Txt(1557), QString::number(pool.ActiveSetCount)});
    lines.append({Txt(1564), QString::number(pool.InactiveSetCount)});
    const int first = app.range.RangeFirstRecord, last = app.range.RangeLastRecord;
    lines.append({Txt(2052), RecordDateText(app, first)});
    lines.append({Txt(2053), RecordDateText(app, last)});
    // Both ends belong to the range: records 101 to 150 are 50 draws.
    const int total = last - first + 1;
    lines.append({Txt(762), Digits4(total)});
    const int winning = app.checks.WinningDrawCount;
    const double share = total > 0 ? double(winning) / double(total) : 0.0;
    lines.append({Txt(2202), Digits4(winning) + QStringLiteral("  (") + FormatNumber(share, QStringLiteral("00.00 %)")),
                  0x000080, 60});
    return lines;
}

PoolStatistics OpenPoolStatistics(const AppState& app) {
    PoolStatistics statistics;
    statistics.points = ComputePointsTable(app.lottery, app.checks.NumbersToPlay);
    statistics.summary = ShowPoolStatsSummary(app);
    statistics.skipped = ComputeSkippedDraws(app.checks);
    for (const int count : statistics.skipped.SkipBuckets)
        statistics.LbH << Digits4(count);
    const SkippedDraws& skipped = statistics.skipped;
    if (skipped.hasPair) {
        statistics.LbWFrom = DrawDateText(app, app.checks.WinningDraws[std::size_t(skipped.fromDraw)]);
        statistics.LbWTo = DrawDateText(app, app.checks.WinningDraws[std::size_t(skipped.toDraw)]);
    } else {
        statistics.LbWFrom = statistics.LbWTo = LoadText(app, Txt(751));
    }
    statistics.LbGap = QString::number(skipped.largestGap);
    return statistics;
}

// Needs statistics.points from OpenPoolStatistics; with an empty table every win would be worth 0.
// It can run again to change the order of the players, since each field it fills is replaced.
void ComputePoolData(const AppState& app, PoolStatistics& statistics, bool byName) {
    statistics.monthYear = ComputeMonthYearPoints(app.checks, statistics.points);
    const MonthYearPoints& found = statistics.monthYear;
    statistics.PoolTotalPoints = found.PoolTotalPoints;
    statistics.LbBestM = found.bestMonth > 0
                             ? FormatDate(QDate(found.bestMonthYear, found.bestMonth, 1), QStringLiteral("mmmm, yyyy"),
                                          app.settings.LanguageIndex)
                             : QString();
    statistics.LbBestY = found.bestYear > 0 ? QString::number(found.bestYear).right(4) : QString();
    statistics.LbPTPoints = GroupedPoints(found.PoolTotalPoints);

    statistics.ranking = ListPlayerPoints(app, statistics.points);
    const PlayerRanking& ranking = statistics.ranking;
    statistics.players.clear();
    // Shares need the pool's total, so the months and years are computed before the players.
    for (const int t : byName ? ranking.byName : ranking.byRank)
        statistics.players.append({t, app.pool.PlayerNames.value(t - 1),
                                   PointsShareText(ranking.PlayerPoints[std::size_t(t)], found.PoolTotalPoints)});
    statistics.LbFP = ranking.mostWinnings > 0 ? app.pool.PlayerNames.value(ranking.mostWinnings - 1) : QString();
    statistics.LbLP = ranking.leastWinnings > 0 ? app.pool.PlayerNames.value(ranking.leastWinnings - 1) : QString();
    statistics.computed = true;
}
