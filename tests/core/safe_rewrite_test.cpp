#include "core/file_services.h"
#include "core/folders.h"
#include "platform/runtime_error.h"
#include "core/safe_rewrite.h"
#include "support/test_app.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>

namespace {

struct SafeRewriteTest : ::testing::Test {
    SafeRewriteTest() {
        t.app.folders.ProgramFolder = ProgramFolderLocation();
        MakeFolders(t.app);
        path = t.app.folders.DatabaseFolder + "Usny649a.db";
        original = records(30, 34);
        writeBytes(path, original);
        t.app.lottery.DatabasePath = path;
    }
    TestApp t;
    QString path;
    QByteArray original;
};

}  // namespace

// A write that fails part-way, at any point of the rewrite (the standby copy, the work file or the
// copy over the original), leaves the original whole and shows the general message naming the file
// that could not be written: the original never changed, so no copy was put back.
TEST_F(SafeRewriteTest, WriteFailingPartWayLeavesTheOriginalWholeAndShowsTheMessage) {
    const qint64 standbyCopy = original.size();
    const qint64 workFile = original.size() - 34;
    const QString standby = t.app.folders.StandbyFolder;
    const std::pair<qint64, QString> cases[] = {
        {0, standby + "Usny649a.db"},
        {standbyCopy - 1, standby + "Usny649a.db"},
        {standbyCopy + 100, standby + "StbyFile"},  // the removal's work file
        {standbyCopy + workFile + 500, path},
    };
    for (const auto& [budget, named] : cases) {
        t.messages.shown.clear();
        t.fileSystem.writeBudget = budget;
        const bool done =
            RewriteWithStandby(t.app, path, [&] { DeleteFileEntry(t.app, 12, EntryKind::Database); });
        t.fileSystem.writeBudget = -1;
        EXPECT_FALSE(done) << budget;
        EXPECT_EQ(readBytes(path), original) << budget;
        ASSERT_EQ(t.messages.shown.size(), 1) << budget;
        EXPECT_EQ(t.messages.last().number, 10025);
        EXPECT_TRUE(t.messages.last().text.endsWith("{61} Disk full (" + named + ")"))
            << t.messages.last().text.toStdString();
        EXPECT_FALSE(QFileInfo::exists(t.app.folders.StandbyFolder + "Usny649a.db")) << budget;
        EXPECT_EQ(QDir(t.app.folders.DatabaseFolder).entryList(QDir::Files), QStringList{"Usny649a.db"}) << budget;
    }
    // Without the fault the same rewrite goes through and leaves no copy behind.
    EXPECT_TRUE(RewriteWithStandby(t.app, path, [&] { DeleteFileEntry(t.app, 12, EntryKind::Database); }));
    EXPECT_EQ(readBytes(path).size(), original.size() - 34);
    EXPECT_FALSE(QFileInfo::exists(t.app.folders.StandbyFolder + "Usny649a.db"));
}

TEST_F(SafeRewriteTest, ChangeThatDamagesTheFileThenFailsIsUndoneFromTheStandbyCopy) {
    const bool done = RewriteWithStandby(
        t.app, path,
        [&] {
            writeBytes(path, "half-written");
            throw RuntimeError(RuntimeError::PathFileAccessError);
        },
        10096);
    EXPECT_FALSE(done);
    EXPECT_EQ(readBytes(path), original);
    EXPECT_EQ(t.messages.numbers(), QList<int>{10096});
    EXPECT_TRUE(t.messages.last().text.endsWith("{75} Path/File access error (" + path + ")"));
}

// Message 10049 says that the protected copy of the file is restored: it is shown only when the
// standby copy was in fact put back. Every message names the file.
TEST_F(SafeRewriteTest, TheMessageSaysRestoredOnlyWhenTheCopyWasPutBack) {
    struct Case {
        const char* what;
        bool standbyRefuses;
        bool damages;
        int message;
        QString error;
    };
    const Case cases[] = {
        {"changed, then put back", false, true, 10049, "{61} Disk full (" + path + ")"},
        {"failed before any change", false, false, 10025, "{61} Disk full (" + path + ")"},
        {"the standby copy refused", true, false, 10025,
         "{70} Permission denied (" + t.app.folders.StandbyFolder + "Usny649a.db)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestApp u;
        u.app.folders = t.app.folders;
        if (c.standbyRefuses)
            u.fileSystem.refuseWritesIn(u.app.folders.StandbyFolder);
        bool changed = false;
        EXPECT_FALSE(RewriteWithStandby(u.app, path, [&] {
            changed = true;
            if (c.damages)
                writeBytes(path, "half-written");
            throw RuntimeError(RuntimeError::DiskFull);
        }));
        EXPECT_EQ(changed, !c.standbyRefuses);
        EXPECT_EQ(readBytes(path), original);
        EXPECT_EQ(u.messages.numbers(), QList<int>{c.message});
        EXPECT_TRUE(u.messages.last().text.endsWith(c.error))
            << u.messages.last().text.toStdString();
        EXPECT_EQ(u.messages.last().text.contains("will be restored"), c.message == 10049);
    }
}

TEST_F(SafeRewriteTest, StandbyCopyThatCannotBePutBackStaysInTheStandbyFolder) {
    // From the change on, the disk is full, or the file's folder refuses every rename.
    const std::function<void()> faults[] = {[&] { t.fileSystem.writeBudget = 0; },
                                            [&] { t.fileSystem.renameError = EACCES; }};
    for (const auto& fault : faults) {
        writeBytes(path, original);
        QFile::remove(t.app.folders.StandbyFolder + "Usny649a.db");
        t.messages.shown.clear();
        const bool done = RewriteWithStandby(t.app, path, [&] {
            writeBytes(path, "half-written");
            fault();
            throw RuntimeError(RuntimeError::DiskFull);
        });
        t.fileSystem.writeBudget = -1;
        t.fileSystem.renameError = 0;
        EXPECT_FALSE(done);
        EXPECT_EQ(t.messages.numbers(), QList<int>{10025});  // nothing could be put back
        EXPECT_EQ(readBytes(path), "half-written");
        EXPECT_EQ(readBytes(t.app.folders.StandbyFolder + "Usny649a.db"), original);
        EXPECT_EQ(QDir(t.app.folders.DatabaseFolder).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"Usny649a.db"});
    }
}

TEST_F(SafeRewriteTest, ALeftoverCopyOfAnEarlierRunIsNeverRestored) {
    const QString leftover = t.app.folders.StandbyFolder + "Usny649a.db";
    writeBytes(leftover, "stale copy of another day");

    StandbyCopy unused(t.app, path);
    EXPECT_FALSE(unused.restore());
    EXPECT_EQ(readBytes(path), original);

    // The copy made now replaces the leftover; a copy replaced behind our back is not restored.
    StandbyCopy copy(t.app, path);
    copy.make();
    EXPECT_EQ(readBytes(leftover), original);
    writeBytes(path, "changed");
    writeBytes(leftover, "someone else's copy");
    EXPECT_FALSE(copy.restore());
    EXPECT_EQ(readBytes(path), "changed");
    copy.discard();
    EXPECT_EQ(readBytes(leftover), "someone else's copy");

    // A standby copy that cannot be made stops the change before it starts.
    StandbyCopy missing(t.app, t.app.folders.DatabaseFolder + "None.db");
    EXPECT_THROW(missing.make(), RuntimeError);
    EXPECT_FALSE(missing.restore());
}

// The folder refuses through the file system seam, so the test binds the superuser as well.
TEST_F(SafeRewriteTest, WriteIntoAFolderThatRefusesItLeavesTheTargetWhole) {
    t.fileSystem.refuseWritesIn(t.app.folders.DatabaseFolder);
    EXPECT_EQ(ErrorNumber([&] { WriteFileSafely(t.fileSystem, path, "new content"); }), 70);
    EXPECT_EQ(readBytes(path), original);
    EXPECT_EQ(QDir(t.app.folders.DatabaseFolder).entryList(QDir::Files | QDir::Hidden), QStringList{"Usny649a.db"});

    // The same change through the standby copy: the message names the refusal.
    EXPECT_FALSE(RewriteWithStandby(t.app, path, [&] { DeleteFileEntry(t.app, 12, EntryKind::Database); }));
    EXPECT_EQ(readBytes(path), original);
    EXPECT_TRUE(t.messages.last().text.endsWith("{70} Permission denied (" + path + ")"))
        << t.messages.last().text.toStdString();
}

TEST_F(SafeRewriteTest, FileErrorsCarryTheOldNumbers) {
    QFile missing(t.app.folders.DatabaseFolder + "None.db");
    EXPECT_FALSE(missing.open(QIODevice::ReadOnly));
    EXPECT_EQ(FileError(missing, missing.fileName()).number, 53);
    QFile noFolder(t.path("no/such/folder/x.db"));
    EXPECT_FALSE(noFolder.open(QIODevice::WriteOnly));
    EXPECT_EQ(FileError(noFolder, noFolder.fileName()).number, 76);
    WriteFileSafely(t.fileSystem, path, "abc");
    EXPECT_EQ(readBytes(path), "abc");

    // The system's errors: a missing file is told from a missing folder by what is on disk.
    const QString inFolder = t.app.folders.DatabaseFolder + "None.db";
    const QString noSuchFolder = t.path("no/such/folder/x.db");
    const std::tuple<int, QString, int> cases[] = {
        {ENOENT, inFolder, 53}, {ENOENT, noSuchFolder, 76}, {ENOTDIR, noSuchFolder, 76},
        {ENOSPC, inFolder, 61}, {EDQUOT, inFolder, 61},     {EACCES, inFolder, 70},
        {EPERM, inFolder, 70},  {EROFS, inFolder, 70},      {EEXIST, inFolder, 58},
        {EIO, inFolder, 57},    {EBADF, inFolder, 52},      {EXDEV, inFolder, 75},
        {EISDIR, inFolder, 75},
    };
    for (const auto& [error, where, number] : cases)
        EXPECT_EQ(FileErrorOfErrno(error, where).number, number) << error << " " << where.toStdString();
}
