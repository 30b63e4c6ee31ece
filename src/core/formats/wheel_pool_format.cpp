/*
 * Drops one player's record by passing n as both ends of the range.
 */
#include "core/formats/wheel_pool_format.h"

#include "core/formats/record_file.h"

namespace WheelPoolFormat {

QByteArray WithoutEntry(const QByteArray& content, int n) { return WithoutRecords(content, RecordLength, n, n); }

}  // namespace WheelPoolFormat
