/*
 * Compares wheel pool files byte for byte with layouts built by hand, and checks what the reader
 * makes of whole and damaged ones. A fixture is written to a temporary file and loaded into the
 * application state; the writers then change that same file and the test reads it back raw. The
 * expected bytes in the writer test build up from step to step, so its calls depend on their
 * order. The last test makes a rename fail to show that the pool survives.
 */
#include "pools/wheel_pool_file.h"

#include "core/number_codes.h"
#include "core/safe_rewrite.h"
#include "platform/runtime_error.h"
#include "support/test_app.h"
#include "support/wheel_pool_fixture.h"

#include <QFile>
#include <QDir>
#include <gtest/gtest.h>

namespace {

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Members are built in the order declared, so t must stay above path, which is initialised from
// it.
class WheelPoolFileTest : public ::testing::Test {
protected:
    TestApp t;
    QString path = t.path(QStringLiteral("Club.wpl"));

    void load(const WheelPoolFixture& fixture) {
        t.app.files.WheelPoolFilePath = fixture.write(path);
        LoadWheelPool(t.app);
    }
    // The record of a player as the writers must lay it out.
    static QByteArray Player(char status, const QByteArray& name, const QByteArray& wager) {
        // A record is 1 status byte, 30 of name and 10 of wager, 41 in all. The padding counts
        // bytes, so accented letters have to be passed already encoded as single bytes.
        return QByteArray(1, status) + name.leftJustified(30, ' ') + wager.leftJustified(10, ' ');
    }
    // The header is as long as a player record: 32 bytes of administrator and 5 of fee leave 4 of
    // the 41 for the date code.
    static QByteArray Header(const QByteArray& admin, const QDate& date, const QByteArray& fee) {
        return admin.leftJustified(32, ' ') + DateCode(date) + fee;
    }
};

// Record 1 is the header, so player 1 is in record 2 and a pool of 3 players gets its next one in
// record 5. A pool of 500 has 501 records of 41 bytes, which makes 20541.
TEST(WheelPoolLayout, RecordNumbersAndLengths) {
    using namespace WheelPoolLayout;
    EXPECT_EQ(PlayerRecord(1), 2);
    EXPECT_EQ(NewPlayerRecord(0), 2);
    EXPECT_EQ(NewPlayerRecord(3), 5);
    EXPECT_EQ(PoolLength(0), 41);
    EXPECT_EQ(PoolLength(500), 20541);
}

struct ReaderCase {
    const char* what;
    WheelPoolFixture pool;
    int players;
    int active;
    double activeTotal;
};

// The active total leaves out inactive players: 2 + 1 + 10 + 4 = 17 for the pool of five, without
// Bruno's 3. "2,5" and "2.5" in one pool both read as 2.5 and add up to 5. The 500 players are the
// largest pool accepted, as the damage test refuses 501.
TEST_F(WheelPoolFileTest, ReaderTable) {
    WheelPoolFixture empty;
    WheelPoolFixture five;
    five.administrator = QStringLiteral(" Zoé ");
    five.fee = "12.50";
    five.player(QStringLiteral("Anne"), "2").player(QStringLiteral("Bruno"), "3", '0');
    five.player(QStringLiteral("Chloé"), "1").player(QStringLiteral("Denis"), "10").player(QStringLiteral("Eve"), "4");
    WheelPoolFixture big;
    for (int i = 0; i < 500; ++i)
        big.player(QStringLiteral("P%1").arg(i), "2");
    WheelPoolFixture marks;
    marks.player(QStringLiteral("Comma"), "2,5").player(QStringLiteral("Point"), "2.5");
    const QList<ReaderCase> cases = {
        {"empty", empty, 0, 0, 0},
        {"five, one inactive", five, 5, 4, 17},
        {"500 players", big, 500, 500, 1000},
        {"both decimal marks", marks, 2, 2, 5},
    };
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.what);
        load(c.pool);
        EXPECT_EQ(t.app.files.PlayerCount, c.players);
        EXPECT_EQ(t.app.files.PoolFileSize, 41 * (c.players + 1));
        EXPECT_EQ(t.app.pool.ActivePlayerCount, c.active);
        EXPECT_EQ(t.app.pool.InactivePlayerCount, c.players - c.active);
        EXPECT_DOUBLE_EQ(t.app.pool.ActiveWagerTotal, c.activeTotal);
        EXPECT_EQ(t.app.pool.PlayerNames.size(), c.players);
        EXPECT_EQ(t.app.pool.WheelPlayerWagers.size(), c.players);
    }
    load(empty);
    EXPECT_EQ(t.app.pool.PoolAdministrator, QStringLiteral("No Administrator"));
    load(five);
    EXPECT_EQ(t.app.pool.PoolAdministrator, QStringLiteral("Zoé"));
    EXPECT_DOUBLE_EQ(t.app.pool.AdministratorFee, 12.5);
    EXPECT_EQ(t.app.pool.PlayerNames.at(2), QStringLiteral("Chloé"));
    EXPECT_EQ(t.app.pool.PlayerStatus, QList<int>({1, 0, 1, 1, 1}));
    EXPECT_DOUBLE_EQ(t.app.pool.WheelPlayerWagers.at(1), 3);  // inactive: read, not totalled
    EXPECT_EQ(t.app.pool.PoolCreationDate, FormatPackedDate(DateCode(QDate(2004, 3, 15)), QStringLiteral("0")));
}

TEST_F(WheelPoolFileTest, DamageIsAReadFailureAndLeavesTheStateEmpty) {
    WheelPoolFixture blankWager;
    blankWager.player(QStringLiteral("Anne"), "");
    WheelPoolFixture badStatus;
    badStatus.player(QStringLiteral("Anne"), "1", 'X');
    WheelPoolFixture badFee;
    badFee.fee = "ab.cd";
    WheelPoolFixture tooMany;
    for (int i = 0; i < 501; ++i)
        tooMany.player(QStringLiteral("P"), "1");
    WheelPoolFixture good;
    good.player(QStringLiteral("Anne"), "1");
    // Wagers that no writer would write: negative, or beyond what ten digits hold (two of them
    // would make an infinite total).
    WheelPoolFixture negative;
    negative.player(QStringLiteral("Anne"), "2").player(QStringLiteral("Bruno"), "-1");
    WheelPoolFixture huge;
    huge.player(QStringLiteral("Anne"), "1.7e308").player(QStringLiteral("Bruno"), "1.7e308");
    WheelPoolFixture tenDigits;
    tenDigits.player(QStringLiteral("Anne"), "1e10");
    // The length cases are 83 bytes (two records and one more), 40 (one short of a header) and
    // none at all. They give InputPastEnd, whereas fields that cannot be read give TypeMismatch.
    const QList<std::pair<QByteArray, int>> cases = {
        {blankWager.bytes(), RuntimeError::TypeMismatch},
        {negative.bytes(), RuntimeError::TypeMismatch},
        {huge.bytes(), RuntimeError::TypeMismatch},
        {tenDigits.bytes(), RuntimeError::TypeMismatch},
        {badStatus.bytes(), RuntimeError::TypeMismatch},
        {badFee.bytes(), RuntimeError::TypeMismatch},
        {tooMany.bytes(), RuntimeError::SubscriptOutOfRange},
        {good.bytes() + " ", RuntimeError::InputPastEnd},  // 83 bytes
        {QByteArray(40, ' '), RuntimeError::InputPastEnd},
        {QByteArray(), RuntimeError::InputPastEnd},
    };
    for (const auto& [bytes, error] : cases) {
        // A good pool is loaded before each damaged one, so the state holds a player beforehand.
        // The empty state checked at the end then shows that the failed load cleared it.
        load(good);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        try {
            LoadWheelPool(t.app);
            ADD_FAILURE() << "read " << bytes.size() << " bytes";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number, error) << bytes.size();
        }
        EXPECT_EQ(t.app.files.PlayerCount, 0);
        EXPECT_TRUE(t.app.pool.PlayerNames.isEmpty());
    }
    // 42 bytes: not a whole number of records.
    EXPECT_THROW(DecodeWheelPool(t.app, QByteArray(42, ' ')), RuntimeError);
}

TEST_F(WheelPoolFileTest, WritersLayOutEveryByte) {
    const QDate day(2004, 3, 15);
    WheelPoolFixture pool;
    pool.administrator = QStringLiteral("Admin");
    pool.fee = "05.00";
    pool.player(QStringLiteral("Anne"), "2").player(QStringLiteral("Bruno"), "3,5", '0').player(QStringLiteral("Chloé"));
    load(pool);

    AppendWheelPlayer(t.app, path, QStringLiteral("Denis"), QStringLiteral("12,5"));
    // Bruno keeps the comma of his wager, and Chloé, given no wager in the fixture, has 1. Her é
    // is the single byte E9, so her name is padded to 30 bytes like the others.
    QByteArray expected = Header("Admin", day, "05.00") + Player('1', "Anne", "2") + Player('0', "Bruno", "3,5") +
                          Player('1', "Chlo\xe9", "1") + Player('1', "Denis", "12,5");
    EXPECT_EQ(FileBytes(path), expected);

    // An empty wager and a wager of 0 are stored as 1; a wager that does not read is refused.
    AppendWheelPlayer(t.app, path, QStringLiteral("Eve"), QStringLiteral("0"));
    expected += Player('1', "Eve", "1");
    EXPECT_EQ(FileBytes(path), expected);
    EXPECT_THROW(AppendWheelPlayer(t.app, path, QStringLiteral("X"), QStringLiteral("1,2,3,4")), RuntimeError);
    // The letter Ω has no place in the single-byte text of the file and is refused. The comparison
    // that follows shows that neither refused player left a partial record behind.
    EXPECT_THROW(AppendWheelPlayer(t.app, path, QStringLiteral("Ω"), QStringLiteral("1")), RuntimeError);
    EXPECT_EQ(FileBytes(path), expected);

    // One call rewrites the player's record and the date in the header, so the expected header
    // changes along with player 2. The empty wager is stored as 1, as when adding.
    UpdateWheelPlayer(t.app, path, 2, 1, QStringLiteral("Bruno B"), QString(), DateCode(QDate(2001, 2, 3)));
    expected = Header("Admin", QDate(2001, 2, 3), "05.00") + Player('1', "Anne", "2") + Player('1', "Bruno B", "1") +
               Player('1', "Chlo\xe9", "1") + Player('1', "Denis", "12,5") + Player('1', "Eve", "1");
    EXPECT_EQ(FileBytes(path), expected);

    RemoveWheelPlayer(t.app, path, 3);  // a middle player: the later ones move up
    expected = Header("Admin", QDate(2001, 2, 3), "05.00") + Player('1', "Anne", "2") + Player('1', "Bruno B", "1") +
               Player('1', "Denis", "12,5") + Player('1', "Eve", "1");
    EXPECT_EQ(FileBytes(path), expected);

    // Players 1 and 4 are made inactive with their other fields and the date unchanged. Making
    // everyone active must therefore bring back exactly the bytes expected after the removal.
    UpdateWheelPlayer(t.app, path, 1, 0, QStringLiteral("Anne"), QStringLiteral("2"), DateCode(QDate(2001, 2, 3)));
    UpdateWheelPlayer(t.app, path, 4, 0, QStringLiteral("Eve"), QStringLiteral("1"), DateCode(QDate(2001, 2, 3)));
    SetAllWheelPlayersActive(t.app, path);
    EXPECT_EQ(FileBytes(path), expected);

    SetWheelPoolAdministrator(t.app, path, QStringLiteral("Zoé"), 12.5);
    // Only the first 41 bytes may differ: the date stays and the player records are untouched. The
    // fee fills five characters with leading zeros, so 12.5 becomes "12.50" and 0 becomes "00.00".
    expected.replace(0, 41, Header("Zo\xe9", QDate(2001, 2, 3), "12.50"));
    EXPECT_EQ(FileBytes(path), expected);
    SetWheelPoolAdministrator(t.app, path, QString(), 0);
    expected.replace(0, 41, Header("", QDate(2001, 2, 3), "00.00"));
    EXPECT_EQ(FileBytes(path), expected);
}

// With its last player gone the file shrinks to the header alone. Name and fee return to the
// values of a new pool, but the creation date is not replaced.
TEST_F(WheelPoolFileTest, RemovingTheOnlyPlayerClearsTheAdministratorAndKeepsTheDate) {
    WheelPoolFixture pool;
    pool.administrator = QStringLiteral("Admin");
    pool.fee = "07.25";
    pool.player(QStringLiteral("Anne"), "2");
    load(pool);
    RemoveWheelPlayer(t.app, path, 1);
    EXPECT_EQ(FileBytes(path), Header("", QDate(2004, 3, 15), "00.00"));
}

TEST_F(WheelPoolFileTest, NewPoolIsOneHeaderRecord) {
    EXPECT_EQ(NewWheelPoolContent(t.app, QDate(2026, 12, 18)), Header("", QDate(2026, 12, 18), "00.00"));
}

TEST_F(WheelPoolFileTest, AFailedWriteLeavesThePoolWhole) {
    WheelPoolFixture pool;
    pool.player(QStringLiteral("Anne"), "2").player(QStringLiteral("Bruno"), "3");
    load(pool);
    const QByteArray before = FileBytes(path);
    t.app.folders.StandbyFolder = t.path(QStringLiteral("Standby/"));
    QDir().mkpath(t.app.folders.StandbyFolder);
    // The error stays set during the whole rewrite and is cleared before the file is read again.
    // RewriteWithStandby must turn the failure into false and a message, without letting an
    // exception reach the test.
    t.fileSystem.renameError = 28;  // ENOSPC
    EXPECT_FALSE(RewriteWithStandby(t.app, path, [&] { RemoveWheelPlayer(t.app, path, 1); }));
    t.fileSystem.renameError = 0;
    EXPECT_EQ(FileBytes(path), before);
    ASSERT_FALSE(t.messages.shown.isEmpty());
    // The standby copy could not be put in place: the pool never changed, nothing was put back.
    EXPECT_EQ(t.messages.shown.last().number, 10025);
    EXPECT_TRUE(t.messages.shown.last().text.endsWith("{61} Disk full (" + t.app.folders.StandbyFolder + "Club.wpl)"))
        << t.messages.shown.last().text.toStdString();
}

}  // namespace
