#pragma once

#include "checks/results_view.h"
#include "core/app_state.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

// The analysis of a bet pool check (app.checks over app.pool): the prize-level columns of the
// detailed winnings, the points of every prize level, the skipped winning draws, the points by
// month and year and the players' shares. Plain values: the windows paint them and the printing
// of the pool statistics reads the same values.
//
// Points are 64-bit: the top level of a 10-number Keno ticket alone is worth 10^10 points.
// bench/pool_analysis_bench measures the analysis of the worst pool check.

// One prize-level column: k regular numbers matched, with or without the extra ball, and its
// heading ("5", "0", "4/6", "5/6+").
struct PrizeColumn {
    int matched = 0;
    bool extra = false;
    QString heading;
    friend bool operator==(const PrizeColumn&, const PrizeColumn&) = default;
};

// The prize levels of the loaded lottery in the order of the columns: Keno (numbersToPlay = n)
// the 0-of-10 prize first when it exists, then every winning k = 1 to n; Lotto and Powerball, for
// k = 0 to 9, k/N for a regular prize, then k/N+ for an extra prize. One column per level, however
// many levels the lottery flags (up to 20).
std::vector<PrizeColumn> SetLevelHeadings(const LotteryHeader& lottery, int numbersToPlay);

// The points one win at each prize level is worth: the levels in ascending order of numbers
// matched, rank j worth 10^j; an extra level shares the rank of its k and is worth five times
// the regular one. 0 for a level that wins nothing (and every extra level of Keno).
struct LevelPoints {
    int LotteryType = 0;
    std::array<qint64, 11> RegularPoints{};  // levels 0 to 10 (Keno: every level)
    std::array<qint64, 10> ExtraPoints{};    // levels 0 to 9
    std::array<bool, 11> RegularPrize{};     // the level wins a prize
    std::array<bool, 10> ExtraPrize{};

    bool isKeno() const { return LotteryType == 1; }
    // The points of one win entry.
    qint64 pointsOf(WinEntry entry) const {
        const int k = entry.matched();
        if (entry.extra() && !isKeno())
            return k >= 0 && k <= 9 ? ExtraPoints[std::size_t(k)] : 0;
        return k >= 0 && k <= 10 ? RegularPoints[std::size_t(k)] : 0;
    }
    friend bool operator==(const LevelPoints&, const LevelPoints&) = default;
};
LevelPoints ComputePointsTable(const LotteryHeader& lottery, int numbersToPlay);

// The text of a points-table cell: plain digits; for Keno a value of nine digits or more is
// written "1 x 10^" and its number of digits less one.
QString PointsCellText(qint64 points, bool keno);

// The detailed winnings: one row per winning draw and player who won on it, in the order of the
// draws, then of the players. A row keeps only its draw and its player (a database holds at most
// 32,767 records and a bet pool at most 100 players); its counts and text are made when it is
// shown, from the player's entries on that draw.
struct DetailedRow {
    std::uint16_t draw = 0;    // index in CheckResult::WinningDraws
    std::uint16_t player = 0;  // column 1 to PlayerCount
};
static_assert(sizeof(DetailedRow) == 4);

struct DetailedList {
    bool keno = false;
    std::vector<PrizeColumn> columns;
    std::vector<DetailedRow> rows;

    int size() const { return int(rows.size()); }
    // The first line of its draw carries the date.
    bool firstOfDraw(int row) const {
        return row == 0 || rows[std::size_t(row)].draw != rows[std::size_t(row) - 1].draw;
    }
    // The player's entries of a row.
    std::span<const WinEntry> entries(const CheckResult& result, int row) const;
    // The wins of a row at each column, in the order of the columns.
    std::vector<int> counts(const CheckResult& result, int row) const;
    // Each column's cell: the count, or " - " for 0.
    QStringList cells(const CheckResult& result, int row) const;
};

// The rows of every winning draw (entries in step with the draws, one cursor per player).
DetailedList FillDetailedList(const AppState& app);
// A row's line: on the first line of a draw the date in DatePattern, a tab, the player's name,
// then each cell behind a tab; the later lines of the draw begin with the tab.
QString DetailedLineText(const AppState& app, const DetailedList& list, int row);
// The date of a row's draw in DatePattern (empty when it cannot be written).
QString DetailedDateText(const AppState& app, const DetailedList& list, int row);
// The status text of a chosen line: text 22151 and the line's first ten characters.
QString DetailedLineTip(const AppState& app, const DetailedList& list, int row);

// The gaps between consecutive winning draws (draws between them, from the winning records'
// numbers): counts in ten buckets (0, 1, 2, 3, 4, 5-10, 11-15, 16-20, 21-25, 26+), and the
// largest gap with its pair (the latest pair among equals).
struct SkippedDraws {
    std::array<int, 10> SkipBuckets{};
    bool hasPair = false;
    int largestGap = 0;
    int fromDraw = -1;  // indices in CheckResult::WinningDraws of the largest gap's pair
    int toDraw = -1;
};
SkippedDraws ComputeSkippedDraws(const CheckResult& result);
// The bucket of a gap.
int SkipBucket(int gap);

// The points of the pool by month and by year, and the pool's total.
struct MonthYearPoints {
    qint64 PoolTotalPoints = 0;
    // The best month: most points over all years; among equals the higher month, then the later
    // year. The best year: most points; among equals the later year. 0 when none.
    int bestMonth = 0;
    int bestMonthYear = 0;
    qint64 bestMonthPoints = 0;
    int bestYear = 0;
    qint64 bestYearPoints = 0;
};
MonthYearPoints ComputeMonthYearPoints(const CheckResult& result, const LevelPoints& points);

// The points of every player (active players only; inactive ones 0) and the ranking.
struct PlayerRanking {
    std::vector<qint64> PlayerPoints;  // index t = 1 to PlayerCount; index 0 unused
    // Active players, most points first; among equal points the higher player number first.
    std::vector<int> byRank;
    // Active players in pool order.
    std::vector<int> byName;
    int mostWinnings = 0;   // the first of byRank
    int leastWinnings = 0;  // fewest points; among equals the lowest player number
};
PlayerRanking ListPlayerPoints(const AppState& app, const LevelPoints& points);

// The pool statistics as the window shows them and the printing reads them.
struct PoolStatistics {
    // The summary pane's eleven lines.
    QList<ResultSummaryLine> summary;
    // The gap statistics: LbH(0..9), LbWFrom, LbWTo, LbGap.
    SkippedDraws skipped;
    QStringList LbH;
    QString LbWFrom;
    QString LbWTo;
    QString LbGap;
    LevelPoints points;
    // Compute data: filled once it has run.
    bool computed = false;
    MonthYearPoints monthYear;
    PlayerRanking ranking;
    qint64 PoolTotalPoints = 0;
    QString LbPTPoints;
    QString LbBestM;
    QString LbBestY;
    QString LbFP;
    QString LbLP;
    // The players' lines of LstPlayers in the order shown: name, share "00.00 %".
    struct PlayerLine {
        int player = 0;
        QString name;
        QString share;
    };
    QList<PlayerLine> players;
};

// The summary pane of the statistics: pool, administrator, numbers played, players, sets, the
// range's dates (read from the database) and its draws, the winning draws and their share.
QList<ResultSummaryLine> ShowPoolStatsSummary(const AppState& app);
// What the window computes when it opens: the summary, the points table and the gaps.
PoolStatistics OpenPoolStatistics(const AppState& app);
// Compute data: months, years, the pool's total and the players' lines (by name in pool order,
// otherwise by rank).
void ComputePoolData(const AppState& app, PoolStatistics& statistics, bool byName);
// A player's share of the pool's points, "00.00 %".
QString PointsShareText(qint64 playerPoints, qint64 poolTotalPoints);
// A number of points with its thousands grouped ("###,###,###,###").
QString GroupedPoints(qint64 points);
