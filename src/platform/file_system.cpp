#include "platform/file_system.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// The flags of open(2) for QFile's mode flags, with QFile's own defaults: writing without
// reading, appending or NewOnly truncates, and writing makes a missing file unless ExistingOnly.
int openFlags(QIODevice::OpenMode mode) {
    int flags = O_CLOEXEC;
    const bool reads = mode & QIODevice::ReadOnly;
    const bool writes = mode & (QIODevice::WriteOnly | QIODevice::Append | QIODevice::NewOnly);
    flags |= reads && writes ? O_RDWR : writes ? O_WRONLY : O_RDONLY;
    if (mode & QIODevice::NewOnly)
        flags |= O_CREAT | O_EXCL;
    else if (writes && !(mode & QIODevice::ExistingOnly) && !reads)
        flags |= O_CREAT;
    if (mode & QIODevice::Append)
        flags |= O_APPEND;
    else if ((mode & QIODevice::Truncate) ||
             (writes && !reads && !(mode & (QIODevice::NewOnly | QIODevice::ExistingOnly))))
        flags |= O_TRUNC;
    return flags;
}

}  // namespace

std::unique_ptr<QFile> FileSystem::open(const QString& path, QIODevice::OpenMode mode, int& error) {
    auto file = std::make_unique<QFile>();
    error = openInto(*file, path, mode);
    if (error != 0)
        return nullptr;
    return file;
}

int FileSystem::openInto(QFile& file, const QString& path, QIODevice::OpenMode mode) {
    int fd = -1;
    do {
        // Not blocking, so that a pipe in the file's place cannot hold the program up.
        fd = ::open(native(path).constData(), openFlags(mode) | O_NONBLOCK, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return errno;
    struct stat status {};
    int error = 0;
    if (::fstat(fd, &status) != 0)
        error = errno;
    else if (!S_ISREG(status.st_mode))
        error = EISDIR;
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        error = errno;
    if (error != 0) {
        ::close(fd);
        return error;
    }
    // The descriptor already carries the creation and truncation flags.
    QIODevice::OpenMode kept =
        mode & (QIODevice::ReadWrite | QIODevice::Append | QIODevice::Text | QIODevice::Unbuffered);
    if (mode & (QIODevice::NewOnly | QIODevice::Append))
        kept |= QIODevice::WriteOnly;
    if (!file.open(fd, kept, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return EIO;
    }
    return 0;
}

int FileSystem::replace(const QString& from, const QString& to) {
    return ::rename(native(from).constData(), native(to).constData()) == 0 ? 0 : errno;
}

int FileSystem::renameNew(const QString& from, const QString& to) {
    const QByteArray source = native(from), target = native(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without that rename: a hard link takes the name only when it is free.
    if (::link(source.constData(), target.constData()) != 0)
        return errno;
    ::unlink(source.constData());
    return 0;
}

int FileSystem::remove(const QString& path) { return ::unlink(native(path).constData()) == 0 ? 0 : errno; }

int FileSystem::sync(QFile& file) { return ::fsync(file.handle()) == 0 ? 0 : errno; }

void FileSystem::copyAttributes(QFile& source, QFile& copy) {
    struct stat status {};
    if (::fstat(source.handle(), &status) != 0)
        return;
    ::fchmod(copy.handle(), status.st_mode & 0777);
    const struct timespec times[2] = {status.st_atim, status.st_mtim};
    ::futimens(copy.handle(), times);
}

FileSystem& RealFileSystem() {
    static FileSystem files;
    return files;
}
