// The rules of the bet pool windows: new pool files, pool names, one set of numbers, wagers and
// player names, and the block a new player adds.
#include "pools/bet_pool_entry.h"

#include "core/folders.h"
#include "core/number_codes.h"
#include "platform/runtime_error.h"
#include "pools/bet_pool_file.h"
#include "support/bet_pool_fixture.h"
#include "support/test_app.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as empty, so a missing file and an empty one look the same
// here.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds a pool in memory with just the type, the count of numbers and the ranges. The powerball
// bounds stay 0 for pools without a powerball.
CurrentPool PoolOf(int type, int n, int highest, int pbLow = 0, int pbHigh = 0) {
    CurrentPool pool;
    pool.PoolLotteryType = type;
    pool.PoolNumbersPerPlay = n;
    pool.PoolHighestNumber = highest;
    pool.PoolPowerballLowest = pbLow;
    pool.PoolPowerballHighest = pbHigh;
    return pool;
}

// Gives each test its own folders. ProgramFolder has to be set before MakeFolders, which gets
// nothing but the app state; the tests then put their pools in PoolFolder.
struct EntryTest : ::testing::Test {
    TestApp t;
    EntryTest() {
        t.app.folders.ProgramFolder = t.path("Quarvelline/");
        MakeFolders(t.app);
    }
};

}  // namespace

// ---- New pools --------------------------------------------------------------------------------

TEST_F(EntryTest, NewPoolFilesByteForByte) {
    struct Case {
        NewBetPool pool;
        QByteArray header;
    };
    // The third header reads 3 for the type, 05 numbers, highest number 45, powerball from 01 to
    // 45, then 00.00. Types without a powerball carry 00 twice in its place.
    const QList<Case> cases = {
        {{2, 6, 49, 0, 0, QDate(2003, 1, 9)}, "20649000000.00"},
        {{1, 10, 70, 0, 0, QDate(2026, 12, 17)}, "11070000000.00"},
        {{3, 5, 45, 1, 45, QDate(1999, 5, 31)}, "30545014500.00"},
    };
    for (const Case& c : cases) {
        // The header's date is the pool's date code, whatever alphabet bytes it takes.
        const QByteArray expected = c.header + DateCode(c.pool.created) + "0000" + QByteArray(22, ' ');
        const QByteArray bytes = NewBetPoolBytes(t.app, c.pool);
        // 14 header characters, 4 for the date code, 4 zeros and 22 spaces make 44 bytes, which is
        // two records of 22.
        EXPECT_EQ(bytes.size(), 44);
        EXPECT_EQ(bytes, expected) << c.header.constData();
    }
    // The example of a Lotto 6/49 pool made on 9 January 2003.
    EXPECT_EQ(NewBetPoolBytes(t.app, cases[0].pool).left(22), QByteArray("20649000000.00D3190000"));
}

TEST_F(EntryTest, NewPoolFileIsNeverMadeOverAnotherAndLeavesNothingOnFailure) {
    const QString path = t.app.folders.PoolFolder + "Club.bpl";
    const QByteArray bytes = NewBetPoolBytes(t.app, {2, 6, 49, 0, 0, QDate(2003, 1, 9)});
    CreateBetPoolFile(t.app, path, bytes);
    EXPECT_EQ(ReadAll(path), bytes);

    // The file is replaced by a pool with a player, whose bytes differ from the new ones, so an
    // overwrite would show in the comparison below.
    BetPoolFixture other;
    other.player("Anne", {{{1, 2, 3, 4, 5, 6}}});
    other.write(path);
    try {
        CreateBetPoolFile(t.app, path, bytes);
        FAIL() << "made over an existing pool";
    } catch (const RuntimeError& error) {
        // A file already at the path is reported as error 58.
        EXPECT_EQ(error.number, 58);
    }
    EXPECT_EQ(ReadAll(path), other.bytes());

    // A full disk: no file at all, not even a part of one.
    const QString second = t.app.folders.PoolFolder + "Second.bpl";
    // A write budget of 10 makes the write of the 44 bytes fail, which must raise an error and
    // also take away what was begun.
    t.fileSystem.writeBudget = 10;
    EXPECT_THROW(CreateBetPoolFile(t.app, second, bytes), RuntimeError);
    EXPECT_FALSE(QFile::exists(second));
    // Hidden files are listed too, so a leftover temporary file with a leading dot would be
    // noticed.
    EXPECT_EQ(QDir(t.app.folders.PoolFolder).entryList(QDir::Files | QDir::Hidden), QStringList({"Club.bpl"}));
}

TEST(NewPoolDate, TwoDigitYearsAndDatesThePoolCanKeep) {
    struct Case {
        const char* year;
        const char* month;
        const char* day;
        QDate expected;  // invalid: refused
    };
    // Years of up to two digits turn at 50: "50" is 2050, "51" is 1951 and "0" is 2000.
    // Three-digit years are refused, and a day that does not exist, such as 31 February, is
    // refused and not moved into March.
    const Case cases[] = {
        {"50", "1", "9", QDate(2050, 1, 9)},   {"51", "01", "09", QDate(1951, 1, 9)},
        {"2003", "01", "09", QDate(2003, 1, 9)}, {"0", "12", "31", QDate(2000, 12, 31)},
        {"2003", "02", "31", QDate()},           {"100", "01", "01", QDate()},
        {"999", "01", "01", QDate()},            {"2004", "02", "29", QDate(2004, 2, 29)},
        {"", "01", "01", QDate()},               {"2003", "13", "01", QDate()},
        {"20a3", "01", "01", QDate()},
    };
    for (const Case& c : cases) {
        const std::optional<QDate> date = CreationDate(c.year, c.month, c.day);
        if (c.expected.isValid()) {
            ASSERT_TRUE(date.has_value()) << c.year;
            EXPECT_EQ(*date, c.expected) << c.year;
        } else {
            EXPECT_FALSE(date.has_value()) << c.year << "/" << c.month << "/" << c.day;
        }
    }
    EXPECT_EQ(ExpandTwoDigitYear(99), 1999);
    // The expansion leaves 100 as it is; refusing such a year is left to CreationDate.
    EXPECT_EQ(ExpandTwoDigitYear(100), 100);
}

TEST(PoolNames, TheEndingOfANewPoolsName) {
    // Spaces go before the ending is looked for and again after it is cut: " mypool.BPL " needs
    // the first step, "Club .bpl" the second. Case does not matter.
    EXPECT_EQ(WithoutPoolExtension(" mypool.BPL "), "mypool");
    EXPECT_EQ(WithoutPoolExtension(".bpl"), "");
    EXPECT_EQ(WithoutPoolExtension("Club .bpl"), "Club");
    EXPECT_EQ(WithoutPoolExtension("Club"), "Club");
}

// ---- One set ----------------------------------------------------------------------------------

TEST(ValidateSet, RefusalsInTheirOrderAndThePackedSet) {
    const CurrentPool lotto = PoolOf(2, 3, 49);
    struct Case {
        QStringList numbers;
        int message;
        int focus;
    };
    // Each row has a single fault. An empty box gives 10056, a text that is no number from 1 to 49
    // gives 10023, and a repeated number gives 10057. Boxes count from 1, and for a repeat the
    // later box gets the focus. Numbers are compared by value, so "7" and "07" are the same.
    const QList<Case> cases = {
        {{"", "5", "33"}, 10056, 1}, {{"12", "", "33"}, 10056, 2}, {{"12", "5", "0"}, 10023, 3},
        {{"12", "00", "33"}, 10023, 2}, {{"50", "5", "33"}, 10023, 1}, {{"12", "5", "12"}, 10057, 3},
        {{"7", "07", "33"}, 10057, 2}, {{"1a", "5", "33"}, 10023, 1},
    };
    for (const Case& c : cases) {
        const SetCheck check = ValidateSet(lotto, c.numbers, QString());
        EXPECT_FALSE(check.ok);
        EXPECT_EQ(check.message, c.message) << c.numbers.join(',').toStdString();
        EXPECT_EQ(check.focusBox, c.focus) << c.numbers.join(',').toStdString();
        // The range message needs both limits as texts; the low one is 1 and the high one is the
        // pool's highest number.
        if (c.message == 10023) {
            EXPECT_EQ(check.low, "1");
            EXPECT_EQ(check.high, "49");
        }
        if (c.message == 10057) {
            EXPECT_TRUE(check.sortedNumbers.isEmpty());  // nothing sorted back before the message
        }
    }
    // The powerball text "9" is ignored because this pool type has none. The numbers come back in
    // ascending order with two digits, so "12", "5", "33" becomes "05", "12", "33", and the packed
    // set follows that order.
    const SetCheck ok = ValidateSet(lotto, {"12", "5", "33"}, "9");
    ASSERT_TRUE(ok.ok);
    EXPECT_EQ(ok.sortedNumbers, QStringList({"05", "12", "33"}));
    EXPECT_EQ(ok.PackedSet, Packed({5, 12, 33}));
    EXPECT_TRUE(ok.PackedPowerball.isEmpty());
}

TEST(ValidateSet, PowerballRange) {
    const CurrentPool pb = PoolOf(3, 4, 45, 10, 20);
    const QStringList numbers = {"1", "2", "3", "4"};
    // Both ends of the range 10 to 20 are valid and their neighbours 9 and 21 are not. An empty
    // powerball gets the message for an empty box, not the range message.
    const struct {
        const char* powerball;
        int message;
    } cases[] = {{"", 10056}, {"00", 10023}, {"9", 10023}, {"21", 10023}, {"10", 0}, {"20", 0}};
    for (const auto& c : cases) {
        const SetCheck check = ValidateSet(pb, numbers, c.powerball);
        EXPECT_EQ(check.message, c.message) << c.powerball;
        if (c.message == 10023) {
            EXPECT_EQ(check.low, "10");
            EXPECT_EQ(check.high, "20");
            // The powerball is reported as box 0, which keeps it apart from the number boxes.
            EXPECT_EQ(check.focusBox, 0);
        }
    }
    const SetCheck ok = ValidateSet(pb, numbers, "15");
    EXPECT_EQ(ok.PackedPowerball, Packed({15}));
}

TEST(FindDuplicateSet, StoredSetsOfEveryPlayerAndThePowerball) {
    TestApp t;
    BetPoolFixture fixture;
    fixture.type = 3;
    fixture.numbersPerSet = 5;
    fixture.highestNumber = 45;
    fixture.powerballLowest = 1;
    fixture.powerballHighest = 26;
    fixture.player("Anne", {{{1, 2, 3, 4, 5}, 7}});
    fixture.player("Bruno", {{{6, 7, 8, 9, 10}, 3}, {{11, 12, 13, 14, 15}, 26}});
    // The path must be in the app state before LoadBetPool, which takes nothing else.
    t.app.files.BetPoolFilePath = fixture.write(t.path("Club.bpl"));
    LoadBetPool(t.app);
    // This is the second set of the second player, so a search that stopped at the first player or
    // at a first set would miss it.
    EXPECT_TRUE(SetExistsInPool(t.app.pool, Packed({11, 12, 13, 14, 15}), Packed({26})));
    // The same numbers with another powerball are a different set.
    EXPECT_FALSE(SetExistsInPool(t.app.pool, Packed({11, 12, 13, 14, 15}), Packed({25})));
    EXPECT_TRUE(SetExistsInPool(t.app.pool, Packed({1, 2, 3, 4, 5}), Packed({7})));
    EXPECT_FALSE(SetExistsInPool(t.app.pool, Packed({1, 2, 3, 4, 6}), Packed({7})));
    // A Lotto pool compares the numbers only.
    t.app.pool.PoolLotteryType = 2;
    EXPECT_TRUE(SetExistsInPool(t.app.pool, Packed({11, 12, 13, 14, 15}), QByteArray()));
}

TEST(PickRandomSet, DifferentAscendingInRangeAndEveryValueReachable) {
    RandomSource random(7);
    // Five numbers from 1 to 20 and a powerball from 3 to 6, small ranges so that every value can
    // turn up within the rounds below.
    const CurrentPool pb = PoolOf(3, 5, 20, 3, 6);
    QSet<int> seen;
    QSet<int> powerballs;
    // 400 rounds give 2000 numbers over 20 values and 400 powerballs over 4, about 100 of each.
    // The fixed seed makes the outcome the same on every run.
    for (int round = 0; round < 400; ++round) {
        const RandomSet set = PickRandomSet(pb, random);
        ASSERT_EQ(set.numbers.size(), 5);
        for (int i = 0; i < set.numbers.size(); ++i) {
            EXPECT_GE(set.numbers[i], 1);
            EXPECT_LE(set.numbers[i], 20);
            if (i > 0) {
                // A strict comparison proves both the ascending order and that no number occurs
                // twice.
                EXPECT_LT(set.numbers[i - 1], set.numbers[i]);
            }
            seen.insert(set.numbers[i]);
        }
        EXPECT_GE(set.powerball, 3);
        EXPECT_LE(set.powerball, 6);
        powerballs.insert(set.powerball);
    }
    EXPECT_EQ(seen.size(), 20);
    EXPECT_EQ(powerballs.size(), 4);
    // A pool without a powerball reports 0.
    EXPECT_EQ(PickRandomSet(PoolOf(2, 6, 49), random).powerball, 0);
}

// ---- Wagers -----------------------------------------------------------------------------------

TEST(FilterWagerKey, DotAndCommaSystems) {
    // Backspace (8) passes and Enter (13) is dropped without a message. The separator the system
    // does not use has its own message, 10064 for a comma and 10174 for a dot; other refused keys
    // give 10065. The Arabic-Indic digit is there because QChar::isDigit would accept it, while a
    // wager takes 0 to 9.
    const struct {
        const char* system;
        QChar key;
        WagerKeyVerdict::Action action;
        int message;
    } cases[] = {
        {".", QChar(8), WagerKeyVerdict::Accept, 0},     {".", QChar(13), WagerKeyVerdict::Swallow, 0},
        {".", QChar('5'), WagerKeyVerdict::Accept, 0},   {".", QChar('.'), WagerKeyVerdict::Accept, 0},
        {".", QChar(','), WagerKeyVerdict::Refuse, 10064}, {".", QChar('a'), WagerKeyVerdict::Refuse, 10065},
        {".", QChar('-'), WagerKeyVerdict::Refuse, 10065}, {",", QChar('.'), WagerKeyVerdict::Refuse, 10174},
        {",", QChar(','), WagerKeyVerdict::Accept, 0},   {",", QChar(' '), WagerKeyVerdict::Refuse, 10065},
        {",", QChar(0x663), WagerKeyVerdict::Refuse, 10065},  // an Arabic-Indic three
    };
    for (const auto& c : cases) {
        const WagerKeyVerdict verdict = FilterWagerKey(c.system, c.key);
        EXPECT_EQ(verdict.action, c.action) << c.system << " " << int(c.key.unicode());
        EXPECT_EQ(verdict.message, c.message) << c.system << " " << int(c.key.unicode());
    }
}

TEST(ReadWager, DefaultsPlainNumbersAndTooLargeWagers) {
    TestApp t;
    // An empty, blank or zero wager counts as 1. The stored field is ten characters wide: 12.5 is
    // padded to 0000012.50, 12345678 loses its last decimal and 9999999999 loses the point and
    // both decimals. Eleven digits no longer fit and give 30360. Signs and exponents are refused,
    // though common number parsers would take them.
    const struct {
        const char* system;
        const char* text;
        double value;  // < 0: refused
        int message;
        const char* field;
    } cases[] = {
        {".", "", 1, 0, "0000001.00"},        {".", "  ", 1, 0, "0000001.00"},
        {".", "0", 1, 0, "0000001.00"},       {".", "0.00", 1, 0, "0000001.00"},
        {".", "12.5", 12.5, 0, "0000012.50"}, {",", "12,5", 12.5, 0, "0000012.50"},
        {".", "12345678", 12345678, 0, "12345678.0"}, {".", "9999999999", 9999999999.0, 0, "9999999999"},
        {".", ".5", 0.5, 0, "0000000.50"},    {".", "12,5", -1, 10065, ""},
        {",", "12.5", -1, 10065, ""},         {".", ".", -1, 10065, ""},
        {".", "1.2.3", -1, 10065, ""},        {".", "-1", -1, 10065, ""},
        {".", "+1", -1, 10065, ""},           {".", "abc", -1, 10065, ""},
        {".", "1e5", -1, 10065, ""},          {".", "12345678901", -1, 30360, ""},
    };
    for (const auto& c : cases) {
        // The separator must be set before the text is read. It affects reading alone: "12,5" on a
        // comma system is still stored with a dot.
        t.app.settings.DecimalSeparator = c.system;
        const WagerReading reading = ReadWager(t.app, c.text);
        if (c.value < 0) {
            EXPECT_FALSE(reading.value.has_value()) << c.text;
            EXPECT_EQ(reading.message, c.message) << c.text;
        } else {
            ASSERT_TRUE(reading.value.has_value()) << c.text;
            EXPECT_DOUBLE_EQ(*reading.value, c.value) << c.text;
            EXPECT_EQ(BetPoolWagerField(t.app, *reading.value), QByteArray(c.field)) << c.text;
        }
    }
}

// ---- Players ----------------------------------------------------------------------------------

TEST(FormatPlayerName, FirstLetterAndTheFirstOfEachSeparator) {
    // The first letter is raised, and so is the letter after the first hyphen, apostrophe or
    // space, each counted separately. In "jean-paul de la rue" that raises p and d but not l or r.
    // Nothing is lowered, so "MARIE" stays as typed, and a separator at the end has no letter to
    // raise.
    const struct {
        const char* text;
        const char* formatted;
    } cases[] = {{"jean-paul de la rue", "Jean-Paul De la rue"},
                 {"o'neil", "O'Neil"},
                 {"st. john", "St. John"},
                 {"   ", ""},
                 {" anne ", "Anne"},
                 {"a-b-c", "A-B-c"},
                 {"x-", "X-"},
                 {"éloïse", "Éloïse"},
                 {"MARIE", "MARIE"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatPlayerName(QString::fromUtf8(c.text)), QString::fromUtf8(c.formatted)) << c.text;
    // Œ and € lie outside Latin-1 but can still be stored; Cyrillic letters and control characters
    // such as a tab cannot.
    EXPECT_TRUE(IsStorableName(QString::fromUtf8("Zoé Œuvre €")));
    EXPECT_FALSE(IsStorableName(QString::fromUtf8("Жанна")));
    EXPECT_FALSE(IsStorableName(QStringLiteral("a\tb")));
}

TEST(NewSetRecord, PlacesOfNumbersPowerballAndWager) {
    TestApp t;
    // A set record is 22 bytes: the digit 1, ten places of one byte for the numbers, one for the
    // powerball and ten for the wager. With ten numbers and no powerball, the space before the
    // wager is the empty powerball place.
    const QByteArray keno = NewSetRecord(t.app, Packed({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), QByteArray(), 1);
    EXPECT_EQ(keno, QByteArray("1") + Packed({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) + " 0000001.00");
    const QByteArray pb = NewSetRecord(t.app, Packed({1, 2, 3, 4, 5, 6, 7, 8, 9}), Packed({26}), 2.5);
    // Nine numbers leave the tenth place as a space, so the powerball keeps its fixed position.
    EXPECT_EQ(pb, QByteArray("1") + Packed({1, 2, 3, 4, 5, 6, 7, 8, 9}) + " " + Packed({26}) + "0000002.50");
    EXPECT_EQ(pb.size(), 22);
}

TEST_F(EntryTest, NewPlayerBlockGoesAfterTheLastRecordTheFileHolds) {
    const QString path = t.app.folders.PoolFolder + "Club.bpl";
    BetPoolFixture fixture;
    fixture.write(path);
    const QByteArray set = NewSetRecord(t.app, Packed({1, 2, 3, 4, 5, 6}), QByteArray(), 1);
    AppendBetPlayer(t.app, path, "Anne", {set});
    // A player's block is a name record followed by ten set records, and unused sets are filled
    // with spaces. That is 11 times 22, or 242 bytes, after the 44 of the empty pool, which gives
    // 286.
    QByteArray expected = fixture.bytes() + QByteArray("1Anne").leftJustified(22, ' ') + set;
    for (int s = 2; s <= 10; ++s)
        expected += QByteArray(22, ' ');
    EXPECT_EQ(ReadAll(path), expected);
    EXPECT_EQ(expected.size(), 286);

    // The next player after the one just written, whatever the state in memory says.
    t.app.files.PlayerCount = 0;
    AppendBetPlayer(t.app, path, "Bruno", {set, set});
    const QByteArray bytes = ReadAll(path);
    EXPECT_EQ(bytes.size(), 44 + 2 * 242);
    // Bruno's block starts at byte 286, right behind Anne's, so the position comes from the file's
    // length and not from PlayerCount.
    EXPECT_EQ(bytes.mid(286, 22), QByteArray("1Bruno").leftJustified(22, ' '));

    // A damaged length is refused and the file stays as it was.
    QFile file(path);
    // One byte more makes 529, which is no longer 44 plus whole blocks of 242.
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("x");
    file.close();
    const QByteArray damaged = ReadAll(path);
    EXPECT_THROW(AppendBetPlayer(t.app, path, "Chloé", {set}), RuntimeError);
    EXPECT_EQ(ReadAll(path), damaged);
}
