/*
 * Writes files by way of a work file beside the target, which is renamed into place at the end. A
 * SafeSave is used in the order open, write as often as needed, keepAttributesOf if wanted, then
 * commit; work_ is set just while a work file is open, and the methods test it for that. Errors
 * pass through fail, or reach the destructor when thrown elsewhere, and both ways end in cancel.
 * SaveFile and SaveCopy wrap this sequence.
 */
#include "core/safe_save.h"

#include "platform/file_errors.h"
#include "platform/file_system.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

namespace {

constexpr qint64 Chunk = 1 << 16;
constexpr int WorkNameAttempts = 100;

// A hidden name that no data file pattern matches, so that a work file left by a crash is never
// taken for a data file.
QString workFileName() {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString name = QStringLiteral(".quarvelline-save-");
    // sizeof counts the closing null as well, so bounded(62) picks an index from 0 to 61.
    for (int i = 0; i < 6; ++i)
        name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return name;
}

// The file a path names once its symbolic links are followed (as far as they lead).
QString followLinks(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    // A chain that is still on a link after 128 steps, such as a loop, gives the path back
    // unchanged.
    return info.isSymLink() ? path : info.filePath();
}

}  // namespace

SafeSave::SafeSave(FileSystem& files, const QString& targetPath, Placing placing)
    : files_(files), targetPath_(targetPath), placing_(placing) {}

SafeSave::~SafeSave() { cancel(); }

void SafeSave::open() {
    cancel();
    finalPath_ = placing_ == Replace ? followLinks(targetPath_) : targetPath_;
    const QFileInfo target(finalPath_);
    const bool replacing = placing_ == Replace && target.exists();
    // Checked here because a rename can replace a file without needing write permission on the
    // file itself.
    if (replacing && !target.isWritable())
        throw FileErrorOfErrno(EACCES, finalPath_);
    const QDir folder(target.absolutePath());
    // Only a name that is already taken leads to another try; a different error ends the save at
    // once.
    for (int attempt = 0; attempt < WorkNameAttempts && !work_; ++attempt) {
        const QString candidate = folder.filePath(workFileName());
        int error = 0;
        work_ = files_.open(candidate, QIODevice::WriteOnly | QIODevice::NewOnly, error);
        if (work_)
            workPath_ = candidate;
        else if (error != EEXIST)
            throw FileErrorOfErrno(error, finalPath_);  // named by the file the user knows
    }
    // Reached when all 100 names were taken.
    if (!work_)
        throw FileErrorOfErrno(0, finalPath_);
    // The replaced file's own permission bits (the "user" flags tell this user's access instead).
    if (replacing)
        work_->setPermissions(QFile::permissions(finalPath_) &
                              ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser));
}

void SafeSave::write(const char* data, qint64 size) {
    if (!work_)
        fail(FileErrorOfErrno(EBADF, targetPath_));
    if (size > 0 && work_->write(data, size) != size)
        fail(FileErrorOfErrno(ENOSPC, finalPath_));
}

void SafeSave::keepAttributesOf(QFile& source) {
    if (!work_)
        fail(FileErrorOfErrno(EBADF, targetPath_));
    // Buffered bytes written later would stamp a new modification time.
    if (!work_->flush())
        fail(FileErrorOfErrno(ENOSPC, finalPath_));
    files_.copyAttributes(source, *work_);
}

void SafeSave::commit() {
    if (!work_)
        fail(FileErrorOfErrno(EBADF, targetPath_));
    // The order matters: the buffered bytes go to the system, then to the disk, and only then does
    // the rename put them under the final name. Renaming first could leave a half-written target
    // after a power cut.
    if (!work_->flush())
        fail(FileErrorOfErrno(ENOSPC, finalPath_));
    if (const int error = files_.sync(*work_))
        fail(FileErrorOfErrno(error, finalPath_));
    work_->close();
    const int error =
        placing_ == Replace ? files_.replace(workPath_, finalPath_) : files_.renameNew(workPath_, finalPath_);
    if (error != 0)
        fail(FileErrorOfErrno(error, finalPath_));
    // With work_ empty, the cancel in the destructor leaves the renamed file alone.
    work_.reset();
    workPath_.clear();
}

void SafeSave::cancel() {
    if (!work_)
        return;
    work_->close();
    work_.reset();
    files_.remove(workPath_);
    workPath_.clear();
}

void SafeSave::fail(const RuntimeError& error) {
    cancel();
    throw error;
}

QByteArray ReadWholeFile(FileSystem& files, const QString& path) {
    int error = 0;
    const std::unique_ptr<QFile> file = files.open(path, QIODevice::ReadOnly, error);
    if (!file)
        throw FileErrorOfErrno(error, path);
    const QByteArray content = file->readAll();
    // readAll returns whatever it got before an error, so a cut-off content shows only in error().
    if (file->error() != QFileDevice::NoError)
        throw FileErrorOfErrno(EIO, path);
    return content;
}

void SaveFile(FileSystem& files, const QString& path, const QByteArray& content, SafeSave::Placing placing) {
    SafeSave save(files, path, placing);
    save.open();
    save.write(content);
    save.commit();
}

QByteArray SaveCopy(FileSystem& files, const QString& sourcePath, const QString& targetPath,
                    SafeSave::Placing placing, bool keepSourceAttributes, bool digest) {
    int error = 0;
    const std::unique_ptr<QFile> source = files.open(sourcePath, QIODevice::ReadOnly, error);
    if (!source)
        throw FileErrorOfErrno(error, sourcePath);
    // The source is opened before this, so a missing one leaves no work file. Errors thrown below
    // are cleaned up by the destructor of save.
    SafeSave save(files, targetPath, placing);
    save.open();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray buffer(Chunk, Qt::Uninitialized);
    for (;;) {
        // A source of 150000 bytes arrives, for instance, as 65536, 65536 and 18928 bytes, and the
        // read of 0 ends the loop.
        const qint64 read = source->read(buffer.data(), buffer.size());
        if (read < 0)
            throw FileErrorOfErrno(EIO, sourcePath);
        if (read == 0)
            break;
        if (digest)
            hash.addData(QByteArrayView(buffer.constData(), read));
        save.write(buffer.constData(), read);
    }
    if (keepSourceAttributes)
        save.keepAttributesOf(*source);
    save.commit();
    return digest ? hash.result() : QByteArray();
}
