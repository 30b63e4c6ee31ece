/*
 * Turns lottery data into fixed-length records and moves those records to and from a database
 * file. Header fields and draw groups become blank-padded content, which a record joins with its
 * draw date into one run of bytes. Because each record has the same length, its number alone gives
 * its place in the file. Single records need an opened file, whose length is held in size_ from
 * open() on and kept current by writeRecord(). A whole file is built in memory and saved in one
 * step, without a DatabaseFile.
 */
#include "core/database_file.h"

#include "core/number_codes.h"
#include "core/safe_save.h"
#include "core/windows1252.h"
#include "platform/file_errors.h"
#include "platform/file_system.h"
#include "platform/runtime_error.h"

#include <QFileInfo>

namespace {

// Returns exactly length bytes, so whatever is appended after it lands at a fixed offset: "AB"
// fitted to 4 becomes "AB" and two blanks.
QByteArray Fitted(const QByteArray& bytes, int length) {
    QByteArray fitted = bytes.left(length);
    if (fitted.size() < length)
        fitted.append(QByteArray(length - fitted.size(), ' '));
    return fitted;
}

// Places a group at its positions (0-based start, width) of a content.
void Place(QByteArray& content, const PackedText& group, int start, int width) {
    // Replaces as many bytes as it inserts, so the content keeps its length and a short group
    // leaves the blanks behind it.
    const QByteArray part = group.left(width);
    content.replace(start, part.size(), part);
}

}  // namespace

QByteArray DatabaseRecord::toBytes() const { return Fitted(Content, ContentLength) + Fitted(DrawDate, DateLength); }

DatabaseRecord DatabaseRecord::fromBytes(const QByteArray& bytes) {
    DatabaseRecord record;
    record.Content = Fitted(bytes.left(ContentLength), ContentLength);
    // mid() past the end gives an empty array, which Fitted turns into blanks.
    record.DrawDate = Fitted(bytes.mid(ContentLength, DateLength), DateLength);
    return record;
}

DatabaseRecord DatabaseRecord::fromText(const QString& text) {
    bool ok = true;
    // The whole text is converted before it is cut, so an unconvertible character beyond the
    // content length still throws.
    const QByteArray bytes = ToWindows1252(text, &ok);
    if (!ok)
        throw RuntimeError(RuntimeError::TypeMismatch);
    DatabaseRecord record;
    record.Content = Fitted(bytes, ContentLength);
    return record;
}

QString DatabaseRecord::text() const { return FromWindows1252(TrimBlanks(Content)); }

DrawGroups SplitDrawGroups(const QByteArray& content, int lotteryType) {
    DrawGroups groups;
    if (lotteryType == 1) {
        groups.Draw1Numbers = TrimBlanks(content);
        return groups;
    }
    groups.Draw1Numbers = TrimBlanks(content.mid(0, 9));
    groups.Draw1Extras = TrimBlanks(content.mid(9, 6));
    groups.Draw2Numbers = TrimBlanks(content.mid(15, 9));
    groups.Draw2Extras = TrimBlanks(content.mid(24, 6));
    return groups;
}

QByteArray JoinDrawGroups(const DrawGroups& groups, int lotteryType) {
    QByteArray content(DatabaseRecord::ContentLength, ' ');
    if (lotteryType == 1) {
        Place(content, groups.Draw1Numbers, 0, DatabaseRecord::ContentLength);
        return content;
    }
    Place(content, groups.Draw1Numbers, 0, 9);
    Place(content, groups.Draw1Extras, 9, 6);
    Place(content, groups.Draw2Numbers, 15, 9);
    Place(content, groups.Draw2Extras, 24, 6);
    return content;
}

QString ParameterString(const LotteryHeader& h) {
    // Pads but never cuts: 5 gives "05", while 100 would give three digits and shift every later
    // field. The string is 1 + 7 * 2 + 1 = 16 digits only if the type and draws per day have one
    // digit each.
    const auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    return QString::number(h.LotteryType) + two(h.BallsDrawn) + two(h.HighestNumber) + two(h.ExtraBallCount) +
           two(h.PowerballLowest) + two(h.PowerballHighest) + two(h.MinPlay) + two(h.MaxPlay) +
           QString::number(h.DrawsPerDay);
}

QList<DatabaseRecord> HeaderRecords(const LotteryHeader& h) {
    // Padded or cut to exactly 56 flags, which the records below split as 20 + 20 + 16.
    const QString keno = h.KenoPrizeFlags.leftJustified(56, QLatin1Char('0'), true);
    return {
        DatabaseRecord::fromText(h.CountryName),
        DatabaseRecord::fromText(h.StateName),
        DatabaseRecord::fromText(h.LotteryName),
        DatabaseRecord::fromText(ParameterString(h)),
        DatabaseRecord::fromText(QStringLiteral("0") + h.DrawDays.leftJustified(7, QLatin1Char('0'), true) +
                                 h.RegularPrizeFlags.leftJustified(10, QLatin1Char('0'), true) +
                                 h.ExtraPrizeFlags.leftJustified(10, QLatin1Char('0'), true)),
        DatabaseRecord::fromText(keno.mid(0, 20)),
        DatabaseRecord::fromText(keno.mid(20, 20)),
        DatabaseRecord::fromText(keno.mid(40, 16)),
        DatabaseRecord::fromText(h.LotteryComments),
    };
}

DatabaseFile::DatabaseFile(FileSystem& files, const QString& path) : files_(files), path_(path) {}

DatabaseFile::~DatabaseFile() = default;

void DatabaseFile::openRead() { open(QIODevice::ReadOnly); }

void DatabaseFile::openReadWrite() { open(QIODevice::ReadWrite); }

void DatabaseFile::open(QIODevice::OpenMode mode) {
    // Closing first means that a failed open leaves no earlier file in use.
    close();
    if (!QFileInfo::exists(path_))
        throw RuntimeError(RuntimeError::FileNotFound).about(path_);
    if (!QFileInfo(path_).isFile())
        throw RuntimeError(RuntimeError::PathFileAccessError).about(path_);
    int error = 0;
    file_ = files_.open(path_, mode, error);
    if (!file_)
        throw FileErrorOfErrno(error, path_);
    size_ = file_->size();
}

void DatabaseFile::close() { file_.reset(); }

qint64 DatabaseFile::size() const { return isOpen() ? size_ : QFileInfo(path_).size(); }

int DatabaseFile::recordCount() const {
    const qint64 count = size() / DatabaseRecord::Length;
    // Limited before the narrowing to int: a file of 40000 records reports 32768, which callers
    // can still tell from a full database.
    return count > MaxDatabaseRecords ? MaxDatabaseRecords + 1 : int(count);
}

DatabaseRecord DatabaseFile::readRecord(int n) {
    const qint64 start = qint64(n - 1) * DatabaseRecord::Length;
    // Only the start must lie inside the file: with 2.5 records on disk recordCount() is 2, yet
    // record 3 can be read.
    if (n < 1 || start >= size())
        throw RuntimeError(RuntimeError::InputPastEnd);
    if (!isOpen())
        throw RuntimeError(RuntimeError::DeviceIoError);
    // Reading in order already leaves the position at the next record, so no seek is needed.
    if (file_->pos() != start && !file_->seek(start))
        throw RuntimeError(RuntimeError::DeviceIoError);
    char bytes[DatabaseRecord::Length];
    // Clears an error left by an earlier operation, which the test below would otherwise take for
    // a failure of this read.
    file_->unsetError();
    const qint64 got = file_->read(bytes, sizeof bytes);
    if (got < 0 || file_->error() != QFileDevice::NoError)
        throw RuntimeError(RuntimeError::DeviceIoError).about(path_);
    return DatabaseRecord::fromBytes(QByteArray(bytes, got));
}

void DatabaseFile::writeRecord(int n, const DatabaseRecord& record) {
    // Appending only directly after the last whole record keeps the file free of gaps; a last
    // record cut short is overwritten by it.
    if (n < 1 || n > recordCount() + 1 || n > MaxDatabaseRecords)
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    const QByteArray bytes = record.toBytes();
    const qint64 start = qint64(n - 1) * DatabaseRecord::Length;
    // The flush hands Qt's buffer to the system, so that a failed write shows here and not
    // unnoticed at closing.
    if (!isOpen() || !file_->seek(start) || file_->write(bytes) != bytes.size() || !file_->flush())
        throw RuntimeError(RuntimeError::DiskFull).about(path_);
    // Rewriting an earlier record must not shrink the known length.
    size_ = qMax(size_, start + bytes.size());
}

void WriteDatabaseFile(FileSystem& files, const QString& path, const QList<DatabaseRecord>& records) {
    // Checked before anything is saved, so too many records leave an existing file untouched.
    if (records.size() > MaxDatabaseRecords)
        throw RuntimeError(RuntimeError::Overflow);
    QByteArray bytes;
    bytes.reserve(records.size() * DatabaseRecord::Length);
    for (const DatabaseRecord& record : records)
        bytes.append(record.toBytes());
    SaveFile(files, path, bytes);
}
