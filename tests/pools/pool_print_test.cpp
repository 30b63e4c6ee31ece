// The printout of the current pool on a recording page: facts, players, sets, page breaks.
#include "pools/pool_print.h"

#include "core/number_codes.h"
#include "pools/bet_pool_file.h"
#include "pools/wheel_pool_file.h"
#include "support/bet_pool_fixture.h"
#include "support/recording_surface.h"
#include "support/test_app.h"
#include "support/wheel_pool_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

// Adds sample pools and a print helper to TestApp. The expected texts contain grouped numbers such
// as 1,234.50, so the default locale is fixed for the test's duration and put back by the
// destructor, as it is shared by the whole process.
struct PoolPrint : TestApp {
    // QLocale() picks up the default in force at this moment, so it has to be saved before the
    // body replaces it.
    PoolPrint() : saved_(QLocale()) {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QDir().mkpath(path("Pool"));
    }
    ~PoolPrint() { QLocale::setDefault(saved_); }

    // A Powerball pool: Anne (active) with three sets, the second inactive; Bruno (inactive).
    void loadBetPool(int playerCount = 2) {
        BetPoolFixture pool;
        pool.type = 3;
        pool.numbersPerSet = 5;
        pool.highestNumber = 49;
        pool.powerballLowest = 1;
        pool.powerballHighest = 42;
        pool.administrator = QStringLiteral("Zoé");
        pool.player(QStringLiteral("Anne"), {{{1, 5, 12, 33, 40}, 7, 1, "0000002.00"},
                                             {{2, 3, 4, 5, 6}, 1, 0, "0000001.00"},
                                             {{10, 20, 30, 40, 49}, 42, 1, "0001234.50"}});
        pool.player(QStringLiteral("Bruno"), {{{7, 8, 9, 10, 11}, 3, 1, "0000001.00"}}, 0);
        // Further players have two sets each, which gives page breaks a chance to fall between the
        // sets of one player.
        for (int p = 3; p <= playerCount; ++p)
            pool.player(QStringLiteral("Player %1").arg(p), {{{1, 2, 3, 4, 5}, 6}, {{6, 7, 8, 9, 10}, 6}});
        // The file name matters: its base name, Club, is what the printout shows as the pool's
        // name.
        app.files.BetPoolFilePath = pool.write(path("Pool/Club.bpl"));
        LoadBetPool(app);
    }
    void loadWheelPool() {
        WheelPoolFixture pool;
        pool.administrator = QStringLiteral("Yves");
        pool.fee = QByteArrayLiteral("05.25");
        pool.player(QStringLiteral("Anne"), "12.5");
        pool.player(QStringLiteral("Bruno"), "3", '0');
        pool.player(QStringLiteral("Carl"), "1000");
        app.files.WheelPoolFilePath = pool.write(path("Pool/Wheel club.wpl"));
        LoadWheelPool(app);
    }
    // Formats a date with the language index of the settings, as the expected text for dates in
    // the printout.
    QString longDate(const QDate& date) const {
        return FormatPackedDate(DateCode(date), QString::number(app.settings.LanguageIndex));
    }
    // Prints on a fresh surface each time; a smaller height forces page breaks. The current pool
    // and its settings have to be in place before the call.
    RecordingSurface print(int height = 15840) {
        RecordingSurface page;
        page.height = height;
        EXPECT_TRUE(PrintCurrentPool(app, page));
        return page;
    }

private:
    QLocale saved_;
};

}  // namespace

// Types 1 to 3 have names, each with a trailing blank that also appears in the printout; 0 and 4
// on either side give an empty text.
TEST(PoolPrint, GetStyleNamesTheLotteryTypeOfThePool) {
    TestApp t;
    const QStringList expected = {"", "Keno ", "Lotto ", "Powerball ", ""};
    for (int type = 0; type <= 4; ++type)
        EXPECT_EQ(GetStyle(t.app, type), expected[type]) << type;
}

// 1234.56 is rounded to the places asked for: 1,235 with none, 1,234.6 with one. A third place is
// filled with a zero, and an amount below one keeps its leading zero.
TEST(PoolPrint, MoneyFollowsTheDecimalPlaces) {
    PoolPrint t;
    const QStringList expected = {"1,235", "1,234.6", "1,234.56", "1,234.560"};
    for (int places = 0; places <= 3; ++places) {
        t.app.settings.DecimalPlaces = places;
        EXPECT_EQ(PoolMoneyText(t.app, 1234.56), expected[places]) << places;
    }
    t.app.settings.DecimalPlaces = 2;
    EXPECT_EQ(PoolMoneyText(t.app, 0.5), "0.50");
}

TEST(PoolPrint, BetPoolFactsAndSetsStandWhereTheyBelong) {
    PoolPrint t;
    t.loadBetPool();
    const RecordingSurface page = t.print();
    // Texts printed at the same height are joined into one line, so label and value of both
    // columns are compared together. Checks start at index 1, below the frame's own text.
    const QList<QStringList> lines = page.lines();
    ASSERT_GE(lines.size(), 14);
    EXPECT_EQ(lines[1], QStringList({"Pool's name  :", "Club", "Lottery type  :", "Powerball "}));
    EXPECT_EQ(lines[2], QStringList({"Numbers played  :", "5 on 49", "Pool's administrator  :", "Zoé"}));
    EXPECT_EQ(lines[3], QStringList({"Active player(s)  :", "1", "Inactive player(s)  :", "1"}));
    EXPECT_EQ(lines[4].value(0), "Active sets of numbers  :");
    // The wager total is a plain number; only active sets of active players count.
    EXPECT_EQ(lines[5], QStringList({"Powerball  :", "1 to 42", "Wager (share) per draw  :", "1236.5"}));
    const QDate changed = QFileInfo(t.app.files.BetPoolFilePath).lastModified().date();
    EXPECT_EQ(lines[6], QStringList({"Creation date  :", t.app.pool.PoolCreationDate, "Last modification  :",
                                     t.longDate(changed)}));
    // Two players: 44 + 2 * 242 = 528.
    EXPECT_EQ(lines[7], QStringList({"File size  :", "528 bytes", "Current date  :", t.longDate(QDate(2026, 12, 17))}));
    EXPECT_TRUE(page.find("Club")->bold);
    EXPECT_TRUE(page.find(t.longDate(QDate(2026, 12, 17)))->bold);
    EXPECT_EQ(lines[8], QStringList{"Pool's content"});
    EXPECT_EQ(page.find("Pool's content")->size, 12);
    EXPECT_EQ(lines[9], QStringList{"Player's status, name, status of the set of numbers, numbers and wager (share) "
                                    "per set of numbers"});
    // The first set stands on the player's line, the others under it at x 4220.
    EXPECT_EQ(lines[10], QStringList({"(+)  Anne", "(+)   01 05 12 33 40    (07)   (2.00)"}));
    EXPECT_EQ(lines[11], QStringList{"(-)   02 03 04 05 06    (01)   (1.00)"});
    EXPECT_EQ(lines[12], QStringList{"(+)   10 20 30 40 49    (42)   (1,234.50)"});
    // The set keeps its own (+) even though its player is marked (-); the two marks are
    // independent.
    EXPECT_EQ(lines[13], QStringList({"(-)  Bruno", "(+)   07 08 09 10 11    (03)   (1.00)"}));
    EXPECT_EQ(lines.last(), QStringList{"N.B. (+) means: This player (or set of numbers) is active"});
    const auto* anne = page.find("(+)  Anne");
    EXPECT_EQ(anne->x, 720);
    EXPECT_TRUE(anne->bold);
    EXPECT_EQ(page.find("(-)   02 03 04 05 06    (01)   (1.00)")->x, 4220);
    EXPECT_FALSE(page.find("(-)   02 03 04 05 06    (01)   (1.00)")->bold);
}

// Checks the tops of the continued pages first, then looks for a page height that splits one
// player's sets.
TEST(PoolPrint, ABreakBetweenTwoSetsPrintsThePlayerAgain) {
    PoolPrint t;
    t.loadBetPool(40);
    const RecordingSurface page = t.print(9000);
    ASSERT_GE(page.page, 2);
    // Every page but the first starts with the frame and a player line at x 720.
    for (int p = 2; p <= page.page; ++p) {
        const RecordingSurface::Printed* first = nullptr;
        // Finds the first text at or below 1440, where the pool's lines begin; what the frame
        // prints above it is skipped.
        for (const auto& printed : page.printed)
            if (printed.page == p && printed.y >= 1440) {
                first = &printed;
                break;
            }
        // Stops the test before the pointer is used if a page holds nothing but its frame.
        ASSERT_TRUE(first);
        EXPECT_EQ(first->x, 720) << p;
        EXPECT_TRUE(first->text.startsWith("(+)  Player") || first->text.startsWith("(-)  ")) << p;
        EXPECT_TRUE(first->bold);
    }
    // The facts and the legend are printed once.
    int facts = 0;
    // Each comparison adds 0 or 1, so one heading of each kind gives 2, and a repetition on a
    // later page would raise the sum.
    for (const auto& printed : page.printed)
        facts += printed.text == "Pool's name  :" || printed.text == "Pool's content";
    EXPECT_EQ(facts, 2);

    // A height that breaks between the two sets of one player repeats his name beside the set.
    bool found = false;
    // Which height splits a player depends on the line spacing, so heights from 9000 down to 7000
    // are tried in steps of 20 until one fits, instead of relying on a single value.
    for (int height = 9000; height >= 7000 && !found; height -= 20) {
        const RecordingSurface broken = t.print(height);
        for (const auto& printed : broken.printed) {
            if (printed.page != 2 || printed.y < 1440 || !printed.text.startsWith("(+)   06 07 08 09 10"))
                continue;
            // The name normally stands beside the first set, 01 to 05. Finding it beside the set
            // starting with 06 at the top of page 2 therefore shows that it was repeated after the
            // break.
            const QStringList line = broken.lineAt(2, printed.y);
            if (line.size() == 2 && line[0].startsWith("(+)  Player") && printed.y == 1440) {
                found = true;
                EXPECT_EQ(printed.x, 4220);
            }
            // The first such set on page 2 settles this height; later ones follow their first set
            // on the same page and say nothing about the break.
            break;
        }
    }
    EXPECT_TRUE(found);
}

TEST(PoolPrint, WheelPoolFactsAndPlayers) {
    PoolPrint t;
    t.loadWheelPool();
    const RecordingSurface page = t.print();
    const QList<QStringList> lines = page.lines();
    ASSERT_GE(lines.size(), 12);
    // 12.50 and 1,000.00 of the active players; Bruno's 3.00 is left out. Unlike the bet pool's
    // total, this one is printed in the money format.
    EXPECT_EQ(lines[1], QStringList({"Pool's name  :", "Wheel club", "Wager (share) per draw  :", "1,012.50"}));
    EXPECT_EQ(lines[2], QStringList({"Active player(s)  :", "2", "Inactive player(s)  :", "1"}));
    EXPECT_EQ(lines[3], QStringList({"Pool's administrator  :", "Yves", "Administrator fee  :", "05.25 %"}));
    EXPECT_EQ(lines[5].value(1), "164 bytes");
    EXPECT_EQ(lines[6], QStringList{"Pool's content"});
    EXPECT_EQ(lines[7], QStringList{"Player's status, name and wager (share)"});
    EXPECT_EQ(lines[8], QStringList({"(+)  Anne", "12.50"}));
    EXPECT_EQ(lines[9], QStringList({"(-)  Bruno", "3.00"}));
    EXPECT_EQ(lines[10], QStringList({"(+)  Carl", "1,000.00"}));
    EXPECT_EQ(lines[11], QStringList{"N.B. (+) means: This player is active"});
    EXPECT_EQ(page.find("3.00")->x, 3620);
}

// The two file paths decide what is printed, and exactly one may be set. The bet pool stays loaded
// throughout, yet with both paths or neither the page shows the frame alone, and printing still
// reports success.
TEST(PoolPrint, NoPoolOrBothPrintOnlyTheFrame) {
    PoolPrint t;
    t.loadBetPool();
    t.app.files.WheelPoolFilePath = t.path("Pool/Other.wpl");
    EXPECT_EQ(t.print().texts(), QStringList{"Quarvelline"});
    t.app.files.BetPoolFilePath.clear();
    t.app.files.WheelPoolFilePath.clear();
    EXPECT_EQ(t.print().texts(), QStringList{"Quarvelline"});
}

// The single set is inactive, so there is no active wager to add up and n/a is printed instead of
// an amount. The pool is not of the Powerball type, which gives the other text on the line.
TEST(PoolPrint, AnInactiveTotalPrintsNotApplicable) {
    PoolPrint t;
    BetPoolFixture pool;
    pool.player(QStringLiteral("Anne"), {{{1, 2, 3, 4, 5, 6}, 0, 0}});
    t.app.files.BetPoolFilePath = pool.write(t.path("Pool/Quiet.bpl"));
    LoadBetPool(t.app);
    const QList<QStringList> lines = t.print().lines();
    EXPECT_EQ(lines.value(5), QStringList({"Powerball  :", "not applicable", "Wager (share) per draw  :", "n/a"}));
}
