// The analysis of a bet pool check over results the check engine makes from small databases and
// pools made in the test.
#include "checks/pool_analysis.h"

#include "checks/check_engine.h"
#include "core/formatting.h"
#include "core/loaded_lottery.h"
#include "core/texts.h"
#include "pools/bet_pool_file.h"
#include "support/bet_pool_fixture.h"
#include "support/lottery_fixture.h"
#include "support/test_app.h"
#include "platform/file_system.h"

#include <QDate>
#include <gtest/gtest.h>
#include <random>
#include <tuple>

namespace {

// Multiplies in integers, so the result is exact where a floating-point power might round.
// TenTo(0) skips the loop and gives 1. A qint64 holds powers up to 10^18; the largest used here is
// 10^10.
constexpr qint64 TenTo(int n) {
    qint64 v = 1;
    for (int i = 0; i < n; ++i)
        v *= 10;
    return v;
}

// Both ends are included: Range(1, 20) gives the twenty numbers of a Keno draw and Range(61, 70) a
// ticket of ten. A start above the end gives an empty list.
QList<int> Range(int from, int to) {
    QList<int> numbers;
    for (int n = from; n <= to; ++n)
        numbers << n;
    return numbers;
}

// A checked pool: a database, a pool, the check over a range as the pool check runs it.
struct CheckedPool {
    TestApp t;
    LotteryFixture lottery;
    BetPoolFixture pool;

    // The prize flags are indexed by the count of matched numbers, starting at 0. "0001111000" is
    // set at 3 to 6 and the extra flags only at 5, which makes five winning levels.
    CheckedPool() {
        lottery.drawDays = QStringLiteral("1111111");
        lottery.regularPrizeFlags = QStringLiteral("0001111000");  // 3, 4, 5, 6
        lottery.extraPrizeFlags = QStringLiteral("0000010000");    // 5 + the bonus ball
    }
    // A Keno 20 of 80 for tickets of 10 numbers.
    void keno(const QString& flags) {
        // The assignment replaces the whole fixture, with the constructor's flags and any draws
        // already added. Call keno() before adding draws, and set the Keno flags after this line,
        // or they are lost.
        lottery = LotteryFixture(QStringLiteral("1208000000001101"), QStringLiteral("1111111"));
        lottery.kenoPrizeFlags = flags;
        pool.type = 1;
        pool.numbersPerSet = 10;
        pool.highestNumber = 80;
    }
    // The order matters: the database is written before its header is read, LastRecord comes from
    // that header, and the pool is loaded before the check runs. The fixture's first draw is
    // record 10, hence the default start. A failed ASSERT leaves only this method, so the calling
    // test would still go on.
    void check(int first = 10, int last = -1) {
        const QString path = lottery.write(t.path(QStringLiteral("Lottery.db")));
        // Only the LotteryHeader part of the loaded lottery is assigned, and the path is set
        // separately on the next line. The date passed is fixed rather than taken from the clock.
        static_cast<LotteryHeader&>(t.app.lottery) = ReadDatabaseHeader(RealFileSystem(), path, QDate(2026, 12, 17));
        t.app.lottery.DatabasePath = path;
        t.app.files.BetPoolFilePath = pool.write(t.path(QStringLiteral("Club.bpl")));
        LoadBetPool(t.app);
        t.app.range.RangeFirstRecord = first;
        // A negative last record means up to the end of the database just written, so a test need
        // not count its draws.
        t.app.range.RangeLastRecord = last < 0 ? t.app.lottery.LastRecord : last;
        ASSERT_EQ(RunPoolCheck(t.app), CheckOutcome::Finished);
    }
    // Gives one tab-separated text per row, in list order. The texts are built from the loaded app
    // as well as the list, so call it after check() and before that app is loaded with anything
    // else.
    QStringList lines(const DetailedList& list) const {
        QStringList texts;
        for (int row = 0; row < list.size(); ++row)
            texts << DetailedLineText(t.app, list, row);
        return texts;
    }
};

// Anne wins twice at 3 (two sets), Bruno 5 + the bonus, Carl 4 on the first draw; the inactive
// Dora wins nothing; Emil 6 on the second draw; nobody on the third.
void ThreeDraws(CheckedPool& c) {
    c.lottery.draw(QDate(2003, 1, 4), {1, 2, 3, 4, 5, 6}, {7});
    c.lottery.draw(QDate(2003, 1, 5), {10, 11, 12, 13, 14, 15}, {1});
    c.lottery.draw(QDate(2003, 1, 6), {40, 41, 42, 43, 44, 45}, {46});
    c.pool.administrator = QStringLiteral("Zoe");
    // The first two sets share 1, 2 and 3 with the first draw. The third shares only 1 and 2,
    // which is below the lowest winning level, so it adds no win.
    c.pool.player(QStringLiteral("Anne"), {{{1, 2, 3, 20, 21, 22}}, {{1, 2, 3, 30, 31, 32}}, {{1, 2, 30, 31, 32, 33}, 0, 0}});
    // Five numbers match and the sixth, 7, is the bonus ball, so this counts at 5/6+ and not at
    // 5/6.
    c.pool.player(QStringLiteral("Bruno"), {{{1, 2, 3, 4, 5, 7}}});
    c.pool.player(QStringLiteral("Carl"), {{{1, 2, 3, 4, 10, 11}}});
    // The final 0 makes Dora inactive. Her set matches all six numbers of the first draw, so
    // counting her by mistake would add 1000 points and change the totals and ranks.
    c.pool.player(QStringLiteral("Dora"), {{{1, 2, 3, 4, 5, 6}}}, 0);
    c.pool.player(QStringLiteral("Emil"), {{{10, 11, 12, 13, 14, 15}}});
}

}  // namespace

TEST(PoolAnalysis, LevelsTakeRanksOfTenWithTheExtraLevelFiveTimesItsRank) {
    LotteryHeader lotto;
    lotto.LotteryType = 2;
    lotto.BallsDrawn = 6;
    lotto.RegularPrizeFlags = QStringLiteral("0001111000");
    lotto.ExtraPrizeFlags = QStringLiteral("0000010000");
    const LevelPoints points = ComputePointsTable(lotto, 6);
    // Ranks go up by ten from the lowest winning level: 3, 4, 5 and 6 matches give 1, 10, 100 and
    // 1000. The index is the number of matches, and levels without a prize stay 0.
    EXPECT_EQ(points.RegularPoints, (std::array<qint64, 11>{0, 0, 0, 1, 10, 100, 1000, 0, 0, 0, 0}));
    // The extra level takes no rank of its own: 5 plus the bonus is five times the 100 of plain 5.
    // That is why 6/6 is still 1000 and not 10000.
    EXPECT_EQ(points.ExtraPoints, (std::array<qint64, 10>{0, 0, 0, 0, 0, 500, 0, 0, 0, 0}));
    std::vector<QString> headings;
    for (const PrizeColumn& column : SetLevelHeadings(lotto, 6))
        headings.push_back(column.heading);
    // Columns are ordered by matches, with the extra level straight after the regular one of the
    // same count.
    EXPECT_EQ(headings, (std::vector<QString>{"3/6", "4/6", "5/6", "5/6+", "6/6"}));
}

TEST(PoolAnalysis, KenoLevelsAndLotteriesOfMoreThanFourteenLevels) {
    struct Case {
        const char* name;
        int type;
        QString regular, extra, keno;
        int played;
        std::vector<QString> headings;
        std::array<qint64, 11> regularPoints;
    };
    // For a ticket of ten, the first flag is the level of no matches and the last ten are the
    // levels of 1 to 10 matches, of which 5 to 10 are set here. The 45 zeros between them hold no
    // level of such a ticket.
    const QString kenoFrom5 = QStringLiteral("1") + QString(45, '0') + QStringLiteral("0000111111");
    // Ranks count winning levels, not matches. In the first case 0 matches is worth 1 and 5
    // matches, the next winning level, is worth 10. With nine played the same full flags start at
    // 1 match, so index 0 is 0 and index 1 is 1.
    const Case cases[] = {
        {"Keno 10 played, 0 and 5 to 10", 1, {}, {}, kenoFrom5, 10, {"0", "5", "6", "7", "8", "9", "10"},
         {1, 0, 0, 0, 0, 10, 100, 1000, TenTo(4), TenTo(5), TenTo(6)}},
        {"Keno 10 played, every level", 1, {}, {}, QString(56, '1'), 10,
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
         {1, 10, 100, 1000, TenTo(4), TenTo(5), TenTo(6), TenTo(7), TenTo(8), TenTo(9), TenTo(10)}},
        {"Keno 9 played: no 0-of-10 prize", 1, {}, {}, QString(56, '1'), 9,
         {"1", "2", "3", "4", "5", "6", "7", "8", "9"},
         {0, 1, 10, 100, 1000, TenTo(4), TenTo(5), TenTo(6), TenTo(7), TenTo(8), 0}},
    };
    for (const Case& c : cases) {
        LotteryHeader lottery;
        lottery.LotteryType = c.type;
        lottery.KenoPrizeFlags = c.keno;
        std::vector<QString> headings;
        for (const PrizeColumn& column : SetLevelHeadings(lottery, c.played))
            headings.push_back(column.heading);
        EXPECT_EQ(headings, c.headings) << c.name;
        const LevelPoints points = ComputePointsTable(lottery, c.played);
        EXPECT_EQ(points.RegularPoints, c.regularPoints) << c.name;
        EXPECT_EQ(points.ExtraPoints, (std::array<qint64, 10>{})) << c.name;
    }

    // Twenty levels: a column each, the top one worth 5 x 10^9.
    LotteryHeader lotto;
    lotto.LotteryType = 3;
    lotto.BallsDrawn = 5;
    // The flags alone decide the levels, not the five balls drawn, so headings up to 9/5+ appear.
    // Ten regular and ten extra flags give twenty columns in pairs: n matches at index 2n, and n
    // with the extra at 2n + 1.
    lotto.RegularPrizeFlags = lotto.ExtraPrizeFlags = QString(10, '1');
    const std::vector<PrizeColumn> columns = SetLevelHeadings(lotto, 5);
    ASSERT_EQ(columns.size(), 20u);
    EXPECT_EQ(columns[0].heading, "0/5");
    EXPECT_EQ(columns[1].heading, "0/5+");
    EXPECT_EQ(columns[19].heading, "9/5+");
    // Nine matches have rank 9, so 10^9 times five. The result is too large for 32 bits.
    EXPECT_EQ(ComputePointsTable(lotto, 5).ExtraPoints[9], 5 * TenTo(9));
}

TEST(PoolAnalysis, PointsCellsOfNineDigitsOrMoreAreWrittenAsPowersForKenoOnly) {
    // The second argument says whether the lottery is a Keno. 10^7 has eight digits and is written
    // in full; 10^8 has nine and becomes a power. The other lotteries keep even ten digits in
    // full.
    EXPECT_EQ(PointsCellText(TenTo(6), true), "1000000");
    EXPECT_EQ(PointsCellText(TenTo(7), true), "10000000");
    EXPECT_EQ(PointsCellText(TenTo(8), true), "1 x 10^8");
    EXPECT_EQ(PointsCellText(TenTo(10), true), "1 x 10^10");
    EXPECT_EQ(PointsCellText(5 * TenTo(9), false), "5000000000");
    EXPECT_EQ(PointsCellText(0, true), "0");
}

TEST(PoolAnalysis, DetailedLinesGiveEachWinningPlayerHisWinsByLevel) {
    CheckedPool c;
    ThreeDraws(c);
    c.check();
    const DetailedList list = FillDetailedList(c.t.app);
    // The columns after the name are 3/6, 4/6, 5/6, 5/6+ and 6/6, with a dash for no win. Anne's
    // two sets add up to 2 in one row. The date stands only on the first row of a draw, and the
    // third draw, which nobody won, has no row.
    EXPECT_EQ(c.lines(list), QStringList({
                                 "01/04/2003\tAnne\t2\t - \t - \t - \t - ",
                                 "\tBruno\t - \t - \t - \t1\t - ",
                                 "\tCarl\t - \t1\t - \t - \t - ",
                                 "01/05/2003\tEmil\t - \t - \t - \t - \t1",
                             }));
    // The tip ends in the first ten characters of the line. On the first row of a draw they are
    // exactly the date; on a later row they run into the name and the first column.
    EXPECT_EQ(DetailedLineTip(c.t.app, list, 3), LoadText(c.t.app, 22151) + "01/05/2003");
    // A line that is not the first of its draw: the tab and the first nine characters.
    EXPECT_EQ(DetailedLineTip(c.t.app, list, 1), LoadText(c.t.app, 22151) + "\tBruno\t - ");
}

TEST(PoolAnalysis, BothDrawsOfADayCountAtOneLevel) {
    CheckedPool c;
    c.lottery.parameters = QStringLiteral("2064901000000002");
    // One record holds two draws, and Anne's set has 1, 2 and 3 in both. The wins are added in one
    // cell of one row, not given a row for each draw.
    c.lottery.draw(QDate(2003, 1, 4), {1, 2, 3, 4, 5, 6}, {7}, {1, 2, 3, 40, 41, 42}, {43});
    c.pool.player(QStringLiteral("Anne"), {{{1, 2, 3, 20, 21, 22}}});
    c.check();
    EXPECT_EQ(c.lines(FillDetailedList(c.t.app)), QStringList({"01/04/2003\tAnne\t2\t - \t - \t - \t - "}));
}

TEST(PoolAnalysis, KenoNoneOfTenAndTenOfTenWinTheirColumns) {
    CheckedPool c;
    c.keno(QStringLiteral("1") + QString(45, '0') + QStringLiteral("0000111111"));
    c.lottery.draw(QDate(2003, 1, 9), Range(1, 20));
    c.pool.player(QStringLiteral("Anne"), {{Range(61, 70)}});
    c.pool.player(QStringLiteral("Bruno"), {{Range(1, 10)}});
    c.check();
    const DetailedList list = FillDetailedList(c.t.app);
    // The flags leave seven columns: 0, then 5 to 10. Anne's 61 to 70 miss all twenty drawn
    // numbers and win the first column; Bruno's 1 to 10 are all drawn and win the last.
    EXPECT_EQ(c.lines(list), QStringList({"01/09/2003\tAnne\t1\t - \t - \t - \t - \t - \t - ",
                                          "\tBruno\t - \t - \t - \t - \t - \t - \t1"}));

    PoolStatistics statistics = OpenPoolStatistics(c.t.app);
    ComputePoolData(c.t.app, statistics, false);
    // Points are indexed by player number from 1, so element 0 is unused. 10 of 10 is the seventh
    // winning level, hence 10^6.
    EXPECT_EQ(statistics.ranking.PlayerPoints, (std::vector<qint64>{0, 1, TenTo(6)}));
    EXPECT_EQ(statistics.PoolTotalPoints, TenTo(6) + 1);
}

TEST(PoolAnalysis, TenOfTenKenoPointsHoldIn64Bits) {
    CheckedPool c;
    // With every level winning, 0 of 10 is worth 1 and 10 of 10 is worth 10^10, which alone is
    // more than 32 bits can hold.
    c.keno(QString(56, '1'));
    c.lottery.draw(QDate(2003, 1, 9), Range(1, 20));
    c.lottery.draw(QDate(2003, 1, 10), Range(1, 20));
    c.pool.player(QStringLiteral("Anne"), {{Range(61, 70)}});
    c.pool.player(QStringLiteral("Bruno"), {{Range(1, 10)}, {Range(1, 10)}});
    c.check();
    PoolStatistics statistics = OpenPoolStatistics(c.t.app);
    ComputePoolData(c.t.app, statistics, false);
    // Bruno: two sets on two draws at 10^10 each.
    EXPECT_EQ(statistics.ranking.PlayerPoints[2], 4 * TenTo(10));
    // Anne's 0 of 10 on both draws adds the 2. Both draws fall in one year, so the best year
    // equals the total. At two decimals her share vanishes, and the shares read as 1 of 1 and 0 of
    // 1.
    EXPECT_EQ(statistics.PoolTotalPoints, 4 * TenTo(10) + 2);
    EXPECT_EQ(statistics.monthYear.bestYearPoints, 4 * TenTo(10) + 2);
    EXPECT_EQ(statistics.players[0].name, "Bruno");
    EXPECT_EQ(statistics.players[0].share, PointsShareText(1, 1));
    EXPECT_EQ(statistics.players[1].share, PointsShareText(0, 1));
    EXPECT_EQ(statistics.LbPTPoints, QString("40") + SystemGroupMark() + "000" + SystemGroupMark() + "000" + SystemGroupMark() + "002");
}

TEST(PoolAnalysis, SummaryPointsMonthsAndSharesOfAPoolWithRegularAndBonusWins) {
    CheckedPool c;
    ThreeDraws(c);
    c.check();
    PoolStatistics statistics = OpenPoolStatistics(c.t.app);
    QStringList values;
    for (const ResultSummaryLine& line : statistics.summary)
        values << QString::number(line.label) + "=" + line.value;
    // Two of the three draws had a winner. The closing bracket is part of the format, while the
    // opening one comes in the expected text below.
    const QString share = FormatNumber(2.0 / 3.0, "00.00 %)");
    EXPECT_EQ(values, QStringList({"1552=Club", "1558=Zoe", "1553=6" + LoadText(c.t.app, 754) + "49", "1556=4",
                                   "1561=1", "1557=6", "1564=1", "2052=01/04/2003", "2053=01/06/2003", "762=0003",
                                   "2202=0002  (" + share}));
    EXPECT_EQ(statistics.summary.last().extraTop, 60);
    // Opening the statistics fills the summary, but points, ranks and shares wait for
    // ComputePoolData.
    EXPECT_FALSE(statistics.computed);

    ComputePoolData(c.t.app, statistics, false);
    // 3 -> 1, 4 -> 10, 5 + bonus -> 500, 6 -> 1000 points.
    EXPECT_EQ(statistics.ranking.PlayerPoints, (std::vector<qint64>{0, 2, 500, 10, 0, 1000}));
    // Anne 2, Bruno 500, Carl 10 and Emil 1000. Dora stays at 0 and is not named as the least
    // winner either: that is Anne, the lowest of the active players.
    EXPECT_EQ(statistics.PoolTotalPoints, 1512);
    EXPECT_EQ(statistics.LbPTPoints, QString("1") + SystemGroupMark() + "512");
    EXPECT_EQ(statistics.LbBestM, FormatDate(QDate(2003, 1, 1), "mmmm, yyyy"));
    EXPECT_EQ(statistics.LbBestY, "2003");
    EXPECT_EQ(statistics.LbFP, "Emil");
    EXPECT_EQ(statistics.LbLP, "Anne");
    QStringList shown;
    for (const PoolStatistics::PlayerLine& line : statistics.players)
        shown << line.name + "\t" + line.share;
    EXPECT_EQ(shown, QStringList({"Emil\t" + PointsShareText(1000, 1512), "Bruno\t" + PointsShareText(500, 1512),
                                  "Carl\t" + PointsShareText(10, 1512), "Anne\t" + PointsShareText(2, 1512)}));
    EXPECT_EQ(PointsShareText(1000, 1512), QStringLiteral("66") + SystemDecimalMark() + QStringLiteral("14 %"));

    ComputePoolData(c.t.app, statistics, true);  // by name: pool order, the inactive Dora left out
    shown.clear();
    for (const PoolStatistics::PlayerLine& line : statistics.players)
        shown << line.name;
    EXPECT_EQ(shown, QStringList({"Anne", "Bruno", "Carl", "Emil"}));
}

TEST(PoolAnalysis, RanksOfEqualPointsPutTheHigherPlayerFirst) {
    TestApp t;
    CheckResult& result = t.app.checks;
    // The counts are entered directly, by level and player, so no database or pool file is needed.
    result.reset(5, 1);
    result.CountTable(3, 1) = 1;
    result.CountTable(3, 3) = 1;
    result.CountTable(3, 5) = 4;  // inactive
    // The status list starts at 0 while players are numbered from 1, so the last element is player
    // 5. His four wins would be 40 points and put him first if he were counted.
    t.app.pool.PlayerStatus = {1, 1, 1, 1, 0};
    LevelPoints points;
    points.LotteryType = 2;
    points.RegularPoints[3] = 10;
    const PlayerRanking ranking = ListPlayerPoints(t.app, points);
    // Players 1 and 3 have 10 points each, 2 and 4 have none. Within each tie the higher number
    // comes first, so the most and least winners are the two ends of this list: 3 and 2.
    EXPECT_EQ(ranking.byRank, (std::vector<int>{3, 1, 4, 2}));
    EXPECT_EQ(ranking.byName, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(ranking.mostWinnings, 3);
    EXPECT_EQ(ranking.leastWinnings, 2);
    EXPECT_EQ(ranking.PlayerPoints[5], 0);
}

TEST(PoolAnalysis, BestMonthAndYearBreakTiesByHigherMonthThenLaterYear) {
    struct Case {
        const char* name;
        QList<QDate> wins;
        QDate bestMonth;
        int bestYear;
    };
    // Each win is one set at 3 matches, so it is worth 1 point. In the first case four months have
    // 1 point and both years have 2: March beats January and February, then the later March wins.
    // In the second, January has 2 points and its year 3 against 2.
    const Case cases[] = {
        {"equal months and years", {QDate(2003, 1, 10), QDate(2003, 3, 10), QDate(2004, 2, 10), QDate(2004, 3, 10)},
         QDate(2004, 3, 1), 2004},
        {"a month with more points",
         {QDate(2003, 1, 10), QDate(2003, 1, 11), QDate(2003, 3, 10), QDate(2004, 2, 10), QDate(2004, 3, 10)},
         QDate(2003, 1, 1), 2003},
        {"one year", {QDate(2005, 12, 1), QDate(2005, 12, 2)}, QDate(2005, 12, 1), 2005},
    };
    for (const Case& k : cases) {
        CheckedPool c;
        for (const QDate& date : k.wins) {
            c.lottery.draw(date, {1, 2, 3, 40, 41, 42}, {43});
            c.lottery.draw(date.addDays(14 + 0), {30, 31, 32, 33, 34, 35}, {36});  // no win between
        }
        // A losing draw is added 14 days after each win, so wins a day apart leave the list out of
        // date order. It is sorted before check() writes it as records.
        std::sort(c.lottery.draws.begin(), c.lottery.draws.end(),
                  [](const FixtureDraw& a, const FixtureDraw& b) { return a.date < b.date; });
        c.pool.player(QStringLiteral("Anne"), {{{1, 2, 3, 4, 5, 6}}});
        c.check();
        ASSERT_EQ(c.t.app.checks.WinningDrawCount, k.wins.size()) << k.name;
        PoolStatistics statistics = OpenPoolStatistics(c.t.app);
        ComputePoolData(c.t.app, statistics, false);
        EXPECT_EQ(QDate(statistics.monthYear.bestMonthYear, statistics.monthYear.bestMonth, 1), k.bestMonth) << k.name;
        EXPECT_EQ(statistics.LbBestM, FormatDate(k.bestMonth, "mmmm, yyyy")) << k.name;
        EXPECT_EQ(statistics.LbBestY, QString::number(k.bestYear)) << k.name;
        EXPECT_EQ(statistics.PoolTotalPoints, k.wins.size()) << k.name;
    }
}

TEST(PoolAnalysis, GapsBetweenWinningRecords) {
    CheckedPool c;
    for (int r = 10; r <= 30; ++r) {
        // Record r is dated r days after the first of January, which gives the dates expected
        // below. Wins on 20, 21 and 25 leave gaps of 21 - 20 - 1 = 0 and 25 - 21 - 1 = 3 draws,
        // one in each of those buckets.
        const bool wins = r == 20 || r == 21 || r == 25;
        c.lottery.draw(QDate(2003, 1, 1).addDays(r), wins ? QList<int>{1, 2, 3, 40, 41, 42} : QList<int>{30, 31, 32, 33, 34, 35},
                       {44});
    }
    c.pool.player(QStringLiteral("Anne"), {{{1, 2, 3, 4, 5, 6}}});
    c.check();
    PoolStatistics statistics = OpenPoolStatistics(c.t.app);
    EXPECT_EQ(statistics.LbH, QStringList({"0001", "0000", "0000", "0001", "0000", "0000", "0000", "0000", "0000", "0000"}));
    EXPECT_EQ(statistics.LbWFrom, "01/22/2003");  // record 21
    EXPECT_EQ(statistics.LbWTo, "01/26/2003");    // record 25
    EXPECT_EQ(statistics.LbGap, "3");

    // One winning draw: no pair.
    c.check(20, 20);
    // The statistics are opened again because the earlier object still holds the figures of the
    // full range. Without a pair the dates are replaced by a text and the gap is 0.
    statistics = OpenPoolStatistics(c.t.app);
    EXPECT_EQ(statistics.LbH, QStringList(10, "0000"));
    EXPECT_EQ(statistics.LbWFrom, LoadText(c.t.app, 751));
    EXPECT_EQ(statistics.LbWTo, LoadText(c.t.app, 751));
    EXPECT_EQ(statistics.LbGap, "0");
}

TEST(PoolAnalysis, GapsPastRecord9999AndTheLatestOfEqualGaps) {
    struct Case {
        const char* name;
        std::vector<int> records;
        std::array<int, 10> buckets;
        int gap, from, to;
    };
    // A gap is the record difference less one: 32700 - 10011 - 1 = 22688. Buckets 0 to 4 hold
    // exact gaps, then come 5-10, 11-15, 16-20, 21-25 and 26 or more. The last case has gaps of 4,
    // 10, 15, 20, 25 and 26, at the upper edges and the start of the open bucket. From and to are
    // positions among the winning draws, counted from 0, not records.
    const Case cases[] = {
        {"past 9999", {9990, 10000, 10011, 32700}, {0, 0, 0, 0, 0, 2, 0, 0, 0, 1}, 22688, 2, 3},
        {"equal gaps", {10, 12, 14}, {0, 2, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 1, 2},
        {"consecutive", {10, 11, 12}, {2, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 1, 2},
        {"bucket edges", {10, 15, 26, 42, 63, 89, 116}, {0, 0, 0, 0, 1, 1, 1, 1, 1, 1}, 26, 5, 6},
    };
    for (const Case& k : cases) {
        CheckResult result;
        for (const int record : k.records)
            result.WinningDraws.push_back({record, {}});
        const SkippedDraws skipped = ComputeSkippedDraws(result);
        EXPECT_EQ(skipped.SkipBuckets, k.buckets) << k.name;
        EXPECT_TRUE(skipped.hasPair) << k.name;
        EXPECT_EQ(skipped.largestGap, k.gap) << k.name;
        EXPECT_EQ(skipped.fromDraw, k.from) << k.name;
        EXPECT_EQ(skipped.toDraw, k.to) << k.name;
    }
}

// Over many winning draws (the rows are made a block of draws at a time) the rows are those of the
// plain walk: every draw in order, every player in order, each with his entries on that draw.
TEST(PoolAnalysis, DetailedRowsOfManyDrawsAreThoseOfThePlainWalk) {
    TestApp t;
    CheckResult& result = t.app.checks;
    constexpr int Players = 7;
    result.reset(Players, 2000);
    // The seed is fixed and the standard defines this generator's output, so every run tests the
    // same data.
    std::mt19937 random(25);
    for (int record = 10; record < 2010; ++record) {
        bool won = false;
        for (int player = 1; player <= Players; ++player)
            for (int draw = 0; draw < 2; ++draw)
                if (random() % 5 == 0) {
                    // Entries are added in rising record order for each player, and a player may
                    // have one for each of the record's two draws.
                    result.WinEntries[std::size_t(player)].emplace_back(record, draw, 3 + int(random() % 3), false);
                    won = true;
                }
        // A record is listed once, however many players won on it, and not at all without a win.
        // The walk below relies on that.
        if (won)
            result.WinningDraws.push_back({record, {}});
    }
    // Guards the point of the test: with too few winning draws the rows might all be made in one
    // block, and the joins between blocks would go untested.
    ASSERT_GT(result.WinningDraws.size(), 600u);
    t.app.lottery.LotteryType = 2;
    const DetailedList list = FillDetailedList(t.app);

    std::vector<std::tuple<int, int, int, bool>> expected, found;
    for (std::size_t i = 0; i < result.WinningDraws.size(); ++i) {
        bool first = true;
        for (int player = 1; player <= Players; ++player) {
            // Covers both draws of the record, so a player who won on each gets one row with two
            // entries.
            const std::span<const WinEntry> on = result.entriesOnRecord(player, result.WinningDraws[i].record);
            if (on.empty())
                continue;
            expected.emplace_back(int(i), player, int(on.size()), first);
            // Cleared only after a player with entries, so the first row of a draw belongs to its
            // first winner, who need not be player 1.
            first = false;
        }
    }
    for (int row = 0; row < list.size(); ++row)
        found.emplace_back(list.rows[std::size_t(row)].draw, list.rows[std::size_t(row)].player,
                           int(list.entries(result, row).size()), list.firstOfDraw(row));
    // Comparing whole lists also catches missing, repeated or reordered rows, as well as a wrong
    // first-of-draw mark.
    EXPECT_EQ(found, expected);
}
