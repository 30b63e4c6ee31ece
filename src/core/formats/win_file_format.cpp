/*
 * Checks length in whole records, CR LF included, but removes an entry by its text line number.
 */
#include "core/formats/win_file_format.h"

#include "core/formats/line_file.h"
#include "core/formats/record_file.h"

namespace WinFileFormat {

bool IsSoundLength(qint64 length, const QByteArray&) { return IsWholeRecords(length, RecordLength); }

QByteArray WithoutEntry(const QByteArray& content, int n) { return WithoutLine(content, n); }

}  // namespace WinFileFormat
