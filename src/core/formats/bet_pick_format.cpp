#include "core/formats/bet_pick_format.h"

namespace BetPickFormat {

bool IsSoundLength(qint64 length, const QByteArray& head) {
    const QByteArray line = FirstLine(head);
    qint64 type = 0, sets = 0, numbers = 0;
    if (!NumberField(line, 7, 1, type) || !NumberField(line, 8, 2, sets) || !NumberField(line, 10, 2, numbers))
        return false;
    return length == SetupLineLength + sets * SetLineLength(type, numbers);
}

}  // namespace BetPickFormat
