/*
 * Builds and reads the lines of a bet pick file and works out from the setup line how long the
 * file must be. The positions read in ReadSetupLine mirror the widths written by SetupLine, so the
 * two must change together.
 */
#include "core/formats/bet_pick_format.h"

namespace BetPickFormat {

namespace {

// Pads but never shortens: 7 gives "07", while 100 would give three characters and shift every
// field after it, so values must stay within 0 to 99.
QByteArray TwoDigits(int value) { return QByteArray::number(value).rightJustified(2, '0'); }

}  // namespace

QByteArray SetupLine(const Setup& setup) {
    return "Setup=" + QByteArray::number(setup.LotteryType) + TwoDigits(setup.SetCount) +
           TwoDigits(setup.NumbersPerSet) + TwoDigits(setup.HighestNumber) + TwoDigits(setup.PowerballLowest) +
           TwoDigits(setup.PowerballHighest);
}

std::optional<Setup> ReadSetupLine(const QByteArray& head) {
    const QByteArray line = FirstLine(head);
    qint64 v[6] = {};
    const int position[6] = {7, 8, 10, 12, 14, 16};
    for (int i = 0; i < 6; ++i)
        if (!NumberField(line, position[i], i == 0 ? 1 : 2, v[i]))
            return std::nullopt;
    return Setup{int(v[0]), int(v[1]), int(v[2]), int(v[3]), int(v[4]), int(v[5])};
}

QByteArray WithSetCount(const QByteArray& line, int count) {
    QByteArray result = line;
    // Byte index 7 is character 8 of the line.
    return result.replace(7, 2, TwoDigits(count));
}

QByteArray SetLine(const QList<int>& numbers, int powerball, bool withPowerball) {
    QByteArrayList groups;
    for (const int n : numbers)
        groups << TwoDigits(n);
    QByteArray line = groups.join(' ');
    if (withPowerball)
        line += " (" + TwoDigits(powerball) + ')';
    return line;
}

bool IsSoundLength(qint64 length, const QByteArray& head) {
    const QByteArray line = FirstLine(head);
    qint64 type = 0, sets = 0, numbers = 0;
    if (!NumberField(line, 7, 1, type) || !NumberField(line, 8, 2, sets) || !NumberField(line, 10, 2, numbers))
        return false;
    // Two sets of five numbers in a type 3 file: 19 + 2 * (15 + 6) = 61 bytes.
    return length == SetupLineLength + sets * SetLineLength(type, numbers);
}

}  // namespace BetPickFormat
