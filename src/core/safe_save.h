#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class FileSystem;
class QFile;
struct RuntimeError;

// One save of a file, in the manner of QSaveFile: the bytes go to a work file made in the
// target's folder (always a new file, never over an existing one), are flushed through to the
// disk and the work file is then renamed onto the target. Any failure removes the work file, so
// the target is either whole as it was or whole as saved. Every operation goes through the file
// system seam and throws RuntimeError (platform/file_errors.h gives the numbers).
class SafeSave {
public:
    enum Placing {
        // The target is replaced when it exists. A symbolic link is followed to the file it names,
        // the permissions of a replaced file stay, and a file its owner made read-only is refused (70).
        Replace,
        // The target must not exist when the work file is renamed: error 58 when it does.
        NoReplace,
    };

    SafeSave(FileSystem& files, const QString& targetPath, Placing placing = Replace);
    // A save that was not committed removes its work file.
    ~SafeSave();
    SafeSave(const SafeSave&) = delete;
    SafeSave& operator=(const SafeSave&) = delete;

    // Makes the work file.
    void open();
    // Appends bytes to the work file; a write that fails is error 61.
    void write(const char* data, qint64 size);
    void write(const QByteArray& bytes) { write(bytes.constData(), bytes.size()); }
    // The saved file will have the permissions and the times of source (an open file).
    void keepAttributesOf(QFile& source);
    // Flushes the work file to the disk and renames it onto the target.
    void commit();
    // Drops the work file; the target stays as it is.
    void cancel();

    QString targetPath() const { return targetPath_; }
    // The work file's path while the save is open.
    QString workPath() const { return workPath_; }

private:
    [[noreturn]] void fail(const RuntimeError& error);

    FileSystem& files_;
    QString targetPath_;
    QString finalPath_;
    Placing placing_;
    std::unique_ptr<QFile> work_;
    QString workPath_;
};

// The whole content of a file.
QByteArray ReadWholeFile(FileSystem& files, const QString& path);

// Saves content as path through a SafeSave.
void SaveFile(FileSystem& files, const QString& path, const QByteArray& content,
              SafeSave::Placing placing = SafeSave::Replace);

// Saves a copy of sourcePath as targetPath through a SafeSave; with keepSourceAttributes the copy
// has the source's permissions and times. With digest, returns the SHA-256 digest of the bytes
// copied (what a standby copy keeps to know itself again); else an empty text.
QByteArray SaveCopy(FileSystem& files, const QString& sourcePath, const QString& targetPath,
                    SafeSave::Placing placing = SafeSave::Replace, bool keepSourceAttributes = false,
                    bool digest = false);
