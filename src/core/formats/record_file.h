#pragma once

#include <QByteArray>

// What every file of fixed-length records shares.

// True when the length is a whole number of records (an empty file too).
bool IsWholeRecords(qint64 length, int recordLength);

// The content without the records from first to last (1-based, last cut to the records there).
// Records after them move up without a gap; a short tail that makes no whole record is kept as it
// is. When first names no record the content comes back unchanged.
QByteArray WithoutRecords(const QByteArray& content, int recordLength, qint64 first, qint64 last);
