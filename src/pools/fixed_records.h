#pragma once

#include "platform/runtime_error.h"

#include <QByteArray>

// The pool files are runs of records of one length, numbered from 1. Both pool codecs
// (pools/bet_pool_file, pools/wheel_pool_file) take and put their numbered records through these.

// Record n of `content`, padded with blanks to `length` when the file ends inside it; empty when
// there is no record n.
inline QByteArray FixedRecordAt(const QByteArray& content, int n, int length) {
    const qint64 offset = qint64(n - 1) * length;
    if (n < 1 || offset >= content.size())
        return {};
    return content.mid(offset, length).leftJustified(length, ' ');
}

// Puts `record` (of `length` bytes) as record n of `content`, or appends it as the record after
// the last one; any other place is an error.
inline void PutFixedRecord(QByteArray& content, int n, int length, const QByteArray& record) {
    const qint64 offset = qint64(n - 1) * length;
    if (n < 1 || offset > content.size() || record.size() != length)
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    if (offset == content.size())
        content.append(record);
    else
        content.replace(offset, length, record);
}
