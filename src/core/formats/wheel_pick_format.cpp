/*
 * Checks a wheel pick file's length against the count in its first line.
 */
#include "core/formats/wheel_pick_format.h"

namespace WheelPickFormat {

bool IsSoundLength(qint64 length, const QByteArray& head) {
    qint64 count = 0;
    if (!NumberField(FirstLine(head), 7, 2, count))
        return false;
    // Six numbers need 10 + 19 = 29 bytes.
    return length == SetupLineLength + NumbersLineLength(count);
}

}  // namespace WheelPickFormat
