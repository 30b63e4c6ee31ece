/*
 * Checks how typed ticket boxes become a checked ticket and how random tickets are proposed.
 * ValidateTicket takes a lottery header, the texts of the boxes and the Powerball text, and
 * answers either with a problem (message, box, bounds) or with the numbers sorted and packed.
 * RandomTicket and RandomPowerball are run many times from one random source, so their bounds are
 * tested over a long series instead of on single values.
 */
#include "checks/ticket_entry.h"

#include "core/number_codes.h"
#include "platform/random_source.h"
#include "support/lottery_fixture.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

LotteryHeader Lottery(int type) {
    LotteryHeader lottery;
    lottery.LotteryType = type;
    lottery.HighestNumber = 49;
    lottery.PowerballLowest = 3;
    lottery.PowerballHighest = 20;
    return lottery;
}

// A message of 0 stands for an accepted ticket. A box of -1 names the Powerball box, while 0 and
// up index the number boxes.
struct TicketCase {
    int type;
    QStringList boxes;
    QString powerball;
    int message;
    QString low, high;
    int box;
};

}  // namespace

TEST(ValidateTicket, RefusesWhatCannotBeCheckedWithTheFocusOnTheBoxToMend) {
    const TicketCase cases[] = {
        {2, {"12", "05", "33"}, "", 0, "", "", 0},
        {2, {"12", "", "33"}, "", 10056, "", "", 1},
        {2, {"12", "00", "33"}, "", 10023, "1", "49", 1},
        {2, {"12", "50", "33"}, "", 10023, "1", "49", 1},
        // The focus goes to the last box that holds the repeated number.
        {2, {"07", "12", "7", "33"}, "", 10057, "", "", 2},
        {3, {"12", "05", "33"}, "", 10056, "", "", -1},
        {3, {"12", "05", "33"}, "2", 10023, "3", "20", -1},
        {3, {"12", "05", "33"}, "00", 10023, "3", "20", -1},
        {3, {"12", "05", "33"}, "21", 10023, "3", "20", -1},
        {3, {"12", "05", "33"}, "20", 0, "", "", 0},
    };
    for (const TicketCase& c : cases) {
        SCOPED_TRACE(c.boxes.join(' ').toStdString() + " pb " + c.powerball.toStdString());
        const ValidatedTicket ticket = ValidateTicket(Lottery(c.type), c.boxes, c.powerball);
        EXPECT_EQ(ticket.problem.message, c.message);
        // The box and the bounds describe a problem, so they are compared for refused tickets
        // alone.
        if (c.message == 0)
            continue;
        EXPECT_EQ(ticket.problem.box, c.box);
        EXPECT_EQ(ticket.problem.low, c.low);
        EXPECT_EQ(ticket.problem.high, c.high);
    }
}

TEST(ValidateTicket, PacksTheNumbersInAscendingOrder) {
    const ValidatedTicket ticket = ValidateTicket(Lottery(3), {"12", "05", "33"}, "7");
    ASSERT_TRUE(ticket.ok());
    EXPECT_EQ(ticket.numbers, QList<int>({5, 12, 33}));
    EXPECT_EQ(ticket.packed, PackGroup({5, 12, 33}));
    EXPECT_EQ(ticket.powerball, PackGroup({7}));
    EXPECT_EQ(TwoDigitText("7"), "07");
    EXPECT_EQ(TwoDigitText(""), "");
    EXPECT_EQ(TwoDigitText("12"), "12");
    EXPECT_FALSE(DigitsOnly("1a"));
    EXPECT_TRUE(DigitsOnly(""));
}

TEST(RandomTicket, DistinctAscendingWithinTheBounds) {
    RandomSource random(3);
    QSet<int> seen;
    for (int round = 0; round < 300; ++round) {
        const QList<int> ticket = RandomTicket(random, 20, 10);
        ASSERT_EQ(ticket.size(), 10);
        for (int i = 0; i < ticket.size(); ++i) {
            ASSERT_GE(ticket[i], 1);
            ASSERT_LE(ticket[i], 20);
            if (i > 0) {
                ASSERT_LT(ticket[i - 1], ticket[i]);
            }
            seen.insert(ticket[i]);
        }
        const int powerball = RandomPowerball(random, 4, 6);
        ASSERT_GE(powerball, 4);
        ASSERT_LE(powerball, 6);
    }
    // 300 tickets of 10 numbers give 3000 picks over 20 values, so each value from 1 to 20, both
    // ends included, has to turn up; a bound off by one would leave 19.
    EXPECT_EQ(seen.size(), 20);
    // A Powerball range from 0 still never proposes 0.
    for (int i = 0; i < 100; ++i)
        ASSERT_GE(RandomPowerball(random, 0, 2), 1);
}
