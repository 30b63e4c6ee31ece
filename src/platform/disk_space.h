#pragma once

#include <QString>
#include <QStorageInfo>

// Free space of the volume that holds a folder. Tests install a fake with a set figure.
class DiskSpace {
public:
    virtual ~DiskSpace() = default;
    // Bytes free for this user on the volume of the folder; -1 when it cannot be read.
    virtual qint64 freeBytes(const QString& folder) const {
        QStorageInfo info(folder);
        if (!info.isValid() || !info.isReady())
            return -1;
        return info.bytesAvailable();
    }
};
