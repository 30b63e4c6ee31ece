#pragma once

#include "platform/file_system.h"

#include <QHash>
#include <QStringList>
#include <functional>

// The real file system, made to fail where a test says; without a fault set it works as the real
// one. Every file it opens shares one write budget and one read budget.
class FaultyFileSystem : public FileSystem {
public:
    // Every write fails, as on a full disk, once this many more bytes have been written to any
    // file it opened; -1 for no limit.
    qint64 writeBudget = -1;
    // Every read fails, as on a failing disk, once this many more bytes have been read from any
    // file it opened: a read that would go past it gives nothing. -1 for no limit.
    qint64 readBudget = -1;
    // Every rename fails with this errno; 0 for none.
    int renameError = 0;
    // Runs just before each file is opened (to set the write budget for that one file, say).
    std::function<void(const QString& path, QIODevice::OpenMode mode)> beforeOpen;
    // Runs just before each rename is tried (to put another file in the way, say).
    std::function<void(const QString& from, const QString& to)> beforeRename;

    // The folder refuses, as one without write permission does for everyone, even the superuser:
    // no file is made, renamed into or out of, or removed there (EACCES).
    void refuseWritesIn(const QString& folder);
    // Opening the file, in any mode, fails with the errno error (EACCES for a file this user may
    // not read, say); 0 opens it again.
    void refuseOpening(const QString& path, int error);

    std::unique_ptr<QFile> open(const QString& path, QIODevice::OpenMode mode, int& error) override;
    int replace(const QString& from, const QString& to) override;
    int renameNew(const QString& from, const QString& to) override;
    int remove(const QString& path) override;

private:
    bool refuses(const QString& path) const;
    int renameFault(const QString& from, const QString& to);

    QStringList refusedFolders_;
    QHash<QString, int> refusedFiles_;
};
