#include "platform/single_instance.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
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

QString normalised(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}
}

QString InstanceLockPath(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("quarvelline.lock"));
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
    return file->error() != QLockFile::LockFailedError;
}

void ReleaseInstanceLock() {
    HeldLock& lock = processLock();
    lock.file.reset();
    lock.path.clear();
}
