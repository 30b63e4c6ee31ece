/*
 * Reads and writes the lines of the two scenario files, whose layouts differ only by the two
 * characters that hold the lottery type in front. Parse, NamePosition and Format each carry these
 * columns, so a change to the layout must be made in all three.
 */
#include "core/formats/scenario_format.h"

#include "core/formats/line_file.h"

namespace ScenarioFormat {

namespace {

// Out-of-range numbers are clamped, not truncated: 123456 becomes "99999" and -1 becomes "00000",
// so the field is always five characters and the name keeps its column.
QByteArray recordField(int record) {
    return QByteArray::number(qBound(0, record, 99999)).rightJustified(RecordDigits, '0');
}

bool digitIn(char c, int low, int high, int& value) {
    if (c < '0' + low || c > '0' + high)
        return false;
    value = c - '0';
    return true;
}

}  // namespace

QString FileName(Kind kind) {
    return kind == Kind::Checks ? QStringLiteral("Scenario.cd") : QStringLiteral("Scenario.cs");
}

int NamePosition(Kind kind) { return kind == Kind::Checks ? 17 : 15; }

bool Parse(const QByteArray& line, Kind kind, Line& out) {
    // The lottery type and its blank move every later field two characters to the right. The 13
    // below is option, blank, five digits, blank, five digits.
    const int shift = kind == Kind::Checks ? 2 : 0;
    // The fixed part before the name; the name itself may be empty.
    if (line.size() < 13 + shift)
        return false;
    // Filled locally and copied at the end, so a line that fails leaves out unchanged.
    Line fields;
    if (kind == Kind::Checks && !digitIn(line.at(0), 1, 3, fields.lotteryType))
        return false;
    if (!digitIn(line.at(shift), 1, 6, fields.option))
        return false;
    qint64 first = 0;
    qint64 last = 0;
    if (!NumberField(line, 3 + shift, RecordDigits, first) || !NumberField(line, 9 + shift, RecordDigits, last))
        return false;
    fields.first = int(first);
    fields.last = int(last);
    fields.name = NameOf(line, kind);
    out = fields;
    return true;
}

QByteArray NameOf(const QByteArray& line, Kind kind) {
    const int position = NamePosition(kind);
    return line.size() < position ? QByteArray() : line.mid(position - 1).trimmed();
}

QByteArray Format(const Line& line, Kind kind) {
    QByteArray text;
    if (kind == Kind::Checks)
        text += QByteArray::number(line.lotteryType) + ' ';
    // Option 2, records 1 to 250 and name "A" give "2 00001 00250 A", with the name at character
    // 15.
    text += QByteArray::number(line.option) + ' ' + recordField(line.first) + ' ' + recordField(line.last) + ' ' +
            line.name;
    return text;
}

QByteArray WithoutEntry(const QByteArray& content, int n) { return WithoutLine(content, n); }

}  // namespace ScenarioFormat
