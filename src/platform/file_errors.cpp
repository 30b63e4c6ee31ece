/*
 * Turns failed file operations into run-time errors that carry the path. Both routes end in the
 * same switch: a system call brings its own errno, while a Qt file object's error state is first
 * mapped to an errno that has the wanted number. What is on disk is looked up after the failure,
 * so the result depends on the moment of the call.
 */
#include "platform/file_errors.h"

#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>

namespace {

int NumberOfErrno(int error, const QString& path) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        // The errno does not tell which part is missing: for /a/b/c.txt without a folder /a/b the
        // answer is path not found, with it file not found.
        if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
            return RuntimeError::PathNotFound;
        return RuntimeError::FileNotFound;
    case ENOSPC:
    case EDQUOT: return RuntimeError::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS: return RuntimeError::PermissionDenied;
    case EEXIST: return RuntimeError::FileAlreadyExists;
    case EIO: return RuntimeError::DeviceIoError;
    case EBADF: return RuntimeError::BadFileName;
    default: return RuntimeError::PathFileAccessError;
    }
}

}  // namespace

RuntimeError FileErrorOfErrno(int error, const QString& path) {
    RuntimeError result(NumberOfErrno(error, path));
    result.path = path;
    return result;
}

RuntimeError FileError(const QFileDevice& file, const QString& path) {
    const QFileInfo info(path);
    switch (file.error()) {
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError: return FileErrorOfErrno(ENOSPC, path);
    case QFileDevice::ReadError: return FileErrorOfErrno(EIO, path);
    case QFileDevice::PermissionsError: return FileErrorOfErrno(EACCES, path);
    case QFileDevice::OpenError:
        // The device keeps no errno: read it back from what is on disk.
        if (!info.exists())
            return FileErrorOfErrno(ENOENT, path);
        if (!info.isWritable() && !info.isReadable())
            return FileErrorOfErrno(EACCES, path);
        // 0 matches no case of the switch, so it gives the path/file access error.
        return FileErrorOfErrno(0, path);
    default:
        // A file that is missing now and was not being written is not found.
        if (!info.exists() && !(file.openMode() & QIODevice::WriteOnly))
            return FileErrorOfErrno(ENOENT, path);
        return FileErrorOfErrno(0, path);
    }
}
