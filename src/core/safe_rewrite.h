#pragma once

#include "platform/file_errors.h"

#include <QByteArray>
#include <QString>
#include <functional>

struct AppState;
class FileSystem;
class QIODevice;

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
// path as it was, when anything fails. Without a file system, on the real one.
void WriteFileSafely(FileSystem& files, const QString& path, const QByteArray& content);
void WriteFileSafely(const QString& path, const QByteArray& content);
// Puts a copy of sourcePath in place of targetPath (through a work file in the target's folder
// and a rename); throws RuntimeError, leaving targetPath as it was, when anything fails. Without a
// file system, on the real one.
void ReplaceFile(FileSystem& files, const QString& sourcePath, const QString& targetPath);
void ReplaceFile(const QString& sourcePath, const QString& targetPath);
// Copies sourcePath to targetPath, replacing it, safely as ReplaceFile.
inline void CopyFileSafely(const QString& sourcePath, const QString& targetPath) { ReplaceFile(sourcePath, targetPath); }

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
    // when the copy on disk is no longer the one it made. Throws RuntimeError when the copy-back
    // fails (the file is then as the failed change left it).
    bool restore();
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
};

// Makes the standby copy of filePath, runs change(), then removes the copy. When the copy or the
// change throws a RuntimeError: restores the copy it made, shows errorMessage (10049 as a rule,
// 10096 for the scenario files) with the error, and returns false.
bool RewriteWithStandby(AppState& app, const QString& filePath, const std::function<void()>& change,
                        int errorMessage = 10049);
