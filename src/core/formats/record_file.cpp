/*
 * Does the arithmetic for files of fixed-length records: the length test and cutting out a run of
 * records.
 */
#include "core/formats/record_file.h"

#include <QtGlobal>

bool IsWholeRecords(qint64 length, int recordLength) { return length % recordLength == 0; }

QByteArray WithoutRecords(const QByteArray& content, int recordLength, qint64 first, qint64 last) {
    const qint64 count = content.size() / recordLength;
    if (first < 1 || first > count)
        return content;
    last = qMin(last, count);
    // With 34-byte records, removing record 2 keeps bytes 0 to 33 and everything from byte 68 on.
    return content.left((first - 1) * recordLength) + content.mid(last * recordLength);
}
