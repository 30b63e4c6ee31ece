/*
 * Saves and copies files in temporary folders and checks what is left on disk afterwards. A save
 * writes a work file beside the target and only a commit puts it in the target's place, so the
 * tests compare both the target's bytes and the folder's whole listing. SaveFile and SaveCopy do
 * this in one call, while the last test drives SafeSave itself and drops it before the commit.
 * Faults are played in by replacing the file system object that the save is given.
 */
#include "core/safe_save.h"

#include "platform/file_system.h"
#include "platform/runtime_error.h"
#include "support/faulty_file_system.h"
#include "support/test_files.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

// Every entry of the folder, hidden ones too.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The permission bits on disk (the "user" flags tell the current user's access instead, which
// differs for the superuser).
QFileDevice::Permissions modeOf(const QString& path) {
    return QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

// Records the new files asked for, and answers the first few as taken by another file.
class CrowdedFileSystem : public FaultyFileSystem {
public:
    // Only opens for writing are recorded and refused; reading goes straight to the base class. A
    // refusal gives EEXIST, the error the system gives when a file must be new and the name is in
    // use. With taken = 2 the first two writing opens fail and the third reaches the disk; the
    // counter then stays below zero and refuses nothing more.
    std::unique_ptr<QFile> open(const QString& path, QIODevice::OpenMode mode, int& error) override {
        if (mode & QIODevice::WriteOnly) {
            asked << path;
            modes << mode;
            if (taken-- > 0) {
                error = EEXIST;
                return nullptr;
            }
        }
        return FaultyFileSystem::open(path, mode, error);
    }
    QStringList asked;
    QList<QIODevice::OpenMode> modes;
    int taken = 0;
};

}  // namespace

TEST(SafeSave, WorkFileIsAlwaysANewFileInTheTargetsFolder) {
    QTemporaryDir dir;
    const QString target = dir.filePath("Club.bpl");
    writeBytes(target, "old");
    CrowdedFileSystem files;
    files.taken = 2;  // two names already in use: the save takes a third, never one of them
    SaveFile(files, target, "new");
    EXPECT_EQ(readBytes(target), "new");
    // Two refused names and the one that worked. The set below has the same size only if no name
    // was tried twice.
    ASSERT_EQ(files.asked.size(), 3);
    EXPECT_EQ(QSet<QString>(files.asked.begin(), files.asked.end()).size(), 3);
    for (int i = 0; i < files.asked.size(); ++i) {
        EXPECT_EQ(QFileInfo(files.asked.at(i)).absolutePath(), QFileInfo(target).absolutePath());
        // NewOnly makes the open itself fail on an existing name, so no other file can be emptied
        // between a check and the open.
        EXPECT_TRUE(files.modes.at(i) & QIODevice::NewOnly);
    }
    EXPECT_EQ(entries(dir.path()), QStringList{"Club.bpl"});
}

TEST(SafeSave, NoReplaceNeverTakesAnExistingName) {
    QTemporaryDir dir;
    FaultyFileSystem files;
    const QString taken = dir.filePath("Usny649a.db");
    writeBytes(taken, "home");
    // Error 58 tells that the file already exists. The listing shows that the refused save also
    // took its work file away.
    EXPECT_EQ(ErrorNumber([&] { SaveFile(files, taken, "misplaced", SafeSave::NoReplace); }), 58);
    EXPECT_EQ(readBytes(taken), "home");
    EXPECT_EQ(entries(dir.path()), QStringList{"Usny649a.db"});

    SaveFile(files, dir.filePath("Cdon649a.db"), "new", SafeSave::NoReplace);
    EXPECT_EQ(readBytes(dir.filePath("Cdon649a.db")), "new");
}

TEST(SafeSave, ReplacedFileKeepsItsPermissionsAndALinkStaysALink) {
    QTemporaryDir dir;
    FaultyFileSystem files;
    const QString target = dir.filePath("Club.win");
    writeBytes(target, "old");
    const QFileDevice::Permissions shared = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(target, shared));
    SaveFile(files, target, "new");
    EXPECT_EQ(readBytes(target), "new");
    EXPECT_EQ(modeOf(target), shared);

    // Saving through a symbolic link changes the file it names.
    const QString link = dir.filePath("Link.win");
    ASSERT_TRUE(QFile::link(target, link));
    // A rename onto the link's own name would put a plain file in its place, so the save has to
    // work on the file the link points to.
    SaveFile(files, link, "through the link");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readBytes(target), "through the link");
}

TEST(SafeSave, CopyKeepsTheSourcesPermissionsAndTimesOnlyWhenAsked) {
    QTemporaryDir dir;
    FaultyFileSystem files;
    const QString source = dir.filePath("source.db");
    writeBytes(source, records(3, 34));
    // The 250 milliseconds are there to show that the time is kept finer than whole seconds.
    const QDateTime stamp(QDate(2026, 3, 1), QTime(10, 0, 0, 250));
    {
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner;
    // This has to follow the time stamp: once the file is read-only, an ordinary user could not
    // open it for writing to set the time.
    ASSERT_TRUE(QFile::setPermissions(source, ownerOnly));

    // The two flags at the end ask for the source's permissions and time. The result is the
    // SHA-256 digest of the copied bytes.
    const QByteArray digest = SaveCopy(files, source, dir.filePath("kept.db"), SafeSave::NoReplace, true, true);
    EXPECT_EQ(readBytes(dir.filePath("kept.db")), records(3, 34));
    EXPECT_EQ(QFileInfo(dir.filePath("kept.db")).lastModified(), stamp);
    EXPECT_EQ(modeOf(dir.filePath("kept.db")), ownerOnly);
    EXPECT_EQ(digest, QCryptographicHash::hash(records(3, 34), QCryptographicHash::Sha256));

    // Without the flags the copy is an ordinary new file: it has its own time and its owner may
    // write it, though the source is read-only.
    SaveCopy(files, source, dir.filePath("plain.db"));
    EXPECT_NE(QFileInfo(dir.filePath("plain.db")).lastModified(), stamp);
    EXPECT_TRUE(modeOf(dir.filePath("plain.db")) & QFileDevice::WriteOwner);
}

TEST(SafeSave, CancelledOrAbandonedSaveLeavesTheTargetAndNoWorkFile) {
    QTemporaryDir dir;
    FaultyFileSystem files;
    const QString target = dir.filePath("Ten.gm6");
    writeBytes(target, "old");
    {
        SafeSave save(files, target);
        save.open();
        save.write("half");
        EXPECT_TRUE(QFileInfo::exists(save.workPath()));
    }  // never committed
    EXPECT_EQ(readBytes(target), "old");
    EXPECT_EQ(entries(dir.path()), QStringList{"Ten.gm6"});
}
