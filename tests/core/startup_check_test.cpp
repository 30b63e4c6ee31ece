/*
 * Drives the start-up routines on real files in a private folder tree and judges them by what is
 * then on disk, by the recorded message numbers and by the stored Autoload value. Misplaced files
 * are moved home, lengths checked, database names capitalised and the automatic database loaded;
 * tests run one of these steps alone or all of them in that order through StartupCheck. The
 * helpers write with QFile directly, so faults planted in t.app.services.fileSystem hit the
 * routines and not the preparation. A fixture is new for each test, but the rounds of a loop share
 * it, so such loops clear files and messages themselves.
 */
#include "core/startup_check.h"

#include "core/file_services.h"
#include "core/settings.h"
#include "core/texts.h"
#include "platform/registry_store.h"
#include "support/lottery_fixture.h"
#include "support/test_app.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

// A program folder with its data folders under the test's private home.
class StartupCheckTest : public ::testing::Test {
protected:
    // Each folder path ends in a slash, because the tests and the routines' expected paths are
    // built by plain joining of folder and name. The program folder itself needs no call of its
    // own: mkpath creates it as the parent of the first data folder.
    StartupCheckTest() {
        const QString program = QDir(t.path(QStringLiteral("Quarvelline"))).absolutePath() + QLatin1Char('/');
        Folders& f = t.app.folders;
        f.ProgramFolder = program;
        f.DatabaseFolder = program + QStringLiteral("Database/");
        f.GameFolder = program + QStringLiteral("Game/");
        f.PickFolder = program + QStringLiteral("Pik/");
        f.PoolFolder = program + QStringLiteral("Pool/");
        f.StandbyFolder = program + QStringLiteral("Standby/");
        f.TempFolder = program + QStringLiteral("Temp/");
        f.WheelFolder = program + QStringLiteral("Wheel/");
        f.WinFolder = program + QStringLiteral("Win/");
        f.DownloadFolder = program + QStringLiteral("Download/");
        for (const QString& folder : {f.DatabaseFolder, f.GameFolder, f.PickFolder, f.PoolFolder, f.StandbyFolder,
                                      f.TempFolder, f.WheelFolder, f.WinFolder, f.DownloadFolder})
            QDir().mkpath(folder);
    }

    // Writes a file; a valid stamp becomes its modification time.
    static QString write(const QString& path, const QByteArray& bytes, const QDateTime& stamp = QDateTime()) {
        // Truncate makes a second write to the same path replace the content entirely. A failed
        // open is reported as a test failure but does not stop the test, as EXPECT_TRUE does not
        // return.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write(bytes);
        file.flush();
        // The stamp is set while the file is still open, as setFileTime requires, and after the
        // flush. Bytes still in the buffer would otherwise be written at close and move the
        // modification time to now, which would upset every comparison by date.
        if (stamp.isValid())
            file.setFileTime(stamp, QFileDevice::FileModificationTime);
        file.close();
        return path;
    }
    // A file that cannot be opened gives a marker text instead of an empty array, so a lost file
    // is never taken for an empty one. The damaged autoload test needs this, since one of its
    // files really has no bytes.
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Hidden files are listed too, so a leftover working copy whose name begins with a dot makes
    // an exact comparison of names fail. The result is sorted by name, which lets tests compare
    // whole lists.
    static QStringList names(const QString& folder) {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
    // Reads the value back from the store, apart from t.app.settings.AutoloadPath. A routine that
    // changes just the copy in memory would pass a check of the settings and fail this one.
    QString storedAutoload() const {
        return GetRegValue(RegistryRoot::LocalMachine, SettingsKey(), QStringLiteral("Autoload"));
    }

    TestApp t;
    // Fixed dates keep the comparisons independent of the clock. The misplaced file of the first
    // test is dated 1 March 2026, between these two, so the same file can be tried against both an
    // older and a newer namesake.
    const QDateTime older = QDateTime(QDate(2026, 1, 1), QTime(10, 0));
    const QDateTime newer = QDateTime(QDate(2026, 6, 1), QTime(10, 0));
};

// ---- Misplaced files ------------------------------------------------------------------------

struct MisplacedCase {
    // Shown by SCOPED_TRACE when a check of this case fails, as the cases share one test body.
    const char* title;
    int homeAge;      // 0 no namesake at home, 1 older, 2 equally old, 3 newer
    int answer;       // the answer to message 10007 when it is asked
    bool tempHolder;  // an earlier file of that name lies in Temp
    bool asked;
    const char* homeContent;  // the content at home afterwards
    const char* tempName;     // where the misplaced file went in Temp, or nullptr
};

// A misplaced file replaces its namesake without a question when it is as old or newer; only a
// newer file at home brings up message 10007. Yes then replaces the file at home, while No keeps
// it and sends the misplaced one to Temp, under a numbered name if its own is taken there.
TEST_F(StartupCheckTest, MisplacedDatabaseGoesHomeByTheRuleOfDates) {
    const MisplacedCase cases[] = {
        {"no namesake", 0, 0, false, false, "misplaced", nullptr},
        {"older namesake", 1, 0, false, false, "misplaced", nullptr},
        {"equally old namesake", 2, 0, false, false, "misplaced", nullptr},
        {"newer namesake, Yes", 3, MsgBox::YesPressed, false, true, "misplaced", nullptr},
        {"newer namesake, No", 3, MsgBox::NoPressed, false, true, "home", "Usny649a.db"},
        {"newer namesake, No, Temp taken", 3, MsgBox::NoPressed, true, true, "home", "Usny649a (2).db"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // The cases share one fixture, so messages and files of the previous case go first. A file
        // left in Temp, for instance, would turn the plain name expected after No into a numbered
        // one.
        t.messages.shown.clear();
        const Folders& f = t.app.folders;
        for (const QString& folder : {f.DatabaseFolder, f.TempFolder, f.ProgramFolder})
            for (const QString& name : names(folder))
                QFile::remove(folder + name);
        const QDateTime stamp = QDateTime(QDate(2026, 3, 1), QTime(10, 0));
        const QString source = write(f.ProgramFolder + "Usny649a.db", "misplaced", stamp);
        // With homeAge 1 the file at home is from January, with 2 it has the very date of the
        // misplaced one, with 3 it is from June. For 0 nothing is written and the move meets no
        // namesake.
        if (c.homeAge)
            write(f.DatabaseFolder + "Usny649a.db", "home", c.homeAge == 1 ? older : c.homeAge == 2 ? stamp : newer);
        if (c.tempHolder)
            write(f.TempFolder + "Usny649a.db", "earlier");
        // An answer is queued only where a question is expected. One queued for a silent case
        // would stay in the queue and answer the question of a later case.
        if (c.answer)
            t.messages.answers.enqueue(c.answer);

        MoveMisplacedFiles(t.app, "*.db", f.ProgramFolder, f.DatabaseFolder);

        EXPECT_FALSE(QFileInfo::exists(source));
        EXPECT_EQ(read(f.DatabaseFolder + "Usny649a.db"), c.homeContent);
        if (c.asked) {
            // A file set aside under a free name is named where it went.
            ASSERT_EQ(t.messages.numbers(), c.tempHolder ? QList<int>({10007, 30683}) : QList<int>{10007});
            const RecordedMessage& question = t.messages.shown.first();
            EXPECT_TRUE(question.text.startsWith("Quarvelline found Usny649a.db in the wrong folder"));
            // The second button of a Yes/No box is No, so a user who just presses Enter keeps the
            // newer file at home.
            EXPECT_EQ(question.buttons, MsgBox::YesNo | MsgBox::IconQuestion | MsgBox::DefaultButton2);
            if (c.tempHolder) {
                EXPECT_EQ(t.messages.last().text,
                          "Usny649a.db is in the Quarvelline Temp folder under the name Usny649a (2).db");
            }
        } else {
            EXPECT_TRUE(t.messages.shown.isEmpty());
        }
        if (c.tempName) {
            EXPECT_EQ(read(f.TempFolder + c.tempName), "misplaced");
        }
        if (c.tempHolder) {
            EXPECT_EQ(read(f.TempFolder + "Usny649a.db"), "earlier");
        }
        // The move keeps the file's modification time.
        if (!c.tempName) {
            // The date must survive the move because later sweeps compare by it. Had the move
            // stamped the file with the current time, the next namesake would look older and raise
            // a needless question.
            EXPECT_EQ(QFileInfo(f.DatabaseFolder + "Usny649a.db").lastModified(), stamp);
        }
        // No temporary file is left behind.
        for (const QString& folder : {f.DatabaseFolder, f.TempFolder})
            for (const QString& name : names(folder))
                EXPECT_FALSE(name.startsWith('.')) << name.toStdString();
    }
}

// A namesake spelt with other capitals is another file, which the old system could never hold
// beside the first: it is never replaced by the rule of dates, but kept in Temp, and the user told.
TEST_F(StartupCheckTest, NamesakeSpeltWithOtherCapitalsIsKeptInTempNotReplaced) {
    // The misplaced file is the newer one here, so the rule of dates alone would replace the file
    // at home silently. Instead the old one leaves for Temp, where its name is already taken, and
    // becomes "Usny649a (2).db". The test needs a file system that tells capitals apart.
    const Folders& f = t.app.folders;
    write(f.TempFolder + "Usny649a.db", "in Temp before");
    write(f.ProgramFolder + "usny649a.DB", "misplaced", newer);
    write(f.DatabaseFolder + "Usny649a.db", "home", older);
    MoveMisplacedFiles(t.app, "*.db", f.ProgramFolder, f.DatabaseFolder);
    EXPECT_EQ(names(f.DatabaseFolder), QStringList{"usny649a.DB"});
    EXPECT_EQ(read(f.DatabaseFolder + "usny649a.DB"), "misplaced");
    EXPECT_EQ(read(f.TempFolder + "Usny649a (2).db"), "home");
    EXPECT_EQ(read(f.TempFolder + "Usny649a.db"), "in Temp before");
    EXPECT_TRUE(names(f.ProgramFolder).isEmpty());
    // Message 30682 is a notice in place of question 10007: no answer is queued and nothing has to
    // be decided, since both files are kept.
    ASSERT_EQ(t.messages.numbers(), QList<int>{30682});
    EXPECT_TRUE(t.messages.last().text.contains("Usny649a.DB in the wrong folder")) << t.messages.last().text.toStdString();
    EXPECT_TRUE(t.messages.last().text.endsWith("under the name Usny649a (2).db"));

    // Two misplaced files of one name in two spellings: both end up kept, one home, one in Temp.
    t.messages.shown.clear();
    // The sweep of the program folder brings "cdon649a.db" home first. The sweep of the Game
    // folder then finds it as a namesake in another spelling and moves it to Temp, this time under
    // its own name because that is free. Only the second move gives a message.
    write(f.ProgramFolder + "cdon649a.db", "first", older);
    write(f.GameFolder + "Cdon649a.db", "second", newer);
    MoveMisplacedFiles(t.app, "*.db", f.ProgramFolder, f.DatabaseFolder);
    MoveMisplacedFiles(t.app, "*.db", f.GameFolder, f.DatabaseFolder);
    EXPECT_EQ(read(f.DatabaseFolder + "Cdon649a.db"), "second");
    EXPECT_EQ(read(f.TempFolder + "cdon649a.db"), "first");
    EXPECT_EQ(t.messages.numbers(), QList<int>{30682});
}

TEST_F(StartupCheckTest, SweepsGatherEveryKindIntoItsHomeFolder) {
    // The lengths are chosen to pass the integrity check that follows the sweeps in the same call;
    // a file of wrong length would end up in Temp instead. Pick.wpk, for example, has 14 bytes: 11
    // plus 3 for its single number. Other.WIN shows that the pattern ignores the case of the
    // extension.
    const Folders& f = t.app.folders;
    write(f.PoolFolder + "Club.win", QByteArray(71, 'w'));
    write(f.WheelFolder + "Other.WIN", QByteArray(71, 'w'));
    write(f.ProgramFolder + "Big.gm6", "[Settings]");
    write(f.WinFolder + "Full.wl7", "[Settings]");
    write(f.DatabaseFolder + "Friends.bpl", QByteArray(22, 'p'));
    write(f.GameFolder + "Wheel.wpl", QByteArray(41, 'p'));
    write(f.PoolFolder + "Pick.wpk", "Setup=01\r\n05\r\n");
    write(f.WinFolder + "Usny649a.db", QByteArray(34 * 9, ' '));
    write(f.ProgramFolder + "Scenario.cd", "");

    StartupCheck(t.app);

    EXPECT_EQ(names(f.WinFolder), (QStringList{"Club.win", "Other.WIN"}));
    EXPECT_EQ(names(f.GameFolder), QStringList{"Big.gm6"});
    EXPECT_EQ(names(f.WheelFolder), QStringList{"Full.wl7"});
    EXPECT_EQ(names(f.PoolFolder), (QStringList{"Friends.bpl", "Wheel.wpl"}));
    EXPECT_EQ(names(f.PickFolder), QStringList{"Pick.wpk"});
    EXPECT_EQ(names(f.DatabaseFolder), QStringList{"Usny649a.db"});
    // No sweep claims this extension, so the file has to stay where it was.
    EXPECT_EQ(names(f.ProgramFolder), QStringList{"Scenario.cd"});
}

TEST_F(StartupCheckTest, SecondNamesakeOfTheSweepIsComparedByDate) {
    const Folders& f = t.app.folders;
    // The program folder's copy goes home first; the newer one of the Game folder then replaces it
    // without a question, since the move kept the first one's date.
    const QByteArray first(34, '1'), second(34, '2'), third(34, '3'), fourth(34, '4');
    // Contents of 34 bytes are one whole database record, so the integrity check leaves the files
    // alone and only the dates decide.
    write(f.ProgramFolder + "Usny649a.db", first, older);
    write(f.GameFolder + "Usny649a.db", second, newer);
    StartupCheck(t.app);
    EXPECT_EQ(read(f.DatabaseFolder + "Usny649a.db"), second);
    EXPECT_FALSE(t.messages.numbers().contains(10007));

    // The other way round the second one is older, and message 10007 asks.
    write(f.ProgramFolder + "Usny649a.db", third, newer);
    write(f.GameFolder + "Usny649a.db", fourth, older);
    t.messages.shown.clear();
    StartupCheck(t.app);
    EXPECT_TRUE(t.messages.numbers().contains(10007));
    EXPECT_EQ(read(f.DatabaseFolder + "Usny649a.db"), third);
    EXPECT_EQ(read(f.TempFolder + "Usny649a.db"), fourth);
}

TEST_F(StartupCheckTest, FailedMoveLeavesTheSourceAndReportsIt) {
    const Folders& f = t.app.folders;
    write(f.ProgramFolder + "usny649a.db", "misplaced");
    // With its target folder gone the move cannot begin, which gives error 76. The message writes
    // the name with a capital although the file on disk keeps its small letter.
    QDir(f.DatabaseFolder).removeRecursively();
    MoveMisplacedFiles(t.app, "*.db", f.ProgramFolder, f.DatabaseFolder);
    EXPECT_EQ(read(f.ProgramFolder + "usny649a.db"), "misplaced");
    ASSERT_EQ(t.messages.numbers(), QList<int>{10025});
    EXPECT_TRUE(t.messages.last().text.endsWith("Error found  :  {76} Path not found (Usny649a.db)"))
        << t.messages.last().text.toStdString();

    // The same for a damaged file that cannot be set aside: it stays where it is.
    QDir().mkpath(f.DatabaseFolder);
    // 35 bytes are one more than a whole record, so the file counts as damaged. Message 10008
    // comes before the attempt to move it and 10025 after the attempt failed, hence the two
    // numbers in this order.
    write(f.DatabaseFolder + "Usny649b.db", QByteArray(35, ' '));
    QDir(f.TempFolder).removeRecursively();
    t.messages.shown.clear();
    CheckFileIntegrity(t.app);
    EXPECT_EQ(t.messages.numbers(), (QList<int>{10008, 10025}));
    EXPECT_EQ(QFileInfo(f.DatabaseFolder + "Usny649b.db").size(), 35);
}

// A move that fails at any step (the copy cut short, a home folder that takes no new file, a
// refused rename) leaves the source byte for byte where it was and nothing at home, and message
// 10025 names the error and the file.
TEST_F(StartupCheckTest, MoveThatFailsLeavesTheSourceWhole) {
    struct Fault {
        const char* name;
        // Number of bytes that may be written before the disk counts as full; -1 sets no limit.
        // The file has 3 x 34 = 102 bytes, so a budget of 20 stops the copy in the middle.
        qint64 writeBudget;
        bool refuseHome;
        // The errno value the rename fails with, or 0 to let it through. EXDEV is what a rename
        // across two file systems gives.
        int renameError;
        const char* error;
    };
    const Fault faults[] = {
        {"disk full at once", 0, false, 0, "{61} Disk full"},
        {"disk full part-way", 20, false, 0, "{61} Disk full"},
        {"home refuses new files", -1, true, 0, "{70} Permission denied"},
        {"rename refused", -1, false, EXDEV, "{75} Path/File access error"},
    };
    const Folders& f = t.app.folders;
    const QByteArray bytes(3 * 34, 'm');
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        t.messages.shown.clear();
        // Written before the faulty file system is installed, and again in each round with the
        // same bytes and date, so every fault starts from the same state.
        const QString source = write(f.ProgramFolder + "usny649a.db", bytes, older);
        // A new object for each round keeps a budget or a refusal from carrying over into the next
        // fault.
        FaultyFileSystem files;
        t.app.services.fileSystem = &files;
        files.writeBudget = fault.writeBudget;
        files.renameError = fault.renameError;
        if (fault.refuseHome)
            files.refuseWritesIn(f.DatabaseFolder);

        MoveMisplacedFiles(t.app, "*.db", f.ProgramFolder, f.DatabaseFolder);

        EXPECT_EQ(read(source), bytes);
        EXPECT_EQ(QFileInfo(source).lastModified(), older);
        // This also covers the part-way case: the 20 bytes already written must be removed, even
        // if they lie under a hidden name.
        EXPECT_TRUE(names(f.DatabaseFolder).isEmpty());
        ASSERT_EQ(t.messages.numbers(), QList<int>{10025});
        const QString ending = QStringLiteral("Error found  :  %1 (Usny649a.db)").arg(fault.error);
        EXPECT_TRUE(t.messages.last().text.endsWith(ending)) << t.messages.last().text.toStdString();
    }
}

// A file that takes the name between the check for a namesake and the rename is never replaced:
// the move stops with error 58 and both files stay as they are.
TEST_F(StartupCheckTest, NameTakenAtTheLastMomentIsNeverReplaced) {
    const Folders& f = t.app.folders;
    const QString source = write(f.ProgramFolder + "Usny649a.db", "misplaced");
    // The hook runs after the routine has looked for a namesake and found none, which is the one
    // moment an earlier check cannot cover. So the rename itself has to refuse an existing target.
    // The hook writes through QFile and therefore does not call itself again.
    t.fileSystem.beforeRename = [&](const QString&, const QString& to) { write(to, "arrived meanwhile"); };

    MoveMisplacedFiles(t.app, "*.db", f.ProgramFolder, f.DatabaseFolder);

    EXPECT_EQ(read(source), "misplaced");
    EXPECT_EQ(read(f.DatabaseFolder + "Usny649a.db"), "arrived meanwhile");
    // The move's own working copy must be gone as well, leaving just the file that arrived.
    EXPECT_EQ(names(f.DatabaseFolder), QStringList{"Usny649a.db"});
    ASSERT_EQ(t.messages.numbers(), QList<int>{10025});
    EXPECT_TRUE(t.messages.last().text.endsWith("{58} File already exists (Usny649a.db)"))
        << t.messages.last().text.toStdString();
}

// A damaged file whose Temp folder refuses it stays in its home folder.
TEST_F(StartupCheckTest, DamagedFileThatCannotBeSetAsideStaysWhole) {
    const Folders& f = t.app.folders;
    const QByteArray damaged(35, 'd');
    write(f.DatabaseFolder + "Usny649a.db", damaged);
    // Only Temp refuses new files; the Database folder still works. The damaged file must
    // therefore not be removed from home until its copy in Temp is complete.
    t.fileSystem.refuseWritesIn(f.TempFolder);
    CheckFileIntegrity(t.app);
    EXPECT_EQ(read(f.DatabaseFolder + "Usny649a.db"), damaged);
    EXPECT_TRUE(names(f.TempFolder).isEmpty());
    EXPECT_EQ(t.messages.numbers(), (QList<int>{10008, 10025}));
    EXPECT_TRUE(t.messages.last().text.endsWith("{70} Permission denied (Usny649a.db)"))
        << t.messages.last().text.toStdString();
}

TEST_F(StartupCheckTest, SymbolicLinksAreNeverFollowedMovedOrDeleted) {
    const Folders& f = t.app.folders;
    // At 35 bytes the target has a wrong length for both .db and .bpl. If a link were followed,
    // the integrity check would report 10008 and set something aside, so the single 10009 at the
    // end proves that none was.
    const QString outside = write(t.path("outside.db"), QByteArray(35, 'x'));
    // This link lies where a misplaced database would be picked up by the sweep. The two below lie
    // in the folders whose files have their length checked, one of them also being the automatic
    // database.
    ASSERT_TRUE(QFile::link(outside, f.ProgramFolder + "link.db"));
    ASSERT_TRUE(QFile::link(outside, f.DatabaseFolder + "inside.db"));
    ASSERT_TRUE(QFile::link(outside, f.PoolFolder + "pool.bpl"));
    t.app.settings.AutoloadPath = f.DatabaseFolder + "inside.db";

    StartupCheck(t.app);

    EXPECT_TRUE(QFileInfo(f.ProgramFolder + "link.db").isSymLink());
    EXPECT_TRUE(QFileInfo(f.DatabaseFolder + "inside.db").isSymLink());
    EXPECT_TRUE(QFileInfo(f.PoolFolder + "pool.bpl").isSymLink());
    EXPECT_EQ(QFileInfo(outside).size(), 35);
    EXPECT_TRUE(names(f.TempFolder).isEmpty());
    // A link named as the automatic database counts as missing.
    EXPECT_EQ(t.messages.numbers(), QList<int>{10009});
}

// ---- Integrity ------------------------------------------------------------------------------

struct IntegrityCase {
    const char* folder;  // "Database", "Pool", "Win", "Pik"
    const char* name;
    QByteArray bytes;
    // True when the file must stay at home without a message, false when it must be found
    // unchanged in Temp.
    bool sound;
};

QByteArray pickFile(const QByteArray& firstLine, int length) {
    // Pads the first line and its line end with zeros up to the wanted length, or cuts them to it.
    // pickFile("Setup=20", 19) gives 8 + 2 bytes and nine zeros. qMax keeps the padding from going
    // negative when the length is shorter than the line.
    QByteArray bytes = firstLine + "\r\n";
    bytes.append(QByteArray(qMax(0, length - int(bytes.size())), '0'));
    return bytes.left(length);
}

TEST_F(StartupCheckTest, LengthRulesOfEveryKind) {
    // A .db file is a multiple of 34 bytes, zero included, a .bpl file of 22 and a .win file of
    // 71. A .wpk file has 11 bytes plus 3 for each number its header announces: "Setup=12" needs
    // 11 + 3 x 12 = 47, so 46 is damaged. In keno.bpk one set of 10 numbers takes 10 x 3 + 1 = 31
    // bytes after the first 19. A .bpk file without a readable header is damaged whatever its
    // length.
    const IntegrityCase cases[] = {
        {"Database", "empty.db", QByteArray(), true},
        {"Database", "one.db", QByteArray(34, ' '), true},
        {"Database", "odd.db", QByteArray(35, ' '), false},
        {"Pool", "sound.bpl", QByteArray(44, ' '), true},
        {"Pool", "short.BPL", QByteArray(23, ' '), false},
        {"Win", "sound.win", QByteArray(142, ' '), true},
        {"Win", "short.win", QByteArray(70, ' '), false},
        // Type 3, 2 sets of 5 numbers: 19 + 2 x 21; the same header with type 2: 19 + 2 x 16.
        {"Pik", "power.bpk", pickFile("Setup=3020549", 61), true},
        {"Pik", "lotto.bpk", pickFile("Setup=2020549", 51), true},
        {"Pik", "lotto61.bpk", pickFile("Setup=2020549", 61), false},
        {"Pik", "keno.bpk", pickFile("Setup=1011080", 19 + 31), true},
        {"Pik", "empty.bpk", QByteArray(), false},
        {"Pik", "emptyline.bpk", pickFile("", 19), false},
        {"Pik", "letters.bpk", pickFile("Setup=2ab0549", 19), false},
        {"Pik", "cut.bpk", pickFile("Setup=20", 19), false},
        {"Pik", "twelve.wpk", pickFile("Setup=12", 47), true},
        {"Pik", "eleven.wpk", pickFile("Setup=12", 46), false},
        {"Pik", "letters.wpk", pickFile("Setup=x2", 11), false},
        // A long first line without a line end: only its beginning counts.
        {"Pik", "long.wpk", "Setup=00" + QByteArray(3, 'x'), true},
        {"Pik", "huge.wpk", "Setup=00" + QByteArray(1 << 20, 'x'), false},
    };
    const QString program = t.app.folders.ProgramFolder;
    for (const auto& c : cases)
        write(program + c.folder + "/" + c.name, c.bytes);

    CheckFileIntegrity(t.app);

    QList<int> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        const QString home = program + c.folder + "/" + name;
        // Only databases get a capital on their way to Temp; the other kinds keep their spelling,
        // so "short.BPL" is looked for unchanged.
        const QString aside =
            t.app.folders.TempFolder + (QLatin1String(c.folder) == "Database" ? CapitalizeFirst(name) : name);
        EXPECT_EQ(QFileInfo::exists(home), c.sound);
        EXPECT_EQ(QFileInfo::exists(aside), !c.sound);
        if (!c.sound) {
            EXPECT_EQ(read(aside), c.bytes);
            expected << 10008;
        }
    }
    // Every entry is 10008, so this checks the number of messages: one for each damaged file, none
    // for a sound one and no notice of another name, as Temp was empty.
    EXPECT_EQ(t.messages.numbers(), expected);
    // The message names the file with a capital letter.
    EXPECT_TRUE(t.messages.shown.first().text.contains("\n\nOdd.db\n\ndoes not match"));
    EXPECT_EQ(t.messages.shown.first().buttons, MsgBox::IconExclamation);
}

TEST_F(StartupCheckTest, DamagedFileNeverReplacesOneInTemp) {
    const Folders& f = t.app.folders;
    // Both the plain name and the first numbered one are taken, so the search for a free name has
    // to go on to 3.
    write(f.TempFolder + "Usny649a.db", "earlier");
    write(f.TempFolder + "Usny649a (2).db", "earlier 2");
    write(f.DatabaseFolder + "usny649a.db", QByteArray(35, 'd'));
    CheckFileIntegrity(t.app);
    EXPECT_EQ(read(f.TempFolder + "Usny649a.db"), "earlier");
    EXPECT_EQ(read(f.TempFolder + "Usny649a (2).db"), "earlier 2");
    EXPECT_EQ(read(f.TempFolder + "Usny649a (3).db"), QByteArray(35, 'd'));

    // A name that holds a percent sign and a digit keeps it in its free form.
    write(f.TempFolder + "Club %1 50%2.win", "earlier");
    // 70 bytes are one short of a .win record. If the numbered name were built by filling
    // placeholders in a text that already holds the file name, the "%1" of the name would be
    // replaced by the number.
    write(f.WinFolder + "Club %1 50%2.win", QByteArray(70, 'w'));
    CheckFileIntegrity(t.app);
    EXPECT_EQ(read(f.TempFolder + "Club %1 50%2 (2).win"), QByteArray(70, 'w'));
}

TEST_F(StartupCheckTest, ReadOnlyDataFileBecomesWritable) {
    // The length is sound, so the file stays in place and its permissions are the only thing the
    // check may change.
    const QString path = write(t.app.folders.PoolFolder + "Club.bpl", QByteArray(22, ' '));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    CheckFileIntegrity(t.app);
    EXPECT_TRUE(QFile::permissions(path) & QFileDevice::WriteOwner);
}

// ---- Names ----------------------------------------------------------------------------------

TEST_F(StartupCheckTest, DatabaseNamesGetTheirCapitalAndTheAutoloadFollows) {
    const Folders& f = t.app.folders;
    write(f.DatabaseFolder + "usny649a.db", QByteArray(34, ' '));
    write(f.DatabaseFolder + "Cdon649a.db", QByteArray(34, ' '));
    t.app.settings.AutoloadPath = f.DatabaseFolder + "usny649a.db";
    QStringList shown;
    QList<QPair<int, int>> bars;
    StartupCheckProgress progress;
    // The name is reported in its new spelling, also for a file that already had its capital.
    progress.nameChanged = [&](const QString& name) { shown << name; };
    progress.drawBar = [&](int maximum, int value) { bars << qMakePair(maximum, value); };

    CapitalizeDatabaseNames(t.app, progress);

    EXPECT_EQ(names(f.DatabaseFolder), (QStringList{"Cdon649a.db", "Usny649a.db"}));
    EXPECT_EQ(shown, (QStringList{"Cdon649a.db", "Usny649a.db"}));
    // The bar is drawn before each file with the number of files already done, so two databases
    // give 0 and 1 of 2. The last step to 2 of 2 is not drawn here.
    EXPECT_EQ(bars, (QList<QPair<int, int>>{{2, 0}, {2, 1}}));
    EXPECT_EQ(t.app.settings.AutoloadPath, f.DatabaseFolder + "Usny649a.db");
    EXPECT_EQ(storedAutoload(), f.DatabaseFolder + "Usny649a.db");
}

TEST_F(StartupCheckTest, CapitalNeverOverwritesANameThatDiffersOnlyInCase) {
    const Folders& f = t.app.folders;
    // Renaming "usny649a.db" to its capital form would destroy the other file. The file that
    // already has the name keeps it, and the one in small letters goes to Temp without a capital.
    // The different contents show which file ended up where.
    write(f.DatabaseFolder + "Usny649a.db", QByteArray(34, 'U'));
    write(f.DatabaseFolder + "usny649a.db", QByteArray(34, 'u'));
    CapitalizeDatabaseNames(t.app);
    EXPECT_EQ(names(f.DatabaseFolder), QStringList{"Usny649a.db"});
    EXPECT_EQ(read(f.DatabaseFolder + "Usny649a.db"), QByteArray(34, 'U'));
    EXPECT_EQ(read(f.TempFolder + "usny649a.db"), QByteArray(34, 'u'));
    ASSERT_EQ(t.messages.numbers(), QList<int>{30200});
    EXPECT_TRUE(t.messages.last().text.contains("\n\nUsny649a.db\n\nkeeps its name"));
}

// ---- Automatic database ---------------------------------------------------------------------

TEST_F(StartupCheckTest, NoAutoloadShowsNoDatabase) {
    // ".db" is looked for in that very case: an upper-case extension is no automatic database.
    const QString upper = t.app.folders.DatabaseFolder + "Cdon649a.DB";
    // A complete, loadable database, so its extension is the only reason it is not loaded.
    LotteryFixture().write(upper);
    for (const QString& path : {QString(), upper}) {
        SCOPED_TRACE(path.toStdString());
        t.app.settings.AutoloadPath = path;
        StartupCheck(t.app);
        EXPECT_EQ(t.statusBar.display(), "No lottery database file loaded !");
        EXPECT_TRUE(t.app.lottery.DatabasePath.isEmpty());
        EXPECT_TRUE(t.messages.shown.isEmpty());
        // Unlike a missing database, this setting is neither cleared nor reported with 10009.
        EXPECT_EQ(t.app.settings.AutoloadPath, path);
        EXPECT_TRUE(QFileInfo::exists(upper));
    }
}

TEST_F(StartupCheckTest, SoundAutoloadIsLoaded) {
    const Folders& f = t.app.folders;
    LotteryFixture lottery;
    lottery.draw(QDate(2026, 12, 12), {1, 2, 3, 4, 5, 6}, {7});
    // Stored in lower case by an earlier version: found without regard to case and renamed.
    lottery.write(f.DatabaseFolder + "cdon649a.db");
    t.app.settings.AutoloadPath = f.DatabaseFolder + "cdon649a.db";
    // Set to something other than 0 so that the reset made by loading can be seen.
    t.app.lottery.SavedExtraOption = 2;

    StartupCheck(t.app);

    EXPECT_TRUE(t.messages.shown.isEmpty());
    // The capital is given before the database is loaded, and the setting follows the rename.
    // Otherwise loading would look for a name that has just gone.
    EXPECT_EQ(t.app.lottery.DatabasePath, f.DatabaseFolder + "Cdon649a.db");
    EXPECT_EQ(t.app.lottery.LotteryName, "Lotto 6/49");
    EXPECT_EQ(t.app.lottery.LastRecord, 10);
    EXPECT_EQ(t.app.lottery.SavedExtraOption, 0);
    EXPECT_EQ(t.statusBar.display(), "{Canada} Lotto 6/49");
    EXPECT_EQ(storedAutoload(), f.DatabaseFolder + "Cdon649a.db");
}

TEST_F(StartupCheckTest, AutoloadNamedInAnotherCaseIsFound) {
    const Folders& f = t.app.folders;
    LotteryFixture().write(f.DatabaseFolder + "Cdon649a.db");
    // Only the base name differs in case; the extension stays ".db", which has to match exactly.
    // After loading, the setting takes the spelling found on disk.
    t.app.settings.AutoloadPath = f.DatabaseFolder + "CDON649A.db";
    AutoloadDatabase(t.app);
    EXPECT_TRUE(t.messages.shown.isEmpty());
    EXPECT_EQ(t.app.lottery.DatabasePath, f.DatabaseFolder + "Cdon649a.db");
    EXPECT_EQ(t.app.settings.AutoloadPath, f.DatabaseFolder + "Cdon649a.db");
}

TEST_F(StartupCheckTest, MissingOrForeignAutoloadCountsAsMissing) {
    const Folders& f = t.app.folders;
    // Both files hold a valid database. A path that slipped past the rules would load without
    // trouble and leave no 10009, so the test would notice.
    write(f.TempFolder + "Cdon649a.db", LotteryFixture().bytes());
    write(f.DatabaseFolder + "Cdon649a.db.txt", LotteryFixture().bytes());
    // The detour begins with the text of the Database folder, so comparing the start of the path
    // is not enough; it must be resolved first.
    const QString paths[] = {
        f.DatabaseFolder + "Gone.db",
        f.TempFolder + "Cdon649a.db",                       // outside the Database folder
        f.DatabaseFolder + "../Temp/Cdon649a.db",          // the same by a detour
        f.DatabaseFolder + "Cdon649a.db.txt",              // not a database name
        "Cdon649a.db",                                      // not a full path
    };
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        t.messages.shown.clear();
        t.app.settings.AutoloadPath = path;
        WriteSetting(Setting::Autoload, path);
        // Settings, store and loaded path are all filled beforehand, so each of them has to be
        // cleared by the call.
        t.app.lottery.DatabasePath = "something";

        AutoloadDatabase(t.app);

        ASSERT_EQ(t.messages.numbers(), QList<int>{10009});
        EXPECT_EQ(t.messages.last().buttons, MsgBox::IconExclamation);
        EXPECT_TRUE(t.app.settings.AutoloadPath.isEmpty());
        // An emptied value and one that reads as NotCreated() both count as cleared.
        EXPECT_TRUE(storedAutoload().isEmpty() || storedAutoload() == NotCreated());
        EXPECT_TRUE(t.app.lottery.DatabasePath.isEmpty());
        EXPECT_EQ(t.statusBar.display(), "No lottery database file loaded !");
    }
    // Nothing outside the Database folder was touched.
    EXPECT_EQ(names(f.TempFolder), QStringList{"Cdon649a.db"});
    EXPECT_EQ(names(f.DatabaseFolder), QStringList{"Cdon649a.db.txt"});
}

TEST_F(StartupCheckTest, DamagedAutoloadIsSetAside) {
    const Folders& f = t.app.folders;
    LotteryFixture damaged;
    // The bad field keeps the file's length, so neither file is caught by the length check. That
    // is why the damage shows up only at loading, with message 10058 and not 10008.
    damaged.parameters = "2xx4901000000001";  // a header field that is not a number
    // An empty database passes the length test but has no header to load.
    for (const QByteArray& bytes : {damaged.bytes(), QByteArray()}) {
        SCOPED_TRACE(bytes.size());
        t.messages.shown.clear();
        // The first round leaves its file in Temp under this name; without the removal the second
        // one would be set aside as "Cdon649a (2).db".
        QFile::remove(f.TempFolder + "Cdon649a.db");
        write(f.DatabaseFolder + "Cdon649a.db", bytes);
        t.app.settings.AutoloadPath = f.DatabaseFolder + "Cdon649a.db";
        WriteSetting(Setting::Autoload, t.app.settings.AutoloadPath);

        StartupCheck(t.app);

        ASSERT_EQ(t.messages.numbers(), QList<int>{10058});
        EXPECT_TRUE(t.messages.last().text.startsWith(
            "The database file set to load automatically at startup is damaged. Cdon649a.db will be transfered"));
        EXPECT_FALSE(QFileInfo::exists(f.DatabaseFolder + "Cdon649a.db"));
        EXPECT_EQ(read(f.TempFolder + "Cdon649a.db"), bytes);
        EXPECT_TRUE(t.app.settings.AutoloadPath.isEmpty());
        EXPECT_TRUE(storedAutoload().isEmpty() || storedAutoload() == NotCreated());
        EXPECT_TRUE(t.app.lottery.DatabasePath.isEmpty());
        EXPECT_EQ(t.statusBar.display(), "No lottery database file loaded !");
    }
}

// ---- The whole check ------------------------------------------------------------------------

TEST_F(StartupCheckTest, ProgressInTheOrderOfThePhases) {
    write(t.app.folders.DatabaseFolder + "usny649a.db", QByteArray(34, ' '));
    QStringList trace;
    StartupCheckProgress progress;
    // The text puts the value before the maximum, the reverse of the arguments: "bar 1/6" is value
    // 1 of maximum 6.
    progress.drawBar = [&](int maximum, int value) { trace << QStringLiteral("bar %1/%2").arg(value).arg(maximum); };
    progress.phaseDone = [&](int phase) { trace << QStringLiteral("phase %1").arg(phase); };
    progress.nameVisible = [&](bool visible) { trace << (visible ? "name shown" : "name hidden"); };
    progress.nameChanged = [&](const QString& name) { trace << name; };

    StartupCheck(t.app, progress);

    // The name field is shown before phase 2 is reported and hidden before phase 3, so it is
    // visible exactly while names are capitalised. There the maximum is the number of databases,
    // here 1, and its last step 1/1 comes only after phase 3.
    EXPECT_EQ(trace, (QStringList{"bar 1/6", "bar 2/6", "bar 3/6", "bar 4/6", "bar 5/6", "bar 6/6", "phase 1",
                                  "bar 1/5", "bar 2/5", "bar 3/5", "bar 4/5", "bar 5/5", "name shown", "phase 2",
                                  "bar 0/1", "Usny649a.db", "name hidden", "phase 3", "bar 1/1"}));
}

}  // namespace

// A damaged file that cannot take its own name in Temp is named where it went.
TEST_F(StartupCheckTest, DamagedFileSetAsideUnderAFreeNameIsNamedWhereItWent) {
    // With a free name in Temp a damaged file gives 10008 alone, as in the test of the length
    // rules. Since "Odd.db" is taken here, 30683 must follow, or the user would look for the file
    // under the wrong name.
    const Folders& f = t.app.folders;
    write(f.TempFolder + "Odd.db", "earlier");
    write(f.DatabaseFolder + "odd.db", QByteArray(35, ' '));
    CheckFileIntegrity(t.app);
    EXPECT_EQ(read(f.TempFolder + "Odd.db"), "earlier");
    EXPECT_EQ(read(f.TempFolder + "Odd (2).db"), QByteArray(35, ' '));
    ASSERT_EQ(t.messages.numbers(), QList<int>({10008, 30683}));
    EXPECT_EQ(t.messages.last().text, "Odd.db is in the Quarvelline Temp folder under the name Odd (2).db");
}
