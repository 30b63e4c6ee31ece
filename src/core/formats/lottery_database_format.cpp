/*
 * Applies the shared record rules to lottery databases, where an entry is the single record n.
 */
#include "core/formats/lottery_database_format.h"

#include "core/formats/record_file.h"

namespace LotteryDatabaseFormat {

bool IsSoundLength(qint64 length, const QByteArray&) { return IsWholeRecords(length, RecordLength); }

QByteArray WithoutEntry(const QByteArray& content, int n) { return WithoutRecords(content, RecordLength, n, n); }

}  // namespace LotteryDatabaseFormat
