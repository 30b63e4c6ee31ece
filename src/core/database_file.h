#pragma once

#include "core/app_state.h"
#include "core/formats/lottery_database_format.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <memory>

class FileSystem;

// One record of a lottery database (core/formats/lottery_database_format.h): the content, then
// the draw date code.
struct DatabaseRecord {
    static constexpr int ContentLength = LotteryDatabaseFormat::ContentLength;
    static constexpr int DateLength = LotteryDatabaseFormat::DateLength;
    static constexpr int Length = LotteryDatabaseFormat::RecordLength;

    QByteArray Content = QByteArray(ContentLength, ' ');
    QByteArray DrawDate = QByteArray(DateLength, ' ');

    // The record's bytes on disk: each part cut or padded with blanks to its length.
    QByteArray toBytes() const;
    // A record from up to Length bytes; missing bytes read as blanks.
    static DatabaseRecord fromBytes(const QByteArray& bytes);
    // A header record holding a text, left-aligned. Throws RuntimeError 13 when the text has
    // a character without a Windows-1252 byte; a longer text is cut to 30 characters.
    static DatabaseRecord fromText(const QString& text);
    // The content as text, trimmed of blanks.
    QString text() const;
};

// Header records and the most records a database may hold (its count is a 16-bit integer).
constexpr int HeaderRecordCount = 9;
constexpr int FirstDrawRecord = 10;
constexpr int MaxDatabaseRecords = 32767;

// The packed groups of a draw record, each trimmed; an empty group is an empty text.
struct DrawGroups {
    PackedText Draw1Numbers;
    PackedText Draw1Extras;
    PackedText Draw2Numbers;
    PackedText Draw2Extras;
};

// Splits a draw record's content: positions 1-9, 10-15, 16-24 and 25-30 for Lotto and
// Powerball; the whole content as Draw1Numbers for Keno (lotteryType 1).
DrawGroups SplitDrawGroups(const QByteArray& content, int lotteryType);

// The content of a draw record: each group left-aligned at its positions, blanks elsewhere;
// for Keno Draw1Numbers from position 1. Groups longer than their positions are cut.
QByteArray JoinDrawGroups(const DrawGroups& groups, int lotteryType);

// The nine header records of a lottery (country, state, name, parameter string, flags, Keno
// flags, comments). Throws RuntimeError 13 when a text does not fit Windows-1252.
QList<DatabaseRecord> HeaderRecords(const LotteryHeader& header);

// The 16-digit parameter string of record 4.
QString ParameterString(const LotteryHeader& header);

// Random access to the records of a database file, numbered from 1. Records are written in
// place: the callers keep the file's standby copy while they change it. The file opens through
// the file system seam (platform/file_system.h).
class DatabaseFile {
public:
    DatabaseFile(FileSystem& files, const QString& path);
    ~DatabaseFile();

    // Opens for reading (or reading and writing). Throws RuntimeError 53 when the file does
    // not exist, 75 when it is no regular file, or the error of the failed open.
    void openRead();
    void openReadWrite();
    void close();
    bool isOpen() const { return file_ && file_->isOpen(); }

    qint64 size() const;
    // Whole records in the file (length / record length, rounded down).
    int recordCount() const;

    // Record n (1-based). A last record cut short reads with blanks in place of the missing
    // bytes; a record wholly past the end throws RuntimeError 62, a read that fails 57.
    DatabaseRecord readRecord(int n);
    // Writes record n (1-based; n = recordCount() + 1 appends). Throws RuntimeError 61 when
    // the write fails, 9 when n is out of range.
    void writeRecord(int n, const DatabaseRecord& record);

    const QString& path() const { return path_; }

private:
    void open(QIODevice::OpenMode mode);
    FileSystem& files_;
    QString path_;
    std::unique_ptr<QFile> file_;
    qint64 size_ = 0;  // the length while the file is open
};

// Writes a whole database file (records in order) through a safe save, so that a failed
// write leaves any earlier file whole. Throws RuntimeError 6 for too many records, or the error
// of the failed save.
void WriteDatabaseFile(FileSystem& files, const QString& path, const QList<DatabaseRecord>& records);
