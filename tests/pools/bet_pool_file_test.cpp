/*
 * Runs the bet pool reader, its encoders and the record arithmetic against files built by
 * BetPoolFixture. A test usually writes a fixture to a temporary path, points app.files at it,
 * calls LoadBetPool and inspects app.pool and app.files, where the load leaves its result. The
 * file is a row of 22-byte records: header, administrator, then eleven records per player, one for
 * the name and ten for set slots. Encoded records are compared byte for byte with the fixture's
 * bytes, so fixture and encoders have to agree on each field's offset and width.
 */
#include "pools/bet_pool_file.h"

#include "core/number_codes.h"
#include "platform/runtime_error.h"
#include "support/bet_pool_fixture.h"
#include "support/test_app.h"

#include <gtest/gtest.h>
#include <functional>
#include <limits>

namespace {

class BetPoolFileTest : public ::testing::Test {
protected:
    // Must stay declared before path, whose initializer calls t.path; members are initialized in
    // declaration order.
    TestApp t;
    QString path = t.path(QStringLiteral("Club.bpl"));

    // LoadBetPool takes the file from app.files rather than from an argument, so the path has to
    // be set first.
    void load(const BetPoolFixture& fixture) {
        t.app.files.BetPoolFilePath = fixture.write(path);
        LoadBetPool(t.app);
    }
};

// Record numbers count from 1 and player p starts at 3 + 11 * (p - 1): player 100 is at 3 + 1089 =
// 1092, and slot s follows s records later. NewPlayerRecord takes the number of players already
// present, so 2 gives the third player's record, 25. PoolLength is in bytes: 44 for the two
// leading records plus 242 for each player.
TEST(BetPoolLayout, RecordNumbersOfEveryWriter) {
    using namespace BetPoolLayout;
    EXPECT_EQ(PlayerRecord(1), 3);
    EXPECT_EQ(SetSlotRecord(1, 1), 4);
    EXPECT_EQ(SetSlotRecord(1, 10), 13);
    EXPECT_EQ(PlayerRecord(2), 14);
    EXPECT_EQ(PlayerRecord(100), 1092);
    EXPECT_EQ(SetSlotRecord(100, 10), 1102);
    EXPECT_EQ(NewPlayerRecord(0), 3);
    EXPECT_EQ(NewPlayerRecord(2), 25);
    EXPECT_EQ(PoolLength(0), 44);
    EXPECT_EQ(PoolLength(100), 24244);
}

TEST_F(BetPoolFileTest, ReadsHeaderPlayersSetsAndTotals) {
    BetPoolFixture pool;
    pool.type = 3;
    pool.numbersPerSet = 5;
    pool.highestNumber = 69;
    pool.powerballLowest = 1;
    pool.powerballHighest = 26;
    pool.fee = "12.50";
    pool.administrator = QStringLiteral("  Zoé Martin ");
    QList<FixtureSet> ten;
    // Fills all ten slots of one player. Set s + 1 starts with number s + 1, has the same
    // Powerball and wagers s + 1.25, written in ten characters such as 0000003.25. The fifth set
    // is inactive, which separates the set counts from the totals below.
    for (int s = 0; s < 10; ++s)
        ten.append({{1 + s, 20, 30, 40, 69}, 1 + s, s == 4 ? 0 : 1, QByteArray::number(s + 1).rightJustified(7, '0') + ".25"});
    pool.player(QStringLiteral("Anne"), ten);
    pool.player(QStringLiteral("Bruno"), {{{2, 3, 4, 5, 6}, 26, 1, "0000100.00"}}, 0);
    pool.player(QStringLiteral("Chloé"), {{{7, 8, 9, 10, 11}, 3, 1, "0000002.00"}});
    load(pool);

    const CurrentPool& p = t.app.pool;
    EXPECT_EQ(p.PoolLotteryType, 3);
    EXPECT_EQ(p.PoolNumbersPerPlay, 5);
    EXPECT_EQ(p.PoolHighestNumber, 69);
    EXPECT_EQ(p.PoolPowerballLowest, 1);
    EXPECT_EQ(p.PoolPowerballHighest, 26);
    EXPECT_DOUBLE_EQ(p.AdministratorFee, 12.5);
    EXPECT_EQ(p.PoolAdministrator, QStringLiteral("Zoé Martin"));
    EXPECT_EQ(p.PoolCreationDate, FormatPackedDate(DateCode(QDate(2003, 1, 9)), QStringLiteral("0")));
    EXPECT_EQ(t.app.files.PlayerCount, 3);
    EXPECT_EQ(t.app.files.PoolFileSize, 44 + 3 * 242);
    EXPECT_EQ(p.PlayerNames, QStringList({"Anne", "Bruno", "Chloé"}));
    EXPECT_EQ(p.PlayerStatus, QList<int>({1, 0, 1}));
    // Counts the filled slots whatever their status, so Anne's inactive fifth set is included.
    EXPECT_EQ(p.PlayerSetCount, QList<int>({10, 1, 1}));
    EXPECT_EQ(p.ActivePlayerCount, 2);
    EXPECT_EQ(p.InactivePlayerCount, 1);
    // Set 5 of Anne is inactive; Bruno's set is active but he is not.
    EXPECT_EQ(p.ActiveSetCount, 11);
    // A set is counted by its own status: 9 active sets of Anne, 1 of Bruno and 1 of Chloé make
    // 11, leaving one inactive.
    EXPECT_EQ(p.InactiveSetCount, 1);
    EXPECT_EQ(p.SetStatus[0][4], 0);
    // Starts from Chloé's 2.00 and adds Anne's nine active wagers, 52.25, for 54.25. Bruno's
    // 100.00 stays out of the total because the player is inactive, although his set counts as
    // active above.
    double expected = 2.0;
    for (int s = 0; s < 10; ++s)
        expected += s == 4 ? 0 : s + 1.25;
    EXPECT_DOUBLE_EQ(p.ActiveWagerTotal, expected);
    EXPECT_DOUBLE_EQ(p.PlayerWagers[1][0], 100.0);
    // The set text: status, the numbers, then the Powerball.
    EXPECT_EQ(p.SetNumbers[0][9], QByteArray("1") + Packed({10, 20, 30, 40, 69}) + NumberAlphabet.at(10));
    EXPECT_EQ(p.SetNumbers[2][0], QByteArray("1") + Packed({7, 8, 9, 10, 11}) + NumberAlphabet.at(3));
    // Slots without a set can still be indexed and hold an empty text.
    EXPECT_TRUE(p.SetNumbers[2][1].isEmpty());

    // The creation date is kept as finished text in the language in force during the load, hence
    // the second load after the switch.
    t.app.settings.LanguageIndex = 1;
    LoadBetPool(t.app);
    EXPECT_EQ(t.app.pool.PoolCreationDate, FormatPackedDate(DateCode(QDate(2003, 1, 9)), QStringLiteral("1")));
}

// The set text keeps a place for the Powerball even in a lottery without one. A blank stands
// there, so the last character is never one of the six numbers.
TEST_F(BetPoolFileTest, LottoSetEndsWithABlankPowerball) {
    BetPoolFixture pool;
    pool.player(QStringLiteral("Anne"), {{{1, 2, 3, 4, 5, 6}}});
    load(pool);
    EXPECT_EQ(t.app.pool.SetNumbers[0][0], QByteArray("1") + Packed({1, 2, 3, 4, 5, 6}) + ' ');
}

TEST_F(BetPoolFileTest, EmptyPoolHasNoPlayersAndNoAdministrator) {
    load(BetPoolFixture());
    EXPECT_EQ(t.app.files.PlayerCount, 0);
    EXPECT_EQ(t.app.files.PoolFileSize, 44);
    // The administrator record is blank here; the load puts this text in its place.
    EXPECT_EQ(t.app.pool.PoolAdministrator, QStringLiteral("No Administrator"));
    EXPECT_TRUE(t.app.pool.PlayerNames.isEmpty());
    EXPECT_TRUE(t.app.pool.SetNumbers.isEmpty());
    EXPECT_TRUE(t.app.pool.PlayerWagers.isEmpty());
}

// One hundred players is the largest pool that loads; the damage table below shows 101 refused
// with error 9.
TEST_F(BetPoolFileTest, HundredPlayersAreReadToTheLast) {
    BetPoolFixture pool;
    for (int p = 1; p <= 100; ++p)
        pool.player(QStringLiteral("P%1").arg(p), {{{1, 2, 3, 4, 5, p % 49 + 1 == 5 ? 7 : p % 49 + 1}}});
    load(pool);
    EXPECT_EQ(t.app.files.PoolFileSize, 24244);
    EXPECT_EQ(t.app.files.PlayerCount, 100);
    EXPECT_EQ(t.app.pool.PlayerNames.last(), QStringLiteral("P100"));
    // Looks at the raw record as well, skipping the status character in front of the name.
    EXPECT_EQ(BetPoolRecordAt(pool.bytes(), BetPoolLayout::PlayerRecord(100)).Content.mid(1).trimmed(), "P100");
}

// Every damage is a read failure raised to the caller, found before anything is indexed; the
// state stays empty and the path as it was.
TEST_F(BetPoolFileTest, DamagedPoolsAreRefused) {
    BetPoolFixture good;
    good.player(QStringLiteral("Anne"), {{{1, 2, 3, 4, 5, 6}}});
    const QByteArray sound = good.bytes();
    // Overwrites bytes in place and keeps the length, so the case fails on the field's content and
    // not on the file size. Offsets count from 0: 44 is the first player record, 66 the first set
    // slot, and 66 + 12 that slot's wager.
    const auto patched = [&](int offset, const QByteArray& bytes) {
        QByteArray copy = sound;
        copy.replace(offset, bytes.size(), bytes);
        return copy;
    };
    BetPoolFixture many;
    for (int p = 0; p < 101; ++p)
        many.player(QStringLiteral("P"), {{{1, 2, 3, 4, 5, 6}}});
    // Two wagers that no writer would write, whose total is no number either.
    BetPoolFixture huge;
    // Each wager is a finite double, but their sum is beyond the range of a double and becomes
    // infinite.
    huge.player(QStringLiteral("Anne"), {{{1, 2, 3, 4, 5, 6}, 0, 1, "1.7e308"}, {{1, 2, 3, 4, 5, 7}, 0, 1, "1.7e308"}});
    // The error tells the kind of damage: 62 for a length that is not 44 plus whole blocks of 242
    // bytes, 9 for too many players, 13 for a field whose content is not acceptable. The 66-byte
    // case consists of whole records and still fails, since a player block needs eleven.
    const struct {
        const char* what;
        QByteArray bytes;
        int error;
    } cases[] = {
        {"empty file", QByteArray(), 62},
        {"one record", sound.left(22), 62},
        {"43 bytes", sound.left(43), 62},
        {"66 bytes", sound.left(66), 62},
        {"a partial player block", sound + QByteArray(22, ' '), 62},
        {"a block cut short", sound.left(sound.size() - 1), 62},
        {"101 players", many.bytes(), 9},
        {"type not a digit", patched(0, "X"), 13},
        {"type 0", patched(0, "0"), 13},
        {"type 4", patched(0, "4"), 13},
        {"numbers per set 1", patched(1, "01"), 13},
        {"numbers per set 11", patched(1, "11"), 13},
        {"highest number not digits", patched(3, "4 "), 13},
        {"Powerball bound not digits", patched(7, "-1"), 13},
        {"fee no number", patched(9, "ab.cd"), 13},
        {"date code no date", patched(14, "    "), 13},
        {"player status 2", patched(44, "2"), 13},
        {"blank player record", patched(44, QByteArray(22, ' ')), 13},
        {"NUL player record", patched(44, QByteArray(1, '\0')), 13},
        {"set status x", patched(66, "x"), 13},
        {"wager no number", patched(66 + 12, "abcdefghij"), 13},
        {"wager negative", patched(66 + 12, "-000001.00"), 13},
        {"wager beyond ten digits", patched(66 + 12, "1e10      "), 13},
        {"wagers of 1.7e308", huge.bytes(), 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        t.app.files.BetPoolFilePath = BetPoolFixture::writeBytes(path, c.bytes);
        // Leftovers of an earlier pool are planted so that the empty state checked below proves
        // the failed load cleared them.
        t.app.files.PlayerCount = 7;
        t.app.pool.PlayerNames = {QStringLiteral("stale")};
        try {
            LoadBetPool(t.app);
            // Without this a load that raises nothing would skip the catch block and pass
            // unnoticed.
            ADD_FAILURE() << "read without an error";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.number, c.error);
        }
        EXPECT_EQ(t.app.files.PlayerCount, 0);
        EXPECT_EQ(t.app.files.PoolFileSize, 0);
        EXPECT_TRUE(t.app.pool.PlayerNames.isEmpty());
        EXPECT_EQ(t.app.files.BetPoolFilePath, path);
    }
    t.app.files.BetPoolFilePath = t.path(QStringLiteral("Missing.bpl"));
    EXPECT_THROW(LoadBetPool(t.app), RuntimeError);
}

TEST_F(BetPoolFileTest, EncodersWriteTheBytesTheReaderReads) {
    BetPoolFixture pool;
    pool.type = 3;
    pool.numbersPerSet = 5;
    pool.highestNumber = 69;
    pool.powerballLowest = 1;
    pool.powerballHighest = 26;
    pool.fee = "07.50";
    pool.administrator = QStringLiteral("Zoé");
    pool.player(QStringLiteral("Anne"), {{{5, 10, 15, 20, 25}, 7, 1, "0000012.50"}, {{1, 2, 3, 4, 5}, 26, 0, "0000001.00"}});

    BetPoolHeader header;
    header.LotteryType = 3;
    header.NumbersPerPlay = 5;
    header.HighestNumber = 69;
    header.PowerballLowest = 1;
    header.PowerballHighest = 26;
    header.AdministratorFee = 7.5;
    header.CreationDate = DateCode(QDate(2003, 1, 9));
    QByteArray written;
    PutBetPoolRecord(written, BetPoolLayout::HeaderRecord, EncodeBetPoolHeader(t.app, header));
    PutBetPoolRecord(written, BetPoolLayout::AdministratorRecord, EncodeAdministrator(QStringLiteral("Zoé")));
    const int p = 1;
    PutBetPoolRecord(written, BetPoolLayout::NewPlayerRecord(0), EncodePlayerRecord(1, QStringLiteral("Anne")));
    // All ten slots are written blank before the two sets go in. The other way round the blanks
    // would wipe the sets, and without them the player block would fall short of 242 bytes.
    for (int s = 1; s <= 10; ++s)
        PutBetPoolRecord(written, BetPoolLayout::SetSlotRecord(p, s), BlankBetPoolRecord());
    PutBetPoolRecord(written, BetPoolLayout::SetSlotRecord(p, 1),
                     EncodeSetSlot(t.app, {1, Packed({5, 10, 15, 20, 25}), NumberAlphabet.at(7), 12.5}));
    PutBetPoolRecord(written, BetPoolLayout::SetSlotRecord(p, 2),
                     EncodeSetSlot(t.app, {0, Packed({1, 2, 3, 4, 5}), NumberAlphabet.at(26), 1}));
    EXPECT_EQ(written, pool.bytes());
    EXPECT_EQ(DecodeBetPoolHeader(t.app, BetPoolRecordAt(written, 1)).AdministratorFee, 7.5);
    EXPECT_EQ(ReadBetPoolHeader(t.app, pool.write(path)).LotteryType, 3);

    // A name longer than its field is cut; a text without Windows-1252 bytes is refused.
    EXPECT_EQ(EncodePlayerRecord(0, QString(30, QLatin1Char('n'))).Content, "0" + QByteArray(21, 'n'));
    EXPECT_EQ(EncodeAdministrator(QString(30, QLatin1Char('a'))).Content, QByteArray(22, 'a'));
    EXPECT_THROW(EncodePlayerRecord(1, QStringLiteral("名前")), RuntimeError);
    // The header refuses what its fields cannot hold.
    header.AdministratorFee = 100;
    EXPECT_THROW(EncodeBetPoolHeader(t.app, header), RuntimeError);
    // Back to a fee that fits, so that the next refusal can come from the two-digit highest number
    // alone.
    header.AdministratorFee = 0;
    header.HighestNumber = 100;
    EXPECT_THROW(EncodeBetPoolHeader(t.app, header), RuntimeError);
}

// The wager has ten characters at the end of the slot. Two decimals are written while they fit,
// then digits are dropped from the right: 10000000 keeps one decimal and 123456789.5 keeps just
// the point. The whole part is never shortened, because that would change the amount by orders of
// magnitude.
TEST_F(BetPoolFileTest, WagerFieldKeepsTheWholePartOrRefuses) {
    const struct {
        double wager;
        const char* field;
    } cases[] = {
        {0.5, "0000000.50"},
        {1234567.891, "1234567.89"},
        {10000000, "10000000.0"},
        {123456789.5, "123456789."},
        {1234567890, "1234567890"},
        {9999999999, "9999999999"},
    };
    for (const auto& c : cases) {
        const BetPoolRecord slot = EncodeSetSlot(t.app, {1, Packed({1, 2, 3, 4, 5, 6}), ' ', c.wager});
        EXPECT_EQ(slot.Content.mid(12), QByteArray(c.field)) << c.wager;
        EXPECT_EQ(slot.Content.size(), 22);
        // Whatever is written reads back.
        BetPoolFixture pool;
        pool.player(QStringLiteral("Anne"), {{{1, 2, 3, 4, 5, 6}, 0, 1, c.field}});
        // Compared with the field and not with c.wager, as decimals may have been dropped:
        // 1234567.891 comes back as 1234567.89.
        EXPECT_DOUBLE_EQ(DecodeBetPool(t.app, pool.bytes()).pool.PlayerWagers[0][0], QByteArray(c.field).toDouble());
    }
    // 9999999999.999 has ten whole digits, but at two decimals it rounds up to eleven. NaN needs
    // its own case because it compares false with any bound, so a plain range test would let it
    // through.
    for (const double wager : {12345678901.0, 9999999999.999, -1.0, std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()}) {
        try {
            EncodeSetSlot(t.app, {1, Packed({1, 2, 3, 4, 5, 6}), ' ', wager});
            ADD_FAILURE() << wager << " written";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.number, RuntimeError::Overflow);
        }
    }
}

TEST_F(BetPoolFileTest, ClearKeepsThePathAndForgettingTheWheelSideEmptiesBothPaths) {
    BetPoolFixture pool;
    pool.player(QStringLiteral("Anne"), {{{1, 2, 3, 4, 5, 6}}});
    load(pool);
    ClearBetPool(t.app);
    EXPECT_EQ(t.app.files.BetPoolFilePath, path);
    EXPECT_EQ(t.app.files.PlayerCount, 0);
    EXPECT_EQ(t.app.files.PoolFileSize, 0);
    EXPECT_TRUE(t.app.pool.PlayerNames.isEmpty());
    // Clearing leaves type 0 and an empty administrator; the text No Administrator belongs to a
    // loaded pool.
    EXPECT_EQ(t.app.pool.PoolLotteryType, 0);
    EXPECT_TRUE(t.app.pool.PoolAdministrator.isEmpty());

    // Plain strings are enough here, as no wheel file is opened.
    t.app.files.WheelPoolFilePath = QStringLiteral("a.wpl");
    t.app.files.WheelFilePath = QStringLiteral("a.wl6");
    ForgetWheelOrPool(t.app);
    EXPECT_TRUE(t.app.files.WheelPoolFilePath.isEmpty());
    EXPECT_TRUE(t.app.files.WheelFilePath.isEmpty());
}

}  // namespace
