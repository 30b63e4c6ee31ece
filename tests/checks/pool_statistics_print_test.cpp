// The printout of a checked pool's statistics on a recording page: lines, x positions, the ranked
// players and their shares, page breaks.
#include "checks/pool_statistics_print.h"

#include "checks/check_engine.h"
#include "core/formatting.h"
#include "core/loaded_lottery.h"
#include "core/print_frame.h"
#include "platform/runtime_error.h"
#include "pools/bet_pool_file.h"
#include "support/bet_pool_fixture.h"
#include "support/lottery_fixture.h"
#include "support/recording_surface.h"
#include "support/test_app.h"
#include "platform/file_system.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

QList<int> Range(int from, int to) {
    QList<int> numbers;
    for (int n = from; n <= to; ++n)
        numbers << n;
    return numbers;
}

struct PoolStatsPrint : TestApp {
    LotteryFixture lottery;
    BetPoolFixture pool;

    PoolStatsPrint() {
        lottery.drawDays = QStringLiteral("1111111");
        lottery.regularPrizeFlags = QStringLiteral("0001111000");  // 3, 4, 5, 6
        lottery.extraPrizeFlags = QStringLiteral("0000010000");    // 5 + the bonus ball
    }
    // Anne wins twice at 3 (1 point each), Bruno 5 + the bonus (500), Carl 4 (10) on the first
    // draw; the inactive Dora would win 6 there; Emil 6 (1000) on the second draw; nobody on the
    // third.
    void threeDraws() {
        lottery.draw(QDate(2003, 1, 4), {1, 2, 3, 4, 5, 6}, {7});
        lottery.draw(QDate(2003, 1, 5), {10, 11, 12, 13, 14, 15}, {1});
        lottery.draw(QDate(2003, 1, 6), {40, 41, 42, 43, 44, 45}, {46});
        pool.administrator = QStringLiteral("Zoe");
        pool.player(QStringLiteral("Anne"), {{{1, 2, 3, 20, 21, 22}}, {{1, 2, 3, 30, 31, 32}}});
        pool.player(QStringLiteral("Bruno"), {{{1, 2, 3, 4, 5, 7}}});
        pool.player(QStringLiteral("Carl"), {{{1, 2, 3, 4, 10, 11}}});
        pool.player(QStringLiteral("Dora"), {{{1, 2, 3, 4, 5, 6}}}, 0);
        pool.player(QStringLiteral("Emil"), {{{10, 11, 12, 13, 14, 15}}});
    }
    // A Keno 20 of 80 for tickets of 10 numbers.
    void keno(const QString& flags) {
        lottery = LotteryFixture(QStringLiteral("1208000000001101"), QStringLiteral("1111111"));
        lottery.kenoPrizeFlags = flags;
        pool.type = 1;
        pool.numbersPerSet = 10;
        pool.highestNumber = 80;
    }
    // The check, then the statistics as the window computes them (Compute data, by name or rank).
    PoolStatistics check(bool byName = false) {
        const QString file = lottery.write(path(QStringLiteral("Lottery.db")));
        static_cast<LotteryHeader&>(app.lottery) = ReadDatabaseHeader(RealFileSystem(), file, QDate(2026, 12, 17));
        app.lottery.DatabasePath = file;
        app.files.BetPoolFilePath = pool.write(path(QStringLiteral("Club.bpl")));
        LoadBetPool(app);
        app.range.RangeFirstRecord = 10;
        app.range.RangeLastRecord = app.lottery.LastRecord;
        EXPECT_EQ(RunPoolCheck(app), CheckOutcome::Finished);
        PoolStatistics statistics = OpenPoolStatistics(app);
        ComputePoolData(app, statistics, byName);
        return statistics;
    }
    RecordingSurface print(const PoolStatistics& statistics, int height = 15840) {
        RecordingSurface page;
        page.height = height;
        EXPECT_TRUE(PrintPoolStatistics(app, page, statistics));
        return page;
    }
};

// The lines of a page from the one whose first text is `first`.
QList<QStringList> LinesFrom(const RecordingSurface& page, const QString& first) {
    const QList<QStringList> all = page.lines();
    for (int i = 0; i < all.size(); ++i)
        if (all[i].value(0) == first)
            return all.mid(i);
    return {};
}

const RecordingSurface::Printed* FindAt(const RecordingSurface& page, const QString& text, int x) {
    for (const RecordingSurface::Printed& printed : page.printed)
        if (printed.text == text && printed.x == x)
            return &printed;
    return nullptr;
}

const QString kShareTitle = QStringLiteral("|---  % Hit  ---|");

}  // namespace

TEST(PoolStatsPrint, TheReportPrintsTheBlockTheFiguresAndTheRankedPlayers) {
    PoolStatsPrint t;
    t.threeDraws();
    const PoolStatistics statistics = t.check();
    const RecordingSurface page = t.print(statistics);
    const QString group = SystemGroupMark();

    const QList<QStringList> lines = page.lines();
    ASSERT_EQ(lines.size(), 30) << lines.size();
    EXPECT_EQ(lines[0], QStringList{"Quarvelline"});
    const QList<QStringList> expected = {
        {"Pool's name  :", "Club", "Lottery name  :", "Lotto 6/49"},
        {"Pool's administrator  :", "Zoe", "Creation date  :", t.app.pool.PoolCreationDate},
        {"Active player(s)  :", "4", "Inactive player(s)  :", "1"},
        {"Active sets of numbers  :", QString::number(t.app.pool.ActiveSetCount), "Inactive sets of numbers  :",
         QString::number(t.app.pool.InactiveSetCount)},
        {"First draw  :", "01/04/2003", "Last draw  :", "01/06/2003"},
        {"Total draws  :", "3", "Winning draw(s)  :", "2"},
        {"Current date  :", "12/17/2026"},
        {"Pool's statistics"},
        {"Frequency of skipped winning draws"},
        {"0 draw  :", "0001", "5 - 10 draws  :", "0000"},
        {"1 draw  :", "0000", "11 - 15 draws  :", "0000"},
        {"2 draws  :", "0000", "16 - 20 draws  :", "0000"},
        {"3 draws  :", "0000", "21 - 25 draws  :", "0000"},
        {"4 draws  :", "0000", "26+ draws  :", "0000"},
        {"Worst case ever was from  :", "01/04/2003"},
        {"to  :", "01/05/2003"},
        {"Total skipped draw(s)  :", "0"},
        {"Pool and pool's member performance (active status only)"},
        {"Pool's total points  :", "1" + group + "512"},
        {"Best month ever  :", FormatDate(QDate(2003, 1, 1), "mmmm, yyyy")},
        {"Best year ever  :", "2003"},
        {"With most winnings  :", "Emil"},
        {"With least winnings  :", "Anne"},
        {"List of all active player(s) sorted by rank"},
        {"Player", kShareTitle},
        // The shares of the pool's 1,512 points, most points first; the inactive Dora is left out.
        {"Emil", PointsShareText(1000, 1512)},
        {"Bruno", PointsShareText(500, 1512)},
        {"Carl", PointsShareText(10, 1512)},
        {"Anne", PointsShareText(2, 1512)},
    };
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[i + 1], expected[i]) << i + 1;
    EXPECT_EQ(PointsShareText(1000, 1512), FormatNumber(0.6614, "00.00 %"));
    EXPECT_EQ(page.find("Dora"), nullptr);

    // Labels at 720 and 6500, values at 3220 and 9000, unless a text needs more room. On this
    // page "Active sets of numbers  :" ends at 3220: the values stand a gap past it. The long
    // creation date would pass the margin from 9000: the right columns move left until it ends
    // there, its column a gap past the longest label. The figures' values at 6500.
    EXPECT_TRUE(FindAt(page, "Pool's name  :", 720));
    const int leftValues = 720 + page.find("Active sets of numbers  :")->width + PageFrame::Gap;
    ASSERT_TRUE(FindAt(page, "Club", leftValues));
    EXPECT_TRUE(FindAt(page, "Club", leftValues)->bold);
    const auto* rightLabels = page.find("Lottery name  :");
    const auto* created = page.find(t.app.pool.PoolCreationDate);
    ASSERT_TRUE(rightLabels && created);
    EXPECT_LT(rightLabels->x, 6500);
    EXPECT_EQ(page.find("Inactive sets of numbers  :")->x, rightLabels->x);
    const int rightValues = rightLabels->x + page.find("Inactive sets of numbers  :")->width + PageFrame::Gap;
    EXPECT_EQ(created->x, rightValues);
    EXPECT_EQ(created->x + created->width, page.width - 720);
    ASSERT_TRUE(FindAt(page, "Lotto 6/49", rightValues));
    EXPECT_TRUE(FindAt(page, "Lotto 6/49", rightValues)->bold);
    EXPECT_TRUE(FindAt(page, "2", rightValues));
    EXPECT_FALSE(FindAt(page, "Zoe", leftValues)->bold);
    EXPECT_TRUE(FindAt(page, "12/17/2026", leftValues)->bold);
    EXPECT_TRUE(FindAt(page, "0001", 3220));
    EXPECT_TRUE(FindAt(page, "0000", 9000));
    EXPECT_FALSE(FindAt(page, "01/05/2003", 6500)->bold);
    EXPECT_TRUE(FindAt(page, "0", 6500)->bold);
    EXPECT_FALSE(FindAt(page, "2003", 6500)->bold);
    EXPECT_TRUE(FindAt(page, "Emil", 6500)->bold);
    EXPECT_TRUE(FindAt(page, "Anne", 6500)->bold);
    const auto* title = page.find("Pool's statistics");
    EXPECT_EQ(title->size, 12);
    EXPECT_TRUE(title->bold);
    EXPECT_EQ(page.find("Frequency of skipped winning draws")->size, 10);

    // The players at 2000, upright; each share centred under the title at 6500.
    const auto* shareTitle = FindAt(page, kShareTitle, 6500);
    ASSERT_TRUE(shareTitle);
    for (const char* name : {"Emil", "Bruno", "Carl", "Anne"}) {
        const auto* player = FindAt(page, name, 2000);
        ASSERT_TRUE(player) << name;
        EXPECT_FALSE(player->bold) << name;
        const QStringList line = page.lineAt(player->page, player->y);
        ASSERT_EQ(line.size(), 2);
        const RecordingSurface::Printed* share = nullptr;
        for (const auto& p : page.printed)
            if (p.y == player->y && p.page == player->page && p.x != 2000)
                share = &p;
        ASSERT_TRUE(share);
        EXPECT_EQ(share->x, 6500 + (1700 - int(share->text.size()) * 100) / 2) << name;
    }

    // Three rules from 720 to the width less 720: 180 under the block, 180 under the gaps, and
    // one at the very line above the list's heading.
    QStringList rules;
    for (const QString& entry : page.log)
        if (entry.startsWith("line 720,") && entry.contains("-10800,") && !entry.contains(",1300-"))
            rules << entry;
    ASSERT_EQ(rules.size(), 3) << page.log.join('\n').toStdString();
    const int dateY = FindAt(page, "12/17/2026", leftValues)->y;
    EXPECT_TRUE(rules[0].startsWith(QStringLiteral("line 720,%1-").arg(dateY + 200 + 180))) << rules[0].toStdString();
    const int gapY = FindAt(page, "0", 6500)->y;
    EXPECT_TRUE(rules[1].startsWith(QStringLiteral("line 720,%1-").arg(gapY + 200 + 180))) << rules[1].toStdString();
    const int leastY = FindAt(page, "Anne", 6500)->y;
    EXPECT_TRUE(rules[2].startsWith(QStringLiteral("line 720,%1-").arg(leastY + 400))) << rules[2].toStdString();
}

// The list is by rank whatever order the window shows; equal points put the higher player
// number first.
TEST(PoolStatsPrint, EqualPointsPrintTheHigherPlayerNumberFirstWhateverTheWindowShows) {
    PoolStatsPrint t;
    t.lottery.draw(QDate(2004, 3, 2), {1, 2, 3, 4, 5, 6}, {7});
    t.pool.player(QStringLiteral("Anne"), {{{1, 2, 3, 20, 21, 22}}});
    t.pool.player(QStringLiteral("Bruno"), {{{1, 2, 3, 4, 5, 6}}}, 0);
    t.pool.player(QStringLiteral("Carl"), {{{1, 2, 3, 30, 31, 32}}});
    t.pool.player(QStringLiteral("Dora"), {{{40, 41, 42, 43, 44, 45}}});
    const PoolStatistics statistics = t.check(true);  // sorted by name on screen
    ASSERT_EQ(statistics.players.first().name, "Anne");
    const RecordingSurface page = t.print(statistics);
    const QList<QStringList> list = LinesFrom(page, "Player");
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list[1], QStringList({"Carl", PointsShareText(1, 2)}));
    EXPECT_EQ(list[2], QStringList({"Anne", PointsShareText(1, 2)}));
    EXPECT_EQ(list[3], QStringList({"Dora", PointsShareText(0, 2)}));
    EXPECT_EQ(list[3][1], FormatNumber(0.0, "00.00 %"));
    // Most and least winnings as the window shows them: the first wins among equals, the lowest
    // number among the fewest.
    EXPECT_TRUE(FindAt(page, "Carl", 6500));
    EXPECT_TRUE(FindAt(page, "Dora", 6500));
    EXPECT_EQ(page.find("Bruno"), nullptr);
}

// Keno points pass 32 bits: the total is printed grouped and the shares come from the number.
TEST(PoolStatsPrint, SharesOfKenoPointsBeyond32Bits) {
    PoolStatsPrint t;
    t.keno(QString(56, '1'));
    t.lottery.draw(QDate(2003, 1, 9), Range(1, 20));
    t.lottery.draw(QDate(2003, 1, 10), Range(1, 20));
    t.pool.player(QStringLiteral("Anne"), {{Range(11, 20)}});
    t.pool.player(QStringLiteral("Bruno"), {{Range(1, 10)}, {Range(1, 10)}, {Range(1, 10)}});
    const PoolStatistics statistics = t.check();
    // 10 of 10 on both draws, 10^10 points a set: Bruno's three sets and Anne's one.
    ASSERT_EQ(statistics.PoolTotalPoints, qint64(80'000'000'000));
    const RecordingSurface page = t.print(statistics);
    const QString group = SystemGroupMark();
    EXPECT_TRUE(FindAt(page, "80" + group + "000" + group + "000" + group + "000", 6500));
    const QList<QStringList> list = LinesFrom(page, "Player");
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[1], QStringList({"Bruno", FormatNumber(0.75, "00.00 %")}));
    EXPECT_EQ(list[2], QStringList({"Anne", FormatNumber(0.25, "00.00 %")}));
}

// A list past the bottom margin goes on on new pages under its column titles; the block and the
// figures are printed once.
TEST(PoolStatsPrint, ALongListBreaksPagesUnderRepeatedTitles) {
    PoolStatsPrint t;
    t.lottery.draw(QDate(2004, 3, 2), {1, 2, 3, 4, 5, 6}, {7});
    for (int p = 1; p <= 60; ++p)
        t.pool.player(QStringLiteral("P%1").arg(p, 2, 10, QLatin1Char('0')), {{{1, 2, 3, 10 + p % 30, 41, 42}}});
    const PoolStatistics statistics = t.check();
    const int height = 12000;
    const RecordingSurface page = t.print(statistics, height);
    ASSERT_GE(page.page, 3);

    QStringList names;
    for (const auto& printed : page.printed)
        if (printed.x == 2000)
            names << printed.text;
    ASSERT_EQ(names.size(), 60);
    EXPECT_EQ(names.first(), "P60");  // equal points: the higher number first
    EXPECT_EQ(names.last(), "P01");

    for (int p = 2; p <= page.page; ++p) {
        QList<const RecordingSurface::Printed*> onPage;
        for (const auto& printed : page.printed)
            if (printed.page == p)
                onPage << &printed;
        ASSERT_GE(onPage.size(), 5) << p;
        EXPECT_EQ(onPage[0]->text, "Quarvelline") << p;
        // The titles first, then an empty line, then the players at 2000.
        EXPECT_EQ(onPage[1]->text, "Player");
        EXPECT_EQ(onPage[1]->x, 720);
        EXPECT_EQ(onPage[1]->y, PageFrame::BodyTop);
        EXPECT_EQ(onPage[2]->text, kShareTitle);
        EXPECT_EQ(onPage[2]->x, 6500);
        EXPECT_EQ(onPage[3]->x, 2000);
        EXPECT_EQ(onPage[3]->y, PageFrame::BodyTop + 400);
        for (const auto* printed : onPage)
            EXPECT_LE(printed->y, height - PageFrame::BottomMargin) << printed->text.toStdString();
    }
    for (const char* once : {"Pool's statistics", "Pool's name  :", "Frequency of skipped winning draws",
                             "List of all active player(s) sorted by rank"}) {
        int count = 0;
        for (const auto& printed : page.printed)
            count += printed.text == QLatin1String(once);
        EXPECT_EQ(count, 1) << once;
    }
}

TEST(PoolStatsPrint, TheProgressStopsTheListAndAnUnreadableDatabaseThrows) {
    PoolStatsPrint t;
    t.threeDraws();
    const PoolStatistics statistics = t.check();
    RecordingSurface page;
    QList<qint64> seen;
    EXPECT_FALSE(PrintPoolStatistics(t.app, page, statistics, [&](qint64 done, qint64 total) {
        seen << done << total;
        return done < 2;
    }));
    EXPECT_EQ(seen, QList<qint64>({1, 4, 2, 4}));
    EXPECT_TRUE(FindAt(page, "Bruno", 2000));
    EXPECT_FALSE(FindAt(page, "Carl", 2000));

    // The range's dates are read from the database: a file that cannot be read is an error.
    t.app.range.RangeLastRecord = t.app.lottery.LastRecord + 5;
    RecordingSurface failed;
    EXPECT_THROW(PrintPoolStatistics(t.app, failed, statistics), RuntimeError);
}
