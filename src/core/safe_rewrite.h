#pragma once

#include "platform/file_errors.h"

#include <QByteArray>
#include <QString>
#include <functional>

struct AppState;
class FileSystem;
class QIODevice;
struct RuntimeError;

// The safe-rewrite services every change of a data file goes through, all made of one save
// (core/safe_save.h) on the application's file system seam.
//
// - StandbyCopy: the copy of a file in the Standby folder made before a change; it restores only
//   the copy it made itself (never a leftover of an earlier run) and removes it when done.
// - WriteFileSafely / ReplaceFile: a finished content or a work file put in place through a
//   work file in the target's folder and a rename, so a failed write leaves the target whole.
// - RewriteWithStandby: the caller's side in one call (copy, change, remove the copy; on an error
//   restore the copy and show the message).
//
// FileError, the run-time error of a failed file operation, comes with platform/file_errors.h.

// Writes all bytes to the device; throws RuntimeError 61 when the write fails.
void WriteAll(QIODevice& device, const QByteArray& bytes, const QString& path);

// Writes the content to path through a work file and a rename; throws RuntimeError, leaving
// path as it was, when anything fails.
void WriteFileSafely(FileSystem& files, const QString& path, const QByteArray& content);
// Puts a copy of sourcePath in place of targetPath (through a work file in the target's folder
// and a rename); throws RuntimeError, leaving targetPath as it was, when anything fails.
void ReplaceFile(FileSystem& files, const QString& sourcePath, const QString& targetPath);

class StandbyCopy {
public:
    // The copy of filePath goes to app.folders.StandbyFolder under the file's own name, through
    // the application's file system.
    StandbyCopy(const AppState& app, const QString& filePath);
    ~StandbyCopy();
    StandbyCopy(const StandbyCopy&) = delete;
    StandbyCopy& operator=(const StandbyCopy&) = delete;

    // Makes the copy, replacing any leftover of that name; throws RuntimeError when it fails.
    void make();
    // Puts the copy made by make() back over the file; does nothing when this object made none or
    // when the copy on disk is no longer the one it made. True when the file is now as copied
    // (put back, or never changed). Throws RuntimeError when the copy-back fails (the file is then
    // as the failed change left it).
    bool restore();
    // Whether restore() did put the copy back over a changed file.
    bool restored() const { return restored_; }
    // Removes the copy this object made.
    void discard();

    bool made() const { return made_; }
    QString filePath() const { return filePath_; }
    QString copyPath() const { return copyPath_; }

private:
    FileSystem& files_;
    QString filePath_;
    QString copyPath_;
    QByteArray digest_;
    bool made_ = false;
    bool restored_ = false;
};

// The message of a change of filePath that failed with error, the file named (the error's own
// file or folder when it names one): message 10049, which tells that the protected copy of the
// file is restored, only when the standby copy was put back; otherwise (the copy could not even be
// made, or the file was never changed) the general message 10025.
int ShowChangeFailure(AppState& app, const RuntimeError& error, const QString& filePath, bool restored);

// Makes the standby copy of filePath, runs change(), then removes the copy. When the copy or the
// change throws a RuntimeError: restores the copy it made, shows errorMessage with the error and
// the file named, and returns false. errorMessage is 10049 as a rule (shown as ShowChangeFailure
// shows it, so never when nothing was put back), 10096 for the scenario files.
bool RewriteWithStandby(AppState& app, const QString& filePath, const std::function<void()>& change,
                        int errorMessage = 10049);
