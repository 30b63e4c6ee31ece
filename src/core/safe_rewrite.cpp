#include "core/safe_rewrite.h"

#include "core/app_state.h"
#include "platform/runtime_error.h"
#include "core/texts.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

qint64 g_writeBudget = -1;  // bytes that may still be written; -1 for no limit (tests only)

constexpr qint64 kChunk = 1 << 16;

// Copies source into a QSaveFile at target and commits it; returns the digest of the bytes copied.
QByteArray copyThroughSaveFile(const QString& sourcePath, const QString& targetPath) {
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        throw FileError(source, sourcePath);
    QSaveFile target(targetPath);
    if (!target.open(QIODevice::WriteOnly))
        throw FileError(target, targetPath);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(kChunk);
        if (chunk.isEmpty() && source.error() != QFileDevice::NoError)
            throw RuntimeError(RuntimeError::DeviceIoError);
        hash.addData(chunk);
        WriteAll(target, chunk, targetPath);  // throws; the save file then discards its work
    }
    if (!target.commit())
        throw FileError(target, targetPath);
    return hash.result();
}

QByteArray digestOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QByteArray();
    return hash.result();
}

}  // namespace

void WriteAll(QIODevice& device, const QByteArray& bytes, const QString& path) {
    (void)path;
    qint64 allowed = bytes.size();
    if (g_writeBudget >= 0)
        allowed = qMin(allowed, g_writeBudget);
    const qint64 written = allowed > 0 ? device.write(bytes.constData(), allowed) : 0;
    if (g_writeBudget >= 0 && written > 0)
        g_writeBudget -= written;
    if (written != bytes.size())
        throw RuntimeError(RuntimeError::DiskFull);
}

void WriteFileSafely(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError(file, path);
    WriteAll(file, content, path);
    if (!file.commit())
        throw FileError(file, path);
}

void ReplaceFile(const QString& sourcePath, const QString& targetPath) {
    copyThroughSaveFile(sourcePath, targetPath);
}

StandbyCopy::StandbyCopy(const AppState& app, const QString& filePath)
    : filePath_(filePath),
      copyPath_(app.folders.StandbyFolder.isEmpty() ? QString()
                                                    : app.folders.StandbyFolder + QFileInfo(filePath).fileName()) {}

StandbyCopy::~StandbyCopy() = default;

void StandbyCopy::make() {
    if (copyPath_.isEmpty())
        throw RuntimeError(RuntimeError::PathNotFound);
    if (!QFileInfo(filePath_).isFile())
        throw RuntimeError(RuntimeError::FileNotFound);
    made_ = false;
    // A leftover of an earlier run is simply replaced: it is never the copy this object restores.
    digest_ = copyThroughSaveFile(filePath_, copyPath_);
    made_ = true;
}

bool StandbyCopy::restore() {
    if (!made_)
        return false;
    // Only the very copy made by make(): a copy replaced meanwhile is not ours to restore.
    if (digestOf(copyPath_) != digest_)
        return false;
    if (digestOf(filePath_) == digest_)
        return true;  // the file is still as copied: nothing to put back
    copyThroughSaveFile(copyPath_, filePath_);
    return true;
}

void StandbyCopy::discard() {
    if (!made_)
        return;
    if (digestOf(copyPath_) == digest_)
        QFile::remove(copyPath_);
    made_ = false;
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
        ShowErrorMessage(app, errorMessage, error);
        return false;
    }
}

void SetWriteFaultForTests(qint64 bytesBeforeFailure) { g_writeBudget = bytesBeforeFailure; }
