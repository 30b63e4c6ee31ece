// The previous version's pool file (Pool.drx): listing, reading, the refusals, the bet pool a
// pool becomes, the name of the new file and the work copy.
#include "pools/old_pool_file.h"

#include "core/folders.h"
#include "core/formatting.h"
#include "core/number_codes.h"
#include "pools/bet_pool_file.h"
#include "support/bet_pool_fixture.h"
#include "support/old_pool_fixture.h"
#include "support/test_app.h"
#include "support/test_files.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Base of the tests that need the program's folders. ProgramFolder has to be set before
// MakeFolders runs; the tests then write into PoolFolder and StandbyFolder. Tests that work on
// bytes alone use plain TEST instead.
struct OldPoolTest : ::testing::Test {
    TestApp t;
    OldPoolTest() {
        t.app.folders.ProgramFolder = t.path("Quarvelline/");
        MakeFolders(t.app);
    }
};

// Twelve members of a Super 7 pool, their numbers in ascending order.
OldPoolFileFixture TwelveMemberClub() {
    OldPoolFileFixture file;
    // The reference points into the fixture, so what is changed through it shows up in
    // file.bytes().
    OldPoolSectionFixture& club = file.section("Club", "Super 7");
    // Old pool dates are eight digits in the order day, month, year.
    club.date = "25121999";
    // Member k holds k, k+1, k+2, k+10, k+20, k+30 and k+35, each as two digits without
    // separators; member 1 gives 01020311213136. Member 12 reaches 47, the highest number of Super
    // 7, so a thirteenth member built this way would be refused.
    for (int k = 1; k <= 12; ++k)
        club.member(QStringLiteral("%1%2%3%4%5%6%7")
                        .arg(k, 2, 10, QLatin1Char('0'))
                        .arg(k + 1, 2, 10, QLatin1Char('0'))
                        .arg(k + 2, 2, 10, QLatin1Char('0'))
                        .arg(k + 10, 2, 10, QLatin1Char('0'))
                        .arg(k + 20, 2, 10, QLatin1Char('0'))
                        .arg(k + 30, 2, 10, QLatin1Char('0'))
                        .arg(k + 35, 2, 10, QLatin1Char('0')),
                    QStringLiteral("Player %1").arg(k));
    return file;
}

}  // namespace

// The listing trims names and passes over lines outside a section, both before the first and after
// the last. A pool is identified by its zero-based place in the file, since two sections may carry
// the same number.
TEST(OldPoolFile, ListsEverySectionInFileOrder) {
    OldPoolFileFixture file;
    file.section("  Club  ").member("010203040506", "Ann");
    file.section("Office", "Super 7").number = "7";
    file.section("Club").number = "01";  // the same number again: told apart by its place
    QByteArray bytes = "Noise before\r\nRanger line\r\n" + file.bytes() + "Trailing words\r\n";
    bytes.replace("Ranger line", "Not a section");

    const QList<OldPoolEntry> pools = ListOldPools(bytes);
    ASSERT_EQ(pools.size(), 3);
    EXPECT_EQ(pools[0].name, "Club");
    EXPECT_EQ(pools[1].name, "Office");
    EXPECT_EQ(pools[1].number, 7);
    EXPECT_EQ(pools[2].section, 2);
    // The list line is the name, 80 blanks and the number padded to two digits.
    EXPECT_EQ(OldPoolListLine(pools[1]), "Office" + QString(80, ' ') + "07");

    // Lone CR and LF line ends read the same.
    QByteArray unix = file.bytes();
    unix.replace("\r\n", "\n");
    EXPECT_EQ(ListOldPools(unix).size(), 3);
    QByteArray mac = file.bytes();
    mac.replace("\r\n", "\r");
    EXPECT_EQ(ListOldPools(mac)[1].name, "Office");
    // An empty file is an empty list and not an error.
    EXPECT_TRUE(ListOldPools("").isEmpty());
}

TEST(OldPoolFile, ReadsThePoolOfASection) {
    OldPoolFileFixture file;
    file.section("First").member("010203040506", "Ann");
    OldPoolSectionFixture& second = file.section("  Second ", "Super 7");
    second.date = "29022004";
    second.member("07060504030201", "  Bob  ").member("41424344454647", QString::fromUtf8("Zoé"));

    // The second argument is the section's place counted from 0, so 1 selects Second, whose own
    // pool number is 2.
    const OldPool pool = ReadOldPool(file.bytes(), 1);
    EXPECT_EQ(pool.name, "Second");
    EXPECT_EQ(pool.number, 2);
    EXPECT_EQ(pool.lotteryName, "Super 7");
    ASSERT_TRUE(pool.lottery.has_value());
    EXPECT_EQ(pool.lottery->numbersPerSet, 7);
    EXPECT_EQ(pool.lottery->highestNumber, 47);
    EXPECT_EQ(pool.date, QDate(2004, 2, 29));
    EXPECT_EQ(OldPoolDateText(pool, "mm/dd/yyyy"), "02/29/2004");
    ASSERT_EQ(pool.members.size(), 2);
    // Bob's numbers run downwards and the pool is still accepted at the end of this test;
    // ascending order is not required.
    EXPECT_EQ(pool.members[0].name, "Bob");
    EXPECT_EQ(pool.members[1].name, QString::fromUtf8("Zoé"));
    // Message 0 means that there is nothing to refuse.
    EXPECT_EQ(CheckOldPool(pool).message, 0);
}

TEST(OldPoolFile, TheSevenLotteriesAndNothingElse) {
    const struct {
        const char* lottery;
        int n;
        int highest;
    } known[] = {{"Lotto 6/49", 6, 49}, {"Super 7", 7, 47},    {"Select 42", 6, 42},   {"Lottario", 6, 45},
                 {"BC/49", 6, 49},      {"Ontario 49", 6, 49}, {"Quebec 49", 6, 49}};
    for (const auto& k : known) {
        OldPoolFileFixture file;
        file.section("P", k.lottery);
        const OldPool pool = ReadOldPool(file.bytes(), 0);
        ASSERT_TRUE(pool.lottery.has_value()) << k.lottery;
        EXPECT_EQ(pool.lottery->numbersPerSet, k.n) << k.lottery;
        EXPECT_EQ(pool.lottery->highestNumber, k.highest) << k.lottery;
    }
    EXPECT_EQ(KnownOldLotteries().size(), 7);
    // Near misses: other letter case, a trailing blank, a doubled blank. The lottery name is
    // compared exactly as it stands, unlike the pool name, which is trimmed.
    for (const char* other : {"lotto 6/49", "Lotto 6/49 ", "Keno", "", "Super  7"}) {
        OldPoolFileFixture file;
        file.section("P", other);
        const OldPool pool = ReadOldPool(file.bytes(), 0);
        // An unknown lottery does not stop the reading. The lottery is left unset, and
        // CheckOldPool turns that into message 30460 with the name as found in the file.
        EXPECT_FALSE(pool.lottery.has_value()) << other;
        const OldPoolRefusal refusal = CheckOldPool(pool);
        EXPECT_EQ(refusal.message, 30460) << other;
        EXPECT_EQ(refusal.argument, QString(other)) << other;
    }
}

// Dates must exist in the calendar: 29022003 fails because 2003 is no leap year, 31042003 because
// April has 30 days. Numbers must be digit pairs from 1 to the lottery's highest, so 00 and 50
// fail for 6/49 while 49 passes. A line with fewer than 12 characters is refused as well.
TEST(OldPoolFile, RefusesBadDatesAndNumbers) {
    TestApp t;
    const struct {
        const char* date;
        const char* numbers;  // a 6/49 member's numbers line value
        bool refused;
    } cases[] = {
        {"09012003", "010203040506", false},   {"31012003", "444546474849", false},
        {"29022003", "010203040506", true},    {"31042003", "010203040506", true},
        {"00012003", "010203040506", true},    {"09132003", "010203040506", true},
        {"0901200x", "010203040506", true},    {"0901", "010203040506", true},
        {"09010999", "010203040506", true},    {"09012003", "000203040506", true},
        {"09012003", "010203040550", true},    {"09012003", "0102030405", true},
        {"09012003", "01020304050 ", true},    {"09012003", "0102030405x6", true},
        {"09012003", "99 010203040506", false},  // only the last 2 n characters count
    };
    for (const auto& c : cases) {
        OldPoolFileFixture file;
        OldPoolSectionFixture& s = file.section("Ten");
        s.date = c.date;
        // The member under test comes second, after a valid one, so the check cannot stop at the
        // first member.
        s.member("010203040506", "Good").member(c.numbers, "Maybe");
        const OldPool pool = ReadOldPool(file.bytes(), 0);
        const OldPoolRefusal refusal = CheckOldPool(pool);
        // Reading succeeds in each row; the fault is reported by CheckOldPool, with one message
        // for dates and numbers alike.
        EXPECT_EQ(refusal.message, c.refused ? 30461 : 0) << c.date << " " << c.numbers;
        if (c.refused) {
            EXPECT_EQ(refusal.argument, "Ten");
            // The conversion refuses such a pool by itself with error 5, so a caller that skips
            // CheckOldPool gets no file bytes.
            EXPECT_EQ(ErrorNumber([&] { ConvertedPoolBytes(t.app, pool); }), 5);
        }
    }
}

TEST(OldPoolFile, DamagedFilesAreErrorsNotGuesses) {
    OldPoolFileFixture file;
    file.section("Whole").member("010203040506", "Ann");
    OldPoolSectionFixture& cut = file.section("Cut");
    cut.member("010203040506", "Bob");
    cut.memberCount = "05";  // says five, holds one
    const QByteArray bytes = file.bytes();

    // Listing does not depend on the member count, so the damaged section is still listed, and the
    // whole section before it can still be read.
    EXPECT_EQ(ListOldPools(bytes).size(), 2);
    EXPECT_EQ(ReadOldPool(bytes, 0).members.size(), 1);
    // Cut is the last section, so looking for its second member runs past the end of the file. A
    // section index outside the list, 2 or -1 here, gives the same error.
    EXPECT_EQ(ErrorNumber([&] { ReadOldPool(bytes, 1); }), 62);
    EXPECT_EQ(ErrorNumber([&] { ReadOldPool(bytes, 2); }), 62);
    EXPECT_EQ(ErrorNumber([&] { ReadOldPool(bytes, -1); }), 62);

    // A section cut before its name line fails the listing too.
    const QStringList lines = file.lines();
    const QByteArray shortFile = lines.mid(0, 4).join("\r\n").toLatin1();
    EXPECT_EQ(ErrorNumber([&] { ListOldPools(shortFile); }), 62);
    EXPECT_EQ(ErrorNumber([&] { ReadOldPool(shortFile, 0); }), 62);

    OldPoolFileFixture noCount;
    noCount.section("NoCount").memberCount = "x1";
    // A count that is not a number raises 13, which keeps it apart from the 62 of a file that ends
    // too early.
    EXPECT_EQ(ErrorNumber([&] { ReadOldPool(noCount.bytes(), 0); }), 13);
}

TEST_F(OldPoolTest, ConvertedPoolIsTheBetPoolFileByteForByte) {
    const OldPool pool = ReadOldPool(TwelveMemberClub().bytes(), 0);
    const QByteArray bytes = ConvertedPoolBytes(t.app, pool);
    // 44 bytes for header and administrator plus 12 players of 242 bytes each.
    EXPECT_EQ(bytes.size(), 2948);

    BetPoolFixture expected;
    // The converted pool is of the Lotto type. Powerball bounds, fee and administrator stay at the
    // fixture's defaults, as the test sets none of them.
    expected.type = 2;
    expected.numbersPerSet = 7;
    expected.highestNumber = 47;
    expected.created = QDate(1999, 12, 25);
    for (int k = 1; k <= 12; ++k)
        expected.player(QStringLiteral("Player %1").arg(k), {FixtureSet{{k, k + 1, k + 2, k + 10, k + 20, k + 30, k + 35}}});
    EXPECT_EQ(bytes, expected.bytes());

    // The pool reads back as twelve active players with one active set of 1.00 each.
    const DecodedBetPool decoded = DecodeBetPool(t.app, bytes);
    EXPECT_EQ(decoded.PlayerCount, 12);
    EXPECT_EQ(decoded.pool.ActivePlayerCount, 12);
    EXPECT_EQ(decoded.pool.ActiveSetCount, 12);
    EXPECT_DOUBLE_EQ(decoded.pool.ActiveWagerTotal, 12.0);
    EXPECT_EQ(decoded.pool.PoolAdministrator, "No Administrator");
}

// Works out the expected bytes by hand instead of through BetPoolFixture, so a mistake shared by
// the fixture and the conversion would show up here.
TEST_F(OldPoolTest, NumbersKeepTheOldOrderAndLongNamesAreCut) {
    OldPoolFileFixture file;
    // Only the line's last 12 characters are the numbers: 49 07 06 05 10 02, kept in that order.
    file.section("Order").member("1 - 490706051002", "A name longer than twenty-one letters");
    const OldPool pool = ReadOldPool(file.bytes(), 0);
    const QByteArray bytes = ConvertedPoolBytes(t.app, pool);
    ASSERT_EQ(bytes.size(), 44 + 242);
    // In order: type 2, 06 numbers per set, highest number 49, Powerball bounds 00 and 00, fee
    // 00.00, the four-byte date code and four zeros, 22 bytes in all.
    const QByteArray header = QByteArray("20649000000.00") + DateCode(QDate(2003, 1, 9)) + "0000";
    EXPECT_EQ(bytes.left(22), header);
    EXPECT_EQ(bytes.mid(22, 22), QByteArray(22, ' '));
    // Status 1 and the first 21 characters of the name.
    EXPECT_EQ(bytes.mid(44, 22), "1A name longer than tw");
    QByteArray slot = "1";
    for (const int n : {49, 7, 6, 5, 10, 2})
        slot += NumberAlphabet.at(n);
    // The five blanks are the four unused of ten number places and the Powerball place. With the
    // status, six numbers and a ten-character wager they fill the 22 bytes.
    slot += "     0000001.00";
    EXPECT_EQ(bytes.mid(66, 22), slot);
    EXPECT_EQ(bytes.mid(88), QByteArray(22 * 9, ' '));
}

// A pool without members is converted and not refused; the result is the two leading records
// alone.
TEST_F(OldPoolTest, NoMembersMakesAnEmptyPool) {
    OldPoolFileFixture file;
    file.section("Empty");
    const QByteArray bytes = ConvertedPoolBytes(t.app, ReadOldPool(file.bytes(), 0));
    EXPECT_EQ(bytes.size(), 44);
    EXPECT_EQ(DecodeBetPool(t.app, bytes).PlayerCount, 0);
}

TEST_F(OldPoolTest, NameOfTheNewFile) {
    // The name is taken in lower case, so that Club and CLUB below test a comparison without
    // regard to case.
    BetPoolFixture().write(t.app.folders.PoolFolder + "club.bpl");
    // Each answer goes through the same checks as the proposed name, and the refused text is
    // offered again as the default. For a name already taken the default is the existing file's
    // spelling: CLUB is answered with club. A blank answer ends the questions without a name,
    // while a blank proposal still leads to one question.
    const struct {
        const char* proposed;
        QStringList answers;
        QList<int> messages;
        QStringList defaults;  // the default answer of each question
        std::optional<QString> name;
    } cases[] = {
        {"my Pool", {}, {}, {}, QString("my Pool")},
        {"", {}, {30462}, {""}, std::nullopt},
        {"   ", {"Named"}, {30462}, {""}, QString("Named")},
        {"What?", {"What"}, {10059}, {"What?"}, QString("What")},
        {"a/b", {"  "}, {10059}, {"a/b"}, std::nullopt},
        {".hidden", {"Seen"}, {10059}, {".hidden"}, QString("Seen")},
        {"CLUB", {"Club 2"}, {10061}, {"club"}, QString("Club 2")},
        {"Club", {"club", "x:y", "New"}, {10061, 10061, 10059}, {"club", "club", "x:y"}, QString("New")},
        {"Club", {""}, {10061}, {"club"}, std::nullopt},
    };
    for (const auto& c : cases) {
        // The rows share one TestApp, so messages and unused answers of the row before must go.
        t.messages.shown.clear();
        t.messages.inputAnswers.clear();
        for (const QString& answer : c.answers)
            t.messages.inputAnswers.enqueue(answer);
        EXPECT_EQ(ChooseConvertedPoolName(t.app, c.proposed), c.name) << c.proposed;
        EXPECT_EQ(t.messages.numbers(), c.messages) << c.proposed;
        QStringList defaults;
        for (const RecordedMessage& m : t.messages.shown) {
            EXPECT_TRUE(m.input);
            EXPECT_TRUE(m.beep);
            defaults << m.defaultAnswer;
        }
        EXPECT_EQ(defaults, c.defaults) << c.proposed;
    }
}

// The match is on the whole name, so Pool.drx.d does not count, and the result is the name as
// spelled on disk, without the folder. Folder pool.drx and file POOL.DRX stand side by side here,
// which needs a file system that tells letter case apart.
TEST_F(OldPoolTest, FindsTheOldFileWithoutRegardToCase) {
    const QString folder = t.path("old/");
    QDir().mkpath(folder + "Pool.drx.d");
    EXPECT_EQ(FindOldPoolFile(folder), "");
    QDir().mkpath(folder + "pool.drx");  // a folder of that name is no file
    EXPECT_EQ(FindOldPoolFile(folder), "");
    OldPoolFileFixture().write(folder + "POOL.DRX");
    EXPECT_EQ(FindOldPoolFile(folder), "POOL.DRX");
    EXPECT_TRUE(IsReadableFolder(folder));
    EXPECT_FALSE(IsReadableFolder(folder + "missing"));
    EXPECT_FALSE(IsReadableFolder(folder + "POOL.DRX"));
}

TEST_F(OldPoolTest, WorkCopyAfterTheSpaceTest) {
    const QString old = TwelveMemberClub().write(t.path("old/Pool.drx"));
    const QByteArray original = readBytes(old);
    const QString work = t.app.folders.StandbyFolder + "OldPool";

    // One byte too few. Lack of space is told to the user and answered with false, not raised as
    // an error, and leaves no partial copy behind.
    t.disk.free = original.size() - 1;
    EXPECT_FALSE(MakeOldPoolWorkCopy(t.app, old));
    ASSERT_EQ(t.messages.numbers(), QList<int>({10076}));
    EXPECT_TRUE(t.messages.last().text.contains(QString("because it requires %1 bytes of free space.")
                                                    .arg(FormatNumber(double(original.size()), "###,###,###"))));
    EXPECT_TRUE(t.messages.last().beep);
    EXPECT_EQ(t.messages.last().buttons & 0xF0, 16);
    EXPECT_FALSE(QFile::exists(work));

    // Free space equal to the file's size is enough, and a copy left from an earlier run is
    // replaced.
    t.disk.free = original.size();
    writeBytes(work, "an earlier copy");
    EXPECT_TRUE(MakeOldPoolWorkCopy(t.app, old));
    EXPECT_EQ(readBytes(work), original);
    EXPECT_EQ(OldPoolWorkPath(t.app), work);
    RemoveOldPoolWorkCopy(t.app);
    EXPECT_FALSE(QFile::exists(work));
    EXPECT_EQ(readBytes(old), original);

    // A copy that cannot be written is an error, and the old file stays as it was.
    t.fileSystem.refuseWritesIn(t.app.folders.StandbyFolder);
    EXPECT_EQ(ErrorNumber([&] { MakeOldPoolWorkCopy(t.app, old); }), 70);
    EXPECT_EQ(readBytes(old), original);
}
