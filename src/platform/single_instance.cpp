/*
 * Allows one running process per program folder through a QLockFile whose name is derived from
 * that folder's path. A single process-wide HeldLock keeps the lock object and its path: acquiring
 * fills it, asking compares against it, releasing empties it. Lock paths are worked out anew at
 * each call, so the same folder must lead to the same text each time.
 */
#include "platform/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>

namespace {
struct HeldLock {
    QString path;
    std::unique_ptr<QLockFile> file;
};

HeldLock& processLock() {
    static HeldLock lock;
    return lock;
}

// Makes "/a/b/" and "/a/./b" the same text, since both the hash and the path comparison work on
// plain text.
QString normalised(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}
}

QString InstanceLockFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // A relative or missing runtime folder is passed over for the cache folder.
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir())
        return QDir::cleanPath(runtime);
    QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        cache = QDir::homePath() + QStringLiteral("/.cache");
    return QDir::cleanPath(cache + QStringLiteral("/Quarvelline"));
}

QString InstanceLockPath(const QString& programFolder) {
    const QString folder = normalised(programFolder);
    // Sixteen hex digits keep the name short and free of separators.
    const QByteArray digest =
        QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return InstanceLockFolder() + QStringLiteral("/quarvelline-") + QString::fromLatin1(digest) +
           QStringLiteral(".lock");
}

bool HoldsInstanceLock(const QString& programFolder) {
    const HeldLock& lock = processLock();
    return lock.file && lock.path == normalised(InstanceLockPath(programFolder));
}

bool AcquireInstanceLock(const QString& programFolder) {
    if (HoldsInstanceLock(programFolder))
        return true;
    const QString path = normalised(InstanceLockPath(programFolder));
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return true;
    auto file = std::make_unique<QLockFile>(path);
    // A lock left by a process that has ended is taken over; a live holder is never stale.
    file->setStaleLockTime(0);
    if (file->tryLock(0)) {
        HeldLock& lock = processLock();
        lock.file = std::move(file);  // a lock of another folder held before is given back
        lock.path = path;
        return true;
    }
    // LockFailedError means another holder; other errors let the program start, though
    // HoldsInstanceLock() then stays false.
    return file->error() != QLockFile::LockFailedError;
}

void ReleaseInstanceLock() {
    HeldLock& lock = processLock();
    // Destroying the QLockFile unlocks it.
    lock.file.reset();
    lock.path.clear();
}
