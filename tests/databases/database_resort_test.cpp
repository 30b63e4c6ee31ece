/*
 * Checks that a lottery database gets its draw records back into date order, and that a failed
 * attempt leaves the file as it was. The tests build the bytes of a database from fixture draws in
 * a chosen order, run the sort and compare the result with the bytes expected. ResortedDatabase
 * works on bytes alone, ResortDatabaseFile on a file by way of a work file, and
 * ResortLoadedDatabase on the database that LoadLottery loaded before it. For failures the tests
 * look at the error number, the bytes of the database and what is left in the folders.
 */
#include "databases/database_resort.h"

#include "core/folders.h"
#include "core/loaded_lottery.h"
#include "core/number_codes.h"
#include "support/lottery_fixture.h"
#include "support/test_app.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>

namespace {

QDate day(int year, int month, int dayOfMonth) { return QDate(year, month, dayOfMonth); }

// A Lotto 6/49 draw whose numbers tell the draws apart: first, first + 7, ... (all within 1-49).
FixtureDraw lottoDraw(const QDate& date, int first) {
    QList<int> numbers;
    // With first = 1 the numbers are 2, 9, 16, 23, 30 and 37 and the bonus is 5. Steps of 7 cannot
    // meet again within six numbers modulo 49, and the bonus, 3 steps from the first number, falls
    // between them, so no number comes twice in a draw.
    for (int i = 0; i < 6; ++i)
        numbers << 1 + (first + 7 * i) % 49;
    return FixtureDraw{date, numbers, {1 + (first + 3) % 49}};
}

// The lottery with its draws in the given order of `draws`.
LotteryFixture inOrder(LotteryFixture lottery, const QList<FixtureDraw>& draws, const QList<int>& order) {
    // The lottery came by value, so the caller's copy keeps its draws. The indexes in `order`
    // start at 0 and may leave draws out.
    lottery.draws.clear();
    for (const int i : order)
        lottery.draws << draws[i];
    return lottery;
}

// The database's bytes with the date code of draw record n replaced.
QByteArray withDateCode(QByteArray bytes, int n, const QByteArray& code) {
    // Records count from 1 and the date code follows the content, so record n's code starts at (n
    // - 1) * Length + ContentLength. The code must be DateLength bytes long, or every record
    // behind it would shift.
    bytes.replace((n - 1) * DatabaseRecord::Length + DatabaseRecord::ContentLength, DatabaseRecord::DateLength, code);
    return bytes;
}

class DatabaseResortTest : public ::testing::Test {
protected:
    DatabaseResortTest() {
        // The program folder is set before MakeFolders, and the paths below are built from the
        // folder names only after it.
        t.app.folders.ProgramFolder = ProgramFolderLocation();
        MakeFolders(t.app);
        path = t.app.folders.DatabaseFolder + "Cdon649a.db";
        workPath = t.app.folders.StandbyFolder + "Rebuilddatabase";
    }

    // Every file of a folder, by name.
    QStringList filesIn(const QString& folder) const {
        // Hidden files are listed too, and so are broken links, which Qt counts as System, so a
        // leftover of either kind is noticed.
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    TestApp t;
    QString path;
    QString workPath;
};

TEST_F(DatabaseResortTest, ADrawDatedBeforeTheOthersGoesFirstAndTheHeaderIsReadAgain) {
    const QList<FixtureDraw> draws = {lottoDraw(day(2003, 1, 4), 1), lottoDraw(day(2003, 1, 8), 2),
                                      lottoDraw(day(2003, 1, 11), 3), lottoDraw(day(2002, 12, 28), 4)};
    // The writer appended the last draw at the end and loaded the header as it then stood.
    writeBytes(path, inOrder(LotteryFixture(), draws, {0, 1, 2, 3}).bytes());
    LoadLottery(t.app, path);
    // Shows that the starting state is wrong in the way meant: the loaded header takes its last
    // date from the last record of the file, here the oldest draw.
    ASSERT_EQ(t.app.lottery.LastDrawDate, DateCode(day(2002, 12, 28)));

    ResortLoadedDatabase(t.app);

    EXPECT_EQ(readBytes(path), inOrder(LotteryFixture(), draws, {3, 0, 1, 2}).bytes());
    EXPECT_EQ(t.app.lottery.FirstDrawDate, DateCode(day(2002, 12, 28)));
    EXPECT_EQ(t.app.lottery.LastDrawDate, DateCode(day(2003, 1, 11)));
    // Nine header records and four draws.
    EXPECT_EQ(t.app.lottery.LastRecord, 13);
    // Neither the work file nor a save's work file stays behind.
    EXPECT_TRUE(filesIn(t.app.folders.StandbyFolder).isEmpty()) << filesIn(t.app.folders.StandbyFolder).join(' ').toStdString();
    EXPECT_EQ(filesIn(t.app.folders.DatabaseFolder), QStringList{"Cdon649a.db"});
}

struct OrderCase {
    const char* title;
    LotteryFixture lottery;
    QList<FixtureDraw> draws;  // in date order
    QList<int> fileOrder;      // the order they stand in the file
};

TEST_F(DatabaseResortTest, DrawRecordsMoveWholeIntoDecodedDateOrder) {
    // The codes of 1979 to 1999 are the letters Ç to ö: byte by byte 1981 (é, E9) sorts before
    // 1980 (ü, FC), and 1999 (ö, F6) before 1980 too.
    const QList<FixtureDraw> centuries = {
        lottoDraw(day(1979, 6, 2), 1),  lottoDraw(day(1980, 1, 5), 2),  lottoDraw(day(1981, 1, 3), 3),
        lottoDraw(day(1985, 3, 9), 4),  lottoDraw(day(1990, 2, 3), 5),  lottoDraw(day(1999, 12, 29), 6),
        lottoDraw(day(2000, 1, 1), 7),  lottoDraw(day(2003, 1, 9), 8),  lottoDraw(day(2099, 5, 5), 9),
    };
    // One record holds both draws of a day here, so neither may be parted from the other or from
    // the date.
    LotteryFixture twoDraws(QStringLiteral("2064901000000002"));
    const QList<FixtureDraw> twoDrawDays = {
        {day(2004, 3, 3), {1, 2, 3, 4, 5, 6}, {7}, {11, 12, 13, 14, 15, 16}, {17}},
        {day(2004, 3, 6), {21, 22, 23, 24, 25, 26}, {27}, {31, 32, 33, 34, 35, 36}, {37}},
        {day(2004, 3, 10), {41, 42, 43, 44, 45, 46}, {47}, {2, 9, 18, 27, 36, 49}, {48}},
    };
    LotteryFixture keno(QStringLiteral("1208000000001101"));
    QList<int> all30;  // a content without a single blank
    for (int n = 1; n <= 30; ++n)
        all30 << n;
    // No number is shared with the first draw, so any mixing of the two records would show.
    QList<int> other30;
    for (int n = 51; n <= 80; ++n)
        other30 << n;
    const QList<FixtureDraw> kenoDays = {{day(1998, 7, 1), all30}, {day(2001, 7, 1), other30}};

    const OrderCase cases[] = {
        {"already in order: rewritten as it was", LotteryFixture(), centuries, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"across the centuries and the letter codes", LotteryFixture(), centuries, {8, 2, 5, 1, 7, 0, 4, 6, 3}},
        {"the whole history reversed", LotteryFixture(), centuries, {8, 7, 6, 5, 4, 3, 2, 1, 0}},
        {"a two-draw record moves with both its draws", twoDraws, twoDrawDays, {1, 2, 0}},
        {"a full Keno record moves whole", keno, kenoDays, {1, 0}},
        {"a single draw", LotteryFixture(), {centuries[3]}, {0}},
        {"no draw at all", LotteryFixture(), {}, {}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.title);
        const QByteArray before = inOrder(c.lottery, c.draws, c.fileOrder).bytes();
        // The draws of a case are listed in date order, so the expected file is simply 0, 1, 2 and
        // so on.
        QList<int> sorted;
        for (int i = 0; i < c.draws.size(); ++i)
            sorted << i;
        const QByteArray expected = inOrder(c.lottery, c.draws, sorted).bytes();

        // The order is checked on the bytes alone first and then through the file, which tells a
        // wrong sort from wrong file handling.
        EXPECT_EQ(ResortedDatabase(before), expected);

        writeBytes(path, before);
        ResortDatabaseFile(t.fileSystem, path, workPath);
        EXPECT_EQ(readBytes(path), expected);
    }
}

TEST_F(DatabaseResortTest, RecordsOfEqualDatesKeepTheirOrder) {
    // Day 31 of February 2003 rolls over to 3 March: two codes of one date. Enough records that a
    // sort which is not stable shows it.
    const QByteArray codes[] = {DateCode(day(2003, 1, 8)), DateCode(day(2003, 1, 4)), PackNumbers("20030231"),
                                DateCode(day(2003, 3, 3))};
    // One rank for each code above: 8 January is 1, 4 January is 0, and the rolled-over date and 3
    // March share 2. Comparing the codes instead of the dates would part those two.
    const int rank[] = {1, 0, 2, 2};  // the order of their dates
    constexpr int Count = 48;  // contents all differ below 49
    LotteryFixture lottery;
    for (int i = 0; i < Count; ++i)
        lottery.draws << lottoDraw(day(2003, 1, 1), i);  // each content its own
    QByteArray before = lottery.bytes();
    QList<int> order;  // the draw records (from 0) in the order expected
    for (int i = 0; i < Count; ++i) {
        // The fixture date is only a placeholder that gets overwritten. (i * 7) % 4 runs 0, 3, 2,
        // 1 and repeats, so each code is given to 12 records and the two codes of 3 March
        // alternate.
        before = withDateCode(before, 10 + i, codes[(i * 7) % 4]);
        order << i;
    }
    // The expected order starts with 3, 7, 11 and so on (4 January), then 0, 4, 8 (8 January),
    // then 1, 2, 5, 6 (3 March). So record 13 of the old file becomes record 10.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rank[(a * 7) % 4] < rank[(b * 7) % 4]; });

    const QByteArray after = ResortedDatabase(before);

    const auto record = [](const QByteArray& bytes, int n) {
        return bytes.mid((n - 1) * DatabaseRecord::Length, DatabaseRecord::Length);
    };
    // The nine header records do not take part in the sort and must come out unchanged.
    EXPECT_EQ(after.left(9 * DatabaseRecord::Length), before.left(9 * DatabaseRecord::Length));
    for (int i = 0; i < Count; ++i)
        ASSERT_EQ(record(after, 10 + i), record(before, 10 + order[i])) << "record " << 10 + i;
}

TEST_F(DatabaseResortTest, AFileItCannotOrderIsRefusedAndStaysAsItWas) {
    // The draws stand out of order on purpose: a sort that went ahead in spite of an error would
    // change the file.
    const QByteArray good =
        inOrder(LotteryFixture(), {lottoDraw(day(2003, 1, 4), 1), lottoDraw(day(2003, 1, 8), 2),
                                   lottoDraw(day(2002, 12, 28), 3)},
                {1, 0, 2})
            .bytes();
    // Whole records are added until the size passes the limit, so the file ends up exactly one
    // record too long and nothing else is wrong with it.
    QByteArray tooLong = good;
    while (tooLong.size() <= MaxDatabaseRecords * DatabaseRecord::Length)
        tooLong += good.right(DatabaseRecord::Length);
    // The draws of `good` are records 10 to 12, and a bad date in any one of them refuses the
    // whole file. Day 32 of December 9999 would become 1 January 10000. The literal with \x01 is
    // split because the 4 behind it would otherwise be read as part of the escape.
    struct Case {
        const char* title;
        QByteArray bytes;
        int error;
    } cases[] = {
        {"a blank date code", withDateCode(good, 11, "    "), RuntimeError::TypeMismatch},
        {"a byte outside the alphabet", withDateCode(good, 12, "D3\x01" "4"), RuntimeError::TypeMismatch},
        {"a year below 100", withDateCode(good, 10, "0011"), RuntimeError::TypeMismatch},
        {"a code that rolls past the year 9999", withDateCode(good, 10, PackNumbers("99991232")),
         RuntimeError::TypeMismatch},
        {"a record cut short", good.left(good.size() - 5), RuntimeError::TypeMismatch},
        {"shorter than the header", good.left(8 * DatabaseRecord::Length), RuntimeError::TypeMismatch},
        {"more records than a database holds", tooLong, RuntimeError::Overflow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        writeBytes(path, c.bytes);
        EXPECT_EQ(ErrorNumber([&] { ResortDatabaseFile(t.fileSystem, path, workPath); }), c.error);
        EXPECT_EQ(readBytes(path), c.bytes);
        EXPECT_TRUE(filesIn(t.app.folders.StandbyFolder).isEmpty());
    }
}

TEST_F(DatabaseResortTest, AFailedWriteLeavesTheDatabaseWholeAndNoWorkFile) {
    const QList<FixtureDraw> draws = {lottoDraw(day(2003, 1, 4), 1), lottoDraw(day(2003, 1, 8), 2),
                                      lottoDraw(day(2002, 12, 28), 3)};
    const QByteArray before = inOrder(LotteryFixture(), draws, {0, 1, 2}).bytes();
    // The budget counts bytes over all files written. The work file uses up the first `size`
    // bytes, so a budget of size + size / 2 runs out halfway through the copy over the database.
    const qint64 size = before.size();
    struct Case {
        const char* title;
        std::function<void(FaultyFileSystem&)> fault;
        int error;
    } cases[] = {
        {"the work file takes no byte", [](FaultyFileSystem& f) { f.writeBudget = 0; }, RuntimeError::DiskFull},
        {"the work file is cut short", [size](FaultyFileSystem& f) { f.writeBudget = size / 2; }, RuntimeError::DiskFull},
        {"the copy over the database is cut short",
         [size](FaultyFileSystem& f) { f.writeBudget = size + size / 2; }, RuntimeError::DiskFull},
        {"every rename refused", [](FaultyFileSystem& f) { f.renameError = EACCES; }, RuntimeError::PermissionDenied},
        {"only the copy over the database refused",
         [this](FaultyFileSystem& f) {
             // Sets the error afresh before each rename, by its target: a rename onto the database
             // fails and any other goes through.
             f.beforeRename = [this, &f](const QString&, const QString& to) {
                 f.renameError = to == path ? EACCES : 0;
             };
         },
         RuntimeError::PermissionDenied},
        {"the Standby folder takes no file",
         [this](FaultyFileSystem& f) { f.refuseWritesIn(t.app.folders.StandbyFolder); }, RuntimeError::PermissionDenied},
        {"the Database folder takes no file",
         [this](FaultyFileSystem& f) { f.refuseWritesIn(t.app.folders.DatabaseFolder); }, RuntimeError::PermissionDenied},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        writeBytes(path, before);
        // Loaded while the real file system is still in place, so the fault can only strike during
        // the sort.
        LoadLottery(t.app, path);
        FaultyFileSystem faulty;
        c.fault(faulty);
        t.app.services.fileSystem = &faulty;

        EXPECT_EQ(ErrorNumber([&] { ResortLoadedDatabase(t.app); }), c.error);

        // The faulty file system dies at the end of this round, and the next round loads through
        // the services again.
        t.app.services.fileSystem = &t.fileSystem;
        EXPECT_EQ(readBytes(path), before);
        EXPECT_TRUE(filesIn(t.app.folders.StandbyFolder).isEmpty());
        EXPECT_EQ(filesIn(t.app.folders.DatabaseFolder), QStringList{"Cdon649a.db"});
    }
}

TEST_F(DatabaseResortTest, AWorkFileLeftByAnEarlierRunNeverReachesTheDatabase) {
    const QList<FixtureDraw> draws = {lottoDraw(day(2003, 1, 8), 1), lottoDraw(day(2003, 1, 4), 2)};
    const QByteArray expected = inOrder(LotteryFixture(), draws, {1, 0}).bytes();
    const QString elsewhere = t.path("elsewhere.db");
    // Holds one draw instead of two, so writing through the link would be noticed in the check
    // after the loop.
    const QByteArray elsewhereBytes = inOrder(LotteryFixture(), draws, {0}).bytes();
    struct Case {
        const char* title;
        std::function<void()> leave;
    } cases[] = {
        {"a file", [&] { writeBytes(workPath, QByteArray(34 * 40, 'X')); }},
        {"a link to another file", [&] {
             writeBytes(elsewhere, elsewhereBytes);
             // A link can only be made where no file has the name, so this also relies on the
             // first case having cleared the work file away.
             ASSERT_TRUE(QFile::link(elsewhere, workPath));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        writeBytes(path, inOrder(LotteryFixture(), draws, {0, 1}).bytes());
        c.leave();

        ResortDatabaseFile(t.fileSystem, path, workPath);

        EXPECT_EQ(readBytes(path), expected);
        // exists() follows a link and says false when its target is gone, so the link itself is
        // asked for as well.
        EXPECT_FALSE(QFileInfo::exists(workPath) || QFileInfo(workPath).isSymLink());
    }
    EXPECT_EQ(readBytes(elsewhere), elsewhereBytes);
}

TEST_F(DatabaseResortTest, NothingLoadedOrNoStandbyFolderIsAnError) {
    // Has to run before LoadLottery, while no database is loaded.
    EXPECT_EQ(ErrorNumber([&] { ResortLoadedDatabase(t.app); }), RuntimeError::FileNotFound);
    writeBytes(path, LotteryFixture().bytes());
    LoadLottery(t.app, path);
    // An empty folder name must stop the sort before it touches the database, which the last check
    // confirms.
    t.app.folders.StandbyFolder.clear();
    EXPECT_EQ(ErrorNumber([&] { ResortLoadedDatabase(t.app); }), RuntimeError::PathNotFound);
    EXPECT_EQ(readBytes(path), LotteryFixture().bytes());
}

}  // namespace
