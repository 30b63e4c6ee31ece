/*
 * Wraps the real file system so that tests can make chosen operations fail. Each call checks the
 * scripted refusals first and passes to the ordinary operation only if none applies. Opened files
 * then draw on shared read and write budgets, so a failure can also come midway.
 */
#include "support/faulty_file_system.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace {

QString cleanFolder(const QString& folder) { return QDir::cleanPath(QDir(folder).absolutePath()); }

// A file whose writes and reads draw on budgets shared with the other files of its file system.
class BudgetedFile : public QFile {
public:
    BudgetedFile(qint64& budget, qint64& readBudget) : budget_(budget), readBudget_(readBudget) {}

protected:
    qint64 readData(char* data, qint64 length) override {
        // A negative budget means no limit. Otherwise a request larger than what is left fails
        // whole: with 100 left, reading 60 works and the next 60 fails.
        if (readBudget_ < 0)
            return QFile::readData(data, length);
        if (length > readBudget_)
            return -1;
        const qint64 read = QFile::readData(data, length);
        if (read > 0)
            readBudget_ -= read;
        return read;
    }

    qint64 writeData(const char* data, qint64 length) override {
        if (budget_ < 0)
            return QFile::writeData(data, length);
        // Unlike a read, a write is cut to what is left: 25 bytes against a budget of 10 write 10,
        // and the next write fails. The budget stops at 0 and so never turns into the unlimited
        // negative.
        const qint64 allowed = qMin(length, budget_);
        if (allowed <= 0)
            return -1;
        const qint64 written = QFile::writeData(data, allowed);
        if (written > 0)
            budget_ -= written;
        return written;
    }

private:
    // These refer to the file system's own counters, so an open file must not outlive it.
    qint64& budget_;
    qint64& readBudget_;
};

}  // namespace

void FaultyFileSystem::refuseWritesIn(const QString& folder) { refusedFolders_ << cleanFolder(folder); }

void FaultyFileSystem::refuseOpening(const QString& path, int error) {
    refusedFiles_.insert(QDir::cleanPath(QFileInfo(path).absoluteFilePath()), error);
}

// Matches the folder itself, not its subfolders.
bool FaultyFileSystem::refuses(const QString& path) const {
    return refusedFolders_.contains(cleanFolder(QFileInfo(path).absolutePath()));
}

std::unique_ptr<QFile> FaultyFileSystem::open(const QString& path, QIODevice::OpenMode mode, int& error) {
    if (beforeOpen)
        beforeOpen(path, mode);
    // Zero stands for a path not listed, so a refusal needs a nonzero error.
    if (const int refused = refusedFiles_.value(QDir::cleanPath(QFileInfo(path).absoluteFilePath()))) {
        error = refused;
        return nullptr;
    }
    // A refused folder blocks only the making of files; existing ones can still be opened, even
    // for writing.
    const bool makes = (mode & QIODevice::NewOnly) || ((mode & QIODevice::WriteOnly) && !QFileInfo::exists(path));
    if (makes && refuses(path)) {
        error = EACCES;
        return nullptr;
    }
    auto file = std::make_unique<BudgetedFile>(writeBudget, readBudget);
    error = openInto(*file, path, mode);
    if (error != 0)
        return nullptr;
    return file;
}

int FaultyFileSystem::renameFault(const QString& from, const QString& to) {
    if (beforeRename)
        beforeRename(from, to);
    if (renameError != 0)
        return renameError;
    // A rename changes both folders, so either one can refuse it.
    return refuses(from) || refuses(to) ? EACCES : 0;
}

int FaultyFileSystem::replace(const QString& from, const QString& to) {
    if (const int error = renameFault(from, to))
        return error;
    return FileSystem::replace(from, to);
}

int FaultyFileSystem::renameNew(const QString& from, const QString& to) {
    if (const int error = renameFault(from, to))
        return error;
    return FileSystem::renameNew(from, to);
}

int FaultyFileSystem::remove(const QString& path) { return refuses(path) ? EACCES : FileSystem::remove(path); }
