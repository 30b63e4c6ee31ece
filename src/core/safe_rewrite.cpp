#include "core/safe_rewrite.h"

#include "core/app_state.h"
#include "core/safe_save.h"
#include "core/texts.h"
#include "platform/file_system.h"
#include "platform/runtime_error.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace {

QByteArray digestOf(FileSystem& files, const QString& path) {
    int error = 0;
    const std::unique_ptr<QFile> file = files.open(path, QIODevice::ReadOnly, error);
    if (!file)
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(file.get()))
        return QByteArray();
    return hash.result();
}

}  // namespace

void WriteAll(QIODevice& device, const QByteArray& bytes, const QString& path) {
    if (device.write(bytes) != bytes.size())
        throw FileErrorOfErrno(ENOSPC, path);
}

void WriteFileSafely(FileSystem& files, const QString& path, const QByteArray& content) {
    SaveFile(files, path, content);
}

void ReplaceFile(FileSystem& files, const QString& sourcePath, const QString& targetPath) {
    SaveCopy(files, sourcePath, targetPath);
}

StandbyCopy::StandbyCopy(const AppState& app, const QString& filePath)
    : files_(*app.services.fileSystem),
      filePath_(filePath),
      copyPath_(app.folders.StandbyFolder.isEmpty() ? QString()
                                                    : app.folders.StandbyFolder + QFileInfo(filePath).fileName()) {}

StandbyCopy::~StandbyCopy() = default;

void StandbyCopy::make() {
    if (copyPath_.isEmpty())
        throw RuntimeError(RuntimeError::PathNotFound).about(filePath_);
    if (!QFileInfo(filePath_).isFile())
        throw RuntimeError(RuntimeError::FileNotFound).about(filePath_);
    made_ = false;
    // A leftover of an earlier run is simply replaced: it is never the copy this object restores.
    digest_ = SaveCopy(files_, filePath_, copyPath_, SafeSave::Replace, false, true);
    made_ = true;
}

bool StandbyCopy::restore() {
    if (!made_)
        return false;
    // Only the very copy made by make(): a copy replaced meanwhile is not ours to restore.
    if (digestOf(files_, copyPath_) != digest_)
        return false;
    if (digestOf(files_, filePath_) == digest_)
        return true;  // the file is still as copied: nothing to put back
    SaveCopy(files_, copyPath_, filePath_);
    restored_ = true;
    return true;
}

void StandbyCopy::discard() {
    if (!made_)
        return;
    if (digestOf(files_, copyPath_) == digest_)
        files_.remove(copyPath_);
    made_ = false;
}

int ShowChangeFailure(AppState& app, const RuntimeError& error, const QString& filePath, bool restored) {
    return ShowFileErrorMessage(app, restored ? 10049 : 10025, error, filePath);
}

bool RewriteWithStandby(AppState& app, const QString& filePath, const std::function<void()>& change,
                        int errorMessage) {
    StandbyCopy copy(app, filePath);
    try {
        copy.make();
        change();
        copy.discard();
        return true;
    } catch (const RuntimeError& error) {
        try {
            // The copy stays in the Standby folder when it could not be put back: it is then the
            // only whole version of the file.
            if (copy.restore())
                copy.discard();
        } catch (const RuntimeError&) {
        }
        if (errorMessage == 10049)
            ShowChangeFailure(app, error, filePath, copy.restored());
        else
            ShowFileErrorMessage(app, errorMessage, error, filePath);
        return false;
    }
}
