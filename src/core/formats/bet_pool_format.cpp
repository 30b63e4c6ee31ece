/*
 * Applies the shared record rules to bet pools, where removing one entry takes out a whole player
 * block.
 */
#include "core/formats/bet_pool_format.h"

#include "core/formats/record_file.h"

namespace BetPoolFormat {

bool IsSoundLength(qint64 length, const QByteArray&) { return IsWholeRecords(length, RecordLength); }

QByteArray WithoutEntry(const QByteArray& content, int n) {
    // n = 3 removes records 3 to 13; the sum is made in 64 bits so that a large n cannot overflow.
    return WithoutRecords(content, RecordLength, n, qint64(n) + PlayerBlock - 1);
}

}  // namespace BetPoolFormat
