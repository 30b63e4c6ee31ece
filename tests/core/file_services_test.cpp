#include "core/file_services.h"
#include "core/folders.h"
#include "platform/runtime_error.h"
#include "core/safe_rewrite.h"
#include "support/test_app.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

QByteArray gameFile(int games) {
    QByteArray bytes = "[Settings]\r\nNumbers=6\r\nWheeled=10\r\nGuarantee=3\r\nGames=" + QByteArray::number(games) + "\r\n";
    for (int g = 1; g <= games; ++g)
        bytes += "01 02 03 04 05 " + QByteArray::number(10 + g) + "\r\n";
    return bytes;
}

// A program folder with its data folders, in the test's home.
struct FileServicesTest : ::testing::Test {
    // The member t is built before this body runs. ProgramFolder is set before MakeFolders, and
    // the tests then write straight into the data folders without making them.
    FileServicesTest() {
        t.app.folders.ProgramFolder = ProgramFolderLocation();
        MakeFolders(t.app);
    }
    TestApp t;
};

}  // namespace

TEST_F(FileServicesTest, CheckDiskSpaceNamesTheFileAndTheGroupedSize) {
    // One byte less than the 1,234,567 needed, the closest case that must be refused.
    t.disk.free = 1'234'566;
    EXPECT_FALSE(CheckDiskSpace(t.app, 1'234'567, "Usny649a.db", 10039));
    ASSERT_EQ(t.messages.shown.size(), 1);
    const RecordedMessage& m = t.messages.last();
    EXPECT_EQ(m.number, 10039);
    EXPECT_TRUE(m.text.startsWith("Warning ! there is not enough space onto your hard drive to copy Usny649a.db. "));
    EXPECT_TRUE(m.text.endsWith("Disk space needed : 1,234,567 bytes")) << m.text.toStdString();
    EXPECT_EQ(m.buttons, 16);
    EXPECT_TRUE(m.beep);

    // Free space equal to the need is enough.
    t.disk.free = 1'234'567;
    EXPECT_TRUE(CheckDiskSpace(t.app, 1'234'567, "Usny649a.db", 10039));
    t.disk.free = -1;  // unknown free space lets the work go on
    EXPECT_TRUE(CheckDiskSpace(t.app, 1'234'567, "Usny649a.db", 10039));
    // Still the one message of the refusal: neither of the two calls that passed showed anything.
    EXPECT_EQ(t.messages.shown.size(), 1);

    // With the language index at 1 the size ends in the French word, so the unit follows the
    // setting and not the system.
    t.app.settings.LanguageIndex = 1;
    t.disk.free = 0;
    EXPECT_FALSE(CheckDiskSpace(t.app, 1'234'567, "Usny649a.db", 10039));
    EXPECT_TRUE(t.messages.last().text.endsWith(" octets")) << t.messages.last().text.toStdString();
}

TEST_F(FileServicesTest, CopyToStandbyCopiesUnderTheCapitalizedNameOrRefusesWhenShort) {
    // The source has a small first letter and the leftover a capital one. The refusal names the
    // source as it is spelled, while the copy goes to the capitalized name.
    const QString source = t.app.folders.DatabaseFolder + "usny649a.db";
    writeBytes(source, records(12, 34));
    writeBytes(t.app.folders.StandbyFolder + "Usny649a.db", "old leftover");

    // The 12 records of 34 bytes make the 408 passed below. With 100 bytes free the call must stop
    // before it touches the leftover.
    t.disk.free = 100;
    EXPECT_FALSE(CopyToStandby(t.app, t.app.folders.DatabaseFolder, 408, source, t.app.folders.StandbyFolder));
    EXPECT_EQ(t.messages.numbers(), QList<int>{10039});
    EXPECT_TRUE(t.messages.last().text.contains("copy usny649a.db."));
    EXPECT_EQ(readBytes(t.app.folders.StandbyFolder + "Usny649a.db"), "old leftover");

    // Now 408 bytes fit, and the copy takes the place of the leftover.
    t.disk.free = 1000;
    EXPECT_TRUE(CopyToStandby(t.app, t.app.folders.DatabaseFolder, 408, source, t.app.folders.StandbyFolder));
    EXPECT_EQ(readBytes(t.app.folders.StandbyFolder + "Usny649a.db"), records(12, 34));
}

TEST_F(FileServicesTest, DeleteFileEntryOfRecordFilesTakesTheCountFromTheFile) {
    // Database of 12 records: removing record 11 moves record 12 to 11, whatever LastRecord says.
    t.app.lottery.DatabasePath = t.app.folders.DatabaseFolder + "Usny649a.db";
    writeBytes(t.app.lottery.DatabasePath, records(12, 34));
    // Were this count believed, entry 11 would lie past the end and nothing would be removed.
    t.app.lottery.LastRecord = 10;  // stale
    DeleteFileEntry(t.app, 11, EntryKind::Database);
    const QByteArray database = readBytes(t.app.lottery.DatabasePath);
    // L is the twelfth letter: the old record 12 now follows the first ten, and the file is 11
    // records long.
    EXPECT_EQ(database, records(10, 34) + QByteArray(34, 'L'));

    // Bet pool: n = 3 removes the first player's block, records 3 to 13.
    t.app.files.BetPoolFilePath = t.app.folders.PoolFolder + "Club.bpl";
    writeBytes(t.app.files.BetPoolFilePath, records(24, 22));
    // The file really holds 24 * 22 = 528 bytes, not 44.
    t.app.files.PoolFileSize = 2 * 22;  // stale
    DeleteFileEntry(t.app, 3, EntryKind::BetPool);
    const QByteArray pool = readBytes(t.app.files.BetPoolFilePath);
    // Eleven records go, 3 to 13, so what follows the first two starts at byte 13 * 22 = 286,
    // where record 14 began. The file keeps 13 records.
    EXPECT_EQ(pool, records(2, 22) + records(24, 22).mid(13 * 22));

    // Wheel pool: one record of 41 bytes; the wheel file's field is not touched.
    t.app.files.WheelPoolFilePath = t.app.folders.PoolFolder + "Friends.wpl";
    t.app.files.WheelFilePath = t.app.folders.WheelFolder + "Ten.wl6";
    writeBytes(t.app.files.WheelPoolFilePath, records(4, 41));
    writeBytes(t.app.files.WheelFilePath, gameFile(10));
    t.app.files.PlayerCount = 1;  // stale
    // Entry 4 is the last record, so the file only gets shorter, from 164 to 123 bytes.
    DeleteFileEntry(t.app, 4, EntryKind::WheelPool);
    EXPECT_EQ(readBytes(t.app.files.WheelPoolFilePath), records(3, 41));
    EXPECT_EQ(readBytes(t.app.files.WheelFilePath), gameFile(10));
    // The work file of the three removals above must be gone from the Standby folder.
    EXPECT_FALSE(QFileInfo::exists(t.app.folders.StandbyFolder + "StbyFile"));
}

TEST_F(FileServicesTest, DeleteFileEntryOfWheelAndGameFilesRewritesTheirHeader) {
    // Both kinds share one text layout, so the same expectations run for each with its own path
    // field and folder.
    for (const int kind : {int(EntryKind::WheelFile), int(EntryKind::GameFile)}) {
        const QString path = kind == EntryKind::WheelFile ? t.app.folders.WheelFolder + "Ten.wl6"
                                                          : t.app.folders.GameFolder + "Ten.gm6";
        (kind == EntryKind::WheelFile ? t.app.files.WheelFilePath : t.app.files.GameFilePath) = path;
        writeBytes(path, gameFile(10));
        t.app.files.GameCount = 50;  // stale: the file's own "Games=" line counts
        // For these kinds the entry is a line number, header included: 8 means game 8 - 5 = 3, not
        // the eighth game.
        DeleteFileEntry(t.app, 8, kind);
        // Splitting at the line feed leaves the carriage return on each line, which is why the
        // expected texts end in one.
        const QList<QByteArray> lines = readBytes(path).split('\n');
        ASSERT_EQ(lines.size(), 15);  // 14 lines and the empty rest after the last CR LF
        EXPECT_EQ(lines.at(0), "[*Custom*]\r");
        // The count falls from 10 to 9 along with the removed line; the two must stay in step.
        EXPECT_EQ(lines.at(4), "Games=9\r");
        EXPECT_EQ(lines.at(6), "01 02 03 04 05 12\r");
        EXPECT_EQ(lines.at(7), "01 02 03 04 05 14\r");  // line 8 (game 3) is gone
    }
    // A file whose line 5 is no "Games=" line is not rewritten.
    writeBytes(t.app.files.GameFilePath, "[Settings]\r\na\r\nb\r\nc\r\nd\r\ne\r\n");
    // The header is checked before anything is written: the call throws, and the next line finds
    // the same bytes.
    EXPECT_THROW(DeleteFileEntry(t.app, 6, EntryKind::GameFile), RuntimeError);
    EXPECT_EQ(readBytes(t.app.files.GameFilePath), "[Settings]\r\na\r\nb\r\nc\r\nd\r\ne\r\n");
}

TEST_F(FileServicesTest, DeleteFileEntryOfTextFiles) {
    const QString checks = t.app.folders.ProgramFolder + "Scenario.cd";
    writeBytes(checks, "only line\r\n");
    // Removing the only line leaves no bytes, not a blank line.
    DeleteFileEntry(t.app, 1, EntryKind::CheckScenarios);
    EXPECT_EQ(readBytes(checks), "");

    const QString stats = t.app.folders.ProgramFolder + "Scenario.cs";
    writeBytes(stats, "one\r\ntwo\nthree");  // lines end as the old run-time read them
    DeleteFileEntry(t.app, 2, EntryKind::StatScenarios);
    // The last line had no ending and gets CR LF in the rewrite, so the kept lines all end alike.
    EXPECT_EQ(readBytes(stats), "one\r\nthree\r\n");

    t.app.files.WinFilePath = t.app.folders.WinFolder + "Club.win";
    // Each line is 69 characters and CR LF, 71 bytes, filled with its own digit so that a cut at
    // the wrong place would show.
    const QByteArray line1 = QByteArray(69, '1') + "\r\n", line2 = QByteArray(69, '2') + "\r\n",
                     line3 = QByteArray(69, '3') + "\r\n";
    writeBytes(t.app.files.WinFilePath, line1 + line2 + line3);
    DeleteFileEntry(t.app, 2, EntryKind::WinFile);
    EXPECT_EQ(readBytes(t.app.files.WinFilePath), line1 + line3);
}

TEST_F(FileServicesTest, DeleteFileEntryLeavesTheFileAsItIsForNoSuchEntryOrKind) {
    t.app.lottery.DatabasePath = t.app.folders.DatabaseFolder + "Usny649a.db";
    writeBytes(t.app.lottery.DatabasePath, records(12, 34));
    // Three entries outside 1 to 12, then two unknown kinds with an entry that does exist. Such
    // calls return without an error. The first pair spells out its type so that the others can be
    // plain braces.
    for (const auto& [entry, kind] : {std::pair{13, 1}, {0, 1}, {-4, 1}, {3, 0}, {3, 9}})
        DeleteFileEntry(t.app, entry, kind);
    EXPECT_EQ(readBytes(t.app.lottery.DatabasePath), records(12, 34));
    t.app.files.GameFilePath = t.app.folders.GameFolder + "Ten.gm6";
    writeBytes(t.app.files.GameFilePath, gameFile(3));
    DeleteFileEntry(t.app, 9, EntryKind::GameFile);
    EXPECT_EQ(readBytes(t.app.files.GameFilePath), gameFile(3));
    // No current file is an error, not a new file.
    t.app.files.BetPoolFilePath.clear();
    EXPECT_THROW(DeleteFileEntry(t.app, 3, EntryKind::BetPool), RuntimeError);
}

TEST_F(FileServicesTest, DeleteFileEntryReplacesALeftoverWorkFile) {
    // The leftover is 1360 bytes and the new content only 340, so any part of it that survived
    // would show up in the database.
    writeBytes(t.app.folders.StandbyFolder + "StbyFile", records(40, 34));
    t.app.lottery.DatabasePath = t.app.folders.DatabaseFolder + "Usny649a.db";
    writeBytes(t.app.lottery.DatabasePath, records(11, 34));
    DeleteFileEntry(t.app, 10, EntryKind::Database);
    EXPECT_EQ(readBytes(t.app.lottery.DatabasePath), records(9, 34) + QByteArray(34, 'K'));
}

// A removal that fails at any step (the work file, the copy over the file, a rename) leaves the
// file byte for byte as it was, no work file beside it nor in the Standby folder, and throws the
// error of the fault.
TEST_F(FileServicesTest, DeleteFileEntryThatFailsLeavesTheFileWhole) {
    const QByteArray pool = records(24, 22);
    // The size of the pool without the 11 records of one player: 13 * 22 = 286 bytes. The write
    // budgets below are set around it.
    const qint64 workFile = pool.size() - 11 * 22;
    struct Fault {
        const char* name;
        qint64 writeBudget;
        QString refusedFolder;
        int renameError;
        int number;
    };
    // A budget of 285 runs out on the last byte of the work file. One of 386 pays for the work
    // file and leaves 100 bytes, too few for the 286 of the copy. The other rows leave the budget
    // at -1 and fail by a refused folder or rename.
    const Fault faults[] = {
        {"work file cut short", workFile - 1, QString(), 0, 61},
        {"copy over the file cut short", workFile + 100, QString(), 0, 61},
        {"Standby folder refuses", -1, t.app.folders.StandbyFolder, 0, 70},
        {"Pool folder refuses", -1, t.app.folders.PoolFolder, 0, 70},
        {"rename refused", -1, QString(), EXDEV, 75},
    };
    t.app.files.BetPoolFilePath = t.app.folders.PoolFolder + "Club.bpl";
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        writeBytes(t.app.files.BetPoolFilePath, pool);
        // A new one for each row, so that the budget spent or the folder refused in one row does
        // not carry over to the next.
        FaultyFileSystem files;
        t.app.services.fileSystem = &files;
        files.writeBudget = fault.writeBudget;
        files.renameError = fault.renameError;
        if (!fault.refusedFolder.isEmpty())
            files.refuseWritesIn(fault.refusedFolder);

        // The number tells the faults apart: 61 for a write cut short, 70 for a folder that
        // refuses, 75 for the rename.
        EXPECT_EQ(ErrorNumber([&] { DeleteFileEntry(t.app, 3, EntryKind::BetPool); }), fault.number);
        EXPECT_EQ(readBytes(t.app.files.BetPoolFilePath), pool);
        // Hidden files are listed too, since a temporary file with a leading dot would otherwise
        // go unseen.
        EXPECT_EQ(QDir(t.app.folders.PoolFolder).entryList(QDir::Files | QDir::Hidden), QStringList{"Club.bpl"});
        EXPECT_EQ(QDir(t.app.folders.StandbyFolder).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
}

TEST_F(FileServicesTest, CopyToStandbyThatFailsLeavesTheLeftoverAsItWas) {
    const QString source = t.app.folders.DatabaseFolder + "Usny649a.db";
    const QString copy = t.app.folders.StandbyFolder + "Usny649a.db";
    writeBytes(source, records(12, 34));
    writeBytes(copy, "old leftover");
    // The budget is under the 408 bytes to copy. The error must come from the write itself, not
    // from the check of the free space, which ends in a message and false.
    t.fileSystem.writeBudget = 100;
    EXPECT_EQ(ErrorNumber([&] {
                  CopyToStandby(t.app, t.app.folders.DatabaseFolder, 408, source, t.app.folders.StandbyFolder);
              }),
              61);
    EXPECT_EQ(readBytes(copy), "old leftover");
    // The half-written copy must not stay beside the leftover under another name.
    EXPECT_EQ(QDir(t.app.folders.StandbyFolder).entryList(QDir::Files | QDir::Hidden), QStringList{"Usny649a.db"});
}

TEST_F(FileServicesTest, CapitalizeFirst) {
    EXPECT_EQ(CapitalizeFirst("usny649a.db"), "Usny649a.db");
    EXPECT_EQ(CapitalizeFirst("Usny649a.db"), "Usny649a.db");
    // Letters outside ASCII are capitalized too.
    EXPECT_EQ(CapitalizeFirst(QString::fromUtf8("éte")), QString::fromUtf8("Éte"));
    EXPECT_EQ(CapitalizeFirst(""), "");
    EXPECT_EQ(CapitalizeFirst(QString::fromUtf8("ßlotto.db")), QString::fromUtf8("ßlotto.db"));  // the name keeps its length
}

TEST_F(FileServicesTest, DecimalsInDataFilesUseAFullStopOnEverySystem) {
    // A QLocale made without arguments is the current default. It is kept here and put back at the
    // end, because the default holds for the whole process and would reach later tests.
    const QLocale saved;
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::French, QLocale::France),
                                  QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(locale);
        const std::string name = locale.name().toStdString();
        EXPECT_EQ(FormatDecimal(t.app, 12.5, "0000000.00"), "0000012.50") << name;
        const QString grouped = FormatDecimal(t.app, 1234.5, "#,##0.00");
        // The grouping mark may differ by system, so only the end is compared. Exactly one full
        // stop rules out a mark such as the German one, which would give two.
        EXPECT_TRUE(grouped.endsWith("234.50") && grouped.count('.') == 1) << grouped.toStdString() << " " << name;
        // A single comma or stop is the decimal mark. When both occur, the last one is, so
        // "1,234.5" and "1.234,5" are the same number. A comma that comes twice can only group,
        // which makes "1,234,567" a whole number.
        const std::pair<const char*, double> cases[] = {
            {"0000012.50", 12.5}, {"12,5", 12.5},      {"12.5", 12.5},       {" 7 ", 7.0},
            {"-3,25", -3.25},     {"1,234.5", 1234.5}, {"1.234,5", 1234.5}, {"1,234,567", 1234567.0},
        };
        for (const auto& [text, value] : cases)
            EXPECT_DOUBLE_EQ(ParseDecimal(t.app, text), value) << text << " " << name;
        // Text that is empty, cut off as in "1e", wrongly grouped or not a finite number must
        // throw error 13, not yield 0.
        for (const char* bad : {"", "abc", "12,5,0.1", "1e", "nan"}) {
            try {
                ParseDecimal(t.app, bad);
                ADD_FAILURE() << bad;
            } catch (const RuntimeError& e) {
                EXPECT_EQ(e.number, 13) << bad;
            }
        }
    }
    QLocale::setDefault(saved);
}

namespace {
// Moves nothing to the real trash: removes the file and records it.
class TrashingShell : public RecordingShell {
public:
    // The path is recorded even when the move is refused, so an empty list proves that the shell
    // was not asked. The file is removed only when trashResult is true, since the right side of &&
    // runs only then.
    bool moveToTrash(const QString& path) override {
        trashed << path;
        return trashResult && QFile::remove(path);
    }
};
}  // namespace

TEST_F(FileServicesTest, RecycleFileAsksFirstAndTellsWhetherItWasDone) {
    TrashingShell shell;
    t.app.services.shell = &shell;
    const QString path = t.app.folders.PoolFolder + "Club.bpl";
    writeBytes(path, records(2, 22));

    EXPECT_FALSE(RecycleFile(t.app, path));  // the scripted box answers No
    EXPECT_TRUE(shell.trashed.isEmpty());
    EXPECT_EQ(t.messages.last().number, 30050);
    EXPECT_TRUE(t.messages.last().text.contains("\"Club.bpl\""));
    EXPECT_EQ(t.messages.last().buttons, MsgBox::YesNo | MsgBox::IconQuestion);

    // The user agrees but the trash refuses: the result is false, a second message tells of it,
    // and the file is not deleted some other way.
    shell.trashResult = false;
    t.messages.answers.enqueue(MsgBox::YesPressed);
    EXPECT_FALSE(RecycleFile(t.app, path));
    EXPECT_EQ(t.messages.last().number, 30051);
    EXPECT_TRUE(QFileInfo::exists(path));

    shell.trashResult = true;
    // Each answer serves one box, so the Yes must be queued again.
    t.messages.answers.enqueue(MsgBox::YesPressed);
    EXPECT_TRUE(RecycleFile(t.app, path));
    EXPECT_EQ(shell.trashed.last(), path);
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(FileServicesTest, OpenDocumentHandsOnlyWebAndMailAddressesToTheDesktop) {
    struct Case {
        const char* address;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.org/databases.htm", true}, {"http://example.org/", true},
        {"mailto:support@example.org", true},        {"ftp://example.org/x", false},
        {"file:///etc/passwd", false},                {"javascript:alert(1)", false},
    };
    for (const Case& c : cases) {
        // Both recorders add up over calls; clearing them makes each row count its own call only.
        t.shell.openedUrls.clear();
        t.messages.shown.clear();
        // An address is either handed to the desktop or answered with a message, so the two counts
        // checked below are always 1 and 0 or the reverse.
        OpenDocument(t.app, 0, c.address, QString(), 10002, "the page");
        EXPECT_EQ(t.shell.openedUrls.size(), c.opened ? 1 : 0) << c.address;
        EXPECT_EQ(t.messages.shown.size(), c.opened ? 0 : 1) << c.address;
    }
    // The desktop could not open it: mode 0 names the argument, with the information icon.
    t.shell.urlResult = false;
    t.messages.shown.clear();
    OpenDocument(t.app, 0, "mailto:support@example.org", QString(), 10003, "support@example.org");
    ASSERT_EQ(t.messages.numbers(), QList<int>{10003});
    EXPECT_TRUE(t.messages.last().text.startsWith("Unable to access support@example.org\n\n"));
    EXPECT_EQ(t.messages.last().buttons, MsgBox::IconInformation);
    EXPECT_TRUE(t.messages.last().beep);
    // Other modes show nothing.
    OpenDocument(t.app, 2, "https://example.org/", QString(), 10002, "x");
    EXPECT_EQ(t.messages.shown.size(), 1);
}

TEST_F(FileServicesTest, OpenDocumentOpensOnlyPlainFilesOfTheProgramFolders) {
    const QString help = t.app.folders.ProgramFolder + "RE30.zez";
    writeBytes(help, "help");
    writeBytes(t.app.folders.TempFolder + "Usny649a.txt", "export");
    writeBytes(t.app.folders.DownloadFolder + "Website.bat", "start http://example.org");
    writeBytes(t.app.folders.DownloadFolder + "update", "#!/bin/sh\n");
    // This file has no extension to give it away; the execute permission alone must get it
    // refused.
    QFile::setPermissions(t.app.folders.DownloadFolder + "update",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    writeBytes(t.path("outside.txt"), "not ours");
    // The link lies inside the Temp folder but leads out of it, so a check of the path as written
    // would let it through.
    QFile::link(t.path("outside.txt"), t.app.folders.TempFolder + "link.txt");

    OpenDocument(t.app, 1, "RE30.zez", t.app.folders.ProgramFolder, 10004, "RE30.zez");
    OpenDocument(t.app, 1, "Usny649a.txt", t.app.folders.TempFolder, 10004, "Usny649a.txt");
    // Files are opened by their canonical path, with links resolved, so the expected paths are
    // resolved the same way.
    EXPECT_EQ(t.shell.openedFiles, QStringList({QFileInfo(help).canonicalFilePath(),
                                                QFileInfo(t.app.folders.TempFolder + "Usny649a.txt").canonicalFilePath()}));
    EXPECT_TRUE(t.messages.shown.isEmpty());

    struct Refused {
        const char* file;
        QString folder;
    };
    const Refused refused[] = {
        {"Website.bat", t.app.folders.DownloadFolder},  // a script is never run
        {"update", t.app.folders.DownloadFolder},       // nor an executable file
        {"link.txt", t.app.folders.TempFolder},         // a link out of the program folder
        {"../../outside.txt", t.app.folders.TempFolder},
        {"Missing.hlp", t.app.folders.ProgramFolder},
    };
    for (const Refused& r : refused) {
        t.messages.shown.clear();
        // The message gets the bare file name, so for "../../outside.txt" it does not show the
        // path that was tried.
        OpenDocument(t.app, 1, r.file, r.folder, 10004, QFileInfo(r.file).fileName());
        ASSERT_EQ(t.messages.numbers(), QList<int>{10004}) << r.file;
        EXPECT_TRUE(t.messages.last().text.startsWith("Unable to access " + QFileInfo(r.file).fileName() + "\n\n"));
        EXPECT_TRUE(t.messages.last().text.endsWith("In your case... " + t.app.folders.ProgramFolder)) << r.file;
    }
    // Still the two files opened at the start: none of the refused ones reached the shell.
    EXPECT_EQ(t.shell.openedFiles.size(), 2);
    // A full path with no folder given is no way round the rule.
    OpenDocument(t.app, 1, t.path("outside.txt"), QString(), 10004, "outside.txt");
    EXPECT_EQ(t.shell.openedFiles.size(), 2);
}

namespace {
// A clock that moves on by a set step each time it is read.
class SteppingClock : public Clock {
public:
    // Returns the time before the step, so after a call moment is already one step ahead of what
    // the caller saw. The fields are mutable because now() is const.
    QDateTime now() const override {
        const QDateTime current = moment;
        moment = moment.addMSecs(stepMs);
        ++reads;
        return current;
    }
    // Gives back the full wait, unlike the tests' usual clock, so Pause has a real end time to
    // reach.
    int delay(int milliseconds) const override { return milliseconds; }
    mutable QDateTime moment;
    mutable int reads = 0;
    int stepMs = 50;
};
}  // namespace

TEST_F(FileServicesTest, PauseAcrossMidnightEndsOnTime) {
    SteppingClock clock;
    clock.moment = QDateTime(QDate(2026, 12, 17), QTime(23, 59, 59, 900));
    t.app.services.clock = &clock;
    // In steps of 50 ms the end, 500 ms on, is met exactly by the reading ten steps after the
    // start. A count of seconds since midnight would fall back to 0 on the way. The step is taken
    // off below to get the last time Pause saw.
    Pause(t.app, 0.5);
    // Started at 23:59:59.900, it returns on the first reading at or after 00:00:00.400.
    EXPECT_EQ(clock.moment.addMSecs(-clock.stepMs), QDateTime(QDate(2026, 12, 18), QTime(0, 0, 0, 400)));

    // The tests' clock makes every wait 0.
    t.app.services.clock = &t.clock;
    Pause(t.app, 0.5);
}
