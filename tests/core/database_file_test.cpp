/*
 * Checks the lottery database as a file of 34-byte records, 30 bytes of content followed by a
 * 4-byte date code. Numbers are packed one to a byte and joined into draw groups, then split and
 * unpacked on the way back. A fixture supplies sound files of nine header records followed by the
 * draws, so record 10 is the first draw. The later tests inject faults through a replacement file
 * system and check the error number raised, and for failed whole-file writes also the bytes left
 * on disk.
 */
#include "core/database_file.h"
#include "core/number_codes.h"
#include "platform/runtime_error.h"
#include "support/faulty_file_system.h"
#include "support/test_files.h"
#include "support/lottery_fixture.h"
#include "platform/file_system.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as empty here, which the size checks ahead of the record
// comparisons turn into a failure.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(DatabaseFile, TwoDrawLottoRecordPlacesEveryGroupAtItsPositions) {
    const QByteArray content = JoinDrawGroups({PackGroup({1, 2, 3, 4, 5, 6}), PackGroup({7}),
                                               PackGroup({11, 22, 33, 44, 80, 99}), PackGroup({49})},
                                              2);
    ASSERT_EQ(content.size(), 30);
    // Positions count from 1: first numbers from 1, first extras from 10, second numbers from 16,
    // second extras from 25. The bytes in between must stay blank, because a blank marks a place
    // without a number.
    for (int position = 1; position <= 30; ++position) {
        const bool filled = (position >= 1 && position <= 6) || position == 10 || (position >= 16 && position <= 21) ||
                            position == 25;
        EXPECT_EQ(content[position - 1] != ' ', filled) << "position " << position;
    }
    const DrawGroups groups = SplitDrawGroups(content, 2);
    EXPECT_EQ(UnpackNumbers(groups.Draw1Numbers, ""), "01 02 03 04 05 06");
    EXPECT_EQ(UnpackNumbers(groups.Draw1Extras, ""), "07");
    EXPECT_EQ(UnpackNumbers(groups.Draw2Numbers, ""), "11 22 33 44 80 99");
    EXPECT_EQ(UnpackNumbers(groups.Draw2Extras, ""), "49");
}

TEST(DatabaseFile, OneDrawAndKenoGroups) {
    const DrawGroups one = SplitDrawGroups(JoinDrawGroups({PackGroup({5, 9, 12, 30, 41}), PackGroup({7}), {}, {}}, 3), 3);
    EXPECT_EQ(one.Draw1Numbers, PackGroup({5, 9, 12, 30, 41}));
    EXPECT_EQ(one.Draw1Extras, PackGroup({7}));
    EXPECT_TRUE(one.Draw2Numbers.isEmpty());
    EXPECT_TRUE(one.Draw2Extras.isEmpty());

    QList<int> twenty;
    for (int n = 1; n <= 20; ++n)
        twenty << n * 4;
    // The lottery type decides the layout. Twenty Keno numbers run over positions 10 and 16, where
    // type 2 begins new groups, so splitting this content as type 2 would cut one draw into
    // pieces.
    const QByteArray kenoContent = JoinDrawGroups({PackGroup(twenty), {}, {}, {}}, 1);
    EXPECT_EQ(kenoContent, PackGroup(twenty) + QByteArray(10, ' '));
    const DrawGroups keno = SplitDrawGroups(kenoContent, 1);
    EXPECT_EQ(keno.Draw1Numbers, PackGroup(twenty));
    EXPECT_TRUE(keno.Draw1Extras.isEmpty());
}

TEST(DatabaseFile, FixtureWritesByteExactRecords) {
    QTemporaryDir dir;
    LotteryFixture fixture;
    fixture.draw(QDate(2003, 1, 8), {7, 15, 22, 30, 41, 49}, {3});
    const QString path = fixture.write(dir.filePath("Cdon649a.db"));
    const QByteArray bytes = ReadAll(path);
    ASSERT_EQ(bytes.size(), 10 * 34);
    EXPECT_EQ(bytes.mid(0, 34), QByteArray("Canada").leftJustified(34, ' '));
    EXPECT_EQ(bytes.mid(3 * 34, 34), QByteArray("2064901000000001").leftJustified(34, ' '));
    EXPECT_EQ(bytes.mid(4 * 34, 34), QByteArray("0" "0001001" "0000001111" "0000001000").leftJustified(34, ' '));
    // For these numbers the code is the character 48 above the number: 7 is "7", 15 is "?", 49 is
    // byte 61 hex. Six numbers are padded to nine bytes, the bonus 3 stands at position 10, twenty
    // blanks fill the content up to 30, and D318 gives century 20, year 3, month 1, day 8.
    EXPECT_EQ(bytes.mid(9 * 34, 34), QByteArray("7?FNY").append(char(0x61)).leftJustified(9, ' ') + "3" +
                                         QByteArray(20, ' ') + "D318");

    DatabaseFile file(RealFileSystem(), path);
    file.openRead();
    EXPECT_EQ(file.recordCount(), 10);
    const DatabaseRecord draw = file.readRecord(10);
    EXPECT_EQ(draw.DrawDate, "D318");
    EXPECT_EQ(draw.toBytes(), bytes.mid(9 * 34, 34));
    EXPECT_EQ(file.readRecord(1).text(), "Canada");
}

TEST(DatabaseFile, ReadsPastTheEndAndShortRecords) {
    QTemporaryDir dir;
    const QString path = dir.filePath("short.db");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(34, 'a') + QByteArray("bbbbb"));
    }
    DatabaseFile file(RealFileSystem(), path);
    file.openRead();
    // 39 bytes are one whole record and five bytes more. The count takes whole records only, yet
    // record 2 can still be read because it starts inside the file. Record 3 would start at offset
    // 68, past the end.
    EXPECT_EQ(file.recordCount(), 1);
    const DatabaseRecord partial = file.readRecord(2);  // the bytes there, blanks for the rest
    EXPECT_EQ(partial.Content, QByteArray("bbbbb").leftJustified(30, ' '));
    EXPECT_EQ(partial.DrawDate, "    ");
    EXPECT_EQ(ErrorNumber([&] { file.readRecord(3); }), 62);
    EXPECT_EQ(ErrorNumber([&] { file.readRecord(0); }), 62);
}

TEST(DatabaseFile, WritesRecordsInPlaceAndAppends) {
    QTemporaryDir dir;
    const QString path = LotteryFixture().write(dir.filePath("a.db"));
    DatabaseFile file(RealFileSystem(), path);
    file.openReadWrite();
    DatabaseRecord draw;
    draw.Content = JoinDrawGroups({PackGroup({1, 2, 3, 4, 5, 6}), {}, {}, {}}, 2);
    draw.DrawDate = DateCode(QDate(2026, 12, 16));
    // The fixture ends at record 9, so this write appends, while the later write to record 9
    // replaces what is there. Record 12 would leave a gap at 11 and is refused, as is record 0,
    // since numbering starts at 1.
    file.writeRecord(10, draw);
    EXPECT_EQ(file.recordCount(), 10);
    DatabaseRecord comment = DatabaseRecord::fromText("changed");
    file.writeRecord(9, comment);
    EXPECT_EQ(ErrorNumber([&] { file.writeRecord(12, draw); }), 9);
    EXPECT_EQ(ErrorNumber([&] { file.writeRecord(0, draw); }), 9);
    file.close();
    const QByteArray bytes = ReadAll(path);
    ASSERT_EQ(bytes.size(), 340);
    EXPECT_EQ(bytes.mid(8 * 34, 34), QByteArray("changed").leftJustified(34, ' '));
    EXPECT_EQ(bytes.mid(9 * 34), draw.toBytes());
}

TEST(DatabaseFile, OpenErrors) {
    QTemporaryDir dir;
    EXPECT_EQ(ErrorNumber([&] { DatabaseFile(RealFileSystem(), dir.filePath("missing.db")).openRead(); }), 53);
    // Opening for writing must not create the file: a wrong path is an error, not a new empty
    // database.
    EXPECT_EQ(ErrorNumber([&] { DatabaseFile(RealFileSystem(), dir.filePath("missing.db")).openReadWrite(); }), 53);
    EXPECT_EQ(ErrorNumber([&] { DatabaseFile(RealFileSystem(), dir.path()).openRead(); }), 75);  // a folder
}

// The file opens and reads through the file system seam: an open it refuses and a read that fails
// are reported by their numbers, never taken for a file of blank records.
TEST(DatabaseFile, ReportsAnOpenOrAReadTheFileSystemRefuses) {
    QTemporaryDir dir;
    const QString path = LotteryFixture().draw(QDate(2003, 1, 8), {1, 2, 3, 4, 5, 6}).write(dir.filePath("a.db"));
    const std::pair<int, int> refusals[] = {{EACCES, 70}, {ENOENT, 53}, {EMFILE, 75}};
    for (const auto& [error, number] : refusals) {
        FaultyFileSystem files;
        files.refuseOpening(path, error);
        EXPECT_EQ(ErrorNumber([&] { DatabaseFile(files, path).openRead(); }), number) << error;
        EXPECT_EQ(ErrorNumber([&] { DatabaseFile(files, path).openReadWrite(); }), number) << error;
    }

    FaultyFileSystem files;
    DatabaseFile file(files, path);
    // The file is opened while reads still work, so the error below belongs to the read alone.
    // Once the budget is lifted the same open file reads record 10, so one failed read does not
    // spoil it.
    file.openRead();
    files.readBudget = 0;
    EXPECT_EQ(ErrorNumber([&] { file.readRecord(10); }), 57);
    files.readBudget = -1;
    EXPECT_EQ(SplitDrawGroups(file.readRecord(10).Content, 2).Draw1Numbers, PackGroup({1, 2, 3, 4, 5, 6}));
}

TEST(DatabaseFile, TextsThatDoNotFitTheCodePageAreRefused) {
    EXPECT_EQ(DatabaseRecord::fromText(QString::fromUtf8("Québec")).Content,
              QByteArray("Qu\xE9" "bec").leftJustified(30, ' '));
    EXPECT_EQ(ErrorNumber([] { DatabaseRecord::fromText(QString::fromUtf8("Łódź")); }), 13);
    EXPECT_EQ(DatabaseRecord::fromText(QString(40, QLatin1Char('x'))).Content, QByteArray(30, 'x'));
    LotteryHeader header;
    // The dash has a place in Windows-1252. Ł and ź have none, and they make the whole header
    // fail.
    header.CountryName = QString::fromUtf8("Polska – Łódź");
    EXPECT_EQ(ErrorNumber([&] { HeaderRecords(header); }), 13);
}

TEST(DatabaseFile, WholeFileWriteKeepsTheOldFileWhenItFails) {
    QTemporaryDir dir;
    FaultyFileSystem files;
    const QString path = LotteryFixture().write(dir.filePath("a.db"));
    const QByteArray before = ReadAll(path);
    QList<DatabaseRecord> tooMany(MaxDatabaseRecords + 1);
    EXPECT_EQ(ErrorNumber([&] { WriteDatabaseFile(files, path, tooMany); }), 6);
    EXPECT_EQ(ErrorNumber([&] { WriteDatabaseFile(files, dir.filePath("no/such/folder/a.db"), {}); }), 76);
    EXPECT_EQ(ReadAll(path), before);

    const QList<DatabaseRecord> records = LotteryFixture().draw(QDate(2003, 1, 8), {1, 2, 3, 4, 5, 6}).records();
    WriteDatabaseFile(files, path, records);
    EXPECT_EQ(ReadAll(path), LotteryFixture().draw(QDate(2003, 1, 8), {1, 2, 3, 4, 5, 6}).bytes());
}

// Whatever stops the write (the disk filling at the first byte or part-way, a folder that takes no
// new file, a refused rename), the old file stays byte for byte, no work file is left beside it,
// and the error says what happened.
TEST(DatabaseFile, WholeFileWriteThatFailsAtAnyPointLeavesTheOldFileWhole) {
    struct Fault {
        const char* name;
        qint64 writeBudget;
        bool refuseFolder;
        int renameError;
        int number;
    };
    // Each row sets up one fault; -1 means no write limit and 0 no rename error. The second row
    // allows 3 * 34 + 5 = 107 bytes, so the write stops inside the fourth record. In the rename
    // rows nothing limits the writing, so it is the step that puts the new file in place that
    // fails.
    const Fault faults[] = {
        {"disk full at once", 0, false, 0, 61},
        {"disk full part-way", 3 * DatabaseRecord::Length + 5, false, 0, 61},
        {"folder refuses new files", -1, true, 0, 70},
        {"rename refused", -1, false, EACCES, 70},
        {"rename across volumes", -1, false, EXDEV, 75},
    };
    const QList<DatabaseRecord> records = LotteryFixture().draw(QDate(2003, 1, 8), {1, 2, 3, 4, 5, 6}).records();
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        QTemporaryDir dir;
        const QString path = LotteryFixture().write(dir.filePath("Cdon649a.db"));
        const QByteArray before = ReadAll(path);
        FaultyFileSystem files;
        files.writeBudget = fault.writeBudget;
        files.renameError = fault.renameError;
        if (fault.refuseFolder)
            files.refuseWritesIn(dir.path());

        EXPECT_EQ(ErrorNumber([&] { WriteDatabaseFile(files, path, records); }), fault.number);
        EXPECT_EQ(ReadAll(path), before);
        // Hidden files are listed too, or a work file with a hidden name would go unnoticed.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Cdon649a.db"});
    }
}

TEST(DatabaseFile, RecordWriteThatFailsIsDiskFull) {
    QTemporaryDir dir;
    const QString path = LotteryFixture().write(dir.filePath("a.db"));
    FaultyFileSystem files;
    DatabaseFile file(files, path);
    file.openReadWrite();
    // One byte short of a record, and set after the open, so it is the append that cannot finish.
    files.writeBudget = DatabaseRecord::Length - 1;
    EXPECT_EQ(ErrorNumber([&] { file.writeRecord(10, DatabaseRecord::fromText("draw")); }), 61);
    EXPECT_EQ(file.recordCount(), 9);  // the failed append did not count
}
