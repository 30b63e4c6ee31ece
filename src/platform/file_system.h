#pragma once

#include <QFile>
#include <QString>
#include <memory>

// The file operations that reading and saving a data file need, behind one seam. The program
// uses this class as it is, on the real file system; tests install a subclass that fails where
// they say (an open refused, a read or a write that stops after some bytes, a folder that takes
// no new file, a rename that is refused).
//
// An operation that fails gives the errno of its failure; platform/file_errors.h turns it into
// the run-time error the user sees.
//
// The program reaches it as services.fileSystem, and every data file is opened, renamed and removed
// through it: the safe saves and rewrites (core/safe_save, core/safe_rewrite), the standby copies,
// DeleteFileEntry, CopyToStandby, the moves of core/file_moves, DatabaseFile, ReadDatabaseHeader,
// DrawReader, the scenario files MakeFolders creates, FolderTakesFiles and the start-up size test.
// Not through it: the folders MakeFolders makes (QDir), the settings store, the autostart entry, the
// printer's own PDF work file and the program's resources.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Opens path with QFile's mode flags: ReadOnly, ReadWrite (an existing file only), or
    // WriteOnly | NewOnly for a new file, never over an existing one (EEXIST); with Unbuffered the
    // file reads and writes without QFile's buffer. Anything but a regular file refuses to open
    // (EISDIR). Returns the open file, or nullptr with error set.
    virtual std::unique_ptr<QFile> open(const QString& path, QIODevice::OpenMode mode, int& error);
    // Renames from to to, replacing a file of that name; returns 0 or the errno.
    virtual int replace(const QString& from, const QString& to);
    // Renames from to to only when nothing has that name (EEXIST otherwise); returns 0 or the errno.
    virtual int renameNew(const QString& from, const QString& to);
    // Removes the file; returns 0 or the errno.
    virtual int remove(const QString& path);
    // Makes the bytes already written to the open file (flush it first) durable on the disk;
    // returns 0 or the errno.
    virtual int sync(QFile& file);
    // Gives the open file copy the permissions and the access and modification times of the open
    // file source, as far as the file system allows.
    virtual void copyAttributes(QFile& source, QFile& copy);

protected:
    // The real open of path into file, a QFile of any kind that is not open yet: what open()
    // does for its own QFile. Returns 0 or the errno.
    static int openInto(QFile& file, const QString& path, QIODevice::OpenMode mode);
};

// The real file system, for tests and benchmarks that have no application state at hand; the
// program goes through services.fileSystem.
FileSystem& RealFileSystem();
