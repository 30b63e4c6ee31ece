/*
 * Tests the engine behind RunPoolCheck, RunTicketsCheck and RunCheck in two ways. ReferenceCheck
 * works out the wins by plain rules, and ExpectSameResult compares them with the engine's for
 * random lotteries, pools and tickets of each entry in Kinds. The CheckEngineTest cases use small
 * lotteries built by hand and mostly compare win texts such as "D3195+": date code, count of
 * matched numbers, then "+" for an extra or "-" for a regular prize. A test loads the lottery,
 * sets the record range and then runs a check, which leaves its result in app.checks until the
 * next run replaces it.
 */
#include "checks/check_engine.h"

#include "core/database_file.h"
#include "core/loaded_lottery.h"
#include "core/number_codes.h"
#include "platform/runtime_error.h"
#include "pools/bet_pool_file.h"
#include "support/bet_pool_fixture.h"
#include "support/lottery_fixture.h"
#include "support/test_app.h"
#include "platform/file_system.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <random>

namespace {

// ---- The reference: the check as plain character rules, record by record. ----

struct RefEntry {
    QByteArray numbers;    // packed, ascending
    QByteArray powerball;  // one character, or empty
    // Counts from 1: the player's place in the pool or the ticket's place in the list. Several
    // entries may share a column, as the sets of one player do.
    int column = 0;
};

// The tables are indexed by column and then by matched count 0 to 10, the reverse of the engine's
// CountTable(k, t). The vectors hold one column more than needed, so that columns can count from 1
// and index 0 stays empty. count holds regular wins and second holds extra ones.
struct RefResult {
    int columns = 0;
    std::vector<std::array<int, 11>> count, second;
    QList<QByteArray> winningDates;
    std::vector<QStringList> entries;
};

// Counts the characters of entry that occur in field. A character that stood twice in entry would
// count twice, so the result is a number of matches only because packed numbers are distinct.
int Found(const QByteArray& entry, const QByteArray& field) {
    int k = 0;
    for (const char c : entry)
        k += field.contains(c) ? 1 : 0;
    return k;
}

// Walks the records first to last, both included, and within a record the entries in list order,
// and within an entry the first draw before the second. That order is part of the expectation,
// since the win texts are later compared as lists. played matters to Keno alone; the other types
// match all numbers of the entry.
RefResult ReferenceCheck(const LoadedLottery& lottery, int sequence, int first, int last,
                         const QList<RefEntry>& entries, int columns, int played) {
    RefResult result;
    result.columns = columns;
    result.count.assign(std::size_t(columns) + 1, {});
    result.second.assign(std::size_t(columns) + 1, {});
    result.entries.resize(std::size_t(columns) + 1);
    DatabaseFile file(RealFileSystem(), lottery.DatabasePath);
    file.openRead();
    for (int r = first; r <= last; ++r) {
        const DatabaseRecord record = file.readRecord(r);
        const DrawGroups groups = SplitDrawGroups(record.Content, lottery.LotteryType);
        bool won = false;
        // Books one match of k numbers for column t, at most once. An extra win goes to second and
        // not also to count. A hit whose extra flag is off falls through to the regular flag, so
        // with k 4, regular "1" and extra "0" it is still booked as "4-".
        const auto tally = [&](int t, int k, bool hit) {
            const bool regular = lottery.RegularPrizeFlags.at(k) == QLatin1Char('1');
            const bool extra = lottery.ExtraPrizeFlags.at(k) == QLatin1Char('1');
            if (hit && extra) {
                ++result.second[std::size_t(t)][std::size_t(k)];
                result.entries[std::size_t(t)] << QString::fromLatin1(record.DrawDate) + QString::number(k) + "+";
                won = true;
            } else if (regular) {
                ++result.count[std::size_t(t)][std::size_t(k)];
                result.entries[std::size_t(t)] << QString::fromLatin1(record.DrawDate) + QString::number(k) + "-";
                won = true;
            }
        };
        for (const RefEntry& e : entries) {
            if (lottery.LotteryType == 1) {
                const int k = Found(e.numbers.left(played), groups.Draw1Numbers);
                // Keno flags form a triangle with a row for each count of numbers played, after a
                // first flag for ten played and none matched. Place p counts from 1: 4 played and
                // 3 matched give 1 + 6 + 3 = 10, while 10 played and 10 matched give 1 + 45 + 10 =
                // 56, the last flag. With none matched and fewer than ten played p is 0, which
                // stands for no flag at all and must not reach at(p - 1).
                const int p = k >= 1 ? 1 + played * (played - 1) / 2 + k : (played >= 10 ? 1 : 0);
                if (p > 0 && lottery.KenoPrizeFlags.at(p - 1) == QLatin1Char('1')) {
                    ++result.count[std::size_t(e.column)][std::size_t(k)];
                    result.entries[std::size_t(e.column)]
                        << QString::fromLatin1(record.DrawDate) + QString::number(k) + "-";
                    won = true;
                }
                // Keno looks at the first draw's numbers alone and has its own flags, so the draw
                // sequence and tally below are passed over.
                continue;
            }
            // The setting chooses among two draws a day; a lottery of one draw a day has its draw
            // matched whatever the setting says.
            const int inForce = lottery.DrawsPerDay == 2 ? sequence : 3;
            QList<std::pair<QByteArray, QByteArray>> draws;
            if (inForce != 2)
                draws.append({groups.Draw1Numbers, groups.Draw1Extras});
            // A day of a two-draw lottery may lack its second draw. Without the empty test such a
            // day would be matched as a draw with no numbers, and could win wherever the flag for
            // 0 matches is on.
            if (inForce != 1 && !groups.Draw2Numbers.isEmpty())
                draws.append({groups.Draw2Numbers, groups.Draw2Extras});
            for (const auto& [numbers, extras] : draws) {
                const int k = Found(e.numbers, numbers);
                // In a Lotto one bonus number found among the entry's numbers is enough for a hit,
                // and a lottery without bonus numbers never gives one. A Powerball has to equal
                // the drawn one.
                const bool hit = lottery.LotteryType == 2 ? Found(extras, e.numbers) > 0 : e.powerball == extras;
                tally(e.column, k, hit);
            }
        }
        // A date is added once for a record, however many entries or draws won on it, which is
        // what WinningDrawCount is compared with.
        if (won)
            result.winningDates << record.DrawDate;
    }
    return result;
}

// The two ASSERT lines come first because the loops index both results by these sizes; on a
// mismatch they end this function only, and the calling test goes on. After that the counts, the
// entries and their order must agree column by column.
void ExpectSameResult(const CheckResult& engine, const RefResult& reference) {
    ASSERT_EQ(engine.Columns, reference.columns);
    ASSERT_EQ(engine.WinningDrawCount, reference.winningDates.size());
    for (int i = 0; i < engine.WinningDrawCount; ++i)
        EXPECT_EQ(engine.dateCodeText(engine.WinningDraws[std::size_t(i)].record),
                  QString::fromLatin1(reference.winningDates[i]));
    for (int t = 1; t <= reference.columns; ++t) {
        SCOPED_TRACE(t);
        int sum = 0;
        for (int k = 0; k <= 10; ++k) {
            EXPECT_EQ(engine.CountTable(k, t), reference.count[std::size_t(t)][std::size_t(k)]) << "k " << k;
            EXPECT_EQ(engine.SecondCountTable(k, t), reference.second[std::size_t(t)][std::size_t(k)]) << "k " << k;
            sum += engine.CountTable(k, t) + engine.SecondCountTable(k, t);
        }
        // RowPointers holds the number of wins of the column, so it must equal the regular and
        // extra counts added over all k.
        EXPECT_EQ(engine.RowPointers[std::size_t(t)], sum);
        QStringList texts;
        for (const WinEntry entry : engine.entries(t)) {
            texts << engine.entryText(entry);
            // A win entry carries only a record number, so that number has to lead back to one of
            // the winning draws.
            EXPECT_NE(engine.winningDraw(entry.record()), nullptr);
        }
        EXPECT_EQ(texts, reference.entries[std::size_t(t)]);
    }
}

// ---- Random lotteries, pools and tickets. ----

QList<int> Distinct(std::mt19937& random, int count, int low, int high) {
    QList<int> all;
    for (int n = low; n <= high; ++n)
        all << n;
    std::shuffle(all.begin(), all.end(), random);
    all.resize(std::min<qsizetype>(count, all.size()));
    std::sort(all.begin(), all.end());
    return all;
}

// Each flag is "1" with a chance of percent in 100, on its own. At 45 both values are common, so
// wins and matches without a prize both turn up.
QString Flags(std::mt19937& random, int length, int percent) {
    QString flags;
    for (int i = 0; i < length; ++i)
        flags += int(random() % 100) < percent ? QLatin1Char('1') : QLatin1Char('0');
    return flags;
}

// One kind of lottery together with the size of the pool sets played on it. extras is the number
// of bonus numbers in a Lotto, and powerballHigh counts only for type 3. numbersPerSet may be
// larger than balls, as in the sets of 8 on a 6/20 Lotto.
struct Kind {
    const char* name;
    int type, balls, highest, extras, powerballHigh, drawsPerDay, numbersPerSet;
};

// Builds the 16 characters of a lottery's parameters: one digit for the type, seven fields of two
// digits, and one digit for the draws a day. The Lotto 6/20 with one bonus and two draws gives 2
// 06 20 01 00 00 00 00 2, joined without blanks. The same layout stands written out in the tests
// by hand, such as "2064901000000002".
QString ParametersOf(const Kind& kind) {
    const auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    const bool keno = kind.type == 1, powerball = kind.type == 3;
    return QString::number(kind.type) + two(kind.balls) + two(kind.highest) + two(kind.extras) +
           two(powerball ? 1 : 0) + two(powerball ? kind.powerballHigh : 0) + two(keno ? 1 : 0) +
           two(keno ? 10 : 0) + QString::number(kind.drawsPerDay);
}

// A database of some 120 draws of the kind, with random prize flags; a two-draw lottery holds
// one draw on some days.
LotteryFixture RandomLottery(std::mt19937& random, const Kind& kind) {
    LotteryFixture lottery(ParametersOf(kind), QStringLiteral("1111111"));
    lottery.regularPrizeFlags = Flags(random, 10, 45);
    lottery.extraPrizeFlags = Flags(random, 10, 45);
    lottery.kenoPrizeFlags = Flags(random, 56, 45);
    QDate date(2003, 1, 1);
    const auto extras = [&] {
        return kind.type == 3 ? QList<int>{int(1 + random() % kind.powerballHigh)}
                              : Distinct(random, kind.extras, 1, kind.highest);
    };
    for (int i = 0; i < 120; ++i, date = date.addDays(1)) {
        const QList<int> numbers = Distinct(random, kind.balls, 1, kind.highest);
        // Of the days of a two-draw lottery about three in four get both draws; the others take
        // the branch with a single draw.
        if (kind.drawsPerDay == 2 && random() % 4 != 0)
            lottery.draw(date, numbers, extras(), Distinct(random, kind.balls, 1, kind.highest), extras());
        else
            lottery.draw(date, numbers, extras());
    }
    return lottery;
}

// Makes 1 to 7 players with 1 to 10 sets each. About one set in five and one player in six gets
// status 0, so that the engine has inactive ones to skip at both levels.
BetPoolFixture RandomPool(std::mt19937& random, const Kind& kind) {
    BetPoolFixture pool;
    pool.type = kind.type;
    pool.numbersPerSet = kind.numbersPerSet;
    pool.highestNumber = kind.highest;
    pool.powerballLowest = kind.type == 3 ? 1 : 0;
    pool.powerballHighest = kind.type == 3 ? kind.powerballHigh : 0;
    const int players = 1 + int(random() % 7);
    for (int p = 0; p < players; ++p) {
        QList<FixtureSet> sets;
        const int count = 1 + int(random() % 10);
        for (int s = 0; s < count; ++s)
            sets.append({Distinct(random, kind.numbersPerSet, 1, kind.highest),
                         kind.type == 3 ? int(1 + random() % kind.powerballHigh) : 0, random() % 5 == 0 ? 0 : 1});
        pool.player(QStringLiteral("P%1").arg(p + 1), sets, random() % 6 == 0 ? 0 : 1);
    }
    return pool;
}

const Kind Kinds[] = {
    {"Keno 20/40, 10 a set", 1, 20, 40, 0, 0, 1, 10},
    {"Keno 20/40, 4 a set", 1, 20, 40, 0, 0, 1, 4},
    {"Keno 12/30, 9 a set", 1, 12, 30, 0, 0, 1, 9},
    {"Lotto 6/20 no bonus", 2, 6, 20, 0, 0, 1, 6},
    {"Lotto 6/20 one bonus, two draws", 2, 6, 20, 1, 0, 2, 6},
    {"Lotto 5/25 three bonus, two draws", 2, 5, 25, 3, 0, 2, 5},
    {"Lotto 6/20 one bonus, 8 a set", 2, 6, 20, 1, 0, 2, 8},
    {"Powerball 5/25 + 1-6", 3, 5, 25, 1, 6, 1, 5},
    {"Powerball 5/25 + 1-4, two draws", 3, 5, 25, 1, 4, 2, 5},
    {"Powerball 4/20 + 1-5, 7 a set", 3, 4, 20, 1, 5, 2, 7},
    // Numbers from 64 on: records with them and records without.
    {"Keno 20/80, 10 a set", 1, 20, 80, 0, 0, 1, 10},
    {"Lotto 7/90 two bonus, two draws", 2, 7, 90, 2, 0, 2, 7},
    {"Powerball 5/69 + 1-26, two draws", 3, 5, 69, 1, 26, 2, 5},
};

// Runs the comparison below once for each Kind.
class CheckEngineAgainstReference : public ::testing::TestWithParam<Kind> {};

// For each of four seeds one lottery, one pool and one list of tickets are made, then checked
// under draw sequences 1, 2 and 3 with a new range each time. The pool's result has to be compared
// before the tickets run, because both runs write app.checks.
TEST_P(CheckEngineAgainstReference, PoolsAndTicketsOfEveryDrawSequence) {
    const Kind& kind = GetParam();
    qint64 regularWins = 0, extraWins = 0;
    for (unsigned seed = 1; seed <= 4; ++seed) {
        // Both ways of counting bits, where the processor has the instruction.
        UseHardwareBitCount(seed % 2 == 0);
        // A fixed seed makes a failure repeatable: the trace below names the kind and the seed,
        // and the same pair builds the same data again.
        std::mt19937 random(seed * 7919u + unsigned(kind.type * 31 + kind.numbersPerSet));
        TestApp t;
        const LotteryFixture lottery = RandomLottery(random, kind);
        const QString path = lottery.write(t.path(QStringLiteral("Random.db")));
        // Only the LotteryHeader part of app.lottery is assigned from the file. DatabasePath is
        // set after it, and both the engine and ReferenceCheck need it to find the records.
        static_cast<LotteryHeader&>(t.app.lottery) = ReadDatabaseHeader(RealFileSystem(), path, QDate(2026, 12, 17));
        t.app.lottery.DatabasePath = path;
        const BetPoolFixture pool = RandomPool(random, kind);
        t.app.files.BetPoolFilePath = pool.write(t.path(QStringLiteral("Random.bpl")));
        LoadBetPool(t.app);

        QList<RefEntry> poolEntries;
        for (int p = 0; p < pool.players.size(); ++p) {
            // An inactive player adds no entries but keeps a column, since the column comes from p
            // and not from the number of active players. With player 2 inactive, player 3 still
            // writes to column 3, and column 2 must come out empty.
            if (pool.players[p].status == 0)
                continue;
            for (const FixtureSet& set : pool.players[p].sets)
                if (set.status == 1)
                    poolEntries.append({Packed(set.numbers),
                                        set.powerball ? QByteArray(1, NumberAlphabet.at(set.powerball)) : QByteArray(),
                                        p + 1});
        }
        // Keno tickets play as many numbers as the kind's sets. Lotto and Powerball tickets play
        // as many as are drawn, so on the 6/20 Lotto with sets of 8 the pool is matched on 8
        // numbers and the tickets on 6.
        const int ticketNumbers = kind.type == 1 ? kind.numbersPerSet : kind.balls;
        QList<QByteArray> tickets, powerballs;
        QList<RefEntry> ticketEntries;
        for (int i = 0, count = 1 + int(random() % 5); i < count; ++i) {
            tickets << Packed(Distinct(random, ticketNumbers, 1, kind.highest));
            powerballs << (kind.type == 3 ? QByteArray(1, NumberAlphabet.at(int(1 + random() % kind.powerballHigh)))
                                          : QByteArray());
            ticketEntries.append({tickets.last(), powerballs.last(), i + 1});
        }

        for (const int sequence : {1, 2, 3}) {
            // The 120 draws fill records 10 to 129, as the first draw is record 10. first falls in
            // 10 to 29 and last in first to 129, so the range is never empty and never runs past
            // the last draw.
            const int first = 10 + int(random() % 20);
            const int last = first + int(random() % (129 - first + 1));
            SCOPED_TRACE(testing::Message() << kind.name << " seed " << seed << " sequence " << sequence << " range "
                                            << first << ".." << last);
            t.app.settings.DrawSequence = sequence;
            t.app.range.RangeFirstRecord = first;
            t.app.range.RangeLastRecord = last;

            ASSERT_EQ(RunPoolCheck(t.app), CheckOutcome::Finished);
            // The wins are added up over all sequences and seeds for the checks at the end of the
            // test.
            for (int p = 1; p <= t.app.checks.Columns; ++p)
                for (int k = 0; k <= 10; ++k) {
                    regularWins += t.app.checks.CountTable(k, p);
                    extraWins += t.app.checks.SecondCountTable(k, p);
                }
            ExpectSameResult(t.app.checks, ReferenceCheck(t.app.lottery, sequence, first, last, poolEntries,
                                                          int(pool.players.size()), kind.numbersPerSet));
            // TotalCount is the number of records looked at, winning or not: a range of 10..10
            // gives 1.
            EXPECT_EQ(t.app.checks.TotalCount, last - first + 1);

            ASSERT_EQ(RunTicketsCheck(t.app, ticketNumbers, tickets, powerballs), CheckOutcome::Finished);
            // A ticket check has five columns however many tickets were given, so the reference is
            // made with 5 too and the columns without a ticket must be empty.
            ExpectSameResult(t.app.checks,
                             ReferenceCheck(t.app.lottery, sequence, first, last, ticketEntries, 5, ticketNumbers));
        }
        EXPECT_TRUE(t.messages.shown.isEmpty());
    }
    // Leaves the hardware count on for the tests that follow, whatever the last seed of the loop
    // had chosen.
    UseHardwareBitCount(true);
    // Two empty results would agree as well, so the test also demands that wins really occurred.
    // Extra wins must be missing where they cannot arise: in Keno, and in a Lotto that draws no
    // bonus number.
    EXPECT_GT(regularWins, 0);
    if (kind.type == 1 || kind.extras == 0)
        EXPECT_EQ(extraWins, 0);
    else
        EXPECT_GT(extraWins, 0);
}

// Test names may hold only letters, digits and underscores, so the index is used ("Kind0",
// "Kind1") in place of the kind's own name with its blanks and slashes.
INSTANTIATE_TEST_SUITE_P(EveryKind, CheckEngineAgainstReference, ::testing::ValuesIn(Kinds),
                         [](const testing::TestParamInfo<Kind>& info) { return "Kind" + std::to_string(info.index); });

// ---- Edge cases by hand. ----

class CheckEngineTest : public ::testing::Test {
protected:
    TestApp t;

    void load(const LotteryFixture& lottery) {
        const QString path = lottery.write(t.path(QStringLiteral("Lottery.db")));
        static_cast<LotteryHeader&>(t.app.lottery) = ReadDatabaseHeader(RealFileSystem(), path, QDate(2026, 12, 17));
        t.app.lottery.DatabasePath = path;
    }
    void range(int first, int last) {
        t.app.range.RangeFirstRecord = first;
        t.app.range.RangeLastRecord = last;
    }
    QStringList texts(int column) const {
        QStringList list;
        for (const WinEntry entry : t.app.checks.entries(column))
            list << t.app.checks.entryText(entry);
        return list;
    }
};

// The ticket 1 to 6 has five numbers of the first draw and its bonus number 6, and the extra flag
// for 5 is on, which gives "5+". Of the second draw it has 1, 2 and 3 but not the bonus 7, which
// gives "3-". Both wins belong to record 10, so they make two entries but one winning draw.
TEST_F(CheckEngineTest, TwoDrawDayGivesTwoEntriesOfOneDate) {
    LotteryFixture lottery(QStringLiteral("2064901000000002"), QStringLiteral("1111111"));
    lottery.regularPrizeFlags = QStringLiteral("0001111111");
    lottery.extraPrizeFlags = QStringLiteral("0000010000");
    lottery.draw(QDate(2003, 1, 9), {1, 2, 3, 4, 5, 40}, {6}, {1, 2, 3, 30, 31, 32}, {7});
    load(lottery);
    range(10, 10);
    QList<QString> shown;
    CheckHooks hooks;
    hooks.recordDone = [&](int running, int total) { shown << CheckPercentText(running, total); };
    ASSERT_EQ(RunTicketsCheck(t.app, 6, {PackGroup({1, 2, 3, 4, 5, 6})}, {}, hooks), CheckOutcome::Finished);
    EXPECT_EQ(texts(1), QStringList({"D3195+", "D3193-"}));
    EXPECT_EQ(t.app.checks.WinningDrawCount, 1);
    EXPECT_EQ(t.app.checks.TotalCount, 1);
    EXPECT_EQ(shown, QStringList({"100%"}));
    EXPECT_EQ(t.app.checks.levelCount(5, 1, true), 1);
    EXPECT_EQ(t.app.checks.levelCount(3, 1, false), 1);
    EXPECT_EQ(t.app.checks.entriesOnRecord(1, 10).size(), 2u);
    EXPECT_EQ(t.app.checks.entriesAtLevel(1, 3, false).size(), 1u);
    // drawIndex counts from 0, so 1 is the second draw of the day.
    EXPECT_EQ(t.app.checks.entriesAtLevel(1, 3, false)[0].drawIndex(), 1);
    // One ticket was played; columns 2 to 5 exist all the same and must hold no wins.
    for (int t5 = 2; t5 <= 5; ++t5)
        EXPECT_EQ(t.app.checks.RowPointers[std::size_t(t5)], 0);

    // Draw sequence 2 takes only the second draw, 1 only the first.
    t.app.settings.DrawSequence = 2;
    RunTicketsCheck(t.app, 6, {PackGroup({1, 2, 3, 4, 5, 6})}, {});
    EXPECT_EQ(texts(1), QStringList({"D3193-"}));
    t.app.settings.DrawSequence = 1;
    RunTicketsCheck(t.app, 6, {PackGroup({1, 2, 3, 4, 5, 6})}, {});
    EXPECT_EQ(texts(1), QStringList({"D3195+"}));
}

// The draw sequence applies to lotteries of two draws a day only. On one of one draw a day every
// check (tickets, pool, and RunCheck for any other caller) matches the draw of every record,
// whatever the setting; a two-draw lottery keeps the setting, and "only second draw" takes
// nothing from a day that had no second draw.
TEST_F(CheckEngineTest, TheDrawSequenceAppliesToTwoDrawLotteriesOnly) {
    const QDate first(2003, 1, 9), second(2003, 1, 10);
    // Builds the expected text from the day's date code and the win, such as "5+", in the form
    // entryText gives.
    const auto at = [](const QDate& day, const char* win) { return QString::fromLatin1(DateCode(day)) + win; };
    const struct {
        const char* what;
        const char* parameters;
        QList<FixtureDraw> draws;
        int sequence;
        QStringList wins;
    } cases[] = {
        {"one-draw Lotto, only first draw", "2064901000000001", {{first, {1, 2, 3, 4, 5, 40}, {6}}}, 1, {at(first, "5+")}},
        {"one-draw Lotto, only second draw", "2064901000000001", {{first, {1, 2, 3, 4, 5, 40}, {6}}}, 2, {at(first, "5+")}},
        {"one-draw Lotto, both draws", "2064901000000001", {{first, {1, 2, 3, 4, 5, 40}, {6}}}, 3, {at(first, "5+")}},
        {"one-draw Powerball, only second draw", "3052501010500001", {{first, {1, 2, 3, 4, 20}, {2}}}, 2, {at(first, "4+")}},
        {"two-draw Lotto, only first draw", "2064901000000002",
         {{first, {1, 2, 3, 4, 5, 40}, {6}, {1, 2, 3, 30, 31, 32}, {7}}, {second, {1, 2, 3, 4, 5, 6}, {7}}}, 1,
         {at(first, "5+"), at(second, "6-")}},
        {"two-draw Lotto, only second draw", "2064901000000002",
         {{first, {1, 2, 3, 4, 5, 40}, {6}, {1, 2, 3, 30, 31, 32}, {7}}, {second, {1, 2, 3, 4, 5, 6}, {7}}}, 2,
         {at(first, "3-")}},
        {"two-draw Lotto, both draws", "2064901000000002",
         {{first, {1, 2, 3, 4, 5, 40}, {6}, {1, 2, 3, 30, 31, 32}, {7}}, {second, {1, 2, 3, 4, 5, 6}, {7}}}, 3,
         {at(first, "5+"), at(first, "3-"), at(second, "6-")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LotteryFixture lottery(QString::fromLatin1(c.parameters), QStringLiteral("1111111"), c.draws);
        lottery.regularPrizeFlags = QStringLiteral("0001111111");
        lottery.extraPrizeFlags = QStringLiteral("0000110000");
        load(lottery);
        // Record 10 is the first draw, so one draw gives the range 10..10 and two give 10..11.
        range(10, 9 + int(c.draws.size()));
        t.app.settings.DrawSequence = c.sequence;
        const bool powerball = lottery.lotteryType() == 3;
        const QList<int> numbers = powerball ? QList<int>{1, 2, 3, 4, 5} : QList<int>{1, 2, 3, 4, 5, 6};
        const char ball = powerball ? NumberAlphabet.at(2) : ' ';

        // Outside Powerball ball is a blank, and trimmed turns it into an empty QByteArray, so the
        // ticket carries no Powerball. RunCheck further down takes the character itself, blank
        // included.
        ASSERT_EQ(RunTicketsCheck(t.app, int(numbers.size()), {PackGroup(numbers)}, {QByteArray(1, ball).trimmed()}),
                  CheckOutcome::Finished);
        EXPECT_EQ(texts(1), c.wins) << "tickets";

        BetPoolFixture pool;
        pool.type = lottery.lotteryType();
        pool.numbersPerSet = int(numbers.size());
        pool.highestNumber = t.app.lottery.HighestNumber;
        pool.powerballLowest = t.app.lottery.PowerballLowest;
        pool.powerballHighest = t.app.lottery.PowerballHighest;
        pool.player(QStringLiteral("Anne"), {{numbers, powerball ? 2 : 0}});
        t.app.files.BetPoolFilePath = pool.write(t.path(QStringLiteral("Club.bpl")));
        ASSERT_NO_THROW(LoadBetPool(t.app));
        ASSERT_EQ(RunPoolCheck(t.app), CheckOutcome::Finished);
        EXPECT_EQ(texts(1), c.wins) << "pool";

        const int type = t.app.lottery.LotteryType;
        // RunCheck is called directly with an entry made here, which shows that the rule for
        // one-draw lotteries holds in the engine itself and not just in the pool and ticket calls
        // above it.
        ASSERT_EQ(RunCheck(t.app, {MakeCheckEntry(type, PackGroup(numbers), ball, 1)}, 1, int(numbers.size())),
                  CheckOutcome::Finished);
        EXPECT_EQ(texts(1), c.wins) << "any other caller";
    }
}

TEST_F(CheckEngineTest, KenoTenNumbersWinWithNoneMatchedNineNever) {
    LotteryFixture lottery(QStringLiteral("1208000000001101"), QStringLiteral("1111111"));
    // The 56 flags are one "1", 45 "0" and ten "1". The first is for ten played and none matched,
    // and the last ten are for ten played and 1 to 10 matched. All flags for one to nine played
    // are off.
    lottery.kenoPrizeFlags = QStringLiteral("1") + QString(45, QLatin1Char('0')) + QString(10, QLatin1Char('1'));
    QList<int> drawn;
    for (int n = 1; n <= 20; ++n)
        drawn << n;
    lottery.draw(QDate(2003, 1, 9), drawn);
    load(lottery);
    range(10, 10);
    const QList<int> none = {61, 62, 63, 64, 65, 66, 67, 68, 69, 70};
    const QList<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    RunTicketsCheck(t.app, 10, {PackGroup(none), PackGroup(all)}, {});
    EXPECT_EQ(t.app.checks.NumbersToPlay, 10);
    EXPECT_EQ(texts(1), QStringList({"D3190-"}));
    EXPECT_EQ(texts(2), QStringList({"D31910-"}));
    EXPECT_EQ(t.app.checks.CountTable(0, 1), 1);

    // Nine numbers with none matched have no flag of their own. The first flag is on here, and
    // this run shows that it is not taken for them.
    RunTicketsCheck(t.app, 9, {PackGroup(none.mid(0, 9))}, {});
    EXPECT_TRUE(texts(1).isEmpty());
    EXPECT_EQ(t.app.checks.WinningDrawCount, 0);
}

// A Powerball set of more numbers than the balls drawn is matched on all of them, and its
// Powerball is the character after them.
TEST_F(CheckEngineTest, PowerballSetOfMoreNumbersTakesThePowerballAfterThem) {
    LotteryFixture lottery(QStringLiteral("3052501010500002"), QStringLiteral("1111111"));
    lottery.regularPrizeFlags = QStringLiteral("0001111111");
    lottery.extraPrizeFlags = QStringLiteral("0001111111");
    lottery.draw(QDate(2003, 1, 9), {1, 2, 3, 4, 20}, {3}, {5, 6, 7, 8, 21}, {2});
    ASSERT_NO_THROW(load(lottery));
    BetPoolFixture pool;
    pool.type = 3;
    pool.numbersPerSet = 7;
    pool.highestNumber = 25;
    pool.powerballLowest = 1;
    pool.powerballHighest = 5;
    // The first set puts 7 and 8 in places six and seven. Matched on five numbers only, it would
    // have just the 6 in the second draw and miss the "3+" expected below. The inactive set and
    // Bruno's set would both win with Powerball 3 in the first draw, so a failure to skip them
    // would show as extra entries.
    pool.player(QStringLiteral("Anne"), {{{1, 2, 3, 4, 6, 7, 8}, 2}, {{1, 2, 3, 9, 10, 11, 12}, 3, 0}, {{1, 2, 3, 20, 22, 23, 24}, 3}});
    pool.player(QStringLiteral("Bruno"), {{{1, 2, 3, 4, 5, 6, 7}, 3}}, 0);
    t.app.files.BetPoolFilePath = pool.write(t.path(QStringLiteral("Club.bpl")));
    ASSERT_NO_THROW(LoadBetPool(t.app));
    range(10, 10);
    ASSERT_EQ(RunPoolCheck(t.app), CheckOutcome::Finished);
    // Set 1: 4 of the first draw without its Powerball 3, then 3 of the second with its Powerball
    // 2. The inactive set 2 is skipped, set 3 after it is matched (4 with the Powerball 3); Bruno
    // is inactive.
    EXPECT_EQ(texts(1), QStringList({"D3194-", "D3193+", "D3194+"}));
    // Bruno's column stays in the result without wins: an inactive player is not taken out of the
    // count of columns.
    EXPECT_EQ(t.app.checks.RowPointers[2], 0);
    EXPECT_EQ(t.app.checks.Columns, 2);
    EXPECT_EQ(t.app.checks.NumbersToPlay, 7);  // the pool's numbers per play
}

// Each of the eight records draws the same numbers, and the ticket has 1, 2 and 3 of them, so a
// full run gives exactly one regular win per record, eight in all. The stop and the limits below
// are chosen against that number.
TEST_F(CheckEngineTest, StopFullResultAndReadFailureLeaveNoResult) {
    LotteryFixture lottery(QStringLiteral("2064901000000001"), QStringLiteral("1111111"));
    lottery.regularPrizeFlags = QStringLiteral("1111111111");
    for (int i = 0; i < 8; ++i)
        lottery.draw(QDate(2003, 1, 1).addDays(i), {1, 2, 3, 4, 5, 6}, {7});
    load(lottery);
    range(10, 17);
    const QList<QByteArray> tickets = {PackGroup({1, 2, 3, 10, 11, 12})};

    // The stop hook is asked before each record; the second asks to stop.
    int asked = 0;
    CheckHooks stop;
    // Says yes on the second call, so the run ends after one record that had a win. That win must
    // be gone as well, and asked staying at 2 shows that the hook is not called again after a
    // stop.
    stop.stopRequested = [&] { return ++asked == 2; };
    EXPECT_EQ(RunTicketsCheck(t.app, 6, tickets, {}, stop), CheckOutcome::Stopped);
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(t.app.checks.holdsResult());
    EXPECT_EQ(t.app.checks.NumbersToPlay, 0);

    // More wins than the result may hold: message 30300, no result.
    CheckHooks full;
    full.winEntryLimit = 5;
    EXPECT_EQ(RunTicketsCheck(t.app, 6, tickets, {}, full), CheckOutcome::TooManyWins);
    EXPECT_FALSE(t.app.checks.holdsResult());
    EXPECT_TRUE(t.app.checks.WinEntries.empty());
    EXPECT_EQ(t.messages.numbers(), QList<int>({30300}));
    // The limit itself is still allowed: eight wins fit a limit of 8, while a limit of 5 was too
    // small for them. The run also shows that a failed check does not hinder the next one.
    full.winEntryLimit = 8;
    EXPECT_EQ(RunTicketsCheck(t.app, 6, tickets, {}, full), CheckOutcome::Finished);
    EXPECT_EQ(t.app.checks.RowPointers[1], 8);

    // A database that cannot be read: message 10025 with the error, no result.
    for (const QString& path : {t.path(QStringLiteral("Missing.db")), t.path(QString())}) {
        // The messages add up in the app, so the 30300 from above, and then the first path's
        // message, must be cleared for the list to hold 10025 alone.
        t.messages.shown.clear();
        t.app.lottery.DatabasePath = path;
        EXPECT_EQ(RunTicketsCheck(t.app, 6, tickets, {}), CheckOutcome::ReadFailed);
        EXPECT_FALSE(t.app.checks.holdsResult());
        ASSERT_EQ(t.messages.numbers(), QList<int>({10025}));
        EXPECT_TRUE(t.messages.last().text.contains(QLatin1String("{")));
    }
}

TEST(CheckPercent, RoundsHalvesToEven) {
    EXPECT_EQ(CheckPercentText(1, 8), QStringLiteral("12%"));   // 12.5
    EXPECT_EQ(CheckPercentText(3, 8), QStringLiteral("38%"));   // 37.5
    EXPECT_EQ(CheckPercentText(1, 3), QStringLiteral("33%"));
    EXPECT_EQ(CheckPercentText(7, 7), QStringLiteral("100%"));
}

// The percentage is shown at the first record, then on the time budget, and always at the last.
TEST_F(CheckEngineTest, ProgressShowsOnItsBudgetAndAlwaysTheLastRecord) {
    LotteryFixture lottery(QStringLiteral("2064901000000001"), QStringLiteral("1111111"));
    for (int i = 0; i < 8; ++i)
        lottery.draw(QDate(2003, 1, 1).addDays(i), {1, 2, 3, 4, 5, 6}, {7});
    load(lottery);
    range(10, 17);
    QStringList shown;
    // The budget is far longer than the run, so after the first record no text falls due until the
    // last, which is shown regardless. The first of eight records is 12.5 percent, shown as "12%".
    CheckProgressPump pump([&](const QString& text) { shown << text; }, 3600 * 1000);
    int asked = 0;
    // This hook never asks to stop, because asked only grows from 0; it just counts the calls, one
    // for each of the eight records.
    EXPECT_EQ(RunTicketsCheck(t.app, 6, {PackGroup({1, 2, 3, 4, 5, 6})}, {}, pump.hooks([&] { return ++asked < 0; })),
              CheckOutcome::Finished);
    EXPECT_EQ(shown, QStringList({"12%", "100%"}));
    EXPECT_EQ(asked, 8);

    shown.clear();
    // With a budget of 0 each record shows its text. The halves go to the even neighbour: 62.5
    // gives "62%" and 87.5 gives "88%".
    CheckProgressPump everyRecord([&](const QString& text) { shown << text; }, 0);
    RunTicketsCheck(t.app, 6, {PackGroup({1, 2, 3, 4, 5, 6})}, {}, everyRecord.hooks());
    EXPECT_EQ(shown, QStringList({"12%", "25%", "38%", "50%", "62%", "75%", "88%", "100%"}));
}

TEST(PrizeRule, ExtraFlagWinsOverRegularAndKenoUsesItsTriangle) {
    LotteryHeader lotto;
    lotto.LotteryType = 2;
    // Read from index 0, the regular flags are on for 4, 5 and 6 matched and the extra flags for 3
    // and 5. So 3 wins only with a hit, 4 wins as regular even with one, and 5 wins either way but
    // at different levels.
    lotto.RegularPrizeFlags = QStringLiteral("0000111000");
    lotto.ExtraPrizeFlags = QStringLiteral("0001010000");
    const PrizeRule rule = PrizeRule::ForLottery(lotto, 6);
    EXPECT_EQ(rule.level(3, true), PrizeLevel::Extra);    // R 0, E 1
    EXPECT_EQ(rule.level(3, false), PrizeLevel::None);
    EXPECT_EQ(rule.level(5, true), PrizeLevel::Extra);    // R 1, E 1
    EXPECT_EQ(rule.level(5, false), PrizeLevel::Regular);
    EXPECT_EQ(rule.level(4, true), PrizeLevel::Regular);  // R 1, E 0
    EXPECT_EQ(rule.level(2, true), PrizeLevel::None);
    // A count of 11 lies beyond the ten flags and must give None instead of a read past their end.
    EXPECT_EQ(rule.level(11, false), PrizeLevel::None);

    LotteryHeader keno;
    keno.LotteryType = 1;
    keno.KenoPrizeFlags = QString(56, QLatin1Char('0'));
    // KenoPrizeFlagIndex counts from 1, hence the - 1 for the string. Only the flag for 4 played
    // and 3 matched is on, so 4 matched gives None.
    keno.KenoPrizeFlags[KenoPrizeFlagIndex(4, 3) - 1] = QLatin1Char('1');
    const PrizeRule kenoRule = PrizeRule::ForLottery(keno, 4);
    EXPECT_EQ(kenoRule.level(3, false), PrizeLevel::Regular);
    // Keno knows no extra prize: the hit argument makes no difference to the level.
    EXPECT_EQ(kenoRule.level(3, true), PrizeLevel::Regular);
    EXPECT_EQ(kenoRule.level(4, false), PrizeLevel::None);
}

}  // namespace
