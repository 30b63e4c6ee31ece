// The printouts of check results on a recording page: columns, lines, totals, page breaks.
#include "checks/results_print.h"

#include "checks/check_engine.h"
#include "core/loaded_lottery.h"
#include "core/print_frame.h"
#include "pools/bet_pool_file.h"
#include "support/bet_pool_fixture.h"
#include "support/lottery_fixture.h"
#include "support/recording_surface.h"
#include "support/test_app.h"
#include "platform/file_system.h"

#include <gtest/gtest.h>

namespace {

// Each test makes its own local instance, because the tests use TEST and take the name only as a
// suite label. The order of calls matters: load() fills the app's lottery and range,
// checkTickets() or checkPool() leaves its results in the app, and print() reads them from there.
struct ResultsPrint : TestApp {
    void load(const LotteryFixture& lottery) {
        const QString path = lottery.write(this->path(QStringLiteral("Lottery.db")));
        // Only the LotteryHeader part of app.lottery is assigned, so its other members keep their
        // values and DatabasePath has to be set separately. The date is passed in as a constant,
        // so the reading does not depend on the day the test runs.
        static_cast<LotteryHeader&>(app.lottery) = ReadDatabaseHeader(RealFileSystem(), path, QDate(2026, 12, 17));
        app.lottery.DatabasePath = path;
        // The draws start at record 10, so a database of three draws ends at record 12. LastRecord
        // is known only once the header has been read.
        app.range.RangeFirstRecord = 10;
        app.range.RangeLastRecord = app.lottery.LastRecord;
    }
    // A 6/49 with a bonus ball; the prize levels 3, 4, 5, 5 with the bonus, 6.
    static LotteryFixture Lotto(int draws = 3) {
        LotteryFixture lottery;
        // The position in a flag string is the count of matched numbers: positions 3 to 6 are set
        // here, and position 5 in the extra flags adds the level with the bonus.
        lottery.regularPrizeFlags = QStringLiteral("0001111000");
        lottery.extraPrizeFlags = QStringLiteral("0000010000");
        lottery.drawDays = QStringLiteral("1111111");
        lottery.draw(QDate(2003, 1, 4), {1, 2, 3, 4, 5, 6}, {7});
        lottery.draw(QDate(2003, 1, 8), {10, 11, 12, 13, 14, 15}, {1});
        lottery.draw(QDate(2003, 1, 11), {40, 41, 42, 43, 44, 45}, {46});
        // From the fourth draw on, the numbers of the first draw come back on consecutive days
        // from 14 January. A ticket that wins in the first draw therefore wins in all of these
        // too, which makes a printout as long as a test needs.
        for (int i = 3; i < draws; ++i)
            lottery.draw(QDate(2003, 1, 11).addDays(i), {1, 2, 3, 4, 5, 6}, {7});
        return lottery;
    }
    // Packs the tickets into two parallel lists, so a ticket and its powerball share an index. An
    // empty ticket becomes an empty array and keeps its place instead of moving the later ones up.
    void checkTickets(int numbersToPlay, const QList<QList<int>>& tickets, const QList<int>& powerballs = {}) {
        QList<QByteArray> packed, balls;
        for (int i = 0; i < tickets.size(); ++i) {
            packed << (tickets[i].isEmpty() ? QByteArray() : PackGroup(tickets[i]));
            // value(i) gives 0 past the end of the list, so a lottery without powerballs can leave
            // the argument out and still get one empty entry per ticket.
            balls << (powerballs.value(i) ? PackGroup({powerballs.value(i)}) : QByteArray());
        }
        // A failed ASSERT returns from this helper only; the calling test goes on to its own
        // checks.
        ASSERT_EQ(RunTicketsCheck(app, numbersToPlay, packed, balls), CheckOutcome::Finished);
    }
    // Expected wins with the draws of Lotto(): Anne has 5 with the bonus on 4 January and 3 on 8
    // January, Carl has 4 on 8 January, Eve has 3 on 4 January, and Dora has nothing.
    void checkPool() {
        BetPoolFixture pool;
        pool.administrator = QStringLiteral("Zoé");
        pool.fee = QByteArrayLiteral("02.50");
        pool.player(QStringLiteral("Anne"), {{{1, 2, 3, 4, 5, 7}}, {{10, 11, 12, 20, 21, 22}}});
        // The final 0 makes Bruno inactive. His numbers are exactly those of the first draw, so a
        // 6/6 in a pool report would show that an inactive player was counted.
        pool.player(QStringLiteral("Bruno"), {{{1, 2, 3, 4, 5, 6}}}, 0);
        pool.player(QStringLiteral("Carl"), {{{10, 11, 12, 13, 30, 31}}});
        pool.player(QStringLiteral("Dora"), {{{20, 21, 22, 23, 24, 25}}});
        pool.player(QStringLiteral("Eve"), {{{1, 2, 3, 30, 31, 32}}});
        // The path must be in place before LoadBetPool, which gets nothing but the app. The
        // reports show the file's base name, Club, as the pool's name.
        app.files.BetPoolFilePath = pool.write(path(QStringLiteral("Club.bpl")));
        LoadBetPool(app);
        ASSERT_EQ(RunPoolCheck(app), CheckOutcome::Finished);
    }
    // Prints one copy as the dialog does.
    RecordingSurface print(PoolReportForm form = PoolReportForm::Summary, int height = 15840) {
        RecordingSurface page;
        page.height = height;
        // EXPECT and not ASSERT, since ASSERT needs a function returning void.
        EXPECT_TRUE(PrintCheckResults(app, page, form));
        return page;
    }
};

// The column heads for the flags of Lotto(). A plus marks a level that needs the bonus ball, and
// it follows the plain level with the same count of matches.
const QStringList kHeads = {"3/6", "4/6", "5/6", "5/6+", "6/6"};

// The lines of a page from the one whose first text is `first`.
QList<QStringList> LinesFrom(const RecordingSurface& page, const QString& first) {
    const QList<QStringList> all = page.lines();
    for (int i = 0; i < all.size(); ++i)
        if (all[i].value(0) == first)
            return all.mid(i);
    // Without a match the result is empty, so callers either assert the size before indexing or
    // read through value(), which then gives an empty line that fails the comparison.
    return {};
}

}  // namespace

TEST(ResultColumns, FollowThePrizeFlagsInPrintOrder) {
    struct Case {
        const char* name;
        int type, balls, played;
        QString regular, extra, keno;
        QStringList heads;
    };
    // The 56 keno flags lie in blocks by numbers played: the index is played * (played - 1) / 2 +
    // matched. For 10 played that is 45 + 1 = 46 up to 45 + 10 = 55, and for 8 played 28 + 1 = 29
    // up to 28 + 8 = 36. Index 0 stands apart, for none matched of 10.
    QString keno10(56, '0');
    keno10[0] = '1';   // 0 of 10
    keno10[46] = '1';  // 1 of 10
    keno10[55] = '1';  // 10 of 10
    QString keno8(56, '0');
    keno8[0] = '1';    // 0 of 10: no column for 8 numbers played
    keno8[29] = '1';   // 1 of 8
    keno8[36] = '1';   // 8 of 8
    // In the powerball row the regular flags are set at 0, 4 and 5 and the extra ones at 0, 1, 4
    // and 5. Merged by matches, plain before plus, they give seven heads, with 1/5+ standing alone
    // because 1/5 wins nothing.
    const Case cases[] = {
        {"lotto", 2, 6, 6, "0001111000", "0000010000", QString(56, '0'), kHeads},
        {"powerball", 3, 5, 5, "1000110000", "1100110000", QString(56, '0'),
         {"0/5", "0/5+", "1/5+", "4/5", "4/5+", "5/5", "5/5+"}},
        {"keno 10", 1, 20, 10, "0000000000", "0000000000", keno10, {"0/10", "1/10", "10/10"}},
        {"keno 8", 1, 20, 8, "0000000000", "0000000000", keno8, {"1/8", "8/8"}},
    };
    for (const Case& c : cases) {
        // A header filled in memory is enough here, since the columns depend on the lottery's
        // fields and the numbers played and not on any draws.
        LotteryHeader lottery;
        lottery.LotteryType = c.type;
        lottery.BallsDrawn = c.balls;
        lottery.RegularPrizeFlags = c.regular;
        lottery.ExtraPrizeFlags = c.extra;
        lottery.KenoPrizeFlags = c.keno;
        QStringList heads;
        for (const ResultColumn& column : ResultColumns(lottery, c.played))
            heads << column.head;
        EXPECT_EQ(heads, c.heads) << c.name;
    }
}

TEST(ResultsPrint, OneTimeReportShowsTicketsDrawsAndTotals) {
    ResultsPrint t;
    t.load(ResultsPrint::Lotto());
    // The fourth ticket is empty on purpose. It ends the printed list of tickets, yet the fifth
    // still takes part in the check: its six matches are the 6/6 of 11 January below.
    t.checkTickets(6, {{1, 2, 3, 4, 5, 7}, {10, 11, 12, 20, 21, 22}, {1, 2, 3, 10, 11, 12}, {}, {40, 41, 42, 43, 44, 45}});
    const RecordingSurface page = t.print();

    const QList<QStringList> lines = page.lines();
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines[0], QStringList{"Quarvelline"});
    EXPECT_EQ(lines[1], QStringList({"Lottery name  :", "Lotto 6/49", "Lottery type  :", "Lotto "}));
    EXPECT_EQ(lines[2], QStringList({"Country  :", "Canada", "State (Province)  :", "Ontario"}));
    EXPECT_EQ(lines[3], QStringList({"Numbers played  :", "6 on 6", "Total draws  :", "3"}));
    EXPECT_EQ(lines[4], QStringList({"First draw  :", "01/04/2003", "Last draw  :", "01/11/2003"}));
    EXPECT_EQ(lines[5], QStringList({"Selected numbers  :", "01 02 03 04 05 07", "Current date  :", "12/17/2026"}));
    // The tickets stop at the first one left empty.
    EXPECT_EQ(lines[6], QStringList{"10 11 12 20 21 22"});
    EXPECT_EQ(lines[7], QStringList{"01 02 03 10 11 12"});
    EXPECT_EQ(page.find("40 41 42 43 44 45"), nullptr);
    const auto* ticket = page.find("01 02 03 10 11 12");
    EXPECT_EQ(ticket->x, 3220);
    EXPECT_TRUE(ticket->bold);
    EXPECT_TRUE(page.find("Lotto 6/49")->bold);
    EXPECT_FALSE(page.find("Lottery type  :")->bold);

    const QList<QStringList> results = LinesFrom(page, "Tickets Check results");
    // Nine lines: the title, the note, two lines of heading, the column heads, the totals and
    // three winning draws. Asserted first because the lines below are indexed directly.
    ASSERT_EQ(results.size(), 9);
    EXPECT_EQ(results[1], QStringList{"Only winning draws are printed"});
    // The heading over the columns would pass the margin: it goes on over the next line.
    EXPECT_EQ(results[2], QStringList{"Results (according to the prize winning structure of this lottery"});
    EXPECT_EQ(results[3], QStringList{"game)"});
    EXPECT_EQ(page.find("game)")->x, 4300);
    EXPECT_EQ(results[4], kHeads);
    // A level without wins shows as 0 in the totals but as a dash on a draw's line. The three 3/6
    // wins are the third ticket on 4 January and the second and third on 8 January.
    EXPECT_EQ(results[5], QStringList({"Total winnings for 3 draw(s)  :", "3", "0", "0", "1", "1"}));
    // Every ticket of a draw counts on the draw's line; the tickets are not told apart.
    EXPECT_EQ(results[6], QStringList({"01/04/2003", "1", "-", "-", "1", "-"}));
    EXPECT_EQ(results[7], QStringList({"01/08/2003", "2", "-", "-", "-", "-"}));
    EXPECT_EQ(results[8], QStringList({"01/11/2003", "-", "-", "-", "-", "1"}));
    EXPECT_EQ(page.find("Tickets Check results")->size, 12);

    // Columns 500 apart from 4300, each text centred in a cell of "0000".
    const RecordingSurface::Printed* date = nullptr;
    // The same date also stands beside "First draw" in the information block, so the left margin
    // at 720 is what picks out the line in the results.
    for (const auto& printed : page.printed)
        if (printed.text == "01/04/2003" && printed.x == 720)
            date = &printed;
    ASSERT_TRUE(date);
    EXPECT_TRUE(date->bold);
    // A one-character count sits 150 inside its column, so the first is at 4300 + 150 = 4450. The
    // four-character head 5/6+ fills the cell and starts at the column's own edge, 4300 + 3 * 500
    // = 5800.
    QList<int> xs;
    for (const auto& p : page.printed)
        if (p.y == date->y && p.page == date->page && p.text != date->text)
            xs << p.x;
    EXPECT_EQ(xs, QList<int>({4450, 4950, 5450, 5950, 6450}));
    EXPECT_EQ(page.find("5/6+")->x, 5800);
    EXPECT_EQ(page.find("5/6+")->size, 10);
}

TEST(ResultsPrint, PowerballTicketsShowTheirPowerballInBraces) {
    ResultsPrint t;
    // The digits have the layout that Parameters() builds in results_view_test.cpp: type 3, 5
    // balls up to 49, one extra ball, powerballs from 1 to 42 and one draw a day.
    LotteryFixture lottery(QStringLiteral("3054901014200001"));
    lottery.regularPrizeFlags = QStringLiteral("0000010000");
    lottery.extraPrizeFlags = QStringLiteral("0000110000");
    lottery.drawDays = QStringLiteral("1111111");
    lottery.draw(QDate(2004, 5, 1), {7, 15, 22, 31, 40}, {5});
    t.load(lottery);
    // The first ticket matches all five numbers and the powerball 5, which gives 5/5+. The second
    // matches neither, so it is listed among the tickets but adds no win.
    t.checkTickets(5, {{7, 15, 22, 31, 40}, {1, 2, 3, 4, 5}}, {5, 9});
    const RecordingSurface page = t.print();
    EXPECT_TRUE(page.find("07 15 22 31 40  {05}"));
    EXPECT_TRUE(page.find("01 02 03 04 05  {09}"));
    EXPECT_TRUE(page.find("5 on 5"));
    const QList<QStringList> results = LinesFrom(page, "Tickets Check results");
    EXPECT_EQ(results.value(4), QStringList({"4/5+", "5/5", "5/5+"}));
    EXPECT_EQ(results.value(6), QStringList({"05/01/2004", "-", "-", "1"}));
}

TEST(ResultsPrint, KenoTenOfTenCountsInItsOwnColumn) {
    ResultsPrint t;
    LotteryFixture lottery(QStringLiteral("1208000000001101"));
    lottery.drawDays = QStringLiteral("1111111");
    // For 10 numbers played the index is 45 + matched, so 46, 50 and 55 are 1, 5 and 10 matched,
    // while none matched has index 0.
    lottery.kenoPrizeFlags = QString(56, '0');
    lottery.kenoPrizeFlags[0] = '1';   // 0 of 10
    lottery.kenoPrizeFlags[46] = '1';  // 1 of 10
    lottery.kenoPrizeFlags[50] = '1';  // 5 of 10
    lottery.kenoPrizeFlags[55] = '1';  // 10 of 10
    // Three draws of 20 balls against the ticket 1 to 10: the first holds all ten numbers, the
    // second none, and the third only 1 to 5, filled up with 41 to 55.
    QList<int> all, none, five;
    for (int n = 1; n <= 20; ++n)
        all << n;
    for (int n = 21; n <= 40; ++n)
        none << n;
    for (int n = 1; n <= 5; ++n)
        five << n;
    for (int n = 41; n <= 55; ++n)
        five << n;
    lottery.draw(QDate(2005, 2, 1), all);
    lottery.draw(QDate(2005, 2, 2), none);
    lottery.draw(QDate(2005, 2, 3), five);
    t.load(lottery);
    t.checkTickets(10, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}});
    const RecordingSurface page = t.print();
    EXPECT_TRUE(page.find("Keno "));
    EXPECT_TRUE(page.find("10 on 10"));
    const QList<QStringList> results = LinesFrom(page, "Tickets Check results");
    ASSERT_EQ(results.size(), 9);
    EXPECT_EQ(results[4], QStringList({"0/10", "1/10", "5/10", "10/10"}));
    // The 1/10 column is printed because its flag is set, although no draw gives that result; its
    // total is 0.
    EXPECT_EQ(results[5], QStringList({"Total winnings for 3 draw(s)  :", "1", "0", "1", "1"}));
    EXPECT_EQ(results[6], QStringList({"02/01/2005", "-", "-", "-", "1"}));
    EXPECT_EQ(results[7], QStringList({"02/02/2005", "1", "-", "-", "-"}));
    EXPECT_EQ(results[8], QStringList({"02/03/2005", "-", "-", "1", "-"}));
}

// Twenty prize levels do not fit beside the dates and the totals' label in the report's type:
// their heads and counts take a smaller one, in order, none on another or past the margin.
TEST(ResultsPrint, LevelsThatDoNotFitTakeASmallerType) {
    ResultsPrint t;
    LotteryFixture lottery = ResultsPrint::Lotto();
    // All ten positions in both strings give 20 columns, from 0/6 to 9/6+. The heads follow the
    // flags alone, so levels above the six balls drawn get a column too.
    lottery.regularPrizeFlags = QStringLiteral("1111111111");
    lottery.extraPrizeFlags = QStringLiteral("1111111111");
    t.load(lottery);
    t.checkTickets(6, {{1, 2, 3, 4, 5, 7}});
    const RecordingSurface page = t.print();
    const auto* first = page.find("0/6");
    const auto* last = page.find("9/6+");
    ASSERT_TRUE(first && last);
    EXPECT_EQ(page.lineAt(1, first->y).size(), 20);
    EXPECT_LT(last->size, 10);
    EXPECT_GE(last->size, 5);
    // The columns must start to the right of the totals' label, which begins at the margin of 720,
    // and end before the same margin on the right.
    EXPECT_GT(first->x, 720 + page.find("Total winnings for 3 draw(s)  :")->width);
    EXPECT_LE(last->x + last->width, page.width - 720);
    EXPECT_EQ(page.find("Tickets Check results")->size, 12);
    EXPECT_EQ(page.misplaced(), QStringList());
}

TEST(ResultsPrint, ANewPageRepeatsTheHeadingsAndTotalsButNotTheInformation) {
    ResultsPrint t;
    // Of the 60 draws, the first and the 57 added ones hold the ticket's 1 to 5 with bonus 7; the
    // second and third do not win. That leaves the 58 dates counted below.
    t.load(ResultsPrint::Lotto(60));
    t.checkTickets(6, {{1, 2, 3, 4, 5, 7}});
    const RecordingSurface page = t.print(PoolReportForm::Summary, 9000);
    ASSERT_GE(page.page, 2);
    EXPECT_TRUE(page.log.contains("new page"));
    for (int p = 1; p <= page.page; ++p) {
        int headings = 0, totals = 0;
        for (const auto& printed : page.printed) {
            if (printed.page != p)
                continue;
            // A comparison adds 1 or 0, so the sums count how often the text is printed on page p.
            headings += printed.text == "Tickets Check results";
            totals += printed.text == "Total winnings for 60 draw(s)  :";
        }
        EXPECT_EQ(headings, 1) << p;
        EXPECT_EQ(totals, 1) << p;
    }
    int information = 0, dates = 0;
    for (const auto& printed : page.printed) {
        information += printed.text == "Lottery name  :";
        // The position at the left margin keeps out the first and last draw dates in the
        // information block, which stand further right.
        dates += printed.text.startsWith("0") && printed.text.contains("/2003") && printed.x == 720;
    }
    EXPECT_EQ(information, 1);
    EXPECT_EQ(dates, 58);  // every winning draw once
    // No body line below the bottom margin.
    for (const auto& printed : page.printed)
        EXPECT_LE(printed.y, 9000 - 1440 + 400) << printed.text.toStdString();
}

TEST(ResultsPrint, PoolSummaryListsActivePlayersAndBoldsLastDrawWinners) {
    ResultsPrint t;
    t.load(ResultsPrint::Lotto());
    t.checkPool();
    const RecordingSurface page = t.print(PoolReportForm::Summary);
    const QList<QStringList> lines = page.lines();
    EXPECT_EQ(lines.value(1), QStringList({"Lottery name  :", "Lotto 6/49", "Pool's name  :", "Club"}));
    EXPECT_EQ(lines.value(2), QStringList({"Lottery type  :", "Lotto ", "Numbers played  :", "6 on 6"}));
    EXPECT_EQ(lines.value(3), QStringList({"Pool's administrator  :", "Zoé", "Administrator fee  :", "2.5 %"}));
    EXPECT_EQ(lines.value(4), QStringList({"Active player(s)  :", "4", "Inactive player(s)  :", "1"}));
    EXPECT_EQ(lines.value(5), QStringList({"Active sets of numbers  :", QString::number(t.app.pool.ActiveSetCount),
                                           "Inactive sets of numbers  :", QString::number(t.app.pool.InactiveSetCount)}));
    EXPECT_EQ(lines.value(7), QStringList({"Total draws  :", "3", "Current date  :", "12/17/2026"}));
    EXPECT_TRUE(page.find("Club")->bold);

    const QList<QStringList> results = LinesFrom(page, "Tickets Check results");
    EXPECT_EQ(results.value(1), QStringList{"Active players only"});
    // The two 3/6 wins are Anne's on 8 January and Eve's on 4 January. The 6/6 stays 0 because
    // Bruno is inactive.
    EXPECT_EQ(results.value(5), QStringList({"Total winnings for 3 draw(s)  :", "2", "1", "0", "1", "0"}));
    EXPECT_EQ(results.value(6), QStringList{"Player"});
    EXPECT_EQ(results.value(7), QStringList({"Anne", "1", "-", "-", "1", "-"}));
    EXPECT_EQ(results.value(8), QStringList({"Carl", "-", "1", "-", "-", "-"}));
    // The summary lists active players whether or not they won, so Dora has a line of dashes.
    EXPECT_EQ(results.value(9), QStringList({"Dora", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(results.value(10), QStringList({"Eve", "1", "-", "-", "-", "-"}));
    EXPECT_EQ(results.value(11), QStringList{"N.B. Player names in bold were winners in the last winning draw."});
    EXPECT_EQ(page.find("Bruno"), nullptr);
    EXPECT_EQ(page.find("Anne")->x, 2000);
    // The last draw, on 11 January, has no winner, so the last winning draw is that of 8 January.
    // Anne and Carl won in it; Eve's only win is older, so her name stays plain.
    EXPECT_TRUE(page.find("Anne")->bold);
    EXPECT_TRUE(page.find("Carl")->bold);
    EXPECT_FALSE(page.find("Dora")->bold);
    EXPECT_FALSE(page.find("Eve")->bold);
    EXPECT_EQ(page.find("N.B. Player names in bold were winners in the last winning draw.")->x, 720);
}

TEST(ResultsPrint, PoolDetailListsTheWinnersOfEachDrawAndRepeatsTheDateAfterABreak) {
    ResultsPrint t;
    t.load(ResultsPrint::Lotto());
    t.checkPool();
    const RecordingSurface page = t.print(PoolReportForm::Detailed);
    const QList<QStringList> results = LinesFrom(page, "Tickets Check results");
    EXPECT_EQ(results.value(1), QStringList{"Only the players with an active status are checked"});
    EXPECT_EQ(results.value(6), QStringList({"Date", "Player"}));
    // The first player of a draw stands on the date's line.
    EXPECT_EQ(results.value(7), QStringList({"01/04/2003", "Anne", "-", "-", "-", "1", "-"}));
    EXPECT_EQ(results.value(8), QStringList({"Eve", "1", "-", "-", "-", "-"}));
    EXPECT_EQ(results.value(9), QStringList({"01/08/2003", "Anne", "1", "-", "-", "-", "-"}));
    EXPECT_EQ(results.value(10), QStringList({"Carl", "-", "1", "-", "-", "-"}));
    // The detailed form prints winners only: Dora has no line, and neither has the draw of 11
    // January.
    EXPECT_EQ(results.size(), 11);

    // A page height that breaks between Anne and Eve: the new page has the headings, then the
    // draw's date again with Eve on its line.
    bool found = false;
    // Searches for a fitting height instead of fixing one, so the test keeps working when line
    // heights or headings change a little. It goes down in steps of 20 and stops at the first
    // break that falls between the two names.
    for (int height = 12000; height >= 5000 && !found; height -= 20) {
        RecordingSurface broken;
        broken.height = height;
        ASSERT_TRUE(PrintCheckResults(t.app, broken, PoolReportForm::Detailed));
        const auto* eve = broken.find("Eve");
        if (broken.page < 2 || eve->page != 2 || broken.find("Anne")->page != 1)
            continue;
        found = true;
        EXPECT_EQ(broken.lineAt(2, eve->y), QStringList({"01/04/2003", "Eve", "1", "-", "-", "-", "-"}));
        int pageTwoHeadings = 0;
        for (const auto& printed : broken.printed)
            pageTwoHeadings += printed.page == 2 && printed.text == "Total winnings for 3 draw(s)  :";
        EXPECT_EQ(pageTwoHeadings, 1);
        EXPECT_EQ(broken.find("Date", 0)->page, 1);  // the column titles are not repeated
    }
    // Without this the test would pass with its main checks skipped if no height gave the wanted
    // break.
    EXPECT_TRUE(found);
}

TEST(ResultsPrint, AStoppedPrintoutSaysSo) {
    ResultsPrint t;
    t.load(ResultsPrint::Lotto(20));
    t.checkTickets(6, {{1, 2, 3, 4, 5, 7}});
    RecordingSurface page;
    // PrintTicketResults is called directly here so that the test can pass its own progress
    // callback; the page header therefore has to be printed first.
    PrintPageHeader(t.app, page, false);
    int calls = 0;
    EXPECT_FALSE(PrintTicketResults(t.app, page, [&](qint64 done, qint64 total) {
        ++calls;
        // The total is the number of winning draws: 20 less the second and third, which this
        // ticket does not win.
        EXPECT_EQ(total, 18);
        // The callback allows the first four steps and refuses the fifth. Printing must stop at
        // once and return false, so the count of calls stays at 5.
        return done < 5;
    }));
    EXPECT_EQ(calls, 5);
}
